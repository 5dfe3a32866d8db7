#pragma once
// A control's own opening event. Window1 raises it for every control, after all controls exist and
// before its own Event_Opening (runOpenings(window)).
//   onOpening                     hook the window attaches (ListBox2_Opening, ListBox3_Opening)
//   virtual void Event_Opening()  a custom control that handles its opening itself (Kalender,
//                                 myListBox) overrides this; the default calls onOpening
//   runOpenings(root)             raises the opening of every Openable below root, in creation order

#include <functional>

class QWidget;

namespace platform {

class Openable {
public:
    virtual ~Openable() = default;
    std::function<void()> onOpening;
    virtual void Event_Opening() {
        if (onOpening) onOpening();
    }
};

void runOpenings(QWidget* root);

} // namespace platform
