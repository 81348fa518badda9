#include "elementchart.h"

#include "artwork.h"
#include "categorycolouring.h"
#include "chartkeyboard.h"
#include "chartlayout.h"
#include "chartnames.h"
#include "chartpanels.h"
#include "chartzoom.h"
#include "chartzoomer.h"
#include "colourbutton.h"
#include "colours.h"
#include "elementtext.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace velmora {

ElementChart::ElementChart(QWidget *parent)
    : QWidget(parent)
    , m_labelMetrics(*this)
    , f(new ChartPanel(this))
    , hs(new QScrollBar(Qt::Horizontal, this))
    , vs(new QScrollBar(Qt::Vertical, this))
    , cmdlanth(new ColourButton(f))
    , cmdact(new ColourButton(f))
    , Frame2(new LegendFrame(f))
    , Image1(new TitlePicture(f))
    , Timer1(new QTimer(this))
    , m_categoryLegend(new CategoryLegend(Frame2))
    , m_colouring(std::make_unique<CategoryColouring>(*m_categoryLegend))
{
    setCategoryTag(f, 0);
    for (int n = 1; n <= elements::Count; ++n) {
        auto *button = new ColourButton(f);
        button->setText(elements::caption(n));
        setCategoryTag(button, int(elements::category(n)));
        el[size_t(n - 1)] = button;
        connect(button, &ColourButton::clicked, this, [this, n] { Q_EMIT elementClicked(n); });
    }
    nameRows();
    for (ColourButton *placeholder : {cmdlanth, cmdact})
        setCategoryTag(placeholder, int(elements::Category::Metal));
    connect(cmdlanth, &ColourButton::clicked, this, &ElementChart::cmdlanth_Click);
    connect(cmdact, &ColourButton::clicked, this, &ElementChart::cmdact_Click);
    Label17 = m_categoryLegend->label(int(elements::Category::Metal));
    Label18 = m_categoryLegend->label(int(elements::Category::NonMetal));
    Label1 = m_categoryLegend->label(int(elements::Category::Metalloid));
    Label19 = m_categoryLegend->label(int(elements::Category::RareGas));
    connect(m_colouring.get(), &ChartColouring::changed, this, &ElementChart::repaintColours);
    chartlayout::placeControls(*this, 100);

    m_zoom = new ChartZoomer(*this);
    m_keyboard = new ChartKeyboard(*this);
    chartnames::describe(*this);

    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &ElementChart::Timer1_Timer);

    for (QScrollBar *bar : {hs, vs}) {
        bar->setMinimum(0);
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        // The table moves when a value is set, not while the thumb is dragged.
        bar->setTracking(false);
        // The bars carry no category: a background given to the window keeps off them.
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, QApplication::palette(bar).color(QPalette::Window));
        bar->setPalette(p);
    }
    hs->setGeometry(twips::rect(0, 7920, 11655, 255));
    vs->setGeometry(twips::rect(11640, 0, 255, 7815));
    connect(hs, &QScrollBar::valueChanged, this, &ElementChart::hs_Change);
    connect(vs, &QScrollBar::valueChanged, this, &ElementChart::vs_Change);

    // Last, so that the measuring of their text, on a thread of its own, has had the most time.
    buildLabels();
}

ElementChart::~ElementChart() = default;

void ElementChart::buildLabels()
{
    // A font or a screen the chart has taken since the measuring began has them measured again.
    std::optional<LabelMetrics> remeasured;
    LabelMetrics *measured = &m_labelMetrics;
    if (!m_labelMetrics.holdsFor(*this))
        measured = &remeasured.emplace(*this);
    for (size_t i = 0; i < chart::ColLabels.size(); ++i) {
        const chart::ColLabel &row = chart::ColLabels[i];
        auto *label = new QLabel(chart::colCaption(i), f);
        label->setAlignment(row.centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        setCategoryTag(label, 0);
        col[i] = label;
    }
    chartlayout::placeLabels(*this, 100, [measured](size_t i) { return measured->size(i); });
}

void ElementChart::nameRows()
{
    cmdlanth->setText(tr("57  to 71"));
    cmdact->setText(tr("89   to 103"));
}

void ElementChart::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    nameRows();
    for (size_t i = 0; i < col.size(); ++i)
        col[i]->setText(chart::colCaption(i));
    // Placed as a zoom places them: the labels' fonts are those of the zoom in use.
    chartlayout::placeLabels(*this, zoom(), [this](size_t i) {
        return textBox(QFontMetrics(col[i]->font(), col[i]), col[i]->text());
    });
    chartnames::describe(*this);
    // The legend's words before repaintColours places it, whichever widget heard of the change first.
    m_colouring->legend().retranslate();
    // The colouring's words: the category each button says.
    repaintColours();
}

void ElementChart::LoadElementTooltips()
{
    for (int n = 1; n <= elements::Count; ++n) {
        m_names[size_t(n - 1)] = elementtext::name(n);
        el[size_t(n - 1)]->setAccessibleName(chartnames::element(n, m_names[size_t(n - 1)]));
        applyTooltip(n);
    }
}

void ElementChart::applyTooltip(int n)
{
    const QString &name = m_names[size_t(n - 1)];
    const QString &note = m_notes[size_t(n - 1)];
    el[size_t(n - 1)]->setToolTip(note.isEmpty() ? name : name.isEmpty() ? note : name + QLatin1Char('\n') + note);
}

void ElementChart::setColouring(std::unique_ptr<ChartColouring> colouring)
{
    if (!colouring)
        colouring = std::make_unique<CategoryColouring>(*m_categoryLegend);
    // Hidden while the colouring that owns it is still there to own it.
    m_colouring->legend().hide();
    m_colouring = std::move(colouring);
    connect(m_colouring.get(), &ChartColouring::changed, this, &ElementChart::repaintColours);
    m_colouring->legend().show();
    m_keyboard->adopt(m_colouring->legend().controls());
    repaintColours();
}

ChartColouring &ElementChart::colouring() const { return *m_colouring; }

void ElementChart::repaintColours()
{
    m_colouring->refresh();
    if (const std::optional<QColor> paper = m_colouring->paper()) {
        setBackground(f, *paper);
        for (QLabel *label : col)
            setBackground(label, *paper);
    }
    for (int n = 1; n <= elements::Count; ++n) {
        const ButtonLook look = m_colouring->element(n);
        ColourButton *button = el[size_t(n - 1)];
        if (look.background) {
            button->setColour(*look.background);
            button->setCaptionColour(look.caption);
        }
        button->setMark(look.mark);
        m_notes[size_t(n - 1)] = look.tooltip;
        applyTooltip(n);
        button->setAccessibleDescription(look.description);
    }
    const ButtonLook placeholder = m_colouring->placeholder();
    if (placeholder.background) {
        for (ColourButton *button : {cmdlanth, cmdact}) {
            button->setColour(*placeholder.background);
            button->setCaptionColour(placeholder.caption);
        }
    }
    chartlayout::placeLegend(*this, zoom());
}

int ElementChart::zoom() const { return m_zoom->percent(); }

std::optional<int> ElementChart::chosenZoom() const { return m_zoom->chosen(); }

void ElementChart::chooseZoom(std::optional<int> percent) { m_zoom->choose(percent); }

void ElementChart::zoomIn() { m_zoom->zoomIn(); }

void ElementChart::zoomOut() { m_zoom->zoomOut(); }

void ElementChart::zoomToFit() { m_zoom->choose(std::nullopt); }

ElementChart::ZoomActions ElementChart::zoomActions() const { return m_zoom->actions(); }

QSize ElementChart::shownSize() const
{
    return {qMax(0, qMin(width(), vs->x())), qMax(0, qMin(height(), hs->y()))};
}

// The scroll bars follow the window's outer size. A value the window system would refuse (a
// negative size while the window is minimised) is skipped, and the others still apply.
void ElementChart::applyResizeRule(QSize outer)
{
    const double outerWidth = twips::fromPixels(outer.width());
    const double outerHeight = twips::fromPixels(outer.height());
    const double vsWidth = twips::fromPixels(vs->width());
    const double hsHeight = twips::fromPixels(hs->height());

    vs->move(twips::toPixels(outerWidth - 1.45 * vsWidth), 0);
    const double vsHeight = outerHeight - 3.5 * hsHeight;
    if (vsHeight >= 0)
        vs->resize(vs->width(), twips::toPixels(vsHeight));
    hs->move(0, twips::toPixels(outerHeight - 3.65 * hsHeight));
    const double hsWidth = outerWidth - 1.5 * vsWidth;
    if (hsWidth >= 0)
        hs->resize(twips::toPixels(hsWidth), hs->height());
    m_zoom->refit();
}

void ElementChart::cmdlanth_Click()
{
    setForeground(col[chart::LanthanidesLabel], Qt::red);
    Timer1->start();
}

void ElementChart::cmdact_Click()
{
    setForeground(col[chart::ActinidesLabel], Qt::red);
    Timer1->start();
}

void ElementChart::Timer1_Timer()
{
    setForeground(col[chart::LanthanidesLabel], Qt::black);
    setForeground(col[chart::ActinidesLabel], Qt::black);
}

// The values are twips of the design: at any zoom they move the chart as they do at 100%.
void ElementChart::hs_Change(int value) { f->move(chartzoom::scrolledTo(value, 0, zoom()).x(), f->y()); }

void ElementChart::vs_Change(int value) { f->move(f->x(), chartzoom::scrolledTo(0, value, zoom()).y()); }

} // namespace velmora
