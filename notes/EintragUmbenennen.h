#pragma once
// Modal dialog "Eintrag umbenennen": asks for one name and hands it back in Globale_Werte::eingabe.

#include "notes/NamensDialog.h"

class EintragUmbenennen : public NamensDialog {
    Q_OBJECT
public:
    explicit EintragUmbenennen(QWidget* parent = nullptr);
};
