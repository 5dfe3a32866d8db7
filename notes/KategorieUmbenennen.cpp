/*
 * Builds the rename-category name dialog, whose kind puts the field before the buttons.
 */
#include "notes/KategorieUmbenennen.h"

KategorieUmbenennen::KategorieUmbenennen(QWidget* parent)
    : NamensDialog(Namenspruefung::Art::KategorieUmbenennen, QStringLiteral("Kategorie umbenennen"), parent) {
    setObjectName(QStringLiteral("KategorieUmbenennen"));
}
