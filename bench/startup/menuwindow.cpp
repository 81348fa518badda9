// A reference beside the floor: the bare window's 118 buttons in a main window with Velmora's
// main menu (three menus, their items and shortcuts), shown maximised. A menu bar must measure
// its titles before the window is shown, so this window loads the font configuration and a face
// before it appears, as Velmora must; the bare window does that only when it first paints.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Menu"));
    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    for (int i = 0; i < 118; ++i) {
        auto *button = new QPushButton(QString::number(i + 1), client);
        button->setGeometry(32 + 40 * (i % 18), 80 + 32 * (i / 18), 41, 33);
    }
    const struct {
        const char *title;
        std::initializer_list<std::pair<const char *, QKeySequence>> items;
    } menus[] = {
        {"&File", {{"&Print", QKeySequence(Qt::CTRL | Qt::Key_P)}, {"E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
        {"&Tools",
         {{"&Graphs...", QKeySequence(Qt::CTRL | Qt::Key_G)},
          {"&Molecular Weight Calculator...", QKeySequence(Qt::CTRL | Qt::Key_M)},
          {"&Search for an element...", QKeySequence(Qt::CTRL | Qt::Key_F)},
          {"&Start Slideshow...", QKeySequence(Qt::Key_F5)},
          {"Velmora &Wallpaper", QKeySequence()},
          {"&Tabular View", QKeySequence(Qt::CTRL | Qt::Key_T)},
          {"E&dit Colors...", QKeySequence()}}},
        {"&Help",
         {{"&Help", QKeySequence(Qt::Key_F1)},
          {"&Contact Me", QKeySequence()},
          {"&About...", QKeySequence(Qt::CTRL | Qt::Key_A)}}},
    };
    for (const auto &menu : menus) {
        QMenu *m = window.menuBar()->addMenu(QString::fromLatin1(menu.title));
        for (const auto &[caption, keys] : menu.items)
            m->addAction(QString::fromLatin1(caption))->setShortcut(keys);
    }
    window.showMaximized();
    return app.exec();
}
