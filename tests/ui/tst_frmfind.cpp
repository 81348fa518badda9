#include "colours.h"
#include "elements.h"
#include "frmfind.h"
#include "propfixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace velmora;
using test::MessageLog;

namespace {

const QString NotFound = QStringLiteral("The element you requested was not found.");

QString nameOf(int n) { return elements::read(n, elements::Name, QString(), 255); }

// "iRoN": every other letter's case turned.
QString mixedCase(const QString &text)
{
    QString out = text.toLower();
    for (qsizetype i = 1; i < out.size(); i += 2)
        out[i] = out[i].toUpper();
    return out;
}

// Runs `drive` on the modal dialog that `open` shows, once it is up.
template <typename Drive>
void whileModal(const std::function<void()> &open, Drive drive)
{
    QTimer::singleShot(0, qApp, [drive] {
        auto *dialog = qobject_cast<frmfind *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        drive(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
}

} // namespace

class TestFrmFind : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_folder.reset(new test::TestFolder);
        QVERIFY(m_folder->decode());
    }

    void cleanup() { m_folder.reset(); }

    void opensEmptyWithNothingChosen()
    {
        frmfind d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Search for an element"));
        QCOMPARE(d.size(), QSize(310, 79));
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(background(&d), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(d.lsearch->text(), QStringLiteral("Search By"));
        QCOMPARE(d.cbseacrh->count(), 3);
        QCOMPARE(d.cbseacrh->itemText(0), QStringLiteral("Name"));
        QCOMPARE(d.cbseacrh->itemText(1), QStringLiteral("Atomic Number"));
        QCOMPARE(d.cbseacrh->itemText(2), QStringLiteral("Symbol"));
        QCOMPARE(d.cbseacrh->currentText(), QString());
        QVERIFY(!d.cbseacrh->isEditable());
        QVERIFY(d.tsearch->text().isEmpty());
        QCOMPARE(d.cmdsearch->text(), QStringLiteral("&Begin Search"));
        QCOMPARE(d.cmdcancel->text(), QStringLiteral("&Close"));
        QVERIFY(d.cmdsearch->isDefault());
        QCOMPARE(d.cmdsearch->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(d.cmdsearch->geometry(), QRect(216, 8, 81, 25));
        QCOMPARE(d.foundElement(), 0);
    }

    void searches_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        test::TestFolder folder;
        QVERIFY(folder.decode());
        const QString iron = nameOf(26);
        QVERIFY(!iron.isEmpty());
        QTest::newRow("name") << "Name" << iron << 26;
        QTest::newRow("name lower case") << "Name" << iron.toLower() << 26;
        QTest::newRow("name upper case") << "Name" << iron.toUpper() << 26;
        QTest::newRow("name mixed case") << "Name" << mixedCase(nameOf(112)) << 112;
        QTest::newRow("name with a blank after") << "Name" << iron + QLatin1Char(' ') << 0;
        QTest::newRow("name with a blank before") << "Name" << QLatin1Char(' ') + iron << 0;
        QTest::newRow("part of a name") << "Name" << iron.left(3) << 0;
        QTest::newRow("empty name") << "Name" << QString() << 0;
        QTest::newRow("symbol") << "Symbol" << "Fe" << 26;
        QTest::newRow("symbol lower case") << "Symbol" << "fe" << 26;
        QTest::newRow("symbol upper case") << "Symbol" << "OG" << 118;
        QTest::newRow("a name is no symbol") << "Symbol" << iron << 0;
        QTest::newRow("empty symbol") << "Symbol" << QString() << 0;
        QTest::newRow("26") << "Atomic Number" << "26" << 26;
        QTest::newRow("26 with blanks") << "Atomic Number" << " 26 " << 26;
        QTest::newRow("26.4") << "Atomic Number" << "26.4" << 26;
        QTest::newRow("25.5") << "Atomic Number" << "25.5" << 26;
        QTest::newRow("26.5") << "Atomic Number" << "26.5" << 26;
        QTest::newRow("1e1") << "Atomic Number" << "1e1" << 10;
        QTest::newRow("1") << "Atomic Number" << "1" << 1;
        QTest::newRow("113") << "Atomic Number" << "113" << 113;
        QTest::newRow("118.5") << "Atomic Number" << "118.5" << 118;
        QTest::newRow("0.5") << "Atomic Number" << "0.5" << 0;
        QTest::newRow("118.6") << "Atomic Number" << "118.6" << 0;
        QTest::newRow("0") << "Atomic Number" << "0" << 0;
        QTest::newRow("119") << "Atomic Number" << "119" << 0;
        QTest::newRow("-3") << "Atomic Number" << "-3" << 0;
        QTest::newRow("letters") << "Atomic Number" << "Fe" << 0;
        QTest::newRow("thousands separator") << "Atomic Number" << "1,0" << 0;
        QTest::newRow("empty number") << "Atomic Number" << QString() << 0;
        // The names and symbols the renamed elements went by before, in the same two fields.
        QTest::newRow("current name") << "Name" << "Rutherfordium" << 104;
        QTest::newRow("former name") << "Name" << "Kurchatovium" << 104;
        QTest::newRow("former name Hahnium") << "Name" << "hahnium" << 105;
        QTest::newRow("former name Ununnilium") << "Name" << "UNUNNILIUM" << 110;
        QTest::newRow("former name Unununium") << "Name" << "Unununium" << 111;
        QTest::newRow("former name Ununbium") << "Name" << mixedCase(QStringLiteral("Ununbium")) << 112;
        QTest::newRow("current symbol") << "Symbol" << "Rf" << 104;
        QTest::newRow("former symbol") << "Symbol" << "Ku" << 104;
        QTest::newRow("former symbol Ha") << "Symbol" << "ha" << 105;
        QTest::newRow("former symbol Uun") << "Symbol" << "Uun" << 110;
        QTest::newRow("former symbol Uuu") << "Symbol" << "UUU" << 111;
        QTest::newRow("former symbol Uub") << "Symbol" << "Uub" << 112;
        QTest::newRow("former symbol as a name") << "Name" << "Ku" << 0;
        QTest::newRow("former name as a symbol") << "Symbol" << "Ununbium" << 0;
        QTest::newRow("former name with a blank") << "Name" << "Ununbium " << 0;
        QTest::newRow("a placeholder never shown") << "Name" << "Ununtrium" << 0;
    }

    void searches()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, found);
        MessageLog log;
        frmfind d;
        d.show();
        d.cbseacrh->setCurrentIndex(d.cbseacrh->findText(field));
        d.tsearch->setText(text);
        QTest::mouseClick(d.cmdsearch, Qt::LeftButton);
        QCOMPARE(d.foundElement(), found);
        // Only the rows that find an element by the name or symbol it had say so.
        QCOMPARE(d.foundByFormerName(), found != 0 && QByteArray(QTest::currentDataTag()).startsWith("former "));
        if (found) {
            QVERIFY(log.messages.isEmpty());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(!d.isVisible());
        } else {
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.messages[0].icon, MessageIcon::Information);
            QCOMPARE(log.messages[0].text, NotFound);
            // Open for another try, with its choice and text.
            QVERIFY(d.isVisible());
            QCOMPARE(d.cbseacrh->currentText(), field);
            QCOMPARE(d.tsearch->text(), text);
        }
    }

    void keyboardSearch()
    {
        MessageLog log;
        frmfind d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(QApplication::focusWidget(), d.cbseacrh);
        QTest::keyClick(d.cbseacrh, Qt::Key_Down); // "Name" -> "Atomic Number"
        QTest::keyClick(d.cbseacrh, Qt::Key_Down);
        QCOMPARE(d.cbseacrh->currentText(), QStringLiteral("Atomic Number"));
        QTest::keyClick(&d, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.tsearch);
        QTest::keyClicks(d.tsearch, QStringLiteral("8"));
        QTest::keyClick(d.tsearch, Qt::Key_Return); // the default button
        QCOMPARE(d.foundElement(), 8);
        QVERIFY(!d.isVisible());
        QVERIFY(log.messages.isEmpty());
    }

    void nothingChosenThenTheTextMustBeTypedAgain()
    {
        MessageLog log;
        frmfind d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.tsearch->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d.tsearch, QStringLiteral("Iron"));
        QTest::keyClick(d.tsearch, Qt::Key_Return);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].icon, MessageIcon::Information);
        QCOMPARE(log.messages[0].text, QStringLiteral("Please choose a field to search by."));
        QCOMPARE(QApplication::focusWidget(), d.cbseacrh);
        QVERIFY(d.isVisible());
        QCOMPARE(d.tsearch->text(), QStringLiteral("Iron"));

        d.cbseacrh->setCurrentIndex(0);
        QTest::keyClick(d.cbseacrh, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), d.tsearch);
        QVERIFY(d.tsearch->text().isEmpty());

        // A click into the box empties it too; coming back from a message box does not.
        d.tsearch->setText(QStringLiteral("Iron"));
        d.cmdsearch->setFocus();
        QTest::mouseClick(d.tsearch, Qt::LeftButton);
        QVERIFY(d.tsearch->text().isEmpty());
        d.tsearch->setText(QStringLiteral("Iron"));
        d.cmdsearch->setFocus();
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(d.tsearch, &back);
        QCOMPARE(d.tsearch->text(), QStringLiteral("Iron"));
    }

    void closeFindsNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Close") << false;
        QTest::newRow("Esc") << true;
    }

    void closeFindsNothing()
    {
        QFETCH(bool, escape);
        MessageLog log;
        frmfind d;
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.cbseacrh->setCurrentIndex(1);
        d.tsearch->setText(QStringLiteral("26"));
        if (escape)
            QTest::keyClick(d.cbseacrh, Qt::Key_Escape);
        else
            QTest::mouseClick(d.cmdcancel, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(d.foundElement(), 0);
        QVERIFY(log.messages.isEmpty());
    }

    void withoutElementDataEveryElementReadsError()
    {
        m_folder.reset(); // before the next one takes its place as the program folder
        m_folder.reset(new test::TestFolder(test::TestFolder::Data::None));
        MessageLog log;
        for (const QString &text : {QStringLiteral("error"), QStringLiteral("ERROR")}) {
            frmfind d;
            d.cbseacrh->setCurrentIndex(2);
            d.tsearch->setText(text);
            QTest::mouseClick(d.cmdsearch, Qt::LeftButton);
            QCOMPARE(d.foundElement(), 1);
        }
        frmfind d;
        d.cbseacrh->setCurrentIndex(0);
        d.tsearch->setText(QStringLiteral("Iron"));
        QTest::mouseClick(d.cmdsearch, Qt::LeftButton);
        QCOMPARE(d.foundElement(), 0);
        QCOMPARE(log.messages.size(), 1);
    }

    // The main window opens the dialog modal from Tools > Search and shows what it found.
    void mainWindowShowsTheElementFound()
    {
        frmmain w;
        QVERIFY(w.Form_Load());
        w.show();
        QVERIFY(w.find->isEnabled());
        QCOMPARE(w.find->text(), QStringLiteral("&Search for an element..."));
        QCOMPARE(w.find->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));

        whileModal([&] { w.find->trigger(); }, [&w](frmfind *d) {
            QCOMPARE(d->parentWidget(), &w);
            QVERIFY(d->isModal());
            d->cbseacrh->setCurrentIndex(1);
            d->tsearch->setText(QStringLiteral("26"));
            d->cmdsearch->click();
        });
        QCOMPARE(w.elclick, qint16(26));
        QVERIFY(w.findChildren<frmfind *>().isEmpty());
        test::settle();
        QVERIFY(test::openWindow());

        // Closed without a search: nothing changes.
        whileModal([&] { w.find->trigger(); }, [](frmfind *d) { d->cmdcancel->click(); });
        QCOMPARE(w.elclick, qint16(26));
    }

    // A search that finds element 26 while the properties window shows element 8 with an edited
    // note: the note is kept under 8, and the dialog is gone before the window opens on 26.
    void foundElementReplacesThePropertiesWindow()
    {
        m_folder.reset();
        test::Session s;
        QVERIFY(s.started);
        s.main->show();
        frmprop *before = s.open(8);
        QVERIFY(before);
        test::typeNote(before->tcustom, QStringLiteral("edited on 8"));
        const QPointer<frmprop> old = before;

        // What the screen holds at the moment a new window first shows.
        struct AtShow {
            bool seen = false;
            bool dialogVisible = true;
            bool oldOpen = true;
            QString noteOf8;
        } atShow;
        ShowWatcher watcher([&](frmprop *shown) {
            if (shown == old.data() || atShow.seen)
                return;
            atShow.seen = true;
            atShow.dialogVisible = false;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<frmfind *>(w) && w->isVisible())
                    atShow.dialogVisible = true;
            }
            atShow.oldOpen = old && old->isVisible();
            atShow.noteOf8 = s.storedNote(8);
        });

        whileModal([&] { s.main->find->trigger(); }, [](frmfind *d) {
            d->cbseacrh->setCurrentIndex(d->cbseacrh->findText(QStringLiteral("Symbol")));
            d->tsearch->setText(QStringLiteral("fe"));
            QTest::mouseClick(d->cmdsearch, Qt::LeftButton);
        });
        test::settle();
        QVERIFY(atShow.seen);
        QVERIFY(!atShow.dialogVisible);
        QVERIFY(!atShow.oldOpen);
        QCOMPARE(atShow.noteOf8, QStringLiteral("edited on 8"));
        QVERIFY(!old);
        frmprop *now = test::openWindow();
        QVERIFY(now);
        QCOMPARE(now->windowTitle(), QStringLiteral("Elemental Properties for ") + nameOf(26));
        QCOMPARE(s.main->elclick, qint16(26));
        QVERIFY(s.log.messages.isEmpty());
    }

private:
    // Calls back when a properties window is shown.
    class ShowWatcher final : public QObject
    {
    public:
        explicit ShowWatcher(std::function<void(frmprop *)> onShow)
            : m_onShow(std::move(onShow))
        {
            qApp->installEventFilter(this);
        }
        ~ShowWatcher() override { qApp->removeEventFilter(this); }
        Q_DISABLE_COPY_MOVE(ShowWatcher)

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                if (auto *p = qobject_cast<frmprop *>(watched))
                    m_onShow(p);
            }
            return false;
        }

    private:
        std::function<void(frmprop *)> m_onShow;
    };

    std::unique_ptr<test::TestFolder> m_folder;
};

QTEST_MAIN(TestFrmFind)
#include "tst_frmfind.moc"
