#pragma once
// The month calendar control: a month grid of 37 day buttons, month and year choosers (2015–2099),
// "<<" / "--" / ">>" and the calendar-week label. A day press stores "DD.MM.YYYY" in tmj and raises
// Click(); the host reads tmj in its handler. The calendar knows nothing of appointments.

#include <QDate>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;

class Kalender : public QWidget {
    Q_OBJECT
public:
    // One day button; it knows its place in the grid (0 … 36) from construction on.
    class Datumsknopf : public QPushButton {
    public:
        Datumsknopf(qint64 index, QWidget* parent);
        [[nodiscard]] qint64 index() const { return m_index; }
        void setTextColor(quint32 rgb);
        [[nodiscard]] quint32 textColor() const { return m_textColor; }

    private:
        qint64 m_index;
        quint32 m_textColor = 0x000000;
    };

    explicit Kalender(QWidget* parent = nullptr);

    // The last pressed day, "DD.MM.YYYY"; only a day press writes it.
    QString tmj;

    // The calendar's own controls, named as in its layout.
    QGroupBox* GroupBox1 = nullptr;
    QComboBox* Monatswahl = nullptr;
    QComboBox* Jahreswahl = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label8 = nullptr;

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void Event_Opening();
    void LadeJahre();
    void Update();
    void AktuellerTag();

    [[nodiscard]] int gezeigterMonat() const; // 1 … 12
    [[nodiscard]] int gezeigtesJahr() const;
    [[nodiscard]] static QDate heute(); // today, its year pulled into 2015 … 2099

    // The shown month; invalid until the opening, afterwards the first day of the shown month.
    QDate SelectedDate;
    std::array<Datumsknopf*, 37> m_knoepfe{};
};
