#pragma once

#include <QObject>

namespace velmora {

class frmmain;
namespace wallpaper {
class Setter;
}

// The main-menu commands that reach outside the program: the help and the tabular view opened on
// the desktop, a mail to the maker, the desktop wallpaper, and the print of the chart. Enables and
// connects their menu items when made.
class DesktopActions final : public QObject
{
    Q_OBJECT

public:
    explicit DesktopActions(frmmain *main);
    ~DesktopActions() override;
    Q_DISABLE_COPY_MOVE(DesktopActions)

private:
    void mnuprint_Click();
    void mnuWallPaper_Click();
    void mnutab_Click();
    void mnuhlp_Click();
    void mnucont_Click();
    void wallpaperSet();

    frmmain *const m_main;
    wallpaper::Setter *const m_wallpaper;
};

} // namespace velmora
