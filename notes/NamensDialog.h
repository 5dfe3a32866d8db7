#pragma once
// The family of the four name dialogs: one window, four controls, one OK sequence. Each dialog class
// only names its kind; the kind fixes the title, the order of the controls and the existence test.
// Result protocol: Globale_Werte::eingabe is "" from the moment a dialog is built; only the OK path
// writes the accepted name, so a window-manager close hands back "". Escape does nothing.

#include "notes/Namenspruefung.h"

#include "platform/Dialog.h"

class QLabel;
namespace platform {
class PushButton;
class TextField;
} // namespace platform

class NamensDialog : public platform::Dialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    platform::TextField* TextField1 = nullptr;
    platform::PushButton* Button1 = nullptr; // "OK"
    platform::PushButton* Button2 = nullptr; // "Abbrechen"

    void Button1_Pressed();
    void Button2_Pressed();
    bool TextField1_KeyDown(const QString& key);

    void reject() override;

protected:
    NamensDialog(Namenspruefung::Art art, const QString& titel, QWidget* parent);

private:
    void createLabel1();
    void createTextField1();
    void createButton1();
    void createButton2(int left);

    Namenspruefung::Art m_art;
};

// Centres a dialog on the main screen (the notes dialogs open there, not over the main window).
void zentrieren(QWidget* dialog);
