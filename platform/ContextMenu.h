#pragma once
// Contextual menus built on demand, items recognised by their text.
//   onConstructContextualMenu(items, x, y) -> bool
//       append item texts to items ("-" is a separator line); x, y in the control's coordinates;
//       answer true to show the menu
//   onContextualMenuItemSelected(text) -> bool
//       the chosen item's text; the answer is the handler's "handled" flag
// Controls that carry these hooks: TextArea, ListBox, PopupMenu. Without a construct hook a control
// keeps Qt's default behaviour (a text area's own edit menu).
// Tests: setContextMenuChooser(f) replaces the modal QMenu: f gets the item texts and answers the text
// to choose ("" = dismissed). nullptr restores the real menu.

#include <QPoint>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {

struct ContextMenuHooks {
    std::function<bool(QStringList& items, int x, int y)> onConstructContextualMenu;
    std::function<bool(const QString& text)> onContextualMenuItemSelected;

    // Runs the whole cycle for a request at pos (widget coordinates). False when no hook is attached.
    bool run(QWidget* widget, const QPoint& pos) const;
};

void setContextMenuChooser(std::function<QString(const QStringList& items)> chooser);

} // namespace platform
