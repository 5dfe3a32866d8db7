#pragma once
// While one lives, the program takes no input (mouse, keys, wheel, context menus, shortcuts, closing a
// window), except in the modal window open at that moment; painting goes on. For work that pumps
// events while it waits: the window stays drawn, but no click can start a second command meanwhile.
//   InputBlocker blocker;     installed on the application until it goes out of scope

#include <QObject>

namespace platform {

class InputBlocker : public QObject {
public:
    InputBlocker();
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

} // namespace platform
