#pragma once
// Modal dialog window that handles no keys of its own. QDialog takes Escape as "cancel" and Return as
// "press the default button"; here neither key presses anything, only a control's own key handler acts.
// A close by the window manager still goes through reject().

#include <QDialog>

namespace platform {

class Dialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace platform
