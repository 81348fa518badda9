#include "menubitmaps.h"

#include "deferredicon.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace velmora {
namespace {

struct MenuBitmap {
    int menu; // position in the menu bar
    int item; // position in that menu, separators included
    const char *picture;
};

constexpr MenuBitmap MenuBitmaps[] = {
    {0, 0, ":/menu/printer.xpm"},    // File > Print
    {1, 0, ":/menu/barchart.xpm"},   // Tools > Graphs...
    {1, 1, ":/menu/calculator.xpm"}, // Tools > Molecular Weight Calculator...
    {1, 2, ":/menu/binoculars.xpm"}, // Tools > Search for an element...
    {1, 5, ":/menu/table.xpm"},      // Tools > Tabular View
    {3, 0, ":/menu/helpbook.xpm"},   // Help > Help (the View menu is 2)
};

} // namespace

void attachMenuBitmaps(QMenuBar *menuBar)
{
    const QList<QAction *> menus = menuBar->actions();
    for (const MenuBitmap &row : MenuBitmaps) {
        if (row.menu >= menus.size() || !menus[row.menu]->menu())
            continue;
        const QList<QAction *> items = menus[row.menu]->menu()->actions();
        if (row.item >= items.size() || items[row.item]->isSeparator())
            continue;
        const QString picture = QLatin1StringView(row.picture);
        items[row.item]->setIcon(deferredIcon([picture] { return QIcon(QPixmap(picture)); }));
    }
}

} // namespace velmora
