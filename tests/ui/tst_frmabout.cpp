#include "buildinfo.h"
#include "clickablelabel.h"
#include "colours.h"
#include "desktopopener.h"
#include "frmabout.h"
#include "frmmain.h"
#include "testfolder.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

class Opener
{
public:
    Opener()
    {
        setDesktopOpener([this](QWidget *owner, const QString &address) { opened.append({owner, address}); });
    }
    ~Opener() { setDesktopOpener({}); }
    QList<QPair<QWidget *, QString>> opened;
};

} // namespace

class TestFrmAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ellipseBounds_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<int>("heightTwips");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("96 dpi") << 6135 << 4500 << 15.0 << QRect(0, 0, 409, 300);
        QTest::newRow("120 dpi: 511.25 gives 511") << 6135 << 4500 << 12.0 << QRect(0, 0, 511, 375);
        QTest::newRow("half goes to even, down") << 6150 << 4500 << 12.0 << QRect(0, 0, 512, 375);
        QTest::newRow("half goes to even, up") << 6162 << 4506 << 12.0 << QRect(0, 0, 514, 376);
    }

    void ellipseBounds()
    {
        QFETCH(int, widthTwips);
        QFETCH(int, heightTwips);
        QFETCH(double, twipsPerPixel);
        QFETCH(QRect, bounds);
        QCOMPARE(velmora::ellipseBounds(widthTwips, heightTwips, twipsPerPixel, twipsPerPixel), bounds);
    }

    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.4.7") << 1 << 4 << 7 << QStringLiteral("Version 1.47");
        QTest::newRow("1.0.0") << 1 << 0 << 0 << QStringLiteral("Version 1.00");
        QTest::newRow("2.10.13") << 2 << 10 << 13 << QStringLiteral("Version 2.1013");
    }

    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(velmora::versionText(major, minor, revision), text);
    }

    void windowIsAnEllipseWithTheBuildsVersion()
    {
        test::TestFolder folder(test::TestFolder::Data::None);
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora"));
        QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(about.size(), QSize(409, 300));
        QCOMPARE(about.mask().boundingRect(), QRect(0, 0, 409, 300));
        for (const QPoint corner : {QPoint(0, 0), QPoint(408, 0), QPoint(0, 299), QPoint(408, 299), QPoint(30, 30)})
            QVERIFY(!about.mask().contains(corner));
        for (const QPoint inside : {QPoint(204, 150), QPoint(204, 2), QPoint(2, 150), QPoint(406, 150)})
            QVERIFY(about.mask().contains(inside));
        QCOMPARE(background(&about), fromBgr(0x00FFC0C0));

        const QStringList version = QStringLiteral(VELMORA_PROJECT_VERSION).split(QLatin1Char('.'));
        QCOMPARE(about.lappver->text(), QStringLiteral("Version %1.%2%3").arg(version.value(0), version.value(1),
                                                                            version.value(2, QStringLiteral("0"))));
        QCOMPARE(about.lappver->pos(), QPoint(97, 77));
        QCOMPARE(about.ldevinfo->text(), QStringLiteral("Developer: ") + buildinfo::developer());
        QCOMPARE(about.lblTranslation->text(), QStringLiteral("Translation into Espanõl and Português by:"));
        QCOMPARE(about.lemail->text(), QStringLiteral("E-Mail: ") + buildinfo::contactMail());
        QCOMPARE(about.lwebsite->text(), QStringLiteral("Website: ") + buildinfo::website());
        QCOMPARE(about.lwebsite->pos(), QPoint(97, 205));
        QVERIFY(about.lwebsite->font().underline());
        QCOMPARE(about.lwebsite->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(about.lwebsite->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.cmdclose->text(), QStringLiteral("OK"));
        QCOMPARE(about.cmdclose->geometry(), QRect(177, 237, 25, 20));
        QCOMPARE(background(about.cmdclose), QColor(Qt::red));
        QCOMPARE(about.cmdclose->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!about.imgflag->toolTip().isEmpty());
        // The red disc around "OK".
        const QImage shot = about.grab().toImage();
        QCOMPARE(shot.pixelColor(189, 233), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(189, 226), fromBgr(0x00FFC0C0));

        // The window draws only its ellipse, on a see-through window: where the platform does
        // not cut the window to its mask (Wayland), the corners are not drawn either.
        QVERIFY(about.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!about.autoFillBackground());
        for (const QPoint corner : {QPoint(0, 0), QPoint(408, 0), QPoint(0, 299), QPoint(408, 299), QPoint(30, 30)})
            QCOMPARE(shot.pixelColor(corner).alpha(), 0);
        for (const QPoint inside : {QPoint(204, 2), QPoint(2, 150), QPoint(406, 150), QPoint(60, 250)}) {
            QVERIFY(about.mask().contains(inside));
            QCOMPARE(shot.pixelColor(inside), fromBgr(0x00FFC0C0));
        }
        // Every pixel is either the window's, whole, or not drawn: no half-covered edge, which an X
        // server without a compositor would show dark.
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const int alpha = shot.pixelColor(x, y).alpha();
                QVERIFY2(alpha == 0 || alpha == 255, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                QCOMPARE(alpha == 255, about.mask().contains(QPoint(x, y)));
            }
        }
    }

    void linksOpenThroughTheMainWindowAndLeaveTheWindowOpen_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("address");
        QTest::newRow("web site") << 0 << buildinfo::website();
        QTest::newRow("maker's mail") << 1 << QStringLiteral("mailto:") + buildinfo::contactMail();
        QTest::newRow("translator's mail") << 2 << QStringLiteral("mailto:") + buildinfo::translatorMail();
    }

    void linksOpenThroughTheMainWindowAndLeaveTheWindowOpen()
    {
        QFETCH(int, link);
        QFETCH(QString, address);
        test::TestFolder folder(test::TestFolder::Data::None);
        Opener opener;
        frmmain w;
        frmAbout about(&w);
        about.show();
        ClickableLabel *labels[] = {about.lwebsite, about.lemail, about.lblTranslator};
        QTest::mouseClick(labels[link], Qt::LeftButton);
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(opener.opened[0].first, &w);
        QCOMPARE(opener.opened[0].second, address);
        QVERIFY(about.isVisible());
        // The keyboard reaches the link too.
        labels[link]->setFocus();
        QTest::keyClick(labels[link], Qt::Key_Space);
        QCOMPARE(opener.opened.size(), 2);
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.cmdclose, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void menuOpensItModalAndCentredOverTheMainWindow()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.setGeometry(100, 80, 900, 640);
        w.show();
        QVERIFY(w.mnuabout->isEnabled());
        frmAbout *seen = nullptr;
        QPoint centre;
        bool modal = false;
        QTimer::singleShot(0, this, [&] {
            seen = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
            if (!seen)
                return;
            centre = seen->geometry().center();
            modal = seen->isModal() && seen->parentWidget() == &w;
            QTest::keyClick(seen, Qt::Key_Escape);
        });
        w.mnuabout->trigger();
        QVERIFY(seen);
        QVERIFY(modal);
        QVERIFY2((centre - w.frameGeometry().center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void enterClosesLikeOk()
    {
        test::TestFolder folder(test::TestFolder::Data::None);
        frmAbout about;
        about.show();
        QTest::keyClick(&about, Qt::Key_Return);
        QVERIFY(!about.isVisible());
    }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
