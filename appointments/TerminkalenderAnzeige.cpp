// Terminkalender's operations that read the appointments file into the list or fill the appointments
// page's list (ListBox2).
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "util/privat.h"

namespace Terminkalender {

QString Termine_einlesen() {
    if (!privat::Dateitest(TerminDatei)) return QString();
    TerminDateiUnlesbar = privat::Datei2StringArray(TerminDatei, Termine) == privat::Lesbarkeit::Unlesbar;
    AlleTermineAnzeigen();
    return TerminDateiUnlesbar ? privat::MeldungUnlesbar(TerminDatei) : QString();
}

void AlleTermineAnzeigen() {
    TermineAnzeigen(Auswahl(Termine, Ansicht::Alle, QDate()));
    AlleTermineAngezeigt = true;
}

void TermineAnzeigen(const QList<qsizetype>& indizes) {
    platform::ListBox* liste = Window1::instance()->ListBox2;
    liste->setUpdatesEnabled(false);
    liste->removeAllRows();
    for (qsizetype i : indizes)
        liste->addRow(Zeilentext(Termine.at(i)));
    liste->setUpdatesEnabled(true);
}

} // namespace Terminkalender
