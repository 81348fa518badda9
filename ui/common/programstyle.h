#pragma once

#include <QFont>
#include <QProxyStyle>

namespace velmora {

// The program's font: a sans-serif with the narrow metrics the chart's 40-pixel columns were drawn
// for, at the windows' default size; the desktop's own sans-serif stands in where it is missing.
QFont programFont();

// The program's widget style: Fusion, except that the overflow buttons of menu bars and tool bars
// get their pictures when first shown. Every menu bar asks for its overflow button's icon when it
// is made, and reading that icon's pictures would be most of the cost of building the main menu.
class ProgramStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace velmora
