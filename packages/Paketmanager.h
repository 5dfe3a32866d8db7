#pragma once
// The installed-package list: reading "dpkg --list", the name search, and filling ListBox3.
// Parsing and searching are pure; only ZeigePakete and PaketnamensucheAnzeigen touch the window
// (they live in PaketmanagerAnzeige.cpp so this header and Paketmanager.cpp stay widget-free).

#include "platform/Seams.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Paketmanager {

// The last listing run: package lines (status column cut off), names and descriptions, index-aligned.
extern QStringList pliste;
extern QStringList pname;
extern QStringList pdesc;
// Indices into pname/pdesc found by the last name search, ascending.
extern QList<qint64> suchergebnisse;

struct Listing {
    QStringList pliste;
    QStringList pname;
    QStringList pdesc;
};

// Parses the standard output of "dpkg --list". Everything up to and including the "+++-" line is
// header; without such a line the listing is empty. Descriptions keep two leading blanks.
[[nodiscard]] Listing parseListing(QStringView output);

// Indices of the names that, trimmed, contain text (letter case ignored), in listing order.
[[nodiscard]] QList<qint64> Paketnamensuche(const QStringList& names, const QString& text);

// The listing command: only standard output, COLUMNS removed so dpkg never cuts names.
[[nodiscard]] seams::Command listingCommand();

// Starts the listing command without waiting for it, so that it runs while the window is being
// built; the next Pakete_einlesen takes its output instead of running the command again. A listing
// started and not yet taken is kept: no second dpkg.
void Auflistung_starten();

// Runs the listing command through the shell seam (or takes the started one's output) and replaces
// pliste, pname and pdesc.
void Pakete_einlesen();

// Pakete_einlesen, then ListBox3 shows every package.
void ZeigePakete();
// suchergebnisse from the names in memory, then ListBox3 shows the hits; runs no command.
void PaketnamensucheAnzeigen(const QString& suchtext);

void reset();

} // namespace Paketmanager
