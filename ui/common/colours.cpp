#include "colours.h"

#include "colourbutton.h"

#include <QPushButton>
#include <QWidget>

#include <cmath>

namespace velmora {

bool setBackground(QWidget *control, const QColor &colour)
{
    if (!control)
        return false;
    if (auto *button = qobject_cast<ColourButton *>(control)) {
        button->setColour(colour);
        return true;
    }
    QPalette p = control->palette();
    p.setColor(QPalette::Window, colour);
    control->setPalette(p);
    control->setAutoFillBackground(true);
    return true;
}

QPushButton *colouredButton(const QString &caption, quint32 bgr, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, fromBgr(bgr));
    button->setPalette(p);
    return button;
}

QColor background(const QWidget *control)
{
    if (auto *button = qobject_cast<const ColourButton *>(control))
        return button->colour();
    return control->palette().color(QPalette::Window);
}

QColor readableTextOn(const QColor &background)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(background.redF()) + 0.7152f * linear(background.greenF())
                            + 0.0722f * linear(background.blueF());
    // Contrast with black (L + 0.05) / 0.05 against contrast with white 1.05 / (L + 0.05).
    const float withBlack = (luminance + 0.05f) / 0.05f;
    const float withWhite = 1.05f / (luminance + 0.05f);
    return withBlack >= withWhite ? QColor(Qt::black) : QColor(Qt::white);
}

void setForeground(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    control->setPalette(p);
}

} // namespace velmora
