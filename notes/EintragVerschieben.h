#pragma once
// Modal dialog "Eintrag in Kategorie verschieben": offers every category but the current one and hands
// the chosen one back in Globale_Werte::eingabe ("" when none was chosen or the dialog was cancelled).

#include "platform/Dialog.h"

class QLabel;
namespace platform {
class PopupMenu;
class PushButton;
} // namespace platform

class EintragVerschieben : public platform::Dialog {
    Q_OBJECT
public:
    explicit EintragVerschieben(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // the caller puts the entry's name here
    platform::PushButton* Button1 = nullptr;
    platform::PushButton* Button2 = nullptr;
    QLabel* Label2 = nullptr;
    platform::PopupMenu* PopupMenu1 = nullptr;

    void Button1_Pressed();
    void Button2_Pressed();
    void Event_Opening();

    void reject() override;
};
