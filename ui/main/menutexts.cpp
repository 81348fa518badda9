#include "menutexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace velmora {
namespace {

constexpr char SourceProperty[] = "velmoraSourceText";

// Made by a menu's own addAction() or addMenu(): the others (a chart's modes, its zoom) belong to
// code that translates its own texts.
bool madeByMenu(const QAction *action)
{
    const QObject *owner = action->menu() ? action->menu()->parent() : action->parent();
    return qobject_cast<const QMenu *>(owner) || qobject_cast<const QMenuBar *>(owner);
}

void translateActions(const QList<QAction *> &actions, const char *context)
{
    for (QAction *action : actions) {
        if (action->isSeparator() || !madeByMenu(action))
            continue;
        QVariant source = action->property(SourceProperty);
        if (!source.isValid()) {
            source = action->text();
            action->setProperty(SourceProperty, source);
        }
        action->setText(QCoreApplication::translate(context, source.toString().toUtf8().constData()));
        if (QMenu *menu = action->menu())
            translateActions(menu->actions(), context);
    }
}

} // namespace

void translateMenus(QMenuBar *menuBar, const char *context) { translateActions(menuBar->actions(), context); }

} // namespace velmora
