#include "legendparts.h"

#include "charttable.h"
#include "chartzoom.h"
#include "colours.h"
#include "colourscale.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSlider>

#include <cmath>

namespace velmora::legendparts {
namespace {

// The name screen readers hear for a caption: without its mnemonic and its colon.
QString plainCaption(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption.replace(QLatin1String("&&"), QLatin1String("&"));
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

void drawEdge(QPainter &p, const QRect &r)
{
    p.setPen(QPen(fromBgr(chart::LegendCaptionColour), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    setForeground(l, fromBgr(chart::LegendCaptionColour));
    return l;
}

QSize textSize(const QLabel *label) { return label->sizeHint(); }

int px(int twips, int percent) { return chartzoom::toPixels(twips, percent); }

Swatch::Swatch(QWidget *parent)
    : QWidget(parent)
{
}

void Swatch::setColours(const QColor &face, const QColor &letter)
{
    m_face = face;
    m_letterColour = letter;
    update();
}

void Swatch::setLetter(const QString &letter)
{
    m_letter = letter;
    update();
}

QColor Swatch::face() const { return m_face; }

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_face);
    drawEdge(p, rect());
    if (m_letter.isEmpty())
        return;
    p.setPen(m_letterColour.isValid() ? m_letterColour : readableTextOn(m_face));
    p.drawText(rect(), Qt::AlignCenter, m_letter);
}

void ColourRamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int w = width();
    for (int x = 0; x < w; ++x) {
        const double at = w > 1 ? double(x) / double(w - 1) : 0.5;
        p.fillRect(QRect(x, 0, 1, height()), fromBgr(colourscale::viridis(at)));
    }
    drawEdge(p, rect());
}

QString NumberSpinBox::withLocalePoint(QString text) const
{
    const QString point = locale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QValidator::State NumberSpinBox::validate(QString &text, int &pos) const
{
    text = withLocalePoint(text);
    return QDoubleSpinBox::validate(text, pos);
}

double NumberSpinBox::valueFromText(const QString &text) const
{
    return QDoubleSpinBox::valueFromText(withLocalePoint(text));
}

ValueSlider::ValueSlider(const QString &captionText, QWidget *parent)
    : QWidget(parent)
    , caption(label(captionText, this))
    , slider(new QSlider(Qt::Horizontal, this))
    , spinBox(new NumberSpinBox(this))
{
    caption->setBuddy(slider);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setSingleStep(1);
    spinBox->setAlignment(Qt::AlignRight);
    setCaption(captionText);
    connect(slider, &QSlider::valueChanged, this, &ValueSlider::fromSlider);
    connect(spinBox, &QDoubleSpinBox::valueChanged, this, &ValueSlider::fromSpinBox);
}

void ValueSlider::setRange(double lowest, double highest, int decimals, const QString &suffix, int pageStep)
{
    const QSignalBlocker quietSlider(slider);
    const QSignalBlocker quietSpinBox(spinBox);
    const double kept = spinBox->value();
    spinBox->setDecimals(decimals);
    spinBox->setRange(lowest, highest);
    spinBox->setSuffix(suffix);
    slider->setRange(int(std::ceil(lowest)), int(std::floor(highest)));
    slider->setPageStep(pageStep);
    setValue(kept);
}

double ValueSlider::value() const { return spinBox->value(); }

void ValueSlider::setValue(double value)
{
    const QSignalBlocker quietSlider(slider);
    const QSignalBlocker quietSpinBox(spinBox);
    spinBox->setValue(value);
    slider->setValue(qRound(spinBox->value()));
}

void ValueSlider::setCaption(const QString &captionText)
{
    caption->setText(captionText);
    const QString name = plainCaption(captionText);
    slider->setAccessibleName(name);
    spinBox->setAccessibleName(name);
}

QSize ValueSlider::place(int percent)
{
    const QSize text = textSize(caption);
    const QSize box = spinBox->sizeHint();
    const int height = qMax(qMax(text.height(), box.height()), slider->sizeHint().height());
    const int gap = px(90, percent);
    caption->setGeometry(0, (height - text.height()) / 2, text.width(), text.height());
    const int sliderLeft = text.width() + gap;
    const int sliderWidth = px(2400, percent);
    slider->setGeometry(sliderLeft, 0, sliderWidth, height);
    spinBox->setGeometry(sliderLeft + sliderWidth + gap, (height - box.height()) / 2, box.width(), box.height());
    const QSize size(spinBox->geometry().right() + 1, height);
    resize(size);
    return size;
}

void ValueSlider::fromSlider(int value)
{
    if (qRound(spinBox->value()) != value) {
        const QSignalBlocker quiet(spinBox);
        spinBox->setValue(value);
    }
    Q_EMIT valueChanged(spinBox->value());
}

void ValueSlider::fromSpinBox(double value)
{
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(qRound(value));
    }
    Q_EMIT valueChanged(value);
}

} // namespace velmora::legendparts
