// Paketmanager's two operations that fill the package page's list (ListBox3).
#include "app/Window1.h"
#include "packages/Paketmanager.h"

namespace Paketmanager {

namespace {
// Rebuilds every row at once. Row by row (addRow) the table grows by one row per insert, which made
// 5,000 packages take twice as long; so the rows are sized first and the cells set after, as the
// plain, selectable, non-editable text cells that ListBox3's text columns hold.
template <typename Index> void zeigeZeilen(qsizetype anzahl, Index index) {
    platform::ListBox* liste = Window1::instance()->ListBox3;
    liste->setUpdatesEnabled(false);
    liste->removeAllRows();
    liste->setRowCount(static_cast<int>(anzahl));
    for (qsizetype j = 0; j < anzahl; ++j) {
        const qsizetype k = index(j);
        for (int spalte = 0; spalte < 2; ++spalte) {
            auto* zelle = new QTableWidgetItem(spalte == 0 ? pname.at(k) : pdesc.at(k));
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            liste->setItem(static_cast<int>(j), spalte, zelle);
        }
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
