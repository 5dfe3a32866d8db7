#pragma once
// The checks of the four name dialogs, as pure functions: they only read the folder tree and return
// what the dialog shows; the dialog decides.

#include <QString>

namespace Namenspruefung {

enum class Art { KategorieHinzufuegen, EintragHinzufuegen, EintragUmbenennen, KategorieUmbenennen };

enum class Befund {
    Leer,      // blank: the field is emptied and focused, no message
    Vergeben,  // the name is taken: message, field emptied
    Ungueltig, // breaks the name rule: message, field emptied
    Gut        // accepted as typed
};

struct Ergebnis {
    Befund befund = Befund::Gut;
    QString meldung; // "" for Leer and Gut
};

/// Checks a typed name in the order blank, taken, name rule. kategorie is the current category,
/// used by the two entry dialogs.
[[nodiscard]] Ergebnis Pruefen(Art art, const QString& name, const QString& kategorie);

} // namespace Namenspruefung
