#pragma once
// The main window "Ordavix 1.3.1": menu bar, tool-bar strip PagePanel1 and content area PagePanel2
// (six pages each, switched together), Separator1, TextField1 and the pages' controls.
//
// Where each page lives:
//   page 0 start page, page 1 file manager   app/Window1.cpp (frame)
//   page 2 notes          layout app/NotesPageLayout.cpp         handlers notes/NotesPage.cpp
//   page 3 appointments   layout app/AppointmentsPageLayout.cpp  handlers appointments/AppointmentsPage.cpp
//   page 4 contacts       layout app/ContactsPageLayout.cpp      handlers contacts/ContactsPage.cpp
//   page 5 packages       layout app/PackagesPageLayout.cpp      handlers packages/PackagesPage.cpp
//
// Building a page control: create it on contentPage(i) / toolbarPage(i) (or a group box) under its
// layout name (objectName), set its colours, then platform::placeAnchored() with the window
// coordinates of the layout table, then the other settings. attach<Page>Handlers() runs after every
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
#include "platform/WebViewBase.h"

#include <QMainWindow>
#include <QTimer>

class MainMenuBar;
class Kalender;
class myTextPrinter;
class QPainter;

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
    platform::PopupMenu* PopupMenu1 = nullptr;  // category chooser
    platform::ListBox* ListBox1 = nullptr;      // entries of the chosen category
    platform::TextField* TextField2 = nullptr;  // search term
    platform::PushButton* Button3 = nullptr;    // "Suche"
    platform::TextArea* TextArea1 = nullptr;    // note editor
    platform::PushButton* Button1 = nullptr;    // "Neue Kategorie"
    platform::PushButton* Button2 = nullptr;    // "Neuer Eintrag"
    platform::PushButton* Button4 = nullptr;    // "Drucken"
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
    // Saves the editor's text into the note it shows; false (after telling the user) when that failed.
    // Quit, shutdown and reboot call it first.
    bool saveShownNote();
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
    void SegmentedButton1_Pressed(int segment);
    void Button8_Pressed();
    void Button9_Pressed();
    void Timer1_Action();
    void Timer2_Action();
    // ---- end appointments page

    // ---- contacts page (layout: app/ContactsPageLayout.cpp, handlers: contacts/ContactsPage.cpp)
    void createContactsPage();
    void attachContactsHandlers();
    // ---- end contacts page

    // ---- packages page (layout: app/PackagesPageLayout.cpp, handlers: packages/PackagesPage.cpp)
    void createPackagesPage();
    void attachPackagesHandlers();
    // ---- end packages page

private:
    void registerInstance();
    void createFrame();
    void createFileManagerPage();
    void createSeparator();
    void registerMenuHandlers();
    void runOpeningEvents();
    void prepareNotesRoot();
    // notes page helpers (notes/NotesPage.cpp)
    bool releaseEditor();
    void listEntries();

    static Window1* s_instance;
};
