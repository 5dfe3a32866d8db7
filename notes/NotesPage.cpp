// Handlers of the notes page: categories, entries, the note editor, search and printing.
//
// The editor's note is saved into the note it shows (Karteikasten::gezeigt), never into whatever row
// is selected at the moment: rows get selected by keyboard, right-click or Qt itself after a removal.
// Every command that replaces, moves or ends the shown note saves it first (saveFirst). When that save
// fails the user is told and the command stops with the text in the editor; the same command again,
// with no typing in between, goes ahead without the edit. One rule for every such command: the edit
// is given up only once the command's own step has succeeded (schrittGelungen, or editorLeeren for a
// command that lets go of the note). A cancelled dialog or a failed step leaves the note open with what
// was typed, and its next save writes it. A focus loss saves silently: the command that took the focus
// tells, once. A failed step is told with its path and reason and leaves the page as it was. While it
// shows no note, the editor takes no typing; a note that can't be read is never shown.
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

// The command's own step has succeeded: an edit a failed save left in the editor, which the repeated
// command went ahead without, is given up now. The editor shows the note as it is on disk again, so no
// later save writes the edit after all. With nothing unsaved it changes nothing.
void schrittGelungen() {
    if (!Karteikasten::UngesicherteAenderung(Karteikasten::Editortext())) return;
    Window1* w = Window1::instance();
    w->notesHits->loeschen();
    w->TextArea1->setPlainText(Karteikasten::gezeigt.geladenerText);
    Karteikasten::Geladen(Karteikasten::Editortext());
}

// The text a command acts on: the note as on disk while the editor holds an edit that a repeated
// command goes ahead without.
QString befehlstext() {
    const QString text = Karteikasten::Editortext();
    return Karteikasten::UngesicherteAenderung(text) ? Karteikasten::gezeigt.geladenerText : text;
}

void editorLeeren() {
    Window1* w = Window1::instance();
    Karteikasten::Vergessen(); // first: clearing the editor must not reach a note any more
    w->TextArea1->clear();
    w->notesHits->loeschen();
    Karteikasten::Schreibschutz_anzeigen();
}

// The list shows the note the editor shows: after a command that stopped, a right-clicked row lets go.
void gezeigteZeileWaehlen() {
    Window1* w = Window1::instance();
    const Karteikasten::GezeigteNotiz& g = Karteikasten::gezeigt;
    int zeile = -1;
    if (g.aktiv && g.kategorie == Karteikasten::aktuelleKategorie)
        for (int i = 0; i < w->ListBox1->rowCount() && zeile < 0; ++i)
            if (w->ListBox1->cellText(i, 0) == g.eintrag) zeile = i;
    w->ListBox1->setSelectedRow(zeile);
}

// A step on disk that failed changes nothing on screen: the editor keeps its note, bound to its file.
void schrittFehlgeschlagen(const QString& meldung) {
    seams::message(meldung);
    gezeigteZeileWaehlen();
}

// A note or category that can't be read is told. An edit that a failed save left stays with its note,
// as after any failed step (true); otherwise the note open before, saved, is let go first, since the box
// takes the focus and the editor is to take no typing.
bool unlesbarGemeldet(const QString& meldung) {
    const bool behalten = Karteikasten::UngesicherteAenderung(Karteikasten::Editortext());
    if (!behalten) editorLeeren();
    seams::message(meldung);
    return behalten;
}

// The entry of the entry list's context menu and its command.
struct Eintragsbefehl {
    int zeile = -1;
    QString eintrag;
    QString pfad;
    bool gezeigt = false; // the editor shows this entry
    QString befehl;       // tells a repeated command from another one
};

// The three commands of the entry menu; each answers whether it did what it was chosen for.
bool eintragUmbenennen(const Eintragsbefehl& b) {
    Window1* w = Window1::instance();
    if (!w->saveFirst(b.befehl)) return false;
    {
        EintragUmbenennen dialog(w);
        dialog.exec();
    }
    const QString neu = Globale_Werte::eingabe;
    if (neu.isEmpty()) return false;
    w->ListBox1->setFocus();
    const privat::Dateischritt schritt = Karteikasten::EintragUmbenennen(b.pfad, neu);
    if (!schritt.ok) {
        seams::message(Karteikasten::UmbenennMeldung(b.eintrag, b.pfad, neu, schritt.grund));
        return false;
    }
    w->ListBox1->setCellText(b.zeile, 0, neu);
    if (b.gezeigt) Karteikasten::gezeigt.eintrag = neu; // the editor's note now lives under the new name
    schrittGelungen();
    return true;
}

bool eintragLoeschen(const Eintragsbefehl& b) {
    Window1* w = Window1::instance();
    // The shown note itself is not saved: the user is deleting it, its edit too. Any other is.
    if (!b.gezeigt && !w->saveFirst(b.befehl)) return false;
    const privat::Dateischritt schritt = Karteikasten::EintragLoeschen(b.pfad);
    if (!schritt.ok) {
        seams::message(Karteikasten::LoeschMeldung(b.eintrag, b.pfad, schritt.grund));
        return false;
    }
    editorLeeren(); // before the focus moves: no save may bring the file back
    w->ListBox1->setFocus();
    w->ListBox1->removeRow(b.zeile);
    w->ListBox1->setSelectedRow(-1);
    return true;
}

bool eintragVerschieben(const Eintragsbefehl& b) {
    Window1* w = Window1::instance();
    if (!w->saveFirst(b.befehl)) return false;
    {
        EintragVerschieben dialog(w);
        dialog.Label1->setText(b.eintrag);
        dialog.exec();
    }
    const QString ziel = Globale_Werte::eingabe;
    if (ziel.isEmpty()) return false;
    // Never over an entry of the target category.
    const QString zielPfad = Karteikasten::EintragPfad(ziel, b.eintrag);
    const privat::Dateischritt schritt = Karteikasten::EintragVerschieben(b.pfad, zielPfad);
    if (!schritt.ok) {
        seams::message(Karteikasten::VerschiebeMeldung(b.eintrag, b.pfad, zielPfad, schritt.grund));
        return false;
    }
    // Saved before the dialog, which took all input meanwhile, or given up now. Let go right after the
    // file has moved, with no event in between: the editor never writes to the old path again.
    editorLeeren();
    Karteikasten::aktuell.clear();
    w->ListBox1->removeRow(b.zeile);
    w->ListBox1->setSelectedRow(-1);
    return true;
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
    Karteikasten::Schreibschutz_anzeigen(); // no note is open yet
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

// The save a command needs first; a failure is told here, once, and the command stops. Repeated, the
// command goes ahead with the edit still in the editor: it gives the edit up once its step succeeded.
bool Window1::saveFirst(const QString& command) {
    if (Karteikasten::meldetGerade) return false;
    const Karteikasten::VorabSicherung v =
        Karteikasten::VorBefehlSichern(command, Karteikasten::Editortext());
    if (v.was != Karteikasten::Vorab::Halt) return true;
    Karteikasten::meldetGerade = true;
    seams::message(v.meldung);
    Karteikasten::meldetGerade = false;
    return false;
}

// ---- categories

void Window1::PopupMenu1_SelectionChanged(int row) {
    Q_UNUSED(row)
    const QString kategorie = PopupMenu1->selectedText();
    // Stopped, the editor keeps the note it could not save, and the chooser its category.
    const auto bleiben = [this] {
        {
            const QSignalBlocker still(PopupMenu1);
            PopupMenu1->setSelectedRow(PopupMenu1->findText(Karteikasten::gezeigt.kategorie));
        }
        Karteikasten::aktuelleKategorie = PopupMenu1->selectedText();
        gezeigteZeileWaehlen();
    };
    if (!saveFirst(QStringLiteral("kategorie:") + kategorie)) {
        bleiben();
        return;
    }
    // A folder that can't be read is told, and chosen all the same, so that it can be renamed or
    // deleted; but not over an edit that could not be saved, which only a done step gives up.
    if (const QString meldung = kategorie.isEmpty() ? QString() : Karteikasten::Kategoriemeldung(kategorie);
        !meldung.isEmpty() && unlesbarGemeldet(meldung)) {
        bleiben();
        return;
    }
    editorLeeren();
    if (kategorie.isEmpty()) {
        Karteikasten::aktuelleKategorie.clear();
        ListBox1->removeAllRows();
        return;
    }
    if (Karteikasten::Kategorienzahl() == 0) return;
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
        // The page is emptied afterwards; a note of this category is renamed with it, saved, or its
        // edit given up once the dialog lets the rename go ahead.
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
        // Refused, nothing has moved: the page stays as it was, an edit left by a failed save included.
        const privat::Dateischritt schritt = privat::VerzeichnisUmbenennen(alterPfad, neuerPfad);
        if (!schritt.ok) {
            schrittFehlgeschlagen(
                Karteikasten::KategorieUmbenennMeldung(kategorie, alterPfad, neuerPfad, schritt.grund));
            return false;
        }
    } else if (item == kLoeschen) {
        if (!Karteikasten::LoeschbareKategorie(kategorie)) return false;
        // Saved first, also a note in this folder: when rm leaves the folder, the note stays open.
        if (!saveFirst(QStringLiteral("kategorie loeschen:") + kategorie)) return false;
        const QString pfad = Karteikasten::KategoriePfad(kategorie);
        QString ausgabe;
        {
            // Input waits: nothing is typed into a note that rm may be removing.
            platform::InputBlocker blocker;
            ausgabe = privat::sVerzeichnisLoeschen(pfad);
            // Input that arrived meanwhile waited in the queue; let it arrive now, into the blocker.
            QCoreApplication::processEvents();
        }
        if (privat::vdTest(pfad) != QLatin1String("n")) {
            // What rm did remove leaves the page, the shown note too when its file went: no save may
            // bring it back. The rest of the page stays.
            if (Karteikasten::gezeigt.kategorie == kategorie &&
                privat::vdTest(Karteikasten::GezeigterPfad()) == QLatin1String("n"))
                editorLeeren();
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
    if (!saveFirst(QStringLiteral("neue Kategorie"))) return;
    {
        KategorieHinzufuegen dialog(this);
        dialog.TextField1->setFocus();
        dialog.exec();
    }
    const QString name = Globale_Werte::eingabe;
    if (name.isEmpty()) return;
    if (Karteikasten::KategorieExistiert(name)) {
        seams::message(QStringLiteral("Diese Kategorie existiert bereits"));
        return;
    }
    const QString pfad = Karteikasten::KategoriePfad(name);
    const privat::Dateischritt schritt = Karteikasten::KategorieAnlegen(pfad);
    if (!schritt.ok) {
        schrittFehlgeschlagen(Karteikasten::KategorieAnlageMeldung(name, pfad, schritt.grund));
        return;
    }
    // Saved before the dialog, which took all input meanwhile, or given up now that the command is done.
    editorLeeren();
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
    const QString meldung = Karteikasten::NotizZeigen();
    if (meldung.isEmpty()) {
        TextArea1->setFocus();
        return false;
    }
    // A note that can't be read is not open, nor is its row selected: the press is taken here.
    unlesbarGemeldet(meldung);
    Karteikasten::aktuell = Karteikasten::gezeigt.aktiv ? Karteikasten::gezeigt.eintrag : QString();
    gezeigteZeileWaehlen();
    return true;
}

bool Window1::ListBox1_ConstructContextualMenu(QStringList& items, int x, int y) {
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (ListBox1->selectedText().isEmpty()) return false;
    items << kUmbenennen << kLoeschen << QStringLiteral("-");
    if (Karteikasten::Kategorienzahl() >= 2) items << kVerschieben;
    return true;
}

bool Window1::ListBox1_ContextualMenuItemSelected(const QString& item) {
    const int row = ListBox1->selectedRow();
    if (row < 0) return false;
    Eintragsbefehl b;
    b.zeile = row;
    b.eintrag = ListBox1->cellText(row, 0);
    b.pfad = Karteikasten::EintragPfad(Karteikasten::aktuelleKategorie, b.eintrag);
    b.gezeigt = Karteikasten::GezeigterPfad() == b.pfad;
    b.befehl = item + u':' + Karteikasten::aktuelleKategorie + u'/' + b.eintrag;
    bool getan = false;
    if (item == kUmbenennen)
        getan = eintragUmbenennen(b);
    else if (item == kLoeschen)
        getan = eintragLoeschen(b);
    else if (item == kVerschieben)
        getan = eintragVerschieben(b);
    else
        return false;
    // Stopped (a failed save, a cancelled dialog, a refused step), the right-clicked row lets go.
    if (!getan) gezeigteZeileWaehlen();
    return false;
}

void Window1::Button2_Pressed() {
    if (PopupMenu1->selectedText().isEmpty()) {
        seams::message(QString::fromUtf8("Bitte vorher eine Kategorie auswählen"));
        return;
    }
    if (!saveFirst(QStringLiteral("neuer Eintrag"))) return;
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
    const privat::Dateischritt schritt = Karteikasten::LeereDateiAnlegen(pfad);
    // Something that came in the meantime (a link, a FIFO) is no new note either.
    if (!schritt.ok && privat::Dateitest(pfad)) {
        seams::message(existiert);
        return;
    }
    if (!schritt.ok) {
        schrittFehlgeschlagen(Karteikasten::AnlageMeldung(name, pfad, schritt.grund));
        return;
    }
    // Saved before the dialog, or given up now that the new note is there to take the editor.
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
    Karteikasten::Schreibschutz_anzeigen();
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
    schrittGelungen(); // a search can't fail, and colours the note as it will stay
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
    // A line separator breaks the line on screen; the printer is to break it there too.
    QString text = befehlstext();
    text.replace(QChar::LineSeparator, u'\n');
    const privat::Dateischritt schritt = privat::NeueDateiSchreiben(druckdatei, text.toUtf8());
    if (!schritt.ok) {
        seams::message(privat::MitGrund(
            QStringLiteral("Die Druckdatei konnte nicht geschrieben werden:\n") + druckdatei, schritt.grund));
        return;
    }
    schrittGelungen();
    privat::DruckeDatei(druckdatei);
    (void)privat::DateiLoeschen(druckdatei);
}
