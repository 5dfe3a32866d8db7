#pragma once
// Remembers which mouse button pressed a widget last, for a press hook that must tell a left click
// from a right-click (which only selects a row for its context menu). Install it on the widget that
// gets the presses (a list's viewport):
//   auto* w = new PressButtonWatcher(list); list->viewport()->installEventFilter(w);
//   last                      the button of the last press or double-click; Qt::NoButton before any

#include <QObject>

namespace platform {

class PressButtonWatcher : public QObject {
public:
    using QObject::QObject;
    Qt::MouseButton last = Qt::NoButton;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace platform
