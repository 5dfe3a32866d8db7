/*
 * Turns the base class's enter and leave events into mouseEnter and mouseExit signals, emitted
 * after the base class has handled them.
 */
#include "platform/GroupBox.h"

namespace platform {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}
GroupBox::GroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupBox::enterEvent(QEnterEvent* e) {
    QGroupBox::enterEvent(e);
    emit mouseEnter();
}

void GroupBox::leaveEvent(QEvent* e) {
    QGroupBox::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
