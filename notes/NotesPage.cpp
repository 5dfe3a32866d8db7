// Handlers of the notes page: categories, entries, the note editor, search and printing.
//
// The editor's note is saved into the note it shows (Karteikasten::gezeigt), never into whatever row
// is selected at the moment: rows get selected by keyboard, right-click or Qt itself after a removal.
// Every command that replaces, moves or ends the shown note saves it first (saveFirst). When that save
// fails the user is told and the command stops with the text in the editor; only the same command
// again, with no typing in between, gives the edit up. A focus loss saves silently: the command that
// took the focus tells, once. The editor lets go of its note only once the command's step on disk has
// succeeded; a failed step is told with its path and reason and leaves the page as it was.
#include "app/Window1.h"
#include "notes/EintragHinzufuegen.h"
#include "notes/EintragUmbenennen.h"
#include "notes/EintragVerschieben.h"
#include "notes/Karteikasten.h"
#include "notes/KategorieHinzufuegen.h"
#include "notes/KategorieUmbenennen.h"
#include "notes/TrefferMarkierung.h"
#include "platform/InputBlocker.h"
#include "platform/PressButtonWatcher.h"
#include "platform/Seams.h"
#include "platform/Style.h"
#include "util/Globale_Werte.h"
#include "util/privat.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString kUmbenennen = QStringLiteral("Umbenennen");
const QString kLoeschen = QString::fromUtf8("Löschen");
const QString kVerschieben = QStringLiteral("In Kategorie verschieben");

// Back to the note as it is on disk, so that no later save writes the edit after all.
void bearbeitungAufgeben() {
    Window1* w = Window1::instance();
    w->notesHits->loeschen();
    w->TextArea1->setPlainText(Karteikasten::gezeigt.geladenerText);
    Karteikasten::Geladen(Karteikasten::Editortext());
}

void editorLeeren() {
    Window1* w = Window1::instance();
    Karteikasten::Vergessen(); // first: clearing the editor must not reach a note any more
    w->TextArea1->clear();
    w->notesHits->loeschen();
}

// Saves the shown note first, then empties the editor; false (told) when the command must stop.
bool editorFreigeben(const QString& befehl) {
    if (!Window1::instance()->saveFirst(befehl)) return false;
    editorLeeren();
    return true;
}

// The shown note's row, selected again after a right-click on another row came to nothing.
void gezeigteZeileWaehlen() {
    Window1* w = Window1::instance();
    const Karteikasten::GezeigteNotiz& g = Karteikasten::gezeigt;
    if (!g.aktiv || g.kategorie != Karteikasten::aktuelleKategorie) return;
    for (int i = 0; i < w->ListBox1->rowCount(); ++i) {
        if (w->ListBox1->cellText(i, 0) == g.eintrag) {
            w->ListBox1->setSelectedRow(i);
            return;
        }
    }
}

// A step on disk that failed changes nothing on screen: the editor keeps its note, bound to its file.
void schrittFehlgeschlagen(const QString& meldung) {
    seams::message(meldung);
    gezeigteZeileWaehlen();
}

} // namespace

void Window1::attachNotesHandlers() {
    PopupMenu1->onConstructContextualMenu = [this](QStringList& items, int x, int y) {
        return PopupMenu1_ConstructContextualMenu(items, x, y);
    };
    PopupMenu1->onContextualMenuItemSelected = [this](const QString& item) {
        return PopupMenu1_ContextualMenuItemSelected(item);
    };
    connect(PopupMenu1, &platform::PopupMenu::selectionChanged, this, &Window1::PopupMenu1_SelectionChanged);

    auto* watcher = new platform::PressButtonWatcher(ListBox1);
    ListBox1->viewport()->installEventFilter(watcher);
    ListBox1->onCellPressed = [this, watcher](int row, int column, int x, int y) {
        if (watcher->last != Qt::LeftButton) return false;
        return ListBox1_CellPressed(row, column, x, y);
    };
    ListBox1->onConstructContextualMenu = [this](QStringList& items, int x, int y) {
        return ListBox1_ConstructContextualMenu(items, x, y);
    };
    ListBox1->onContextualMenuItemSelected = [this](const QString& item) {
        return ListBox1_ContextualMenuItemSelected(item);
    };

    notesHits = new TrefferMarkierung(TextArea1);
    TextField2->onKeyDown = [this](const QString& key) { return TextField2_KeyDown(key); };
    connect(Button3, &QPushButton::clicked, this, &Window1::Button3_Pressed);
    connect(TextArea1, &platform::TextArea::focusLost, this, &Window1::TextArea1_FocusLost);
    TextArea1->onContextualMenuItemSelected = [this](const QString& item) {
        return TextArea1_ContextualMenuItemSelected(item);
    };
    TextArea1->onConstructContextualMenu = [this](QStringList& items, int x, int y) {
        return TextArea1_ConstructContextualMenu(items, x, y);
    };
    connect(Button1, &QPushButton::clicked, this, &Window1::Button1_Pressed);
    connect(Button2, &QPushButton::clicked, this, &Window1::Button2_Pressed);
    connect(Button4, &QPushButton::clicked, this, &Window1::Button4_Pressed);
}

// ---- the shown note

bool Window1::saveFirst(const QString& command) {
    if (Karteikasten::meldetGerade) return false;
    const Karteikasten::VorabSicherung v =
        Karteikasten::VorBefehlSichern(command, Karteikasten::Editortext());
    switch (v.was) {
    case Karteikasten::Vorab::Weiter:
        return true;
    case Karteikasten::Vorab::Aufgeben:
        bearbeitungAufgeben();
        return true;
    case Karteikasten::Vorab::Halt:
        break;
    }
    Karteikasten::meldetGerade = true;
    seams::message(v.meldung);
    Karteikasten::meldetGerade = false;
    return false;
}

// ---- categories

void Window1::PopupMenu1_SelectionChanged(int row) {
    Q_UNUSED(row)
    if (!editorFreigeben(QStringLiteral("kategorie:") + PopupMenu1->selectedText())) {
        // The editor keeps the note it could not save, and the chooser its category.
        const QSignalBlocker still(PopupMenu1);
        PopupMenu1->setSelectedRow(PopupMenu1->findText(Karteikasten::gezeigt.kategorie));
        return;
    }
    if (PopupMenu1->selectedText().isEmpty()) {
        Karteikasten::aktuelleKategorie.clear();
        ListBox1->removeAllRows();
        return;
    }
    if (privat::DirCount(Karteikasten::Wurzel()) == 0) return;
    Karteikasten::aktuelleKategorie = PopupMenu1->selectedText();
    Karteikasten::Eintraege_anzeigen();
}

bool Window1::PopupMenu1_ConstructContextualMenu(QStringList& items, int x, int y) {
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (PopupMenu1->selectedText().isEmpty()) return false;
    items << kUmbenennen << kLoeschen;
    return true;
}

bool Window1::PopupMenu1_ContextualMenuItemSelected(const QString& item) {
    const QString kategorie = PopupMenu1->selectedText();
    if (kategorie.isEmpty()) return false;
    if (item == kUmbenennen) {
        // The page is emptied afterwards; a note of this category is renamed with it, saved.
        if (!saveFirst(QStringLiteral("kategorie umbenennen:") + kategorie)) return false;
        {
            KategorieUmbenennen dialog(this);
            dialog.exec();
        }
        const QString neu = Globale_Werte::eingabe;
        if (neu.isEmpty()) return false;
        const QString alterPfad = Karteikasten::KategoriePfad(kategorie);
        const QString neuerPfad = Karteikasten::KategoriePfad(neu);
        seams::message(alterPfad);
        seams::message(neuerPfad);
        // Never onto an existing folder: mv would put the category inside it.
        if (privat::vdTest(neuerPfad) == QLatin1String("n"))
            privat::VerzeichnisUmbenennen(alterPfad, neuerPfad);
    } else if (item == kLoeschen) {
        if (!Karteikasten::LoeschbareKategorie(kategorie)) return false;
        // Saved first, also a note in this folder: when rm leaves the folder, the note stays open.
        if (!saveFirst(QStringLiteral("kategorie loeschen:") + kategorie)) return false;
        const QString pfad = Karteikasten::KategoriePfad(kategorie);
        QString ausgabe;
        {
            // The note is on disk as the editor shows it and input waits: no focus loss while rm
            // runs has anything to write into the folder.
            platform::InputBlocker blocker;
            ausgabe = privat::sVerzeichnisLoeschen(pfad);
            // Input that arrived meanwhile waited in the queue; let it arrive now, into the blocker.
            QCoreApplication::processEvents();
        }
        if (privat::vdTest(pfad) != QLatin1String("n")) {
            // What rm did remove leaves the list; the rest of the page stays.
            if (Karteikasten::aktuelleKategorie == kategorie) Karteikasten::Eintraege_anzeigen();
            schrittFehlgeschlagen(Karteikasten::KategorieBleibtMeldung(kategorie, pfad, ausgabe));
            return false;
        }
    } else {
        return false;
    }
    // The chooser is refilled without a choice; the page shows no category until one is chosen. The
    // shown note was saved or given up above, and its folder may have gone or moved: no save into the
    // old path.
    Karteikasten::Kategorien_anzeigen();
    Karteikasten::aktuelleKategorie.clear();
    Karteikasten::aktuell.clear();
    editorLeeren();
    ListBox1->removeAllRows();
    return false;
}

void Window1::Button1_Pressed() {
    const QString command = QStringLiteral("neue Kategorie");
    if (!saveFirst(command)) return;
    {
        KategorieHinzufuegen dialog(this);
        dialog.TextField1->setFocus();
        dialog.exec();
    }
    const QString name = Globale_Werte::eingabe;
    if (name.isEmpty()) return;
    if (privat::vdTest(Karteikasten::KategoriePfad(name)) == QLatin1String("v")) {
        seams::message(QStringLiteral("Diese Kategorie existiert bereits"));
        return;
    }
    if (!editorFreigeben(command)) return;
    privat::MkDir(Karteikasten::KategoriePfad(name));
    Karteikasten::aktuelleKategorie.clear();
    Karteikasten::aktuell.clear();
    ListBox1->removeAllRows();
    Karteikasten::Kategorien_anzeigen();
    int row = PopupMenu1->rowCount() > 0 ? 0 : -1;
    for (int i = 0; i < PopupMenu1->rowCount(); ++i)
        if (PopupMenu1->rowText(i) == name) row = i;
    PopupMenu1->setSelectedRow(row); // chooses the category like a user's choice
}

// ---- entries

bool Window1::ListBox1_CellPressed(int row, int column, int x, int y) {
    Q_UNUSED(column)
    Q_UNUSED(x)
    Q_UNUSED(y)
    const QString eintrag = ListBox1->cellText(row, 0);
    // Stopped, the press is taken here, so the row of the note the editor keeps stays selected.
    if (!saveFirst(QStringLiteral("oeffnen:") + PopupMenu1->selectedText() + u'/' + eintrag)) return true;
    Karteikasten::aktuelleKategorie = PopupMenu1->selectedText();
    Karteikasten::aktuell = eintrag;
    Karteikasten::NotizZeigen();
    if (!Karteikasten::gezeigt.gelesen) seams::message(Karteikasten::Lesemeldung());
    TextArea1->setFocus();
    return false;
}

bool Window1::ListBox1_ConstructContextualMenu(QStringList& items, int x, int y) {
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (ListBox1->selectedText().isEmpty()) return false;
    items << kUmbenennen << kLoeschen << QStringLiteral("-");
    if (privat::DirCount(Karteikasten::Wurzel()) >= 2) items << kVerschieben;
    return true;
}

bool Window1::ListBox1_ContextualMenuItemSelected(const QString& item) {
    const int row = ListBox1->selectedRow();
    if (row < 0) return false;
    const QString kategorie = Karteikasten::aktuelleKategorie;
    const QString eintrag = ListBox1->cellText(row, 0);
    const QString pfad = Karteikasten::EintragPfad(kategorie, eintrag);
    const bool gezeigt = Karteikasten::gezeigt.aktiv && Karteikasten::gezeigt.kategorie == kategorie &&
                         Karteikasten::gezeigt.eintrag == eintrag;
    const QString befehl = item + u':' + kategorie + u'/' + eintrag;

    if (item == kUmbenennen) {
        if (!saveFirst(befehl)) return false;
        {
            EintragUmbenennen dialog(this);
            dialog.exec();
        }
        const QString neu = Globale_Werte::eingabe;
        if (neu.isEmpty()) return false;
        ListBox1->setFocus();
        if (!privat::DateiUmbenennen(pfad, neu + QStringLiteral(".kkt"))) {
            seams::message(QStringLiteral("Der Eintrag \"") + eintrag +
                           QStringLiteral("\" konnte nicht umbenannt werden."));
            return false;
        }
        ListBox1->setCellText(row, 0, neu);
        if (gezeigt) Karteikasten::gezeigt.eintrag = neu; // the editor's note now lives under the new name
    } else if (item == kLoeschen) {
        // The shown note itself is not saved: the user is deleting it, its edit too. Any other is.
        if (!gezeigt && !saveFirst(befehl)) return false;
        const Karteikasten::Dateischritt schritt = Karteikasten::EintragLoeschen(eintrag, pfad);
        if (!schritt.ok) {
            schrittFehlgeschlagen(schritt.meldung);
            return false;
        }
        editorLeeren(); // before the focus moves: no save may bring the file back
        ListBox1->setFocus();
        ListBox1->removeRow(row);
        ListBox1->setSelectedRow(-1);
    } else if (item == kVerschieben) {
        if (!saveFirst(befehl)) return false;
        {
            EintragVerschieben dialog(this);
            dialog.Label1->setText(eintrag);
            dialog.exec();
        }
        const QString ziel = Globale_Werte::eingabe;
        if (ziel.isEmpty()) return false;
        const QString zielPfad = Karteikasten::EintragPfad(ziel, eintrag);
        if (privat::vdTest(zielPfad) != QLatin1String("n")) {
            schrittFehlgeschlagen(QStringLiteral("Der Eintrag \"") + eintrag +
                                  QStringLiteral("\" existiert in der Kategorie \"") + ziel +
                                  QStringLiteral("\" bereits."));
            return false;
        }
        // The note was saved before the dialog, which took all input meanwhile. Let go right after the
        // file has moved, with no event in between: the editor never writes to the old path again.
        const Karteikasten::Dateischritt schritt = Karteikasten::EintragVerschieben(eintrag, pfad, zielPfad);
        if (!schritt.ok) {
            schrittFehlgeschlagen(schritt.meldung);
            return false;
        }
        editorLeeren();
        Karteikasten::aktuell.clear();
        ListBox1->removeRow(row);
        ListBox1->setSelectedRow(-1);
    }
    return false;
}

void Window1::Button2_Pressed() {
    if (PopupMenu1->selectedText().isEmpty()) {
        seams::message(QString::fromUtf8("Bitte vorher eine Kategorie auswählen"));
        return;
    }
    const QString command = QStringLiteral("neuer Eintrag");
    if (!saveFirst(command)) return;
    {
        EintragHinzufuegen dialog(this);
        dialog.exec();
    }
    const QString name = Globale_Werte::eingabe;
    if (name.isEmpty()) return;
    const QString kategorie = Karteikasten::aktuelleKategorie;
    const QString pfad = Karteikasten::EintragPfad(kategorie, name);
    const QString existiert =
        QStringLiteral("Der Eintrag \"") + name + QStringLiteral("\" existiert bereits");
    if (privat::Dateitest(pfad)) {
        seams::message(existiert);
        return;
    }
    QString grund;
    switch (Karteikasten::LeereDateiAnlegen(pfad, &grund)) {
    case Karteikasten::Anlage::Existiert:
        seams::message(existiert);
        return;
    case Karteikasten::Anlage::Fehler:
        schrittFehlgeschlagen(Karteikasten::AnlageMeldung(name, pfad, grund));
        return;
    case Karteikasten::Anlage::Angelegt:
        break;
    }
    // Saved before the dialog; let go now that the new note is there to take the editor.
    editorLeeren();
    Karteikasten::aktuelleKategorie = PopupMenu1->selectedText();
    Karteikasten::Eintraege_anzeigen();
    for (int i = ListBox1->rowCount() - 1; i >= 0; --i) {
        if (ListBox1->cellText(i, 0) == name) {
            ListBox1->setSelectedRow(i);
            ListBox1->scrollToItem(ListBox1->item(i, 0));
            break;
        }
    }
    Karteikasten::Angelegt(kategorie, name);
    TextArea1->setFocus();
}

// ---- the note editor

void Window1::TextArea1_FocusLost() {
    Karteikasten::aktuelleKategorie = PopupMenu1->selectedText();
    // A failure is told by the command that needs the save, which stops: the focus loss of that
    // command's click must not tell it a second time. The box of that message takes the focus too.
    if (!Karteikasten::meldetGerade) (void)Karteikasten::Sichern(Karteikasten::Editortext());
    Karteikasten::aktuell = Karteikasten::gezeigt.aktiv ? Karteikasten::gezeigt.eintrag : QString();
}

void Window1::Button3_Pressed() {
    if (!saveFirst(QStringLiteral("suche"))) return;
    Karteikasten::Pos.clear();
    const QString notiz = Karteikasten::Editortext();
    const QString begriff = TextField2->text();
    const QList<qint64> treffer = Karteikasten::Treffer(notiz, begriff);
    // With no hit the whole note is black again.
    notesHits->setzen(treffer, begriff.size(), platform::rgb(0xFF0000));
    if (treffer.isEmpty()) {
        seams::message(QStringLiteral("Suchbegriff nicht gefunden."));
        TextField2->clear();
        return;
    }
    Karteikasten::Pos = treffer;
    TextArea1->setSelectionStart(int(notiz.size()));
    TextArea1->setSelectionStart(int(treffer.first()));
    TextField2->clear();
    // No control keeps the focus after a search.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    setFocus();
}

bool Window1::TextField2_KeyDown(const QString& key) {
    return platform::TextField::clickOnReturn(key, Button3);
}

bool Window1::TextArea1_ConstructContextualMenu(QStringList& items, int x, int y) {
    Q_UNUSED(x)
    Q_UNUSED(y)
    items << QStringLiteral("Ausschneiden") << QStringLiteral("Kopieren") << QString::fromUtf8("Einfügen")
          << QStringLiteral("-") << QStringLiteral("Alles kopieren");
    return true;
}

bool Window1::TextArea1_ContextualMenuItemSelected(const QString& item) {
    if (item == QLatin1String("Ausschneiden"))
        TextArea1->cut();
    else if (item == QLatin1String("Kopieren"))
        TextArea1->copy();
    else if (item == QString::fromUtf8("Einfügen"))
        TextArea1->paste();
    else if (item == QLatin1String("Alles kopieren"))
        QGuiApplication::clipboard()->setText(Karteikasten::Editortext());
    return false;
}

void Window1::Button4_Pressed() {
    if (!saveFirst(QStringLiteral("drucken"))) return;
    const QString druckdatei = privat::Pfad() + QStringLiteral("/drucktemp.txt");
    // Made fresh each time: a file already there may be the user's, and is neither replaced nor deleted.
    QString grund;
    if (!privat::NeueDateiSchreiben(druckdatei, Karteikasten::Editortext().toUtf8(), &grund)) {
        seams::message(privat::MitGrund(
            QStringLiteral("Die Druckdatei konnte nicht geschrieben werden:\n") + druckdatei, grund));
        return;
    }
    privat::DruckeDatei(druckdatei);
    (void)privat::DateiLoeschen(druckdatei);
}
