#include "colourbutton.h"
#include "dataexport.h"
#include "desktopfixture.h"
#include "diskfaults.h"
#include "elementchart.h"
#include "filechooser.h"
#include "frmmain.h"
#include "profile.h"
#include "programstyle.h"
#include "temperatureunit.h"
#include "windowprint.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>

#include <cerrno>

// The main window's File menu takes the chart out of the program: its picture as shown, and the
// element data as a CSV table.

using namespace velmora;
using temperature::Unit;

namespace {

// The main window as started, its messages and file dialogs answered by the test.
struct MainFixture {
    MainFixture()
    {
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        profile::setLockFile(folder.file(QStringLiteral(".profile.lock")));
    }
    ~MainFixture()
    {
        setSaveFileChooser({});
        profile::setLockFile(QString());
    }
    // Every file dialog answers `path`, and remembers where it started and what it offered.
    void answer(const QString &path)
    {
        setSaveFileChooser([this, path](QWidget *, const QString &, const QString &start, const QStringList &filters) {
            asked << start << filters;
            return path;
        });
    }

    test::TestFolder folder{test::TestFolder::Data::Scrambled, test::TestFolder::Layout::Separate};
    test::Desktop desktop;
    frmmain w;
    QStringList asked;
};

// Where `widget` lies in the picture of the chart's table.
QRect placeInTable(const ElementChart &chart, const QWidget *widget)
{
    return QRect(widget->mapTo(chart.f, QPoint()), widget->size());
}

// A picture of the chart as shown: each element button in its colour, and the legend written.
void checkPicture(const ElementChart &chart, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    QCOMPARE(picture.size(), chart.f->size() * ratio);
    for (int n : {1, 26, 80, 112}) {
        const ColourButton *button = chart.el[size_t(n - 1)];
        const QRect place = placeInTable(chart, button);
        // Inside the bevel, beside the caption.
        const QPoint face(place.left() + 4, place.center().y());
        QCOMPARE(picture.pixelColor(face * ratio), button->colour());
    }
    const QRect legend = placeInTable(chart, chart.Label17);
    int darkest = 255;
    for (int y = int(legend.top() * ratio); y < int(legend.bottom() * ratio); ++y)
        for (int x = int(legend.left() * ratio); x < int(legend.right() * ratio); ++x)
            darkest = std::min(darkest, picture.pixelColor(x, y).value());
    QVERIFY2(darkest < 128, "the legend's text");
}

QImage rendered(const QByteArray &svg, QSize size)
{
    QSvgRenderer drawing(svg);
    if (!drawing.isValid())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.render(&painter);
    return image;
}

} // namespace

class TestChartExports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setFont(programFont()); }

    // The two commands sit in the File menu after Print and before Exit, and the dialogs start
    // in the pictures folder (the documents folder where there is none) and the documents folder.
    void fileMenuAndWhereTheDialogsStart_data()
    {
        QTest::addColumn<bool>("picturesFolder");
        QTest::newRow("a pictures folder") << true;
        QTest::newRow("none: the documents folder") << false;
    }
    void fileMenuAndWhereTheDialogsStart()
    {
        QFETCH(bool, picturesFolder);
        MainFixture f;
        const test::Home home(f.folder.file(QStringLiteral("home")), picturesFolder);
        QStringList items;
        for (const QAction *item : f.w.file->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{QStringLiteral("&Print"), QStringLiteral("&Save Picture..."),
                                     QStringLiteral("Export &Data..."), QStringLiteral("-"), QStringLiteral("E&xit")}));
        QVERIFY(f.w.mnuSavePicture->isEnabled() && f.w.mnuExportData->isEnabled());

        f.answer(QString());
        f.w.mnuSavePicture->trigger();
        f.w.mnuExportData->trigger();
        const QString documents = f.folder.path(ProgramFolder::Folder::Documents);
        const QString pictures = picturesFolder ? home.pictures() : documents;
        QCOMPARE(f.asked, (QStringList{pictures + QStringLiteral("/Periodic chart.png"), QStringLiteral("PNG picture (*.png)"),
                                       QStringLiteral("SVG drawing (*.svg)"), documents + QStringLiteral("/Elements.csv"),
                                       QStringLiteral("CSV table (*.csv)")}));
        QVERIFY(f.desktop.messages.isEmpty());
    }

    // The picture by its extension and the table as CSV, each written whole; a write that fails
    // says why and leaves nothing of the new file behind, an older file as it was.
    void saveAndExport_data()
    {
        QTest::addColumn<QString>("command"); // "picture" or "data"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // {path}: the path chosen, {why}: the system's reason
        const QString refused = QStringLiteral("The picture was not saved as \"{path}\": Velmora saves a picture as "
                                               "PNG (a name ending in .png) or as an SVG drawing (ending in .svg).");
        const QString pictureFailed = QStringLiteral("The picture could not be saved as \"{path}\" ({why}); nothing "
                                                     "was written there.");
        const QString dataFailed = QStringLiteral("The data could not be exported to \"{path}\" ({why}); nothing was "
                                                  "written there.");
        QTest::newRow("picture, PNG") << "picture" << "Chart.png" << "" << "";
        QTest::newRow("picture, SVG in capitals") << "picture" << "CHART.SVG" << "" << "";
        QTest::newRow("picture, another extension") << "picture" << "Chart.jpg" << "" << refused;
        QTest::newRow("picture, disk full half-way over an old file") << "picture" << "Chart.png" << "disk full" << pictureFailed;
        QTest::newRow("picture, no such folder") << "picture" << "gone/Chart.svg" << "missing folder" << pictureFailed;
        QTest::newRow("data") << "data" << "Elements.csv" << "" << "";
        QTest::newRow("data, disk full half-way over an old file") << "data" << "Elements.csv" << "disk full" << dataFailed;
        QTest::newRow("data, no such folder") << "data" << "gone/Elements.csv" << "missing folder" << dataFailed;
    }
    void saveAndExport()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        MainFixture f;
        TemperatureUnit::instance().choose(Unit::Fahrenheit);
        const QString out = f.folder.file(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QString path = out + QLatin1Char('/') + name;
        const QByteArray old = "an older file";
        std::optional<test::InjectedFault> injected;
        int error = fault == QLatin1StringView("missing folder") ? ENOENT : 0;
        if (fault == QLatin1StringView("disk full")) {
            f.folder.write(path, old);
            injected.emplace(atomicfile::Step::Flush, ENOSPC);
            error = ENOSPC;
        }
        f.answer(path);
        (command == QLatin1StringView("picture") ? f.w.mnuSavePicture : f.w.mnuExportData)->trigger();
        injected.reset();
        const QStringList left = QDir(out).entryList(QDir::Files | QDir::Hidden);

        if (message.isEmpty()) {
            QVERIFY2(f.desktop.messages.isEmpty(), qPrintable(f.desktop.messages.value(0).text));
        } else {
            QCOMPARE(f.desktop.messages.size(), 1);
            QCOMPARE(f.desktop.messages[0].icon, MessageIcon::Warning);
            QCOMPARE(f.desktop.messages[0].text, QString(message).replace(QStringLiteral("{path}"), path)
                                                     .replace(QStringLiteral("{why}"), qt_error_string(error)));
            QCOMPARE(left, fault == QLatin1StringView("disk full") ? QStringList{name} : QStringList());
            QCOMPARE(f.folder.read(path), fault == QLatin1StringView("disk full") ? old : QByteArray("<missing>"));
            return;
        }
        QCOMPARE(left, QStringList{name});
        const QByteArray bytes = f.folder.read(path);
        const ElementChart &chart = *f.w.chart();
        if (command == QLatin1StringView("data")) {
            // In the unit chosen.
            QCOMPARE(bytes, dataexport::table(Unit::Fahrenheit));
            QVERIFY(bytes.contains("Melting Point (\xC2\xB0" "F)"));
        } else if (name.endsWith(QLatin1StringView(".png"))) {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            // Sharper than the screen: twice its pixels here.
            image.setDevicePixelRatio(2);
            checkPicture(chart, image);
        } else {
            // The captions stay text.
            QVERIFY(bytes.contains(">Fe<") || bytes.contains("Fe</"));
            QVERIFY(bytes.contains("Metals"));
            const QImage image = rendered(bytes, chart.f->size());
            QVERIFY(!image.isNull());
            checkPicture(chart, image);
        }
    }

    // The keyboard's focus frame belongs to the screen: a picture and a print are the same with
    // the focus on an element as with none in the chart.
    void noFocusFrameInThePicture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("PNG") << "png";
        QTest::newRow("SVG") << "svg";
        QTest::newRow("print") << "print";
    }
    void noFocusFrameInThePicture()
    {
        QFETCH(QString, kind);
        MainFixture f;
        const QSize size = f.w.chart()->f->size();
        const auto take = [&f, &kind, size](const QString &name) -> QImage {
            if (kind == QLatin1StringView("print"))
                return clientAreaPicture(f.w);
            const QString path = f.folder.file(name + QLatin1Char('.') + kind);
            f.answer(path);
            f.w.mnuSavePicture->trigger();
            return kind == QLatin1StringView("png") ? QImage(path) : rendered(f.folder.read(path), size);
        };
        f.w.menuBar()->setFocus();
        const QImage plain = take(QStringLiteral("plain"));
        ColourButton *fe = f.w.chart()->el[25];
        fe->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(fe->hasFocus());
        const QImage focused = take(QStringLiteral("focused"));
        QVERIFY(f.desktop.messages.isEmpty());
        QVERIFY(!plain.isNull());
        QCOMPARE(focused, plain);
        // The screen does show it.
        const QImage onScreen = fe->grab().toImage();
        const ColourButton::PictureTaking noFocusFrame;
        QVERIFY(fe->grab().toImage() != onScreen);
    }
};

QTEST_MAIN(TestChartExports)
#include "tst_chartexports.moc"
