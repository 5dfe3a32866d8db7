#include "platform/ContextMenu.h"
#include "platform/Openable.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace platform {

namespace {
std::function<QString(const QStringList&)> g_chooser;
}

void setContextMenuChooser(std::function<QString(const QStringList&)> chooser) {
    g_chooser = std::move(chooser);
}

bool ContextMenuHooks::run(QWidget* widget, const QPoint& pos) const {
    if (!onConstructContextualMenu) return false;
    QStringList items;
    if (!onConstructContextualMenu(items, pos.x(), pos.y()) || items.isEmpty()) return true;
    QString chosen;
    if (g_chooser) {
        chosen = g_chooser(items);
    } else {
        QMenu menu(widget);
        for (const QString& text : std::as_const(items)) {
            if (text == QLatin1String("-"))
                menu.addSeparator();
            else // "&" would turn into a mnemonic; the handler must get the text as given
                menu.addAction(QString(text).replace(u'&', QLatin1String("&&")))->setData(text);
        }
        if (QAction* a = menu.exec(widget->mapToGlobal(pos))) chosen = a->data().toString();
    }
    if (!chosen.isEmpty() && onContextualMenuItemSelected) onContextualMenuItemSelected(chosen);
    return true;
}

void runOpenings(QWidget* root) {
    // findChildren walks depth-first in creation order; a control's own children open before it does
    // not matter here, only that every control exists.
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all)
        if (auto* o = dynamic_cast<Openable*>(w)) o->Event_Opening();
}

} // namespace platform
