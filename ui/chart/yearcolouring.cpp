#include "yearcolouring.h"

#include "categorycolours.h"
#include "colours.h"
#include "colourscale.h"
#include "legendparts.h"

#include <QLabel>
#include <QLocale>
#include <QSlider>

#include <algorithm>

namespace velmora {
namespace {

using legendparts::px;

// How far a later element's face goes towards the background: far enough to stand back from
// every category colour, not so far that the button is lost.
constexpr double Fade = 0.7;
constexpr quint32 White = 0x00FFFFFF;

// The faces of the categories as the colour editor keeps them, by elements::Category. Read once
// a refresh: each stored colour is a read of the preferences.
std::array<quint32, categorycolours::Count> categoryFaces()
{
    std::array<quint32, categorycolours::Count> faces{};
    for (size_t code = 0; code < faces.size(); ++code)
        faces[code] = categorycolours::stored(int(code)).value_or(categorycolours::defaultColour(int(code)));
    return faces;
}

// A year as a number, not a quantity: no separator of thousands.
QString yearText(int year)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(year);
}

} // namespace

YearLegend::YearLegend(QWidget *frame)
    : LegendContent(frame)
    , year(new legendparts::ValueSlider(QString(), this))
    , count(legendparts::label(QString(), this))
    , known(new legendparts::Swatch(this))
    , knownName(legendparts::label(QString(), this))
    , later(new legendparts::Swatch(this))
    , laterName(legendparts::label(QString(), this))
{
    retranslate();
}

// The count is the colouring's: it sets it anew at every refresh.
void YearLegend::retranslate()
{
    year->setCaption(tr("&Year:"));
    knownName->setText(tr("known"));
    laterName->setText(tr("discovered later"));
}

void YearLegend::place(int percent)
{
    const QFontMetrics metrics = fontMetrics();
    const int pad = px(120, percent);
    int y = qMax(px(240, percent), metrics.height() + px(30, percent));
    const QSize slider = year->place(percent);
    year->move(pad, y);
    y += slider.height() + px(90, percent);

    const int side = qMax(px(255, percent), metrics.height() + px(30, percent));
    // Room for the widest count there can be, so that the swatches stay put as the year moves.
    const QString widest = tr("Elements known in %1: %n", nullptr, elements::Count).arg(yearText(8888));
    const int countWidth = qMax(legendparts::textSize(count).width(), metrics.horizontalAdvance(widest) + 2);
    const QSize countSize(countWidth, legendparts::textSize(count).height());
    count->setGeometry(QRect(QPoint(pad, y + (side - countSize.height()) / 2), countSize));
    int x = pad + countWidth + px(240, percent);
    for (const auto &[swatch, name] : {std::pair{known, knownName}, std::pair{later, laterName}}) {
        swatch->setGeometry(x, y, side, side);
        x += side + px(90, percent);
        const QSize text = legendparts::textSize(name);
        name->setGeometry(QRect(QPoint(x, y + (side - text.height()) / 2), text));
        x += text.width() + px(240, percent);
    }
    y += side;
    const int right = std::max(year->geometry().right() + 1, x - px(240, percent));
    m_size = QSize(right + pad, y + px(120, percent));
}

QSize YearLegend::frameSize(int) const { return m_size; }

QList<QWidget *> YearLegend::controls() const { return {year->slider, year->spinBox}; }

YearColouring::YearColouring(QWidget &frame)
    : TrendColouring(frame)
    , m_latest(trends::latestYear())
    , m_year(std::clamp(prefs::chartYear(), trends::YearMinimum, m_latest))
    , m_legend(new YearLegend(&frame))
    , m_stored(new RestingPreference(prefs::ChartYear, frame.window(), this))
{
    m_legend->year->setRange(trends::YearMinimum, m_latest, 0, QString(), 10);
    m_legend->year->setValue(m_year);
    m_legend->year->spinBox->setGroupSeparatorShown(false);
    connect(m_legend->year, &legendparts::ValueSlider::valueChanged, this, &YearColouring::chosen);
}

YearColouring::~YearColouring() { delete m_legend; }

int YearColouring::year() const { return m_year; }

int YearColouring::latestYear() const { return m_latest; }

void YearColouring::setYear(int year)
{
    m_legend->year->setValue(std::clamp(year, trends::YearMinimum, m_latest));
    chosen(m_legend->year->value());
}

void YearColouring::chosen(double year)
{
    m_year = std::clamp(qRound(year), trends::YearMinimum, m_latest);
    m_stored->set(QString::number(m_year));
    Q_EMIT changed();
}

std::optional<bool> YearColouring::known(int n) const { return m_known[size_t(n - 1)]; }

int YearColouring::knownCount() const { return m_knownCount; }

void YearColouring::refresh()
{
    readPaper();
    const quint32 paperColour = paper() ? toBgr(*paper()) : White;
    const QString shownYear = yearText(m_year);
    const std::array<quint32, categorycolours::Count> faces = categoryFaces();
    m_knownCount = 0;
    for (int n = 1; n <= elements::Count; ++n) {
        const QString text = trends::read(n, elements::Year).text;
        const trends::Discovery discovery = trends::discoveryOf(text);
        const std::optional<bool> known = trends::knownIn(discovery, m_year);
        m_known[size_t(n - 1)] = known;
        ButtonLook &look = m_looks[size_t(n - 1)];
        if (!known) {
            look = {fromBgr(colourscale::UnknownColour), QColor(), tr("year of discovery unknown"), QString(),
                    QStringLiteral("?")};
        } else if (discovery.kind == trends::Discovery::Kind::Antiquity) {
            look = {fromBgr(faces[size_t(elements::category(n))]), QColor(), tr("known since antiquity"), QString(), QString()};
        } else if (*known) {
            look = {fromBgr(faces[size_t(elements::category(n))]), QColor(), tr("discovered %1").arg(text), QString(), QString()};
        } else {
            const quint32 face = colourscale::mix(faces[size_t(elements::category(n))], paperColour, Fade);
            look = {fromBgr(face), fromBgr(colourscale::readableGreyOn(face)),
                    tr("discovered %1, after %2", "the year of discovery and the year shown").arg(text, shownYear),
                    QString(), QString()};
        }
        look.description = look.tooltip;
        if (known.value_or(false))
            ++m_knownCount;
    }
    m_legend->count->setText(tr("Elements known in %1: %n", nullptr, m_knownCount).arg(shownYear));
    const quint32 metal = faces[size_t(elements::Category::Metal)];
    const quint32 faded = colourscale::mix(metal, paperColour, Fade);
    m_legend->known->setColours(fromBgr(metal));
    m_legend->later->setColours(fromBgr(faded), fromBgr(colourscale::readableGreyOn(faded)));
}

ButtonLook YearColouring::element(int n) const { return m_looks[size_t(n - 1)]; }

LegendContent &YearColouring::legend() { return *m_legend; }

} // namespace velmora
