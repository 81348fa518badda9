#include "menutexts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace velmora {
namespace {

constexpr char SourceProperty[] = "velmoraSourceText";

void translateActions(const QList<QAction *> &actions, const char *context)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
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
