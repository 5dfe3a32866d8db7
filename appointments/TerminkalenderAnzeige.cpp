// Terminkalender's operations that read the appointments file into the list or fill the appointments
// page's list (ListBox2).
#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "util/privat.h"

namespace Terminkalender {

QString Termine_einlesen() {
    if (privat::vdTest(TerminDatei) == QLatin1String("n")) return QString();
    const privat::Lesung lesung = privat::Datei2StringArray(TerminDatei, Termine);
    TerminDateiUnlesbar = lesung.status == privat::Lesbarkeit::Unlesbar;
    TerminDateiGrund = lesung.grund;
    AlleTermineAnzeigen();
    return TerminDateiUnlesbar ? privat::MeldungUnlesbar(TerminDatei, TerminDateiGrund) : QString();
}

void AlleTermineAnzeigen() {
    TermineAnzeigen(Auswahl(Termine, Ansicht::Alle, QDate()));
    AlleTermineAngezeigt = true;
}

// In one step: row by row, 2,000 appointments take a good part of the start.
void TermineAnzeigen(const QList<qsizetype>& indizes) {
    QStringList zeilen;
    zeilen.reserve(indizes.size());
    for (qsizetype i : indizes)
        zeilen.append(Zeilentext(Termine.at(i)));
    Window1::instance()->ListBox2->setRows(zeilen);
}

} // namespace Terminkalender
