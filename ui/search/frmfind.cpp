#include "frmfind.h"

#include "colours.h"
#include "elements.h"
#include "elementtext.h"
#include "messages.h"
#include "numbers.h"
#include "searchpicture.h"
#include "translators.h"
#include "twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {
namespace {

constexpr quint32 Background = 0x00C0FFFF;
constexpr quint32 ButtonColour = 0x0080C0FF;

// The fields in the list's order.
enum Field { ByName, ByNumber, BySymbol };

} // namespace

frmfind::frmfind(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , lsearch(new QLabel(tr("Search By"), this))
    , Image1(new SearchPicture(this))
    , cbseacrh(new QComboBox(this))
    , tsearch(new QLineEdit(this))
    , cmdsearch(colouredButton(tr("&Begin Search"), ButtonColour, this))
    , cmdcancel(colouredButton(tr("&Close"), ButtonColour, this))
{
    setWindowTitle(tr("Search for an element"));
    setFixedSize(twips::size(4650, 1185));
    setBackground(this, fromBgr(Background));

    lsearch->move(twips::point(480, 195));
    lsearch->adjustSize();
    Image1->setGeometry(twips::rect(480, 480, 480, 480));

    cbseacrh->addItems({tr("Name"), tr("Atomic Number"), tr("Symbol")});
    cbseacrh->setCurrentIndex(-1);
    cbseacrh->setGeometry(twips::rect(1320, 120, 1695, 315));
    tsearch->setGeometry(twips::rect(1320, 600, 1695, 375));
    tsearch->installEventFilter(this);
    // What a screen reader says for the two fields: the list by its caption beside it.
    lsearch->setBuddy(cbseacrh);
    tsearch->setAccessibleName(tr("Text to search for"));
    Image1->setAccessibleName(tr("Search"));

    cmdsearch->setGeometry(twips::rect(3240, 120, 1215, 375));
    cmdsearch->setDefault(true);
    cmdcancel->setGeometry(twips::rect(3240, 600, 1215, 375));

    // The field first, then the text: the order a search is made in.
    setTabOrder(cbseacrh, tsearch);
    setTabOrder(tsearch, cmdsearch);
    setTabOrder(cmdsearch, cmdcancel);
    cbseacrh->setFocus();

    connect(cmdsearch, &QPushButton::clicked, this, &frmfind::cmdsearch_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &frmfind::reject);
}

int frmfind::foundElement() const { return m_found; }
bool frmfind::foundByFormerName() const { return m_byFormerName; }

void frmfind::cmdsearch_Click()
{
    m_found = 0;
    const int field = cbseacrh->currentIndex();
    if (field == ByName) {
        search(elements::Name);
    } else if (field == BySymbol) {
        search(elements::Symbol);
    } else if (field == ByNumber) {
        heaven();
    } else {
        showMessage(this, MessageIcon::Information, tr("Please choose a field to search by."));
        cbseacrh->setFocus(Qt::OtherFocusReason);
    }
}

// A name is looked for in the language in use and in English, with case and accents ignored; a
// symbol, the same in every language, with case ignored.
void frmfind::search(qint16 section)
{
    const QString wanted = tsearch->text();
    if (section == elements::Name) {
        if (const int n = elementtext::findByName(wanted)) {
            const QString key = elementtext::searchKey(wanted);
            const bool current = key == elementtext::searchKey(elementtext::name(n))
                || key == elementtext::searchKey(elements::read(n, elements::Name, QString(), 255));
            showFound(n, !current);
            return;
        }
        notFound();
        return;
    }
    for (int n = 1; n <= elements::Count; ++n) {
        if (elements::read(n, section, QStringLiteral("ERROR"), 255).compare(wanted, Qt::CaseInsensitive) == 0) {
            showFound(n);
            return;
        }
    }
    if (const int renamed = elements::formerlyCalled(wanted, elements::Field(section))) {
        showFound(renamed, true);
        return;
    }
    notFound();
}

void frmfind::heaven()
{
    if (const std::optional<double> number = numbers::parse(translators::typedNumber(tsearch->text()))) {
        const double n = numbers::roundHalfEven(*number);
        if (n >= 1 && n <= elements::Count) {
            showFound(int(n));
            return;
        }
    }
    notFound();
}

void frmfind::showFound(int n, bool byFormerName)
{
    m_found = n;
    m_byFormerName = byFormerName;
    accept();
}

void frmfind::notFound()
{
    showMessage(this, MessageIcon::Information, tr("The element you requested was not found."));
}

// The text box empties whenever the user moves into it. Coming back to the dialog after a
// message box is no such move: the text the message was about stays for another try.
bool frmfind::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tsearch && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            tsearch_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmfind::tsearch_GotFocus() { tsearch->clear(); }

} // namespace velmora
