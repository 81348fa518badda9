#pragma once

#include "sharedpalettes.h"

#include <QFont>
#include <QProxyStyle>

#include <map>
#include <utility>

namespace velmora {

// The program's font: a sans-serif with the narrow metrics the chart's 40-pixel columns were drawn
// for, at the windows' default size; the desktop's own sans-serif stands in where it is missing.
QFont programFont();

// The program's widget style: Fusion, except that the overflow buttons of menu bars and tool bars
// get their pictures when first shown. Every menu bar asks for its overflow button's icon when it
// is made, and reading that icon's pictures would be most of the cost of building the main menu.
//
// Fusion keeps the pictures of push buttons, combo boxes, spin boxes, sliders and dials in the
// application's pixmap cache, under a key made from the palette's cache key. Our windows colour
// themselves, so each opening gives their controls palettes with new keys, and every opening
// would add pictures nobody finds again until the cache's limit (10 MB) is reached. These
// controls are drawn with a shared copy of their palette instead (SharedPalettes): the same
// colours, the same key, the picture found again. For the same reason each standard icon (the
// buttons and symbols of the message and input boxes) is made once for the run: a new icon at
// every opening would leave its scaled pictures behind under a new key.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    mutable SharedPalettes m_palettes;
    // By picture and layout direction, which mirrors some of them.
    mutable std::map<std::pair<StandardPixmap, Qt::LayoutDirection>, QIcon> m_icons;
};

} // namespace velmora
