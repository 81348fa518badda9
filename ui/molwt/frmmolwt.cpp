#include "frmmolwt.h"

#include "colours.h"
#include "messages.h"
#include "molwttexts.h"
#include "twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

namespace velmora {
namespace {

constexpr quint32 Background = 0x00C0FFFF;
constexpr quint32 ButtonColour = 0x0080C0FF;
constexpr quint32 DisplayColour = 0x000000FF;

// The formula's length is counted in 16 bits.
constexpr int LongestFormula = 32767;

// The window of the design, taller: the total stands below the buttons, where a long text cannot
// run into them, and under it the lines that say how the formula was read. The window grows to
// hold them, wider for a composition that needs it, with the buttons kept at its right edge.
constexpr int DesignWidth = 4185;
constexpr int DesignHeight = 2820;
constexpr int Margin = 180;
constexpr int Gap = 60;
constexpr int DisplayLeft = 1200;
constexpr int DisplayTop = 1830;
constexpr int ResultTop = 2220;
constexpr int ButtonLeft = 2760;
// Rows the composition shows before it scrolls.
constexpr int MostRows = 10;
// A tooltip or description longer than this would fit no screen and no listener's patience.
constexpr qsizetype LongestTooltip = 2000;
constexpr qsizetype LongestDescription = 4000;
constexpr qsizetype LongestTooltipToken = 80;

enum Column { SymbolColumn, NameColumn, CountColumn, SubtotalColumn, PercentColumn, Columns };

QString listOf(const QString &prefix, const QStringList &shown, const QString &separator, qsizetype all)
{
    QString text = prefix + shown.join(separator);
    if (shown.size() < all)
        text += separator + MolWtTexts::more(all - shown.size());
    return text;
}

// The height of `lines` lines of wrapped text, as a label draws them.
int heightOfLines(const QFontMetrics &metrics, int lines)
{
    return metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft,
                                QStringList(lines, QStringLiteral("Xg")).join(QLatin1Char('\n'))).height();
}

// As many whole items as fit in the lines when wrapped, then an ellipsis and the number left
// out. The head of an item longer than half a line is cut itself, so that one pasted paragraph
// leaves room for others; its tail (a reason) never is. One item is always shown.
template<typename Lines>
QString fitted(const Lines &l, const QFontMetrics &metrics, int width)
{
    const QSize box(width, heightOfLines(metrics, l.lines));
    // No more items than lines of the narrowest ones can fit.
    const qsizetype most = l.separator.contains(QLatin1Char('\n'))
                               ? l.lines
                               : (l.lines + 1) * (width / qMax(1, metrics.horizontalAdvance(QStringLiteral("i "))) + 1);
    QStringList cut;
    for (qsizetype i = 0; i < qMin(l.heads.size(), most); ++i)
        cut.append(metrics.elidedText(l.heads[i], Qt::ElideRight, width / 2) + l.tails[i]);
    const auto fits = [&](qsizetype shown) {
        const QRect r = metrics.boundingRect(QRect(QPoint(), box), Qt::TextWordWrap,
                                             listOf(l.prefix, cut.first(shown), l.separator, l.heads.size()));
        return r.width() <= box.width() && r.height() <= box.height();
    };
    // Fewer items never take more room, so the most that fit are found by halving.
    qsizetype low = 1;
    qsizetype high = cut.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return listOf(l.prefix, cut.first(low), l.separator, l.heads.size());
}

// The items whole, as far as `longest` characters go, each head cut to `longestHead`.
template<typename Lines>
QString wholeList(const Lines &l, qsizetype longest, qsizetype longestHead)
{
    QStringList shown;
    qsizetype length = l.prefix.size();
    for (qsizetype i = 0; i < l.heads.size(); ++i) {
        const QString &head = l.heads[i];
        const QString item = (head.size() > longestHead ? head.left(longestHead) + QChar(0x2026) : head) + l.tails[i];
        length += item.size() + l.separator.size();
        if (length > longest && !shown.isEmpty())
            break;
        shown.append(item);
    }
    return listOf(l.prefix, shown, l.separator, l.heads.size());
}

void prepareLine(QLabel *label, const QString &name)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable, so that the reading can be copied, and reached with Tab by a screen reader.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(name);
    label->hide();
}

QTableWidgetItem *cell(const QString &text, bool number)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

// A busy cursor for as long as it lives.
class BusyCursor final
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

} // namespace

frmmolwt::frmmolwt(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , Label1(new QLabel(tr("&Enter the chemical formula of the compound. See Guidelines for more "
                           "information."), this))
    , Text1(new QLineEdit(this))
    , lblMolwt(new QLabel(tr("Molecular Weight "), this))
    , lblDisplay(new QLabel(this))
    , lblReadAs(new QLabel(this))
    , lblCaseNotes(new QLabel(this))
    , lblNotRecognised(new QLabel(this))
    , tblComposition(new QTableWidget(this))
    , cmdcalculate(colouredButton(tr("C&alculate"), ButtonColour, this))
    , cmdclose(colouredButton(tr("&Close"), ButtonColour, this))
    , cmdguidelines(colouredButton(tr("&Guidelines"), ButtonColour, this))
    , m_read(molwt::elementData())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Molecular Weight Calculator."));
    setBackground(this, fromBgr(Background));

    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setBuddy(Text1);
    Text1->setMaxLength(LongestFormula);
    lblMolwt->move(twips::point(600, 1410));
    lblMolwt->adjustSize();

    QFont displayFont = font();
    displayFont.setPointSizeF(12);
    displayFont.setBold(true);
    lblDisplay->setFont(displayFont);
    lblDisplay->setAlignment(Qt::AlignCenter);
    setForeground(lblDisplay, fromBgr(DisplayColour));

    prepareLine(lblReadAs, tr("Read as"));
    prepareLine(lblCaseNotes, tr("Read without regard to case"));
    prepareLine(lblNotRecognised, tr("Not recognised"));
    m_readAs = {MolWtTexts::readAsPrefix(), {}, {}, QStringLiteral(" "), 3};
    m_caseNotes = {QString(), {}, {}, QStringLiteral("\n"), 4};
    m_notRecognised = {MolWtTexts::notRecognisedPrefix(1), {}, {}, QStringLiteral(", "), 3};

    tblComposition->setColumnCount(Columns);
    tblComposition->setHorizontalHeaderLabels(MolWtTexts::compositionHeadings());
    tblComposition->verticalHeader()->hide();
    tblComposition->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblComposition->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    tblComposition->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblComposition->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblComposition->setSelectionMode(QAbstractItemView::SingleSelection);
    // Arrows move within the table; Tab leaves it.
    tblComposition->setTabKeyNavigation(false);
    tblComposition->setWordWrap(false);
    tblComposition->setTextElideMode(Qt::ElideNone);
    tblComposition->setAccessibleName(tr("Composition"));
    tblComposition->hide();

    cmdcalculate->setDefault(true);
    setTabOrder(Text1, cmdcalculate);
    setTabOrder(cmdcalculate, cmdclose);
    setTabOrder(cmdclose, cmdguidelines);
    setTabOrder(cmdguidelines, lblReadAs);
    setTabOrder(lblReadAs, lblCaseNotes);
    setTabOrder(lblCaseNotes, lblNotRecognised);
    setTabOrder(lblNotRecognised, tblComposition);

    connect(cmdcalculate, &QPushButton::clicked, this, &frmmolwt::cmdcalculate_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmmolwt::reject);
    connect(cmdguidelines, &QPushButton::clicked, this, &frmmolwt::cmdguidelines_Click);

    setDisplay(QStringLiteral("0"));
    // The formula box is the first control that takes the focus, so it gets it when the window
    // is activated. Given here, before the window is shown, the focus would make the dialog send
    // the box a focus-in while the window is not yet active, and the empty box would draw its
    // caret and ask the input method for its direction: under Wayland without a keyboard (a
    // compositor with no seat) Qt 6.4 crashes there.
    IsMolWtOpen = true;
}

frmmolwt::~frmmolwt() = default;

// Every way of closing (Close, Esc, the close box) ends here.
void frmmolwt::done(int result)
{
    IsMolWtOpen = false;
    QDialog::done(result);
}

void frmmolwt::setElementData(molwt::Reader read) { m_read = std::move(read); }

void frmmolwt::appendSymbol(const QString &symbol)
{
    const QString formula = Text1->text() + symbol + QLatin1Char(' ');
    if (formula.size() > Text1->maxLength()) {
        QApplication::beep();
        return;
    }
    Text1->setText(formula);
    Text1->setCursorPosition(int(formula.size()));
    raise();
    activateWindow();
    Text1->setFocus(Qt::OtherFocusReason);
}

void frmmolwt::cmdcalculate_Click()
{
    setDisplay(tr("Calculating ..."));
    molwt::Calculation result;
    {
        const BusyCursor busy;
        result = molwt::calculate(Text1->text(), m_read);
        showReading(result);
    }
    for (const molwt::Failure &failure : std::as_const(result.failures))
        showMessage(this, MessageIcon::Warning, MolWtTexts::failure(failure, m_read));
    setDisplay(MolWtTexts::display(result));
}

void frmmolwt::showReading(const molwt::Calculation &result)
{
    const QStringList words = molwt::formulaWords(result.reading);
    m_readAs.heads = words;
    m_readAs.tails = QStringList(words.size(), QString());

    m_caseNotes.heads.clear();
    m_caseNotes.tails.clear();
    for (const molwt::CaseNote &note : result.caseNotes) {
        m_caseNotes.heads.append(QString());
        m_caseNotes.tails.append(MolWtTexts::caseNote(note, m_read));
    }

    m_notRecognised.heads.clear();
    m_notRecognised.tails.clear();
    if (result.elementDataUnreadable) {
        m_notRecognised.prefix.clear();
        m_notRecognised.heads = {QString()};
        m_notRecognised.tails = {MolWtTexts::elementDataUnreadable()};
    } else {
        m_notRecognised.prefix = MolWtTexts::notRecognisedPrefix(result.unrecognised.size());
        for (const molwt::Unrecognised &u : result.unrecognised) {
            const QString reason = MolWtTexts::reason(u);
            m_notRecognised.heads.append(u.token);
            m_notRecognised.tails.append(reason.isEmpty() ? QString() : tr(" (%1)").arg(reason));
        }
    }
    fillComposition(result);
}

void frmmolwt::fillComposition(const molwt::Calculation &result)
{
    const QList<molwt::Component> &composition = result.composition;
    tblComposition->clearContents();
    tblComposition->setRowCount(int(composition.size()));
    for (int row = 0; row < composition.size(); ++row) {
        const molwt::Component &c = composition[row];
        tblComposition->setItem(row, SymbolColumn, cell(c.symbol, false));
        tblComposition->setItem(row, NameColumn, cell(molwt::elementName(m_read, c.element), false));
        tblComposition->setItem(row, CountColumn, cell(MolWtTexts::count(c.count), true));
        tblComposition->setItem(row, SubtotalColumn, cell(molwt::formatWeight(c.subtotal, QLocale()), true));
        tblComposition->setItem(row, PercentColumn, cell(MolWtTexts::massPercent(c.subtotal, result.total), true));
    }
    tblComposition->setAccessibleDescription(tr("Elements: %Ln", nullptr, int(composition.size())));
    tblComposition->setVisible(!composition.isEmpty());
}

// The window from the top: the design's controls, the right column kept at the right edge; then
// each line under the total that has something to say, and the composition. The window grows to
// hold them, but no larger than most of the screen: past that the composition scrolls.
void frmmolwt::layOut()
{
    const int margin = twips::toPixels(Margin);
    const int gap = twips::toPixels(Gap);
    const int designWidth = twips::toPixels(DesignWidth);
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const int widest = qMax(designWidth, screenArea.width() * 9 / 10);
    const int tallest = screenArea.height() * 85 / 100;
    QTableWidget *const table = tblComposition;
    const int rows = table->rowCount();
    int columnsWidth = 2 * table->frameWidth();
    if (rows > 0) {
        table->resizeColumnsToContents();
        for (int c = 0; c < Columns; ++c)
            columnsWidth += table->columnWidth(c);
    }
    const auto tableHeight = [&](int shownRows, bool scrollsAcross) {
        int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
        for (int row = 0; row < shownRows; ++row)
            height += table->rowHeight(row);
        return height + (scrollsAcross ? table->horizontalScrollBar()->sizeHint().height() : 0);
    };

    int shownRows = qMin(rows, MostRows);
    int width = designWidth;
    int tableWidth = 0;
    int y = 0;
    for (int pass = 0; pass < 2; ++pass) {
        tableWidth = columnsWidth + (shownRows < rows ? table->verticalScrollBar()->sizeHint().width() : 0);
        width = rows > 0 ? qBound(designWidth, tableWidth + 2 * margin, widest) : designWidth;
        y = placeTop(width);
        if (rows == 0)
            break;
        const int before = shownRows;
        while (shownRows > 3 && y + tableHeight(shownRows, tableWidth > width - 2 * margin) + margin > tallest)
            --shownRows;
        // Rows cut now need the scroll bar the width did not count: once more, with it.
        if (shownRows == before || before < rows)
            break;
    }
    if (rows > 0) {
        const int lineWidth = width - 2 * margin;
        const bool scrollsAcross = tableWidth > lineWidth;
        // The room beyond what the columns need goes to the names.
        if (!scrollsAcross)
            table->setColumnWidth(NameColumn, table->columnWidth(NameColumn) + lineWidth - tableWidth);
        table->setVerticalScrollBarPolicy(shownRows < rows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        table->setHorizontalScrollBarPolicy(scrollsAcross ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const int height = tableHeight(shownRows, scrollsAcross);
        table->setGeometry(margin, y, lineWidth, height);
        y += height + gap;
    }
    setFixedHeight(qMax(twips::toPixels(DesignHeight), y - gap + margin));
}

// The design's controls at `width`, the display, and the lines under it; gives the top of
// what comes next.
int frmmolwt::placeTop(int width)
{
    const int margin = twips::toPixels(Margin);
    const int gap = twips::toPixels(Gap);
    const int extra = width - twips::toPixels(DesignWidth);
    setFixedWidth(width);
    Label1->setGeometry(twips::rect(Margin, 210, 2520, 555).adjusted(0, 0, extra, 0));
    Text1->setGeometry(twips::rect(Margin, 930, 1815, 315).adjusted(0, 0, extra, 0));
    cmdcalculate->setGeometry(twips::rect(ButtonLeft, 413, 1215, 375).translated(extra, 0));
    cmdclose->setGeometry(twips::rect(ButtonLeft, 893, 1215, 375).translated(extra, 0));
    cmdguidelines->setGeometry(twips::rect(ButtonLeft, 1373, 1215, 375).translated(extra, 0));
    placeDisplay();

    const int lineWidth = width - 2 * margin;
    int y = qMax(twips::toPixels(ResultTop), lblDisplay->geometry().bottom() + 1 + gap);
    for (auto [label, lines] : {std::pair{lblReadAs, &m_readAs}, std::pair{lblCaseNotes, &m_caseNotes},
                                std::pair{lblNotRecognised, &m_notRecognised}}) {
        if (lines->heads.isEmpty()) {
            label->hide();
            label->clear();
            label->setToolTip({});
            label->setAccessibleDescription({});
            continue;
        }
        label->setText(fitted(*lines, label->fontMetrics(), lineWidth));
        label->setToolTip(QStringLiteral("<p>")
                          + wholeList(*lines, LongestTooltip, LongestTooltipToken).toHtmlEscaped()
                                .replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                          + QStringLiteral("</p>"));
        label->setAccessibleDescription(wholeList(*lines, LongestDescription, LongestDescription));
        const int height = label->heightForWidth(lineWidth);
        label->setGeometry(margin, y, lineWidth, height);
        label->show();
        y += height + gap;
    }
    return y;
}

QString frmmolwt::guidelines()
{
    return QStringList{
        tr("Here are the guidelines to enter the molecular formula."),
        QString(),
        tr("1) Leave a space between 2 elements."),
        tr("2) Enter the number of molecules within an element WITHOUT a space"),
        tr("For example: To calculate the molecular weight of Copper Sulphate (CuSO4), enter the "
           "formula as shown "),
        tr("Cu S O4"),
        QString(),
        tr("You can also click on any element in the Velmora to have the symbol typed in"),
        QString(),
        tr("A formula may also be written without spaces, each symbol starting with a capital "
           "letter, with brackets and hydrates (\u00B7 or *): CuSO4, Al2(SO4)3, CuSO4*5H2O"),
        tr("A \".\" is the hydrate dot where every \".\" of a formula can be one: after two or more "
           "elements and before a symbol or a whole number and a symbol (CuSO4.5H2O, Na2CO3.10H2O). "
           "Otherwise it is a decimal point (O2.5, Fe0.95O)."),
        tr("A word between spaces that is a symbol in any case is that symbol: CO is cobalt, so "
           "carbon monoxide is C O. The calculator says when a word could have been meant otherwise."),
        tr("Under the weight the calculator shows how it read the formula and each element's share. "
           "The weight is the exact sum, with the decimals of the atomic weights, up to seven digits."),
    }.join(QStringLiteral("\r\n"));
}

void frmmolwt::cmdguidelines_Click()
{
    showMessage(this, MessageIcon::Information, guidelines());
}

// The display keeps its left edge and sizes itself to its text; a text too wide for the window
// from there moves left as far as it must, and one wider than the window wraps.
void frmmolwt::setDisplay(const QString &text)
{
    lblDisplay->setText(text);
    layOut();
}

void frmmolwt::placeDisplay()
{
    const int margin = twips::toPixels(Margin);
    const int room = width() - 2 * margin;
    lblDisplay->setWordWrap(false);
    lblDisplay->adjustSize();
    if (lblDisplay->width() > room) {
        lblDisplay->setWordWrap(true);
        lblDisplay->setGeometry(margin, twips::toPixels(DisplayTop), room, lblDisplay->heightForWidth(room));
        return;
    }
    const int left = qMin(twips::toPixels(DisplayLeft), width() - margin - lblDisplay->width());
    lblDisplay->move(qMax(margin, left), twips::toPixels(DisplayTop));
}

} // namespace velmora
