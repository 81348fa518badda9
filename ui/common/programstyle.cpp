#include "programstyle.h"

#include "deferredicon.h"

#include <QFont>
#include <QPointer>
#include <QStyleFactory>

namespace velmora {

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
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Neither the option nor the widget is sure to outlive this call, and the style draws these
    // two pictures the same without them.
    QPointer<QStyle> base = baseStyle();
    return deferredIcon([base, icon]() -> QIcon {
        return base ? base->standardIcon(icon) : QIcon();
    });
}

} // namespace velmora
