/*
 * Decides whether a name typed into a name dialog may be used. Pruefen tests in a fixed order
 * (blank, taken, then the character rule) and returns the first finding with its message. A name
 * that passes every test gets back the Ergebnis as it was constructed.
 */
#include "notes/Namenspruefung.h"

#include "notes/Karteikasten.h"
#include "util/privat.h"

namespace Namenspruefung {

namespace {
// The two category kinds; every other kind names an entry.
bool istKategorie(Art art) {
    return art == Art::KategorieHinzufuegen || art == Art::KategorieUmbenennen;
}
} // namespace

Ergebnis Pruefen(Art art, const QString& name, const QString& kategorie) {
    Ergebnis e;
    // Only this test trims: "  " counts as blank, while " a " is tested below with its blanks.
    if (name.trimmed().isEmpty()) {
        e.befund = Befund::Leer;
        return e;
    }
    // Taken comes before the name rule, on the name exactly as typed.
    const bool vergeben = istKategorie(art) ? Karteikasten::KategorieExistiert(name)
                                            : privat::Dateitest(Karteikasten::EintragPfad(kategorie, name));
    if (vergeben) {
        e.befund = Befund::Vergeben;
        e.meldung = istKategorie(art) ? QStringLiteral("Diese Kategrie existiert bereits.")
                                      : QStringLiteral("Dieser Eintrag existiert bereits.");
        return e;
    }
    if (!privat::DateiValid(name)) {
        e.befund = Befund::Ungueltig;
        e.meldung = QStringLiteral("Der Name enthält nicht erlaubte Zeichen.");
        return e;
    }
    // Passing every test leaves e as it was constructed, with no message.
    return e;
}

} // namespace Namenspruefung
