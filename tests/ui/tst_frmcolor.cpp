#include "colourbutton.h"
#include "colourpicker.h"
#include "colours.h"
#include "elementchart.h"
#include "frmcolor.h"
#include "frmmain.h"
#include "preferences.h"
#include "testfolder.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace velmora;

namespace {

QColor bg(const QWidget *w) { return background(w); }

QString spoken(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

// How many pixels of the button's picture are nearly black, and nearly white.
QPair<int, int> darkAndLight(QWidget *button)
{
    const QImage picture = button->grab().toImage();
    int dark = 0;
    int light = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            dark += qMax(c.red(), qMax(c.green(), c.blue())) < 60;
            light += qMin(c.red(), qMin(c.green(), c.blue())) > 200;
        }
    }
    return {dark, light};
}

bool anyColourStored()
{
    QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
    for (int code = 0; code < 5; ++code) {
        if (settings.contains(QStringLiteral("Settings/%1").arg(code)))
            return true;
    }
    return false;
}

// Every tagged control of the main window with its background colour.
QList<QPair<QWidget *, QColor>> taggedColours(frmmain &w)
{
    QList<QPair<QWidget *, QColor>> all{{&w, bg(&w)}};
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (c->property("tag").isValid())
            all.append({c, bg(c)});
    }
    return all;
}

// A picker that answers from a script and records what it was shown.
class ScriptedPicker
{
public:
    struct Call {
        QWidget *owner;
        CustomColours offered;
    };

    ScriptedPicker()
    {
        setColourPicker([this](QWidget *owner, CustomColours &custom) -> std::optional<quint32> {
            calls.append({owner, custom});
            if (answers.isEmpty())
                return std::nullopt;
            const Answer answer = answers.takeFirst();
            for (const auto &[slot, value] : answer.define)
                custom[size_t(slot)] = value;
            return answer.colour;
        });
    }
    ~ScriptedPicker() { setColourPicker({}); }

    struct Answer {
        std::optional<quint32> colour; // std::nullopt: the user cancels
        QList<QPair<int, quint32>> define; // custom slots the user defines
    };
    QList<Answer> answers;
    QList<Call> calls;
};

} // namespace

class TestFrmColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheStoredColoursInItsLayout()
    {
        test::TestFolder folder;
        prefs::save(prefs::Colours[1], QString::number(0x00123456));
        prefs::save(prefs::Colours[2], QStringLiteral("green")); // edited from outside
        frmColor dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Colors"));
        QVERIFY(dialog.windowFlags() & Qt::Tool);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.minimumSize(), QSize(171, 224));
        QCOMPARE(dialog.maximumSize(), QSize(171, 224));
        const char *names[] = {"Background", "Metals", "Non-Metals", "Metalloids", "Rare Gases"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(dialog.lblclr[size_t(i)]->text(), QLatin1StringView(names[i]));
            QCOMPARE(dialog.lblclr[size_t(i)]->pos(), QPoint(8, 16 + 32 * i));
            QCOMPARE(dialog.clr[size_t(i)]->geometry(), QRect(80, 16 + 32 * i, 33, 17));
            QVERIFY(dialog.clr[size_t(i)]->text().isEmpty());
        }
        QCOMPARE(dialog.cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(dialog.cmdcancel->text(), QStringLiteral("&Cancel"));
        QCOMPARE(dialog.cmdReset->text(), QStringLiteral("&Reset"));
        QCOMPARE(dialog.cmdOK->geometry(), QRect(5, 176, 49, 25));
        QCOMPARE(dialog.cmdReset->geometry(), QRect(117, 176, 49, 25));
        QVERIFY(dialog.cmdOK->isDefault());
        QCOMPARE(bg(dialog.clr[0]), fromBgr(0x00FFFFFF));
        QCOMPARE(bg(dialog.clr[1]), fromBgr(0x00123456));
        QCOMPARE(bg(dialog.clr[2]), fromBgr(0x0080FF80)); // no colour stored: the default
        QCOMPARE(bg(dialog.clr[4]), fromBgr(0x008080FF));
        // Opening stores nothing.
        QVERIFY(!QSettings(QStringLiteral("Velmora"), QStringLiteral("Velmora")).contains(QStringLiteral("Settings/0")));
    }

    void resetThenOkStoresTheDefaults()
    {
        test::TestFolder folder;
        for (int code = 0; code < 5; ++code)
            prefs::save(prefs::Colours[code], QString::number(0x00010203 * (code + 1)));
        frmmain w;
        QVERIFY(w.Form_Load());
        QCOMPARE(bg(w.chart()->el[25]), fromBgr(0x00010203 * 2));
        frmColor dialog(&w);
        QTest::mouseClick(dialog.cmdReset, Qt::LeftButton);
        QVERIFY(anyColourStored()); // Reset itself stores nothing: the old values are still there
        QCOMPARE(prefs::get(prefs::Colours[1]), QString::number(0x00010203 * 2));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList expected = {QStringLiteral("16777215"), QStringLiteral("16777152"),
                                      QStringLiteral("8454016"), QStringLiteral("8438015"),
                                      QStringLiteral("8421631")};
        QSettings settings(QStringLiteral("Velmora"), QStringLiteral("Velmora"));
        for (int code = 0; code < 5; ++code)
            QCOMPARE(settings.value(QStringLiteral("Settings/%1").arg(code)).toString(), expected[code]);
        QCOMPARE(bg(w.chart()->el[25]), fromBgr(0x00FFFFC0));
        QCOMPARE(bg(&w), QColor(Qt::white));
    }

    void okWithoutChangeStoresWhatTheSwatchesShow()
    {
        test::TestFolder folder;
        QVERIFY(!anyColourStored());
        frmColor dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default button
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(prefs::get(prefs::Colours[0], QString()), QStringLiteral("16777215"));
        QCOMPARE(prefs::get(prefs::Colours[4], QString()), QStringLiteral("8421631"));
    }

    void cancelStoresAndChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }

    void cancelStoresAndChangesNothing()
    {
        QFETCH(int, how);
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        const auto before = taggedColours(w);
        ScriptedPicker picker;
        picker.answers.append(ScriptedPicker::Answer{0x00336699, {}});
        {
            frmColor dialog(&w);
            dialog.show();
            QTest::mouseClick(dialog.clr[1], Qt::LeftButton);
            QCOMPARE(bg(dialog.clr[1]), fromBgr(0x00336699));
            QCOMPARE(taggedColours(w), before); // the main window changes only at OK
            if (how == 0)
                QTest::mouseClick(dialog.cmdcancel, Qt::LeftButton);
            else if (how == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                dialog.close();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(dialog.isHidden());
        }
        QVERIFY(!anyColourStored());
        QCOMPARE(taggedColours(w), before);
        frmColor again(&w);
        QCOMPARE(bg(again.clr[1]), fromBgr(0x00FFFFC0));
    }

    void newBackgroundReachesWindowTableAndColLabelsOnly()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        const auto before = taggedColours(w);
        const QColor desktop = QApplication::palette().color(QPalette::Window);
        ScriptedPicker picker;
        picker.answers.append(ScriptedPicker::Answer{0x00C0E0F0, {}});
        frmColor dialog(&w);
        QTest::mouseClick(dialog.clr[0], Qt::LeftButton);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);

        const QColor paper = fromBgr(0x00C0E0F0);
        QCOMPARE(bg(&w), paper);
        QCOMPARE(bg(w.chart()->f), paper);
        for (QLabel *label : w.chart()->col)
            QCOMPARE(bg(label), paper);
        for (const auto &[control, colour] : before) {
            const bool colLabel = std::find(w.chart()->col.begin(), w.chart()->col.end(), control) != w.chart()->col.end();
            if (control != &w && control != w.chart()->f && !colLabel)
                QCOMPARE(bg(control), colour);
        }
        // The legend frame keeps its own dark red; the untagged bars keep the desktop's colours.
        const QImage legend = w.chart()->Frame2->grab().toImage();
        QCOMPARE(legend.pixelColor(4, legend.height() / 2), fromBgr(0x00000080));
        QCOMPARE(w.menuBar()->palette().color(QPalette::Window), desktop);
        QCOMPARE(w.chart()->hs->palette().color(QPalette::Window), desktop);
        QCOMPARE(w.chart()->vs->palette().color(QPalette::Window), desktop);
    }

    void newRareGasColourReachesTheRareGasesOnly()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        const auto before = taggedColours(w);
        ScriptedPicker picker;
        picker.answers.append(ScriptedPicker::Answer{0x00205080, {}});
        frmColor dialog(&w);
        QTest::mouseClick(dialog.clr[4], Qt::LeftButton);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QList<QWidget *> rareGases{w.chart()->Label19};
        for (int n : {2, 10, 18, 36, 54, 86, 118})
            rareGases.append(w.chart()->el[size_t(n - 1)]);
        for (const auto &[control, colour] : before)
            QCOMPARE(bg(control), rareGases.contains(control) ? fromBgr(0x00205080) : colour);
        QCOMPARE(prefs::get(prefs::Colours[4]), QString::number(0x00205080));
    }

    void pickerCarriesCustomColoursWhileTheDialogIsOpen()
    {
        test::TestFolder folder;
        ScriptedPicker picker;
        CustomColours zero{};
        {
            frmColor dialog;
            // A confirmed pick that defines custom slot 3.
            picker.answers.append(ScriptedPicker::Answer{0x00010101, {{3, 0x00ABCDEF}}});
            QCOMPARE(dialog.PickColor(), qint64(0x00010101));
            // A cancelled pick: the custom slot 5 defined there is not kept, the swatch stays.
            picker.answers.append(ScriptedPicker::Answer{std::nullopt, {{5, 0x00111111}}});
            const QColor swatch = bg(dialog.clr[2]);
            QTest::mouseClick(dialog.clr[2], Qt::LeftButton);
            QCOMPARE(bg(dialog.clr[2]), swatch);
            QCOMPARE(dialog.PickColor(), qint64(-1));

            QCOMPARE(picker.calls.size(), 3);
            QCOMPARE(picker.calls[0].owner, &dialog);
            QCOMPARE(picker.calls[0].offered, zero);
            CustomColours defined{};
            defined[3] = 0x00ABCDEF;
            QCOMPARE(picker.calls[1].offered, defined);
            QCOMPARE(picker.calls[2].offered, defined);
        }
        frmColor reopened;
        reopened.PickColor();
        QCOMPARE(picker.calls.last().offered, zero);
    }

    // The real picker, driven as a user would: what it returns and which custom colours it hands back.
    void qtPickerReturnsTheChosenAndCustomColours()
    {
        test::TestFolder folder(test::TestFolder::Data::None);
        CustomColours custom{};
        custom[0] = 0x00000080;
        QColor startedWith;
        QColor slot0;
        QTimer::singleShot(0, this, [&] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            startedWith = picker->currentColor();
            slot0 = QColorDialog::customColor(0);
            QColorDialog::setCustomColor(7, fromBgr(0x00123456));
            picker->setCurrentColor(fromBgr(0x00654321));
            picker->accept();
        });
        QCOMPARE(pickColour(nullptr, custom), std::optional<quint32>(0x00654321));
        QCOMPARE(startedWith, QColor(Qt::black));
        QCOMPARE(slot0, fromBgr(0x00000080));
        QCOMPARE(custom[7], 0x00123456u);
        QCOMPARE(custom[0], 0x00000080u);

        QTimer::singleShot(0, this, [&] {
            auto *picker = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            QVERIFY(picker);
            picker->reject();
        });
        QCOMPARE(pickColour(nullptr, custom), std::nullopt);
    }

    void swatchesTellTheirColour()
    {
        test::TestFolder folder;
        ScriptedPicker picker;
        picker.answers.append(ScriptedPicker::Answer{0x00336699, {}});
        frmColor dialog;
        QCOMPARE(spoken(dialog.clr[0]), QStringLiteral("Background colour: red 255, green 255, blue 255"));
        QCOMPARE(spoken(dialog.clr[1]), QStringLiteral("Metals colour: red 192, green 255, blue 255"));
        QTest::mouseClick(dialog.clr[1], Qt::LeftButton);
        QCOMPARE(spoken(dialog.clr[1]), QStringLiteral("Metals colour: red 153, green 102, blue 51"));
        QTest::mouseClick(dialog.cmdReset, Qt::LeftButton);
        QCOMPARE(spoken(dialog.clr[1]), QStringLiteral("Metals colour: red 192, green 255, blue 255"));
    }

    void readableText_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("the metals' light cyan") << fromBgr(0x00FFFFC0) << QColor(Qt::black);
        QTest::newRow("the rare gases' light red") << fromBgr(0x008080FF) << QColor(Qt::black);
        QTest::newRow("pure red") << QColor(255, 0, 0) << QColor(Qt::black);
        QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(Qt::black);
        QTest::newRow("a darker grey") << QColor(112, 112, 112) << QColor(Qt::white);
        QTest::newRow("pure blue") << QColor(0, 0, 255) << QColor(Qt::white);
        QTest::newRow("navy") << QColor(0, 0, 128) << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
    }

    void readableText()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QCOMPARE(readableTextOn(background), text);
    }

    // Dark colours, stored before the start or chosen in the dialog, get white captions; light
    // ones keep black captions.
    void captionsStayReadableOnTheirColours()
    {
        test::TestFolder folder;
        prefs::save(prefs::Colours[1], QString::number(0x00800000)); // navy metals
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto [ironDark, ironLight] = darkAndLight(w.chart()->el[25]);
        QVERIFY2(ironLight > 10, qPrintable(QString::number(ironLight)));
        QCOMPARE(w.chart()->Label17->palette().color(QPalette::WindowText), QColor(Qt::white));
        const auto [heliumDark, heliumLight] = darkAndLight(w.chart()->el[1]);
        QVERIFY2(heliumDark > 10, qPrintable(QString::number(heliumDark)));
        QCOMPARE(w.chart()->Label19->palette().color(QPalette::WindowText), QColor(Qt::black));

        ScriptedPicker picker;
        picker.answers.append(ScriptedPicker::Answer{0x00202020, {}});
        picker.answers.append(ScriptedPicker::Answer{0x00E0FFFF, {}});
        frmColor dialog(&w);
        QTest::mouseClick(dialog.clr[4], Qt::LeftButton); // rare gases: nearly black
        QTest::mouseClick(dialog.clr[1], Qt::LeftButton); // metals: light yellow
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QVERIFY(darkAndLight(w.chart()->el[1]).second > 10);
        QCOMPARE(w.chart()->Label19->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(darkAndLight(w.chart()->el[25]).first > 10);
        QVERIFY(darkAndLight(w.chart()->cmdlanth).first > 10);
        QCOMPARE(w.chart()->Label17->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    void menuOpensTheDialogModalOverTheMainWindow()
    {
        test::TestFolder folder;
        frmmain w;
        QVERIFY(w.Form_Load());
        QVERIFY(w.mnuColors->isEnabled());
        QCOMPARE(w.mnuColors->text(), QStringLiteral("E&dit Colors..."));
        QVERIFY(w.mnuColors->shortcut().isEmpty());
        frmColor *seen = nullptr;
        QTimer::singleShot(0, this, [&] {
            seen = qobject_cast<frmColor *>(QApplication::activeModalWidget());
            if (seen) {
                QCOMPARE(seen->parentWidget(), &w);
                QTest::mouseClick(seen->cmdcancel, Qt::LeftButton);
            }
        });
        w.mnuColors->trigger();
        QVERIFY(seen);
        QVERIFY(!anyColourStored());
    }
};

QTEST_MAIN(TestFrmColor)
#include "tst_frmcolor.moc"
