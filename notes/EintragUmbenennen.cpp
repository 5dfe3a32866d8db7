/*
 * Sets up the name dialog for renaming an entry: its check kind, window title and object name.
 */
#include "notes/EintragUmbenennen.h"

EintragUmbenennen::EintragUmbenennen(QWidget* parent)
    : NamensDialog(Namenspruefung::Art::EintragUmbenennen, QStringLiteral("Eintrag umbenennen"), parent) {
    setObjectName(QStringLiteral("EintragUmbenennen"));
}
