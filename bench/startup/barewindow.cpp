// The floor for start-up: a bare Qt Widgets window with 118 buttons, shown maximised.
#include <QApplication>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    for (int i = 0; i < 118; ++i) {
        auto *button = new QPushButton(QString::number(i + 1), &window);
        button->setGeometry(32 + 40 * (i % 18), 80 + 32 * (i / 18), 41, 33);
    }
    window.showMaximized();
    // For instruction counts: "--once" ends after the first round of events (the first paint).
    if (argc > 1 && QByteArray(argv[1]) == "--once") {
        QCoreApplication::processEvents();
        return 0;
    }
    return app.exec();
}
