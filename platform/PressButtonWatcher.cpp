/*
 * Records the button of each press or double-click and passes every event on unchanged, so the
 * widget still handles it.
 */
#include "platform/PressButtonWatcher.h"

#include <QMouseEvent>

namespace platform {

bool PressButtonWatcher::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        last = static_cast<QMouseEvent*>(e)->button();
    return QObject::eventFilter(watched, e);
}

} // namespace platform
