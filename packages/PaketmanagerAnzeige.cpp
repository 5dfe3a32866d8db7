// Paketmanager's two operations that fill the package page's list (ListBox3).
#include "app/Window1.h"
#include "packages/Paketmanager.h"

namespace Paketmanager {

namespace {
// Rebuilds every row in one step; 5,000 packages are too many to add one by one.
template <typename Index> void zeigeZeilen(qsizetype anzahl, Index index) {
    QList<QStringList> zeilen;
    zeilen.reserve(anzahl);
    for (qsizetype j = 0; j < anzahl; ++j) {
        const qsizetype k = index(j);
        zeilen.append(QStringList{pname.at(k), pdesc.at(k)});
    }
    Window1::instance()->ListBox3->setRows(zeilen);
}
} // namespace

void ZeigePakete() {
    Pakete_einlesen();
    zeigeZeilen(pname.size(), [](qsizetype j) { return j; });
}

void PaketnamensucheAnzeigen(const QString& suchtext) {
    suchergebnisse = Paketnamensuche(pname, suchtext);
    zeigeZeilen(suchergebnisse.size(), [](qsizetype j) { return suchergebnisse.at(j); });
}

} // namespace Paketmanager
