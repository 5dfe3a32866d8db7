/*
 * Sets up the name dialog for adding an entry: its check kind, window title and object name.
 */
#include "notes/EintragHinzufuegen.h"

EintragHinzufuegen::EintragHinzufuegen(QWidget* parent)
    : NamensDialog(Namenspruefung::Art::EintragHinzufuegen, QStringLiteral("Eintrag hinzufügen"), parent) {
    setObjectName(QStringLiteral("EintragHinzufuegen"));
}
