#pragma once
// Modal dialog "Kategorie hinzufügen": asks for one name and hands it back in Globale_Werte::eingabe.

#include "notes/NamensDialog.h"

class KategorieHinzufuegen : public NamensDialog {
    Q_OBJECT
public:
    explicit KategorieHinzufuegen(QWidget* parent = nullptr);
};
