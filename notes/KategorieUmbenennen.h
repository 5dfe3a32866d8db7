#pragma once
// Modal dialog "Kategorie umbenennen": asks for one name and hands it back in Globale_Werte::eingabe.

#include "notes/NamensDialog.h"

class KategorieUmbenennen : public NamensDialog {
    Q_OBJECT
public:
    explicit KategorieUmbenennen(QWidget* parent = nullptr);
};
