#pragma once
// The month calendar control: a month grid of 37 day buttons, month and year choosers (2015–2099),
// "<<" / "--" / ">>" and the calendar-week label. A day press stores "DD.MM.YYYY" in tmj and raises
// Click(); the host reads tmj in its handler. The calendar knows nothing of appointments.

#include "calendar/Monatsblatt.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Openable.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <array>

class Kalender : public QWidget, public platform::Openable {
    Q_OBJECT
public:
    // One day button; it knows its place in the grid (0 … 36) from construction on.
    class Datumsknopf : public platform::BevelButton {
    public:
        // Built as the layout builds button 0; its press goes to the calendar it is placed in.
        Datumsknopf();
        Datumsknopf(qint64 index, QWidget* parent);
        // The layout's settings of a day button: black text, its grid place, font and caption.
        void gestalten();
        void setTextColor(quint32 rgb);
        [[nodiscard]] quint32 textColor() const { return m_textColor; }

    private:
        quint32 m_textColor = 0x000000;
    };

    // Builds the controls; the month is set up by Event_Opening, which the host window raises
    // (platform::runOpenings) once all its controls exist.
    explicit Kalender(QWidget* parent = nullptr);

    // Opening: years 2015 … 2099, today's month, today marked, today's week.
    void Event_Opening() override;

    // The last pressed day, "DD.MM.YYYY"; only a day press writes it.
    QString tmj;

    // The calendar's own controls, named as in its layout.
    platform::GroupBox* GroupBox1 = nullptr;
    platform::PopupMenu* Monatswahl = nullptr;
    platform::PopupMenu* Jahreswahl = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Label* Label4 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::PushButton* Button1 = nullptr;
    platform::PushButton* Button2 = nullptr;
    platform::PushButton* Button3 = nullptr;
    platform::Label* Label8 = nullptr;

    // The day button with that index; nullptr for any index outside 0 … 36.
    [[nodiscard]] Datumsknopf* datumsknopf(qint64 index) const;

signals:
    void Click();

public slots:
    void Monatswahl_SelectionChanged();
    void Jahreswahl_SelectionChanged();
    void Datumsknopf_Pressed(Kalender::Datumsknopf* knopf);
    void Button1_Pressed();
    void Button1_MouseEnter();
    void Button1_MouseExit();
    void Button2_Pressed();
    void Button2_MouseEnter();
    void Button2_MouseExit();
    void Button3_Pressed();
    void Button3_MouseEnter();
    void Button3_MouseExit();

private:
    void Layout();
    void CreateControls();
    void LadeJahre();
    void Update();
    void AktuellerTag();

    void waehleMonat(Monatsblatt::Monat ziel);
    [[nodiscard]] int gezeigterMonat() const; // 1 … 12
    [[nodiscard]] int gezeigtesJahr() const;
    [[nodiscard]] static QDate heute(); // today, its year pulled into 2015 … 2099

    // The shown month; invalid until the opening, afterwards the first day of the shown month.
    QDate SelectedDate;
    std::array<Datumsknopf*, 37> m_knoepfe{};
};
