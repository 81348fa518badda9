#include "programstyle.h"

#include "deferredicon.h"

#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace velmora {
namespace {

// Draws with a copy of the option, of its own type, that carries the shared palette; false,
// and nothing drawn, when the option is of another type.
template <typename Option, typename Draw>
bool drawShared(const QStyleOption *option, SharedPalettes &palettes, Draw draw)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed)
        return false;
    Option copy(*typed);
    copy.palette = palettes.shared(typed->palette);
    draw(&copy);
    return true;
}

} // namespace

QFont programFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        auto [kept, made] = m_icons.try_emplace({icon, direction});
        if (made)
            kept->second = QProxyStyle::standardIcon(icon, option, widget);
        return kept->second;
    }
    // Neither the option nor the widget is sure to outlive this call, and the style draws these
    // two pictures the same without them.
    QPointer<QStyle> base = baseStyle();
    return deferredIcon([base, icon]() -> QIcon {
        return base ? base->standardIcon(icon) : QIcon();
    });
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto draw = [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
    if (element == PE_PanelButtonCommand && drawShared<QStyleOptionButton>(option, m_palettes, draw))
        return;
    draw(option);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto draw = [&](const QStyleOptionComplex *o) {
        QProxyStyle::drawComplexControl(control, o, painter, widget);
    };
    bool drawn = false;
    switch (control) {
    case CC_ComboBox:
        drawn = drawShared<QStyleOptionComboBox>(option, m_palettes, draw);
        break;
    case CC_SpinBox:
        drawn = drawShared<QStyleOptionSpinBox>(option, m_palettes, draw);
        break;
    case CC_Slider:
    case CC_Dial:
        drawn = drawShared<QStyleOptionSlider>(option, m_palettes, draw);
        break;
    default:
        break;
    }
    if (!drawn)
        draw(option);
}

} // namespace velmora
