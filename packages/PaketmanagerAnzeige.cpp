// Paketmanager's two operations that fill the package page's list (ListBox3).
#include "app/Window1.h"
#include "packages/Paketmanager.h"

namespace Paketmanager {

namespace {
// Rebuilds every row at once; the view repaints once at the end rather than per row.
template <typename Index> void zeigeZeilen(qsizetype anzahl, Index index) {
    platform::ListBox* liste = Window1::instance()->ListBox3;
    liste->setUpdatesEnabled(false);
    liste->removeAllRows();
    for (qsizetype j = 0; j < anzahl; ++j) {
        const qsizetype k = index(j);
        liste->addRow(QStringList{pname.at(k), pdesc.at(k)});
    }
    liste->setUpdatesEnabled(true);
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
