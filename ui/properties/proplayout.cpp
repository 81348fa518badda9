#include "proplayout.h"

#include "elements.h"
#include "frmprop.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace velmora {

using namespace elements;

namespace {

// Spaces kept where a text moves, in twips: beside a text on its line, between header words, below
// a row that pushes the next one down, and between the page choice and the edges of a widened
// window.
constexpr int Gap = 60;
constexpr int HeaderGap = 120;
constexpr int RowGap = 30;
constexpr int EdgeMargin = 60;

int rightOf(const QWidget *w) { return w->x() + w->width(); }
int bottomOf(const QWidget *w) { return w->y() + w->height(); }

// The room of a page: below its caption and border, and left of its right border with a gap.
int pageTop(const QGroupBox *page) { return page->contentsRect().top(); }
int pageEnd(const QGroupBox *page)
{
    const QRect room = page->contentsRect();
    return room.x() + room.width() - twips::toPixels(Gap) / 2;
}

bool wordsFit(const QLabel *label, int width)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString &word) { return metrics.horizontalAdvance(word) <= width; });
}

// Places label at `at`, on one line where its text ends before `right`, or else wrapped at its
// blanks in the room up to `right`. A text that cannot show whole there shows whole as its hint.
void fitText(QLabel *label, QPoint at, int right)
{
    label->setWordWrap(false);
    label->adjustSize();
    label->move(at);
    bool whole = true;
    if (at.x() + label->width() > right) {
        const int width = qMax(1, right - at.x());
        label->setWordWrap(true);
        label->resize(width, label->heightForWidth(width));
        whole = wordsFit(label, width);
    }
    label->setToolTip(whole ? QString() : label->text());
}

// How far right an option button draws: its caption's focus frame reaches furthest.
int drawnWidth(const QRadioButton *option)
{
    QStyleOptionButton o;
    o.initFrom(option);
    o.text = option->text();
    o.rect = QRect(0, 0, QWIDGETSIZE_MAX / 2, option->height());
    const QRect focus = option->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &o, option);
    return focus.x() + focus.width();
}

} // namespace

void placeAutoSized(QLabel *label, int left, int top)
{
    label->move(twips::point(left, top));
    label->adjustSize();
}

void placeWrapped(QLabel *label, int left, int top, int width, int height, int lines, int maxRight)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int fits = lines * label->fontMetrics().lineSpacing() + 2;
    int w = twips::toPixels(width);
    for (const QString &word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w = qMax(w, label->fontMetrics().horizontalAdvance(word) + 2);
    while (label->heightForWidth(w) > fits && w < twips::toPixels(maxRight - left))
        ++w;
    label->setGeometry(QRect(twips::point(left, top),
                             QSize(w, qMax(twips::toPixels(height), label->heightForWidth(w)))));
}

PropLayout::PropLayout(frmprop &window, QScrollArea *discoverers)
    : m_window(window)
    , m_discoverers(discoverers)
{
    fitPageChoice();
    for (size_t i = 0; i < 3; ++i)
        m_headerAt[i] = window.lprop[i]->pos();

    const auto row = [&](int key) {
        Row r;
        r.caption = window.lab[size_t(key)];
        r.value = window.lprop[size_t(key)];
        r.unit = window.unitLabel(key);
        r.raised = key == Density ? window.cubedLabel() : nullptr;
        r.captionAt = r.caption->pos();
        r.valueAt = r.value->pos();
        if (r.unit)
            r.unitAt = r.unit->pos();
        if (r.raised)
            r.raisedRise = r.unit->y() - r.raised->y();
        return r;
    };
    for (int key = 1; key <= FieldCount; ++key) {
        if (window.lprop[size_t(key)]->parentWidget() == window.f[0])
            m_physical.push_back(row(key));
    }
    std::sort(m_physical.begin(), m_physical.end(), [](const Row &a, const Row &b) { return a.top() < b.top(); });
    m_configuration = row(Configuration);
    m_year = row(Year);
    m_former.caption = window.formerCaptionLabel();
    m_former.value = window.formerLabel();
    m_former.captionAt = m_former.caption->pos();
    m_former.valueAt = m_former.value->pos();
    m_discoverersBox = discoverers->geometry();
    m_discovererCaptionAt = window.lab[Discoverer]->pos();
    m_note = window.tcustom->geometry();

    // The description box keeps its bottom and starts below the frame's border.
    const QRect description = window.txtprop->geometry();
    const int top = qMax(description.top(), pageTop(window.f[1]));
    window.txtprop->setGeometry(description.adjusted(0, top - description.top(), 0, 0));
}

PropLayout::~PropLayout() = default;

void PropLayout::arrange()
{
    arrangeHeader();
    arrangePhysical();
    arrangeOther();
}

// The three captions side by side at their designed places where they fit, moved right of a
// longer neighbour, and back left as far as the window's edge allows. Only when they cannot
// stand in the window does it widen, keeping everything else in the middle.
void PropLayout::fitPageChoice()
{
    const auto &options = m_window.Option1;
    int lefts[3];
    int widths[3];
    int from = 0;
    for (size_t i = 0; i < 3; ++i) {
        widths[i] = drawnWidth(options[i]);
        lefts[i] = qMax(options[i]->x(), from);
        from = lefts[i] + widths[i];
    }
    int over = from - m_window.width();
    if (over > 0) {
        const int back = qMin(over, lefts[0]);
        for (int &left : lefts)
            left -= back;
        over -= back;
    }
    if (over > 0) {
        const int margin = twips::toPixels(EdgeMargin);
        const int grow = over + 2 * margin;
        const QPoint shift(grow / 2, 0);
        for (QWidget *child : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->pos() + shift);
        }
        m_window.setFixedWidth(m_window.width() + grow);
        for (int &left : lefts)
            left += margin;
    }
    for (size_t i = 0; i < 3; ++i) {
        const int right = i < 2 ? lefts[i + 1]
                                : qMin(m_window.width(), lefts[i] + qMax(widths[i], options[i]->width()));
        options[i]->setGeometry(lefts[i], options[i]->y(), right - lefts[i], options[i]->height());
    }
}

// Number, name and symbol at their places; the symbol moves right of a long name, and both move
// back left where the symbol would leave the window.
void PropLayout::arrangeHeader()
{
    QLabel *const number = m_window.lprop[0];
    QLabel *const name = m_window.lprop[Name];
    QLabel *const symbol = m_window.lprop[Symbol];
    for (size_t i = 0; i < 3; ++i) {
        m_window.lprop[i]->adjustSize();
        m_window.lprop[i]->move(m_headerAt[i]);
    }
    const int gap = twips::toPixels(HeaderGap);
    const int last = m_window.width() - gap;
    name->move(qMax(name->x(), rightOf(number) + gap), name->y());
    symbol->move(qMax(symbol->x(), rightOf(name) + gap), symbol->y());
    if (rightOf(symbol) > last) {
        symbol->move(qMax(rightOf(number) + gap, last - symbol->width()), symbol->y());
        name->move(qMax(rightOf(number) + gap, qMin(name->x(), symbol->x() - gap - name->width())), name->y());
    }
    for (QLabel *label : {name, symbol}) {
        const int room = label == name ? symbol->x() - gap - name->x() : last - symbol->x();
        const bool whole = label->width() <= room;
        if (!whole)
            label->resize(qMax(0, room), label->height());
        label->setToolTip(whole ? QString() : label->text());
    }
}

int PropLayout::placeRow(const Row &row, int by, int right)
{
    const int gap = twips::toPixels(Gap);
    row.caption->move(row.captionAt + QPoint(0, by));
    // A caption wider than the design's column pushes its value right.
    const QPoint valueAt(qMax(row.valueAt.x(), rightOf(row.caption) + gap), row.valueAt.y() + by);
    int unitWidth = 0;
    if (row.unit)
        unitWidth = gap + row.unit->width() + (row.raised ? row.raised->width() : 0);
    fitText(row.value, valueAt, right - unitWidth);
    int lowest = qMax(bottomOf(row.caption), bottomOf(row.value));
    if (row.unit) {
        row.unit->move(qMax(row.unitAt.x(), rightOf(row.value) + gap), valueAt.y());
        lowest = qMax(lowest, bottomOf(row.unit));
        if (row.raised)
            row.raised->move(rightOf(row.unit), row.unit->y() - row.raisedRise);
    }
    return lowest;
}

void PropLayout::arrangePhysical()
{
    const QGroupBox *page = m_window.f[0];
    const int right = pageEnd(page);
    int below = pageTop(page);
    for (const Row &row : m_physical)
        below = placeRow(row, qMax(0, below - row.top()), right) + twips::toPixels(RowGap);
}

// Configuration, discoverers, year and note, top to bottom. The discoverers' box takes the room
// above the year row, and below it when needed, down to where the note box still fits in its
// page; the note box moves down only as far as that. The box scrolls what does not fit even so,
// in whole lines.
void PropLayout::arrangeOther()
{
    const QGroupBox *page = m_window.f[2];
    const int right = pageEnd(page);
    const int rowGap = twips::toPixels(RowGap);
    int below = placeRow(m_configuration, qMax(0, pageTop(page) - m_configuration.top()), right) + rowGap;

    QLabel *const caption = m_window.lab[Discoverer];
    QLabel *const names = m_window.lprop[Discoverer];
    const int by = qMax(0, below - qMin(m_discoverersBox.top(), m_discovererCaptionAt.y()));
    caption->move(m_discovererCaptionAt + QPoint(0, by));
    const int left = qMax(m_discoverersBox.x(), rightOf(caption) + twips::toPixels(Gap));
    const int top = m_discoverersBox.y() + by;
    const int width = right - left;
    const QRect inside = page->contentsRect();
    const int lowestNote = inside.y() + inside.height() - m_note.height();
    const auto heightOf = [](const Row &r) {
        return qMax(r.captionAt.y() + r.caption->height(), r.valueAt.y() + r.value->fontMetrics().height()) - r.top();
    };
    const bool former = !m_former.value->isHidden();
    const int rowsBelow = heightOf(m_year) + rowGap + (former ? heightOf(m_former) + rowGap : 0);
    const int lineSpacing = names->fontMetrics().lineSpacing();
    const int room = qMax(lowestNote - rowGap - rowsBelow - top, 2 * lineSpacing);
    int height = names->heightForWidth(width);
    const bool scrolls = height > room;
    int inner = width;
    if (scrolls) {
        inner -= m_discoverers->verticalScrollBar()->sizeHint().width();
        height = names->heightForWidth(inner);
    }
    names->resize(inner, height);
    m_discoverers->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The keyboard reaches the box when there is something to scroll.
    m_discoverers->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    m_discoverers->setGeometry(left, top, width, scrolls ? room - room % lineSpacing : height);
    m_discoverers->verticalScrollBar()->setValue(0);
    names->setToolTip(wordsFit(names, inner) ? QString() : names->text());
    below = qMax(bottomOf(caption), bottomOf(m_discoverers)) + rowGap;

    below = placeRow(m_year, qMax(0, below - m_year.top()), right) + rowGap;
    if (former)
        below = placeRow(m_former, qMax(0, below - m_former.top()), right) + rowGap;
    m_window.tcustom->move(m_note.x(), qMax(m_note.top(), qMin(below, lowestNote)));
}

} // namespace velmora
