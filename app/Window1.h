#pragma once
// The main window "Ordavix 1.3.1": menu bar, tool-bar strip PagePanel1 and content area PagePanel2
// (six pages each, switched together), Separator1, TextField1 and the pages' controls.
//
// Where each page lives (every page the same shape: layout, widget-free module, the functions that
// fill its controls, its handlers with the connect function first):
//   page 0 start page, page 1 file manager   app/Window1.cpp (frame)
//   page 2 notes          app/NotesPageLayout.cpp         notes/Karteikasten.cpp, KarteikastenAnzeige.cpp,
//                                                         NotesPage.cpp
//   page 3 appointments   app/AppointmentsPageLayout.cpp  appointments/Terminkalender.cpp,
//                                                         TerminkalenderAnzeige.cpp, AppointmentsPage.cpp
//   page 4 contacts       app/ContactsPageLayout.cpp      contacts/Kontakte.cpp, KontakteFenster.cpp,
//                                                         ContactsPage.cpp
//   page 5 packages       app/PackagesPageLayout.cpp      packages/Paketmanager.cpp, PaketmanagerAnzeige.cpp,
//                                                         PackagesPage.cpp
//
// Building a page control: one row of its layout table through platform/Control.h, e.g.
//   Button3 = control<PushButton>(content, {"Button3", 946, 591, 80, 26, Left | Bottom, "Suche"});
// which creates it on contentPage(i) / toolbarPage(i) (or a group box) under its layout name
// (objectName), with the look's font and colours and the row's caption, at the window coordinates
// of the layout table with its anchored edges; a run of like controls is one table through
// controls<T>(). Settings beyond that follow the row. attach<Page>Handlers() runs after every
// page exists, so initial values never run a handler. Controls' own openings (platform::Openable)
// run after that, then Event_Opening.
//
// Window1::instance() returns the open window, creating (and showing) it when there is none. The
// constructor registers the instance before anything else, since controls' openings reach it.

#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "platform/PopupMenu.h"
#include "platform/ProgressWheel.h"
#include "platform/PushButton.h"
#include "platform/Rectangle.h"
#include "platform/SegmentedButton.h"
#include "platform/Separator.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/WallClockTimer.h"
#include "platform/WebViewBase.h"

#include <QMainWindow>
#include <QTimer>

class MainMenuBar;
class TrefferMarkierung;
class Kalender;
class myTextPrinter;
class QPainter;
class myListBox;
class myMapView;

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The open main window; creates and shows one when none is open.
    static Window1* instance();
    // The open main window or nullptr; never creates one.
    [[nodiscard]] static Window1* existing();
    // Tests: deletes the open window and clears the registration.
    static void destroyInstance();
    // At the end of the run, before the application object goes: the focus leaves the controls (a
    // note being edited is saved as on any focus loss); a window whose web views started the engine is
    // deleted, since the engine must end first. Any other window is left to the end of the process,
    // which takes back its thousands of list rows at once instead of one by one.
    static void endOfRun();
    // A signal or an ending session asks nothing: the shown note is saved as "Beenden" saves it, and
    // a failure is only logged.
    static void saveWithoutAsking();

    // Page indices, the same for both panels.
    enum Page {
        StartPage = 0,
        FileManagerPage = 1,
        NotesPage = 2,
        AppointmentsPage = 3,
        ContactsPage = 4,
        PackagesPage = 5
    };
    static constexpr int kClientWidth = 1364;
    static constexpr int kClientHeight = 665;

    [[nodiscard]] QWidget* contentPage(int index) const { return PagePanel2->page(index); }
    [[nodiscard]] QWidget* toolbarPage(int index) const { return PagePanel1->page(index); }
    [[nodiscard]] QWidget* clientArea() const { return centralWidget(); }
    [[nodiscard]] MainMenuBar* mainMenuBar() const;

    // ---- frame (app/Window1.cpp)
    platform::TextField* TextField1 = nullptr;
    platform::PagePanel* PagePanel2 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::PagePanel* PagePanel1 = nullptr;
    platform::Separator* Separator1 = nullptr;

    // Menu handlers, connected by item name; each answers true (handled).
    bool DateiBeenden_Action();
    bool DateiRunterfahren_Action();
    bool DateiNeustarten_Action();
    bool DateiDateimanager_Action();
    bool AnwendungenNotizen_Action();
    bool AnwendungenTermine_Action();
    bool AnwendungenKontakte_Action();
    bool ToolsPaketmanager_Action();

    // Sets both panels to page k, tool-bar strip first; nothing is reloaded.
    void switchPage(int k);

    void Event_Opening();
    void Dateipfade_festlegen();

    // ---- notes page (layout: app/NotesPageLayout.cpp, handlers: notes/NotesPage.cpp)
    void createNotesPage();
    void attachNotesHandlers();
    platform::PopupMenu* PopupMenu1 = nullptr; // category chooser
    platform::ListBox* ListBox1 = nullptr;     // entries of the chosen category
    platform::TextField* TextField2 = nullptr; // search term
    platform::PushButton* Button3 = nullptr;   // "Suche"
    platform::TextArea* TextArea1 = nullptr;   // note editor
    platform::PushButton* Button1 = nullptr;   // "Neue Kategorie"
    platform::PushButton* Button2 = nullptr;   // "Neuer Eintrag"
    platform::PushButton* Button4 = nullptr;   // "Drucken"
    TrefferMarkierung* notesHits = nullptr;    // the search hits coloured in TextArea1
    void PopupMenu1_SelectionChanged(int row);
    bool PopupMenu1_ContextualMenuItemSelected(const QString& item);
    bool PopupMenu1_ConstructContextualMenu(QStringList& items, int x, int y);
    bool ListBox1_CellPressed(int row, int column, int x, int y);
    bool ListBox1_ConstructContextualMenu(QStringList& items, int x, int y);
    bool ListBox1_ContextualMenuItemSelected(const QString& item);
    bool TextField2_KeyDown(const QString& key);
    void Button3_Pressed();
    void TextArea1_FocusLost();
    bool TextArea1_ContextualMenuItemSelected(const QString& item);
    bool TextArea1_ConstructContextualMenu(QStringList& items, int x, int y);
    void Button1_Pressed();
    void Button2_Pressed();
    void Button4_Pressed();
    // Every command that replaces, moves or ends the shown note saves it first. false: the save failed,
    // the user has been told and the command stops, the text staying in the editor. The same command
    // (same name) again, with no typing in between, goes ahead; the edit is given up only once the
    // command's own step has succeeded, so one that fails leaves it in the editor, to be saved later.
    bool saveFirst(const QString& command);
    // ---- end notes page

    // ---- appointments page (layout: app/AppointmentsPageLayout.cpp, handlers:
    // appointments/AppointmentsPage.cpp)
    void createAppointmentsPage();
    void attachAppointmentsHandlers();
    Kalender* Kalender1 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::PopupMenu* PopupMenu2 = nullptr;
    platform::TextField* TextField3 = nullptr;
    platform::Separator* Separator2 = nullptr;
    platform::ListBox* ListBox2 = nullptr;
    platform::Rectangle* Rectangle1 = nullptr;
    platform::Rectangle* Rectangle2 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::Rectangle* Rectangle3 = nullptr;
    platform::GroupBox* GroupBox1 = nullptr;
    platform::TextField* TextField4 = nullptr;
    platform::SegmentedButton* SegmentedButton1 = nullptr;
    platform::PushButton* Button8 = nullptr;
    platform::PushButton* Button9 = nullptr;
    platform::ProgressWheel* ProgressWheel1 = nullptr;
    platform::Label* Label9 = nullptr;
    platform::Label* Label8 = nullptr;
    myTextPrinter* myTextPrinter1 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::PopupMenu* PopupMenu3 = nullptr;
    platform::PushButton* Button5 = nullptr;
    platform::PushButton* Button6 = nullptr;
    platform::PushButton* Button7 = nullptr;
    QTimer* Timer1 = nullptr;
    platform::WallClockTimer* Timer1Wecker = nullptr; // wakes Timer1 when a waiting time is reached
    QTimer* Timer2 = nullptr;

    void Kalender1_Click();
    bool TextField3_KeyDown(const QString& key);
    void Button5_Pressed();
    void Button6_Pressed();
    void Button6_MouseEnter();
    void Button6_MouseExit();
    void Button7_Pressed();
    void ListBox2_Opening();
    void ListBox2_SelectionChanged();
    bool ListBox2_MouseDown(int x, int y);
    bool ListBox2_PaintCellBackground(QPainter& g, int row, int column, const QSize& size);
    void PopupMenu3_SelectionChanged(int row);
    bool TextField4_KeyDown(const QString& key);
    void TextField4_FocusLost(Qt::FocusReason reason);
    void SegmentedButton1_Pressed(int segment);
    void Button8_Pressed();
    void Button9_Pressed();
    void Timer1_Action();
    void Timer2_Action();
    // ---- end appointments page

    // ---- contacts page (layout: app/ContactsPageLayout.cpp, handlers: contacts/ContactsPage.cpp)
    void createContactsPage();
    void attachContactsHandlers();
    platform::Label *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr,
                    *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr,
                    *Label19 = nullptr;
    myListBox* myListBox1 = nullptr;
    platform::TextField* TextField5 = nullptr;
    platform::PushButton* Button10 = nullptr;
    platform::TextField *TextField6 = nullptr, *TextField7 = nullptr, *TextField8 = nullptr,
                        *TextField9 = nullptr, *TextField10 = nullptr, *TextField11 = nullptr,
                        *TextField12 = nullptr, *TextField13 = nullptr, *TextField14 = nullptr;
    myMapView* myMapView1 = nullptr;
    platform::PushButton *Button11 = nullptr, *Button15 = nullptr, *Button13 = nullptr, *Button12 = nullptr,
                         *Button14 = nullptr;
    // TextField6 .. TextField14, in the order of the fields of a contact record.
    [[nodiscard]] QList<platform::TextField*> Kontaktfelder() const;
    bool myListBox1_MouseDown(int x, int y);
    void TextField5_TextChanged();
    void TextField5_MouseEnter();
    void TextField5_MouseExit();
    void Button10_Pressed();
    void Button10_MouseEnter();
    void Button10_MouseExit();
    bool TextField6_KeyDown(const QString& key);
    bool TextField7_KeyDown(const QString& key);
    bool TextField8_KeyDown(const QString& key);
    bool TextField9_KeyDown(const QString& key);
    bool TextField10_KeyDown(const QString& key);
    bool TextField11_KeyDown(const QString& key);
    bool TextField12_KeyDown(const QString& key);
    bool TextField13_KeyDown(const QString& key);
    bool TextField14_KeyDown(const QString& key);
    void Button11_Pressed();
    void Button11_MouseEnter();
    void Button11_MouseExit();
    void Button12_Pressed();
    void Button12_MouseEnter();
    void Button12_MouseExit();
    void Button13_Pressed();
    void Button13_MouseEnter();
    void Button13_MouseExit();
    void Button14_Pressed();
    void Button14_MouseEnter();
    void Button14_MouseExit();
    void Button15_Pressed();
    void Button15_MouseEnter();
    void Button15_MouseExit();
    // ---- end contacts page

    // ---- packages page (layout: app/PackagesPageLayout.cpp, handlers: packages/PackagesPage.cpp)
    void createPackagesPage();
    void attachPackagesHandlers();
    platform::ListBox* ListBox3 = nullptr;
    platform::TextField* TextField15 = nullptr;
    platform::TextField* TextField16 = nullptr;
    platform::PushButton* Button18 = nullptr;
    platform::PushButton* Button16 = nullptr;
    platform::PushButton* Button17 = nullptr;
    void ListBox3_Opening();
    void TextField15_MouseEnter();
    void TextField15_MouseExit();
    void TextField15_TextChanged();
    void TextField16_MouseEnter();
    void TextField16_MouseExit();
    void TextField16_TextChanged();
    void Button18_Pressed();
    void Button16_MouseEnter();
    void Button16_MouseExit();
    void Button16_Pressed();
    void Button17_MouseEnter();
    void Button17_MouseExit();
    void Button17_Pressed();
    // ---- end packages page

protected:
    // The close box is a command like "Beenden": it saves the shown note first.
    void closeEvent(QCloseEvent* e) override;

private:
    void registerInstance();
    void createFrame();
    void createFileManagerPage();
    void createSeparator();
    void registerMenuHandlers();
    void runOpeningEvents();
    void prepareNotesRoot();

    static Window1* s_instance;
};
