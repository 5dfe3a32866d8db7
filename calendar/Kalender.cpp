#include "calendar/Kalender.h"

#include "calendar/Monatsblatt.h"
#include "platform/Seams.h"
#include "util/privat.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>

namespace {

constexpr int Spalten[7] = {20, 59, 98, 136, 174, 212, 250};
constexpr int Zeilen[6] = {93, 120, 146, 172, 199, 225};

QFont monospace(int pixelSize, bool italic = false) {
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    return f;
}

void setTextColor(QWidget* w, quint32 rgb) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(rgb));
    p.setColor(QPalette::ButtonText, QColor::fromRgb(rgb));
    w->setPalette(p);
}

// Fills a chooser with no row selected and no selection event: Qt's combo box would pick row 0.
void fuelleOhneAuswahl(QComboBox* box, const QStringList& rows) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(rows);
    box->setCurrentIndex(-1);
}

// Hover tip: stays until the mouse leaves, 20 pixels below the pointer.
QPointer<QLabel> g_tip;
void zeigeTip(const QString& text) {
    if (!g_tip) {
        g_tip = new QLabel;
        g_tip->setWindowFlags(Qt::ToolTip);
        g_tip->setMargin(3);
    }
    g_tip->setText(text);
    g_tip->adjustSize();
    g_tip->move(QCursor::pos() + QPoint(0, 20));
    g_tip->show();
}
void verbergeTip() {
    if (g_tip) g_tip->hide();
}

} // namespace

Kalender::Datumsknopf::Datumsknopf(qint64 index, QWidget* parent) : QPushButton(parent), m_index(index) {
    setObjectName(QStringLiteral("Datumsknopf"));
    setProperty("index", index);
}

void Kalender::Datumsknopf::setTextColor(quint32 rgb) {
    m_textColor = rgb;
    ::setTextColor(this, rgb);
}

Kalender::Kalender(QWidget* parent) : QWidget(parent) {
    Layout();
    CreateControls();
    Event_Opening();
}

void Kalender::Layout() {
    // Transparent and out of the focus chain itself; its controls take part in the tab order.
    resize(300, 310);
    setFocusPolicy(Qt::NoFocus);
}

void Kalender::CreateControls() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, 300, 310);
    GroupBox1->setFont(monospace(14));

    Monatswahl = new QComboBox(GroupBox1);
    Monatswahl->setObjectName(QStringLiteral("Monatswahl"));
    Monatswahl->setGeometry(20, 20, 142, 22);
    Monatswahl->setFont(monospace(14));
    Monatswahl->addItems({QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
                          QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                          QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                          QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")});
    Monatswahl->setCurrentIndex(0);

    Jahreswahl = new QComboBox(GroupBox1);
    Jahreswahl->setObjectName(QStringLiteral("Jahreswahl"));
    Jahreswahl->setGeometry(200, 20, 80, 22);
    Jahreswahl->setFont(monospace(14));
    for (int jahr = 2016; jahr <= Monatsblatt::LetztesJahr; ++jahr)
        Jahreswahl->addItem(QString::number(jahr));
    Jahreswahl->setCurrentIndex(0);

    const QString tage[7] = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                             QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                             QStringLiteral("So")};
    QLabel** koepfe[7] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    for (int s = 0; s < 7; ++s) {
        QLabel* l = new QLabel(tage[s], GroupBox1);
        l->setObjectName(QStringLiteral("Label%1").arg(s + 1));
        ::setTextColor(l, s == 6 ? 0xFF0000 : 0x0000FF);
        l->setGeometry(Spalten[s], 61, 30, 20);
        l->setFont(monospace(16, true));
        l->setAlignment(Qt::AlignCenter);
        *koepfe[s] = l;
    }

    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i) {
        auto* k = new Datumsknopf(i, GroupBox1);
        k->setTextColor(Monatsblatt::Schwarz);
        k->setGeometry(Spalten[i % 7], Zeilen[i / 7], 30, 22);
        k->setFont(monospace(14));
        k->setText(QStringLiteral("1"));
        k->setFocusPolicy(Qt::StrongFocus);
        connect(k, &QPushButton::clicked, this, [this, k] { Datumsknopf_Pressed(k); });
        m_knoepfe[static_cast<std::size_t>(i)] = k;
    }

    auto pfeil = [this](const char* name, const QString& text, int left, const QString& tip) {
        auto* b = new QPushButton(text, GroupBox1);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(left, 263, 40, 36);
        b->setFont(monospace(16));
        b->setToolTip(tip);
        b->installEventFilter(this); // mouse enter/exit for the hover tip
        return b;
    };
    Button1 = pfeil("Button1", QStringLiteral("<<"), 101, QStringLiteral("vorheriger Monat"));
    Button2 = pfeil("Button2", QStringLiteral("--"), 153, QStringLiteral("aktueller Monat"));
    Button3 = pfeil("Button3", QStringLiteral(">>"), 205, QStringLiteral("nächster Monat"));
    connect(Button1, &QPushButton::clicked, this, &Kalender::Button1_Pressed);
    connect(Button2, &QPushButton::clicked, this, &Kalender::Button2_Pressed);
    connect(Button3, &QPushButton::clicked, this, &Kalender::Button3_Pressed);

    Label8 = new QLabel(QStringLiteral("???"), GroupBox1);
    Label8->setObjectName(QStringLiteral("Label8"));
    ::setTextColor(Label8, 0xFF0080);
    Label8->setGeometry(20, 274, 47, 18);
    Label8->setFont(monospace(14));

    // Attached last, so filling the choosers above runs no handler.
    connect(Monatswahl, &QComboBox::currentIndexChanged, this, &Kalender::Monatswahl_SelectionChanged);
    connect(Jahreswahl, &QComboBox::currentIndexChanged, this, &Kalender::Jahreswahl_SelectionChanged);
}

Kalender::Datumsknopf* Kalender::datumsknopf(qint64 index) const {
    if (index < 0 || index >= Monatsblatt::Knopfzahl) return nullptr;
    return m_knoepfe[static_cast<std::size_t>(index)];
}

void Kalender::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (GroupBox1) GroupBox1->setGeometry(rect()); // the frame follows the container on every edge
}

bool Kalender::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == Button1)
            enter ? Button1_MouseEnter() : Button1_MouseExit();
        else if (watched == Button2)
            enter ? Button2_MouseEnter() : Button2_MouseExit();
        else if (watched == Button3)
            enter ? Button3_MouseEnter() : Button3_MouseExit();
    }
    return QWidget::eventFilter(watched, event);
}

QDate Kalender::heute() {
    const QDate d = seams::now().date();
    const int jahr = Monatsblatt::jahrImBereich(d.year());
    // Outside the chooser's years we show the same month of the nearest year we offer.
    return jahr == d.year() ? d : QDate(jahr, d.month(), 1);
}

int Kalender::gezeigterMonat() const {
    return Monatswahl->currentIndex() + 1;
}

int Kalender::gezeigtesJahr() const {
    return Jahreswahl->currentText().toInt();
}

void Kalender::Event_Opening() {
    LadeJahre();
    SelectedDate = heute();
    Jahreswahl->setCurrentIndex(SelectedDate.year() - Monatsblatt::ErstesJahr);
    Update();
    AktuellerTag();
}

void Kalender::LadeJahre() {
    QStringList jahre;
    for (int jahr = Monatsblatt::ErstesJahr; jahr <= Monatsblatt::LetztesJahr; ++jahr)
        jahre << QString::number(jahr);
    fuelleOhneAuswahl(Jahreswahl, jahre);
}

void Kalender::Update() {
    // Setting a chooser to another row runs its handler right here; it writes the month or year
    // SelectedDate already has, so the nested redraw ends in the same state.
    Monatswahl->setCurrentIndex(SelectedDate.month() - 1);
    Jahreswahl->setCurrentIndex(SelectedDate.year() - Monatsblatt::ErstesJahr);
    SelectedDate = QDate(SelectedDate.year(), SelectedDate.month(), 1);

    const Monatsblatt::Blatt blatt = Monatsblatt::blatt(SelectedDate.year(), SelectedDate.month(), QDate());
    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i) {
        const Monatsblatt::Knopf& k = blatt.knoepfe[static_cast<std::size_t>(i)];
        Datumsknopf* knopf = m_knoepfe[static_cast<std::size_t>(i)];
        if (k.sichtbar) {
            knopf->setText(k.beschriftung);
            knopf->setVisible(true);
        } else {
            knopf->setVisible(false); // keeps its last caption
        }
    }
}

void Kalender::AktuellerTag() {
    const QDate jetzt = seams::now().date();
    // Every button gets its colour afresh, so yesterday's blue does not outlive midnight.
    const Monatsblatt::Blatt blatt = Monatsblatt::blatt(gezeigtesJahr(), gezeigterMonat(), jetzt);
    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i)
        m_knoepfe[static_cast<std::size_t>(i)]->setTextColor(
            blatt.knoepfe[static_cast<std::size_t>(i)].farbe);
    Label8->setText(Monatsblatt::kwText(privat::Kalenderwoche(jetzt.day(), jetzt.month(), jetzt.year())));
}

void Kalender::Monatswahl_SelectionChanged() {
    const int row = Monatswahl->currentIndex();
    if (!SelectedDate.isValid() || row < 0) return; // before the opening, or no row chosen
    SelectedDate = QDate(SelectedDate.year(), row + 1, 1);
    Update();
    AktuellerTag();
    Label8->clear();
}

void Kalender::Jahreswahl_SelectionChanged() {
    const int jahr = Jahreswahl->currentText().toInt();
    if (!SelectedDate.isValid() || Jahreswahl->currentIndex() < 0 || jahr <= 0)
        return; // before the opening, or no row chosen
    SelectedDate = QDate(jahr, SelectedDate.month(), 1);
    Update();
    AktuellerTag();
    Label8->clear();
}

void Kalender::Datumsknopf_Pressed(Kalender::Datumsknopf* knopf) {
    // Only our own buttons count; a stray button or index could not name a day of the shown month.
    if (!knopf || datumsknopf(knopf->index()) != knopf) return;
    const int tag = knopf->text().toInt();
    const int monat = gezeigterMonat();
    const QString jahrText = Jahreswahl->currentText();
    if (tag < 1 || monat < 1) return;
    tmj = Monatsblatt::tmjText(tag, monat, jahrText);
    Label8->setText(Monatsblatt::kwText(privat::Kalenderwoche(tag, monat, jahrText.toInt())));
    emit Click();
}

// The arrows only move the choosers; the choosers' handlers redraw.
void Kalender::Button1_Pressed() {
    const Monatsblatt::Monat ziel = Monatsblatt::vorherigerMonat({gezeigtesJahr(), gezeigterMonat()});
    if (ziel.jahr != gezeigtesJahr()) Jahreswahl->setCurrentIndex(ziel.jahr - Monatsblatt::ErstesJahr);
    if (ziel.monat != gezeigterMonat()) Monatswahl->setCurrentIndex(ziel.monat - 1);
    Label8->clear();
}

void Kalender::Button3_Pressed() {
    const Monatsblatt::Monat ziel = Monatsblatt::naechsterMonat({gezeigtesJahr(), gezeigterMonat()});
    if (ziel.jahr != gezeigtesJahr()) Jahreswahl->setCurrentIndex(ziel.jahr - Monatsblatt::ErstesJahr);
    if (ziel.monat != gezeigterMonat()) Monatswahl->setCurrentIndex(ziel.monat - 1);
    Label8->clear();
}

void Kalender::Button2_Pressed() {
    SelectedDate = heute();
    Update();
    AktuellerTag();
}

void Kalender::Button1_MouseEnter() {
    zeigeTip(QStringLiteral("vorheriger Monat"));
}
void Kalender::Button1_MouseExit() {
    verbergeTip();
}
void Kalender::Button2_MouseEnter() {
    zeigeTip(QStringLiteral("aktueller Monat"));
}
void Kalender::Button2_MouseExit() {
    verbergeTip();
}
void Kalender::Button3_MouseEnter() {
    zeigeTip(QStringLiteral("nächster Monat"));
}
void Kalender::Button3_MouseExit() {
    verbergeTip();
}
