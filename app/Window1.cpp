#include "app/Window1.h"
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "appointments/Terminkalender.h"
#include "contacts/Kontakte.h"
#include "notes/Karteikasten.h"
#include "packages/Paketmanager.h"
#include "platform/Anchor.h"
#include "platform/Seams.h"
#include "platform/Style.h"
#include "util/privat.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWindow, "ordavix.window")

using namespace platform;

Window1* Window1::s_instance = nullptr;

Window1* Window1::instance() {
    if (!s_instance) {
        auto* w = new Window1;
        w->show();
    }
    return s_instance;
}

Window1* Window1::existing() {
    return s_instance;
}

void Window1::destroyInstance() {
    delete s_instance;
}

void Window1::saveWithoutAsking() {
    if (!s_instance) return;
    const Karteikasten::Sicherung s = Karteikasten::Sichern(Karteikasten::Editortext());
    if (!s.ok) qCWarning(lcWindow).noquote() << s.meldung;
}

void Window1::endOfRun() {
    if (!s_instance) return;
    if (platform::WebViewBase::engineLoaded()) {
        destroyInstance();
        return;
    }
    if (QWidget* f = QApplication::focusWidget(); f && s_instance->isAncestorOf(f)) f->clearFocus();
}

Window1::Window1(QWidget* parent) : QMainWindow(parent) {
    // First: the controls' openings (the package list) already ask for Window1::instance().
    registerInstance();
    // dpkg takes about as long as building the controls: it runs meanwhile (if main has not started
    // it already), and ListBox3's opening takes its output.
    Paketmanager::Auflistung_starten();
    createFrame();
    createFileManagerPage();
    // Content and tool-bar controls of every page; both panels exist already.
    createNotesPage();
    createAppointmentsPage();
    createContactsPage();
    createPackagesPage();
    // Last, so that it lies over the top edge of the content area.
    createSeparator();
    registerMenuHandlers();
    // Handlers come after every control has its initial values, so setting those ran none.
    attachNotesHandlers();
    attachAppointmentsHandlers();
    attachContactsHandlers();
    attachPackagesHandlers();
    // The controls' own openings, then the window's: Event_Opening relies on all of them.
    runOpeningEvents();
}

Window1::~Window1() {
    // Handlers that run while the controls go away (a focus loss saving a note) still reach this
    // window through instance(): take the focus and the controls down while it is registered.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
    delete takeCentralWidget();
    if (s_instance == this) s_instance = nullptr;
}

void Window1::registerInstance() {
    s_instance = this;
}

MainMenuBar* Window1::mainMenuBar() const {
    return qobject_cast<MainMenuBar*>(menuBar());
}

void Window1::createFrame() {
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Ordavix 1.3.1"));
    setMenuBar(App::instance()->menuBar());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    // The font most controls of every page show, set before any of them exists (see Control.h).
    client->setFont(monoFont(14));
    markClientRoot(client);
    client->setMinimumSize(kClientWidth, kClientHeight);
    client->resize(kClientWidth, kClientHeight); // anchors take this as the design size
    setCentralWidget(client);
    setMaximumSize(32000, 32000);

    TextField1 = new TextField(client);
    TextField1->setObjectName(QStringLiteral("TextField1"));
    setBackgroundColor(TextField1, rgb(0xFFFFFF));
    setTextColor(TextField1, rgb(0x000000));
    TextField1->setFont(monoFont(12));
    placeAnchored(TextField1, 0, 638, 1364, 27, Left | Right | Bottom);

    PagePanel2 = new PagePanel(client, 6);
    PagePanel2->setObjectName(QStringLiteral("PagePanel2"));
    PagePanel2->setFocusPolicy(Qt::NoFocus);
    placeAnchored(PagePanel2, 0, 64, 1364, 574, Left | Top | Right | Bottom);

    PagePanel1 = new PagePanel(client, 6);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setFocusPolicy(Qt::NoFocus);
    placeAnchored(PagePanel1, 0, 0, 1364, 64, Left | Top | Right);

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

void Window1::createFileManagerPage() {
    Label1 = new Label(QStringLiteral("Dateimanager"), contentPage(FileManagerPage));
    Label1->setObjectName(QStringLiteral("Label1"));
    setTextColor(Label1, rgb(0x000000));
    Label1->setFont(monoFont(24));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeAnchored(Label1, 44, 112, 183, 75, Left | Top);
}

void Window1::createSeparator() {
    Separator1 = new Separator(clientArea());
    Separator1->setObjectName(QStringLiteral("Separator1"));
    placeAnchored(Separator1, 0, 64, 1364, 3, Left | Top | Right);
    Separator1->raise();
}

void Window1::registerMenuHandlers() {
    const MainMenuBar* bar = mainMenuBar();
    if (!bar) return;
    const auto on = [this, bar](const char* item, bool (Window1::*handler)()) {
        if (QAction* a = bar->item(QString::fromLatin1(item)))
            connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    on("DateiBeenden", &Window1::DateiBeenden_Action);
    on("DateiRunterfahren", &Window1::DateiRunterfahren_Action);
    on("DateiNeustarten", &Window1::DateiNeustarten_Action);
    on("DateiDateimanager", &Window1::DateiDateimanager_Action);
    on("AnwendungenNotizen", &Window1::AnwendungenNotizen_Action);
    on("AnwendungenTermine", &Window1::AnwendungenTermine_Action);
    on("AnwendungenKontakte", &Window1::AnwendungenKontakte_Action);
    on("ToolsPaketmanager", &Window1::ToolsPaketmanager_Action);
}

void Window1::switchPage(int k) {
    PagePanel1->setValue(k);
    PagePanel2->setValue(k);
}

// The menu takes no focus from the editor, so no focus loss saved the open note: save it here. When
// that fails the user has just been told, and the program stays open with the text in the editor.
bool Window1::DateiBeenden_Action() {
    if (saveFirst(QStringLiteral("beenden"))) App::instance()->quit(0);
    return true;
}

bool Window1::DateiRunterfahren_Action() {
    if (saveFirst(QStringLiteral("herunterfahren"))) privat::Shutdown();
    return true;
}

bool Window1::DateiNeustarten_Action() {
    if (saveFirst(QStringLiteral("neustarten"))) privat::Reboot();
    return true;
}

void Window1::closeEvent(QCloseEvent* e) {
    if (!saveFirst(QStringLiteral("schliessen"))) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

bool Window1::DateiDateimanager_Action() {
    switchPage(FileManagerPage);
    return true;
}

bool Window1::AnwendungenNotizen_Action() {
    switchPage(NotesPage);
    return true;
}

bool Window1::AnwendungenTermine_Action() {
    switchPage(AppointmentsPage);
    return true;
}

bool Window1::AnwendungenKontakte_Action() {
    switchPage(ContactsPage);
    return true;
}

bool Window1::ToolsPaketmanager_Action() {
    switchPage(PackagesPage);
    return true;
}

void Window1::runOpeningEvents() {
    runOpenings(this);
    Event_Opening();
}

void Window1::Dateipfade_festlegen() {
    Kontakte::KonDatei = privat::Pfad() + QStringLiteral("/Kontaktdaten.dat");

    Terminkalender::TerminDatei = privat::Pfad() + QStringLiteral("/termine.txt");
}

void Window1::Event_Opening() {
    // 1. data paths
    Dateipfade_festlegen();

    // 2. contacts array: only the placeholder element
    Kontakte::Kontakt = {QString()};

    // 3.-4. notes root, loose files into "unsortiert"
    prepareNotesRoot();

    // 5. categories into PopupMenu1
    Karteikasten::Kategorien_anzeigen();

    // 6.-9. date label, list sort, view flag, appointments file
    Label4->setText(privat::aDatum2());
    ListBox2->setSortDirection(0, 0);
    Terminkalender::AlleTermineAngezeigt = false;
    // A failed repair or an unreadable file is told with its path: the file is then never written.
    const auto melden = [](const QString& meldung) {
        if (!meldung.isEmpty()) seams::message(meldung);
    };
    // Anything in the file's place is read, so that a folder or FIFO of that name is told too.
    if (privat::vdTest(Terminkalender::TerminDatei) != QLatin1String("n")) {
        const privat::Dateischritt umwandlung = privat::DateiANSI2UTF8(Terminkalender::TerminDatei);
        if (!umwandlung.ok) melden(privat::MeldungUmwandlung(Terminkalender::TerminDatei, umwandlung.grund));
        melden(Terminkalender::Termine_einlesen());
    }

    // 10.-11. contacts file and list
    melden(Kontakte::Kontaktdaten_einlesen());
    Kontakte::Kontaktdaten_in_Listbox_anzeigen();
}

void Window1::prepareNotesRoot() {
    const QString root = Karteikasten::Wurzel();
    if (privat::vdTest(root) == QLatin1String("n")) {
        privat::MkDir(root);
    } else if (const QString meldung = Karteikasten::Wurzelmeldung(); !meldung.isEmpty()) {
        // Anything else in its place is left alone; the page would be empty without a word.
        seams::message(meldung);
    }
    // A notes root that is no folder answers -1 here; one linked in is the folder it leads to.
    const QString ordner = Karteikasten::Ordnerpfad(root);
    if (privat::FileCount(ordner) > 0) {
        const QString unsortiert = Karteikasten::KategoriePfad(QStringLiteral("unsortiert"));
        if (privat::vdTest(unsortiert) == QLatin1String("n")) privat::MkDir(unsortiert);
        privat::DateienInVerzeichnisVerschieben(ordner, Karteikasten::Ordnerpfad(unsortiert));
    }
}
