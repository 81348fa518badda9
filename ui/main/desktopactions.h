#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMainWindow;

namespace velmora {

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
    // The main menu's items these commands serve, by their names in the design.
    struct MenuItems {
        QAction *mnuprint;
        QAction *mnuWallPaper;
        QAction *mnutab;
        QAction *mnuhlp;
        QAction *mnucont;
    };

    // main: the window the messages belong to and whose picture is printed. hyperlink: the main
    // window's hand-over of a document or an address to the desktop.
    DesktopActions(QMainWindow *main, const MenuItems &items, std::function<void(const QString &)> hyperlink);
    ~DesktopActions() override;
    Q_DISABLE_COPY_MOVE(DesktopActions)

private:
    void mnuprint_Click();
    void mnuWallPaper_Click();
    void mnutab_Click();
    void mnuhlp_Click();
    void mnucont_Click();
    void wallpaperSet();

    QMainWindow *const m_main;
    const MenuItems m_items;
    const std::function<void(const QString &)> m_hyperlink;
    wallpaper::Setter *const m_wallpaper;
};

} // namespace velmora
