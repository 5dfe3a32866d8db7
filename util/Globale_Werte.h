#pragma once
// The one string through which the notes dialogs hand their result back.

#include <QString>

namespace Globale_Werte {

/// The accepted text of the last notes dialog closed by "OK", "" after "Abbrechen".
extern QString eingabe;
/// Restores the initial empty value (tests).
void reset();

} // namespace Globale_Werte
