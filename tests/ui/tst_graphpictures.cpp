/*
 * Tests the Copy Picture, Save Picture and Print items of the graph window's pop-up menu, each run
 * on a GraphFixture that has the density graph drawn. Saving and printing go through hooks
 * installed with setSaveFileChooser, setPrintDialog and setPrinterSource, which stand in for the
 * dialogs and the printer. Each test removes its hooks and the profile lock file again once the
 * menu item has run, before any check that could end the test early. checkPicture holds the common
 * checks of the graph's content, and it takes the picture's pixel ratio into account so that it
 * can be used on clipboard images, PNG files and rendered SVG drawings.
 */
#include "diskfaults.h"
#include "environment.h"
#include "filechooser.h"
#include "graphfixture.h"
#include "printer.h"
#include "profile.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

#include <cerrno>
#include <unistd.h>

// The graph taken out of the window: to the clipboard, to a PNG or SVG file, to the printer or a
// PDF file.

using namespace velmora;

namespace {

using Fixture = test::GraphFixture;
// The fixture's row for density in the field list.
constexpr int DensityRow = Fixture::DensityRow;

// A picture of the window's graph of density: the densest element's bar, the axis captions, and
// neither the field list nor the keyboard's marker.
void checkPicture(const frmgraph &w, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    // Converts plot coordinates in twips to pixels of the picture: divided by twips::PerPixel for
    // logical pixels, then multiplied by the ratio, so at ratio 2 every logical pixel covers two
    // image pixels in each direction.
    const auto at = [ratio](double x, double y) { return (QPointF(x, y) / twips::PerPixel * ratio).toPoint(); };
    const graph::Line &bar = w.plot().l(76);
    QCOMPARE(picture.pixelColor(at(bar.x1, (bar.y1 + bar.y2) / 2)), QColor(0x80, 0, 0));
    QCOMPARE(picture.pixelColor(at(w.plot().xaxis().x2 / 2, w.plot().xaxis().y1)), QColor(Qt::black));
    // Finds the darkest HSV value in a box given in logical pixels and reports whether it reaches
    // the limit; 255 means the box is all white.
    const auto written = [&picture, ratio](const QRect &box, int darkest) {
        const QRect pixels(box.topLeft() * ratio, box.size() * ratio);
        int found = 255;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                found = std::min(found, picture.pixelColor(x, y).value());
        return found <= darkest;
    };
    // Some pixel of the y caption must be at least half dark.
    QVERIFY2(written(w.lbly->geometry(), 128), "the y axis's caption");
    // The x axis's caption is white on black.
    QCOMPARE(picture.pixelColor((w.lblx->geometry().topLeft() + QPoint(1, 1)) * ratio), QColor(Qt::black));
    // The field list's box, less its bottom two pixels, must stay almost white, meaning the list
    // was left out of the picture.
    QVERIFY2(!written(w.cmby->geometry().adjusted(0, 0, 0, -2), 250), "the field list");
    // Scans every pixel for pure blue, so the keyboard's marker may not appear anywhere in the
    // picture.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QVERIFY(picture.pixelColor(x, y) != QColor(0, 0, 0xFF));
}

} // namespace

class TestGraphPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Copy, Save and Print are offered while a graph is drawn, from the pop-up menu that the
    // mouse and the keyboard open.
    void pictureItemsNeedAGraph()
    {
        Fixture f;
        frmgraph &w = *f.w;
        const QList<QAction *> items = {w.mnuCopyPicture, w.mnuSavePicture, w.mnuPrint};
        // The three items must be the last three entries of the pop-up menu, in this order.
        QCOMPARE(w.mnuhideun->actions().mid(w.mnuhideun->actions().size() - 3), items);
        QCOMPARE(w.mnuCopyPicture->text(), QStringLiteral("C&opy Picture"));
        QCOMPARE(w.mnuSavePicture->text(), QStringLiteral("&Save Picture..."));
        QCOMPARE(w.mnuPrint->text(), QStringLiteral("&Print..."));
        // The first pass runs before any graph is drawn and the second after one is drawn; the
        // items' enabled state must follow.
        for (bool drawn : {false, true}) {
            if (drawn)
                f.choose(DensityRow);
            // Shift+F10 opens the pop-up menu from the keyboard; QTRY_VERIFY waits until the menu
            // is visible.
            QTest::keyClick(w.cmby, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(w.mnuhideun->isVisible());
            for (QAction *item : items)
                QCOMPARE(item->isEnabled(), drawn);
            w.mnuhideun->close();
        }
    }

    // The clipboard gets the graph as shown at the screen's pixel ratio: scales and captions in,
    // the field list and the keyboard's marker out.
    void copyPicture()
    {
        Fixture f;
        frmgraph &w = *f.w;
        f.choose(DensityRow);
        w.view()->setFocus(Qt::TabFocusReason);
        // End moves the keyboard's marker, so it is drawn in the view and checkPicture can prove
        // it is kept out of the copy.
        QTest::keyClick(w.view(), Qt::Key_End);
        // Clearing first means an image left over from earlier cannot pass the checks.
        QGuiApplication::clipboard()->clear();
        w.mnuCopyPicture->trigger();
        const QImage image = QGuiApplication::clipboard()->image();
        // The image has the view's logical size multiplied by the window's pixel ratio.
        QCOMPARE(image.size(), w.view()->size() * w.devicePixelRatio());
        checkPicture(w, image);
    }

    void saveDialogStartsInThePicturesFolder_data()
    {
        QTest::addColumn<bool>("picturesFolder");
        QTest::newRow("a pictures folder") << true;
        QTest::newRow("none: the documents folder") << false;
    }
    void saveDialogStartsInThePicturesFolder()
    {
        QFETCH(bool, picturesFolder);
        Fixture f;
        const test::Home home(f.folder.file(QStringLiteral("home")), picturesFolder);
        f.choose(DensityRow);
        QStringList asked;
        // Records the start path and the filters, then returns an empty path, which acts as
        // Cancel.
        setSaveFileChooser([&asked](QWidget *, const QString &, const QString &start, const QStringList &filters) {
            asked << start << filters;
            return QString();
        });
        f.w->mnuSavePicture->trigger();
        setSaveFileChooser({});
        const QString folder = picturesFolder ? home.pictures() : f.folder.path();
        // The dialog starts with the file named after the graph, in the pictures folder, or in the
        // fixture's folder when the home has no pictures folder.
        QCOMPARE(asked, (QStringList{folder + QStringLiteral("/Density.png"), QStringLiteral("PNG picture (*.png)"),
                                     QStringLiteral("SVG drawing (*.svg)")}));
        // Cancelling shows no message.
        QVERIFY(f.messages.isEmpty());
    }

    // The file's extension chooses PNG or SVG; any other is refused, and a write that fails leaves
    // nothing of the new picture behind and the old file as it was.
    void savePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // what is written: "png", "svg", or nothing
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // {path}: the path chosen, {why}: the system's reason
        const QString refused = QStringLiteral("The picture was not saved as \"{path}\": Velmora saves a picture as "
                                               "PNG (a name ending in .png) or as an SVG drawing (ending in .svg).");
        const QString failed = QStringLiteral("The picture could not be saved as \"{path}\" ({why}); nothing was "
                                              "written there.");
        QTest::newRow("PNG") << "Density.png" << "png" << "" << "";
        QTest::newRow("PNG, in capitals") << "DENSITY.PNG" << "png" << "" << "";
        QTest::newRow("SVG") << "Density.svg" << "svg" << "" << "";
        QTest::newRow("SVG, mixed case") << "Density.Svg" << "svg" << "" << "";
        QTest::newRow("another extension") << "Density.jpg" << "" << "" << refused;
        QTest::newRow("no extension") << "Density" << "" << "" << refused;
        QTest::newRow("read-only folder") << "Density.png" << "" << "read-only folder" << failed;
        QTest::newRow("disk full half-way, over an old file") << "Density.svg" << "" << "disk full" << failed;
    }
    void savePicture()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Fixture f;
        frmgraph &w = *f.w;
        // Writes take their turns under the data folder's lock file, as in the program.
        profile::setLockFile(f.folder.file(QStringLiteral(".profile.lock")));
        const QString pictures = f.folder.file(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        const QString path = pictures + QLatin1Char('/') + name;
        const QByteArray old = "an older picture";
        // Only the disk-full row writes an older file first, to prove it survives a failed write.
        if (fault == QLatin1StringView("disk full"))
            f.folder.write(path, old);
        f.choose(DensityRow);
        setSaveFileChooser([path](QWidget *, const QString &, const QString &, const QStringList &) { return path; });

        std::optional<test::InjectedFault> injected;
        std::unique_ptr<test::Mount> mount;
        int error = 0;
        if (fault == QLatin1StringView("disk full")) {
            // Makes the atomic write fail with ENOSPC at its flush step, after part of the picture
            // has been written.
            injected.emplace(atomicfile::Step::Flush, ENOSPC);
            error = ENOSPC;
        } else if (fault == QLatin1StringView("read-only folder")) {
            QString why;
            // Root writes through permissions: only a read-only mount stops it.
            if (::geteuid() == 0 && !(mount = test::Mount::readOnly(pictures, &why)))
                QSKIP(qPrintable(why));
            if (!mount)
                QVERIFY(QFile::setPermissions(pictures, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The expected reason is EROFS for the mount and EACCES for the permission change.
            error = mount ? EROFS : EACCES;
        }
        w.mnuSavePicture->trigger();
        // Listed before permissions are restored, and with hidden files included, so a leftover
        // temporary file would show up.
        const QStringList left = QDir(pictures).entryList(QDir::Files | QDir::Hidden);
        mount.reset();
        // Write permission is restored so that the fixture can remove the folder afterwards.
        QFile::setPermissions(pictures, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setSaveFileChooser({});
        profile::setLockFile(QString());

        if (message.isEmpty()) {
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.value(0).text));
        } else {
            QCOMPARE(f.messages.size(), 1);
            QCOMPARE(f.messages[0].icon, MessageIcon::Warning);
            // The placeholders are filled with the chosen path and the system's text for the
            // expected error number.
            QCOMPARE(f.messages[0].text, QString(message).replace(QStringLiteral("{path}"), path)
                                             .replace(QStringLiteral("{why}"), qt_error_string(error)));
        }
        if (kind.isEmpty()) {
            // After a failure, only the older file may remain, still unchanged; in every other row
            // the folder must be empty, and the fixture's read gives "<missing>".
            QCOMPARE(left, fault == QLatin1StringView("disk full") ? QStringList{name} : QStringList());
            QCOMPARE(f.folder.read(path), fault == QLatin1StringView("disk full") ? old : QByteArray("<missing>"));
            return;
        }
        QCOMPARE(left, QStringList{name});
        const QByteArray bytes = f.folder.read(path);
        if (kind == QLatin1StringView("png")) {
            QVERIFY(bytes.startsWith("\x89PNG"));
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            // At the screen's pixel ratio or better: twice the logical size here.
            QCOMPARE(image.size(), w.view()->size() * 2);
            // Setting the ratio lets checkPicture map logical coordinates onto this image.
            image.setDevicePixelRatio(2);
            checkPicture(w, image);
            return;
        }
        QVERIFY(bytes.startsWith("<?xml"));
        // Its text stays text.
        QVERIFY(bytes.contains("Density (kg/m3)"));
        QVERIFY(bytes.contains("Atomic Number"));
        QSvgRenderer drawing(bytes);
        QVERIFY(drawing.isValid());
        // The drawing's viewBox is in logical pixels, so it is rendered at ratio 1 onto a white
        // background before checking.
        QCOMPARE(drawing.viewBox(), QRect(QPoint(), w.view()->size()));
        QImage image(w.view()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawing.render(&painter);
        painter.end();
        checkPicture(w, image);
    }

    // Print... asks the print dialog where a printer is set up, and offers a PDF file where none is.
    void printTheGraph_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("go"); // the dialog's answer
        QTest::newRow("printed") << true << true;
        QTest::newRow("print dialog cancelled") << true << false;
        QTest::newRow("no printer: a PDF file") << false << true;
        QTest::newRow("no printer, file dialog cancelled") << false << false;
    }
    void printTheGraph()
    {
        QFETCH(bool, printer);
        QFETCH(bool, go);
        Fixture f;
        frmgraph &w = *f.w;
        profile::setLockFile(f.folder.file(QStringLiteral(".profile.lock")));
        f.choose(DensityRow);
        const QString pdf = f.folder.file(QStringLiteral("printed/graph.pdf"));
        QVERIFY(QDir().mkpath(f.folder.file(QStringLiteral("printed"))));
        // With no printer the hook returns null; otherwise a high-resolution printer writes a PDF
        // to a known path so the output can be read back.
        setPrinterSource([printer, pdf]() -> std::unique_ptr<QPrinter> {
            if (!printer)
                return nullptr;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            return p;
        });
        QList<QWidget *> dialogs;
        // Records which window owns the print dialog; the row decides the dialog's answer.
        setPrintDialog([&dialogs, go](QWidget *owner, QPrinter &) {
            dialogs << owner;
            return go;
        });
        QStringList asked;
        // Used only when no printer exists; it records the start path and returns the PDF path, or
        // an empty path for Cancel.
        setSaveFileChooser([&asked, pdf, go](QWidget *, const QString &, const QString &start, const QStringList &) {
            asked << start;
            return go ? pdf : QString();
        });
        w.mnuPrint->trigger();
        // The hooks are removed before any check, so a failing check cannot leave them installed
        // for later tests.
        setPrinterSource({});
        setPrintDialog({});
        setSaveFileChooser({});
        profile::setLockFile(QString());

        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.value(0).text));
        // The print dialog is shown only when a printer exists, and it is owned by the graph
        // window.
        QCOMPARE(dialogs, printer ? QList<QWidget *>{&w} : QList<QWidget *>{});
        // Without a printer, the file dialog starts at Density.pdf in the fixture's folder.
        QCOMPARE(asked, printer ? QStringList() : QStringList{f.folder.path() + QStringLiteral("/Density.pdf")});
        const QByteArray bytes = f.folder.read(pdf);
        if (!go) {
            QCOMPARE(bytes, QByteArray("<missing>"));
            return;
        }
        QVERIFY(bytes.startsWith("%PDF"));
        // The graph goes into the PDF as exactly one image.
        QCOMPARE(bytes.count("/Subtype /Image"), 1);
    }
};

QTEST_MAIN(TestGraphPictures)
#include "tst_graphpictures.moc"
