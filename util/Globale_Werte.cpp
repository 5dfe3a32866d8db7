/*
 * Defines the shared notes-dialog result string and its reset to empty.
 */
#include "util/Globale_Werte.h"

namespace Globale_Werte {

QString eingabe;

void reset() {
    eingabe.clear();
}

} // namespace Globale_Werte
