/*
 * Ignores every key press, so QDialog's Escape and Return handling never runs.
 */
#include "platform/Dialog.h"

#include <QKeyEvent>

namespace platform {

void Dialog::keyPressEvent(QKeyEvent* e) {
    e->ignore();
}

} // namespace platform
