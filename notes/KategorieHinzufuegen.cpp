/*
 * Builds the add-category name dialog, whose kind puts the text field after both buttons.
 */
#include "notes/KategorieHinzufuegen.h"

KategorieHinzufuegen::KategorieHinzufuegen(QWidget* parent)
    : NamensDialog(Namenspruefung::Art::KategorieHinzufuegen, QStringLiteral("Kategorie hinzufügen"),
                   parent) {
    setObjectName(QStringLiteral("KategorieHinzufuegen"));
}
