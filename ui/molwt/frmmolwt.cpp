#include "frmmolwt.h"

#include "colours.h"
#include "messages.h"
#include "numbers.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {
namespace {

constexpr quint32 Background = 0x00C0FFFF;
constexpr quint32 ButtonColour = 0x0080C0FF;
constexpr quint32 DisplayColour = 0x000000FF;

// The formula's length is counted in 16 bits.
constexpr int LongestFormula = 32767;

// The window of the design, taller: the total stands below the buttons, where a long text cannot
// run into them, and under it two lines name the tokens that were not recognised.
constexpr int WindowWidth = 4185;
constexpr int WindowHeight = 2820;
constexpr int Margin = 180;
constexpr int DisplayLeft = 1200;
constexpr int DisplayTop = 1830;
constexpr int NotRecognisedTop = 2220;
constexpr int NotRecognisedLines = 2;
// A tooltip longer than this would not fit on a screen; a token longer than this is cut in it.
constexpr qsizetype LongestTooltip = 2000;
constexpr qsizetype LongestTooltipToken = 80;

const QString NotRecognisedPrefix = QStringLiteral("Not recognised: ");
const QString NothingRecognised = QStringLiteral("No element recognised");

// The tokens shown and, when fewer than all, an ellipsis and how many were left out.
QString listOf(const QStringList &shown, qsizetype all)
{
    QString text = NotRecognisedPrefix + shown.join(QStringLiteral(", "));
    if (shown.size() < all)
        text += QStringLiteral(", \u2026 (%1 more)").arg(all - shown.size());
    return text;
}

// The height of `lines` lines of wrapped text, as a label draws them.
int heightOfLines(const QFontMetrics &metrics, int lines)
{
    return metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft,
                                QStringList(lines, QStringLiteral("Xg")).join(QLatin1Char('\n'))).height();
}

// As many whole tokens as fit in `box` when wrapped, then an ellipsis and the number left out. A
// token longer than half a line is cut itself, so that one pasted paragraph leaves room for others.
QString fittedList(const QStringList &tokens, const QFontMetrics &metrics, QSize box)
{
    // No more tokens than lines of ", " can fit, however short they are.
    const qsizetype most = qsizetype(box.height() / qMax(1, metrics.height()) + 1)
                           * (box.width() / qMax(1, metrics.horizontalAdvance(QStringLiteral(", "))) + 1);
    QStringList cut;
    for (const QString &token : tokens.first(qMin(tokens.size(), most)))
        cut.append(metrics.elidedText(token, Qt::ElideRight, box.width() / 2));
    const auto fits = [&](qsizetype shown) {
        const QRect r = metrics.boundingRect(QRect(QPoint(), box), Qt::TextWordWrap,
                                             listOf(cut.first(shown), tokens.size()));
        return r.width() <= box.width() && r.height() <= box.height();
    };
    // Fewer tokens never take more room, so the most that fit are found by halving.
    qsizetype low = 1;
    qsizetype high = cut.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return listOf(cut.first(low), tokens.size());
}

QString tooltipOf(const QStringList &tokens)
{
    QStringList shown;
    qsizetype length = 0;
    for (const QString &token : tokens) {
        const QString cut = token.size() > LongestTooltipToken
                                ? token.left(LongestTooltipToken) + QChar(0x2026) : token;
        length += cut.size() + 2;
        if (length > LongestTooltip)
            break;
        shown.append(cut);
    }
    // Rich text, so that the tooltip wraps; escaped, so that a token is never read as markup.
    return QStringLiteral("<p>") + listOf(shown, tokens.size()).toHtmlEscaped() + QStringLiteral("</p>");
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
    , Label1(new QLabel(QStringLiteral("&Enter the chemical formula of the compound. See Guidelines "
                                       "for more information."), this))
    , Text1(new QLineEdit(this))
    , lblMolwt(new QLabel(QStringLiteral("Molecular Weight "), this))
    , lblDisplay(new QLabel(this))
    , lblNotRecognised(new QLabel(this))
    , cmdcalculate(colouredButton(QStringLiteral("C&alculate"), ButtonColour, this))
    , cmdclose(colouredButton(QStringLiteral("&Close"), ButtonColour, this))
    , cmdguidelines(colouredButton(QStringLiteral("&Guidelines"), ButtonColour, this))
    , m_read(molwt::elementData())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Molecular Weight Calculator."));
    setFixedSize(twips::size(WindowWidth, WindowHeight));
    setBackground(this, fromBgr(Background));

    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Kept clear of the buttons' column, which would hide the end of a wrapped line.
    Label1->setGeometry(twips::rect(Margin, 210, 2520, 555));
    Label1->setBuddy(Text1);
    Text1->setGeometry(twips::rect(Margin, 930, 1815, 315));
    Text1->setMaxLength(LongestFormula);
    lblMolwt->move(twips::point(600, 1410));
    lblMolwt->adjustSize();

    QFont displayFont = font();
    displayFont.setPointSizeF(12);
    displayFont.setBold(true);
    lblDisplay->setFont(displayFont);
    lblDisplay->setAlignment(Qt::AlignCenter);
    setForeground(lblDisplay, fromBgr(DisplayColour));
    lblDisplay->move(twips::point(DisplayLeft, DisplayTop));
    setDisplay(QStringLiteral("0"));

    lblNotRecognised->setTextFormat(Qt::PlainText);
    lblNotRecognised->setWordWrap(true);
    lblNotRecognised->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotRecognised->setGeometry(
        QRect(twips::point(Margin, NotRecognisedTop),
              QSize(twips::toPixels(WindowWidth - 2 * Margin),
                    heightOfLines(lblNotRecognised->fontMetrics(), NotRecognisedLines))));
    // A large font still leaves the two lines whole.
    setFixedHeight(qMax(height(), lblNotRecognised->geometry().bottom() + twips::toPixels(Margin)));

    cmdcalculate->setGeometry(twips::rect(2760, 413, 1215, 375));
    cmdcalculate->setDefault(true);
    cmdclose->setGeometry(twips::rect(2760, 893, 1215, 375));
    cmdguidelines->setGeometry(twips::rect(2760, 1373, 1215, 375));

    connect(cmdcalculate, &QPushButton::clicked, this, &frmmolwt::cmdcalculate_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmmolwt::reject);
    connect(cmdguidelines, &QPushButton::clicked, this, &frmmolwt::cmdguidelines_Click);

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
    setDisplay(QStringLiteral("Calculating ..."));
    setNotRecognised({});
    molwt::Calculation result;
    {
        const BusyCursor busy;
        result = molwt::calculate(Text1->text(), m_read);
    }
    for (const QString &failure : std::as_const(result.failures))
        showMessage(this, MessageIcon::Warning, failure);
    setDisplay(result.nothingRecognised() ? NothingRecognised : numbers::formatGeneral(result.total));
    setNotRecognised(result.unrecognised);
}

QString frmmolwt::guidelines()
{
    return QStringList{
        QStringLiteral("Here are the guidelines to enter the molecular formula."),
        QString(),
        QStringLiteral("1) Leave a space between 2 elements."),
        QStringLiteral("2) Enter the number of molecules within an element WITHOUT a space"),
        QStringLiteral("For example: To calculate the molecular weight of Copper Sulphate (CuSO4), "
                       "enter the formula as shown "),
        QStringLiteral("Cu S O4"),
        QString(),
        QStringLiteral("You can also click on any element in the Velmora to have the symbol typed in"),
        QString(),
        QStringLiteral("A formula may also be written without spaces, each symbol starting with a "
                       "capital letter, with brackets and hydrates (\u00B7 or *): CuSO4, "
                       "Al2(SO4)3, CuSO4*5H2O"),
    }.join(QStringLiteral("\r\n"));
}

void frmmolwt::cmdguidelines_Click()
{
    showMessage(this, MessageIcon::Information, guidelines());
}

// The display keeps its left edge and sizes itself to its text; a text too wide for the window
// from there moves left as far as it must.
void frmmolwt::setDisplay(const QString &text)
{
    lblDisplay->setText(text);
    lblDisplay->adjustSize();
    const int margin = twips::toPixels(Margin);
    const int left = qMin(twips::toPixels(DisplayLeft), width() - margin - lblDisplay->width());
    lblDisplay->move(qMax(margin, left), lblDisplay->y());
}

void frmmolwt::setNotRecognised(const QStringList &tokens)
{
    if (tokens.isEmpty()) {
        lblNotRecognised->clear();
        lblNotRecognised->setToolTip({});
        lblNotRecognised->setAccessibleDescription({});
        return;
    }
    lblNotRecognised->setText(fittedList(tokens, lblNotRecognised->fontMetrics(), lblNotRecognised->size()));
    lblNotRecognised->setToolTip(tooltipOf(tokens));
    lblNotRecognised->setAccessibleDescription(listOf(tokens, tokens.size()));
}

} // namespace velmora
