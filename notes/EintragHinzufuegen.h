#pragma once
// Modal dialog "Eintrag hinzufügen": asks for one name and hands it back in Globale_Werte::eingabe.

#include "notes/NamensDialog.h"

class EintragHinzufuegen : public NamensDialog {
    Q_OBJECT
public:
    explicit EintragHinzufuegen(QWidget* parent = nullptr);
};
