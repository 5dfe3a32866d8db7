#include "calendar/Kalender.h"

#include "calendar/Monatsblatt.h"
#include "platform/Control.h"
#include "platform/HoverTip.h"
#include "platform/Seams.h"
#include "util/privat.h"

namespace {

// Column lefts and row tops of the day grid: uneven steps, as the weekday heads stand.
constexpr int Spalten[7] = {20, 59, 98, 136, 174, 212, 250};
constexpr int Zeilen[6] = {93, 120, 146, 172, 199, 225};

// The chooser's rows: erstesJahr up to the last year the calendar shows.
QStringList jahreAb(int erstesJahr) {
    QStringList jahre;
    for (int jahr = erstesJahr; jahr <= Monatsblatt::LetztesJahr; ++jahr)
        jahre.append(QString::number(jahr));
    return jahre;
}

} // namespace

Kalender::Datumsknopf::Datumsknopf(qint64 index, QWidget* parent)
    : platform::BevelButton(parent, static_cast<int>(index)) {
    setObjectName(QStringLiteral("Datumsknopf"));
}

Kalender::Datumsknopf::Datumsknopf() : Datumsknopf(0, nullptr) {
    gestalten();
    connect(this, &QPushButton::clicked, this, [this] {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* k = qobject_cast<Kalender*>(w)) {
                k->Datumsknopf_Pressed(this);
                return;
            }
    });
}

void Kalender::Datumsknopf::gestalten() {
    const int i = index();
    if (i < 0 || i >= Monatsblatt::Knopfzahl) return;
    platform::setUp(this, {"Datumsknopf", Spalten[i % 7], Zeilen[i / 7], 30, 22, {}, "1"});
    setTextColor(Monatsblatt::Schwarz);
    setFocusPolicy(Qt::StrongFocus);
}

void Kalender::Datumsknopf::setTextColor(quint32 rgb) {
    m_textColor = rgb;
    platform::setTextColor(this, platform::rgb(rgb));
}

Kalender::Kalender(QWidget* parent) : QWidget(parent) {
    Layout();
    CreateControls();
}

void Kalender::Layout() {
    // Transparent and out of the focus chain itself; its controls take part in the tab order.
    resize(300, 310);
    setFocusPolicy(Qt::NoFocus);
    // Its controls stand in its own coordinates, wherever the calendar itself stands.
    platform::markClientRoot(this);
    // Most of them show Monospace 14, set here once for all (a page may have set it already).
    platform::useFont(this, platform::monoFont(14));
}

void Kalender::CreateControls() {
    using namespace platform;

    GroupBox1 = control<GroupBox>(this, {"GroupBox1", 0, 0, 300, 310, Left | Top | Right | Bottom});

    Monatswahl = control<PopupMenu>(GroupBox1, {"Monatswahl", 20, 20, 142, 22});
    Monatswahl->addRows({QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
                         QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                         QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                         QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")});
    Monatswahl->setSelectedRow(0);

    Jahreswahl = control<PopupMenu>(GroupBox1, {"Jahreswahl", 200, 20, 80, 22});
    Jahreswahl->addRows(jahreAb(2016));
    Jahreswahl->setSelectedRow(0);

    // The weekday heads, over the grid's columns; Sunday in red.
    const auto kopf = [](unsigned int farbe) {
        return Look{.font = monoFont(16, true), .text = rgb(farbe), .alignment = Qt::AlignCenter};
    };
    // clang-format off
    const Row werktage[] = {
        {"Label1", 20, 61, 30, 20, {}, "Mo"},
        {"Label2", 59, 61, 30, 20, {}, "Di"},
        {"Label3", 98, 61, 30, 20, {}, "Mi"},
        {"Label4", 136, 61, 30, 20, {}, "Do"},
        {"Label5", 174, 61, 30, 20, {}, "Fr"},
        {"Label6", 212, 61, 30, 20, {}, "Sa"},
    };
    // clang-format on
    assign({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6},
           controls<Label>(GroupBox1, werktage, kopf(0x0000FF)));
    Label7 = control<Label>(GroupBox1, {"Label7", 250, 61, 30, 20, {}, "So"}, kopf(0xFF0000));

    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i) {
        auto* k = new Datumsknopf(i, GroupBox1);
        k->gestalten();
        connect(k, &QPushButton::clicked, this, [this, k] { Datumsknopf_Pressed(k); });
        m_knoepfe[static_cast<std::size_t>(i)] = k;
    }

    const Row pfeile[] = {
        {"Button1", 101, 263, 40, 36, {}, "<<"},
        {"Button2", 153, 263, 40, 36, {}, "--"},
        {"Button3", 205, 263, 40, 36, {}, ">>"},
    };
    assign({&Button1, &Button2, &Button3}, controls<PushButton>(GroupBox1, pfeile, textLook(16)));
    Button1->setToolTip(QStringLiteral("vorheriger Monat"));
    Button2->setToolTip(QStringLiteral("aktueller Monat"));
    Button3->setToolTip(QStringLiteral("nächster Monat"));

    Label8 = control<Label>(GroupBox1, {"Label8", 20, 274, 47, 18, {}, "???"}, labelLook(0xFF0080));

    // Attached last, so the initial rows and selections above run no handler.
    connect(Monatswahl, &platform::PopupMenu::selectionChanged, this, &Kalender::Monatswahl_SelectionChanged);
    connect(Jahreswahl, &platform::PopupMenu::selectionChanged, this, &Kalender::Jahreswahl_SelectionChanged);
    connect(Button1, &QPushButton::clicked, this, &Kalender::Button1_Pressed);
    connect(Button1, &platform::PushButton::mouseEnter, this, &Kalender::Button1_MouseEnter);
    connect(Button1, &platform::PushButton::mouseExit, this, &Kalender::Button1_MouseExit);
    connect(Button2, &QPushButton::clicked, this, &Kalender::Button2_Pressed);
    connect(Button2, &platform::PushButton::mouseEnter, this, &Kalender::Button2_MouseEnter);
    connect(Button2, &platform::PushButton::mouseExit, this, &Kalender::Button2_MouseExit);
    connect(Button3, &QPushButton::clicked, this, &Kalender::Button3_Pressed);
    connect(Button3, &platform::PushButton::mouseEnter, this, &Kalender::Button3_MouseEnter);
    connect(Button3, &platform::PushButton::mouseExit, this, &Kalender::Button3_MouseExit);
}

Kalender::Datumsknopf* Kalender::datumsknopf(qint64 index) const {
    if (index < 0 || index >= Monatsblatt::Knopfzahl) return nullptr;
    return m_knoepfe[static_cast<std::size_t>(index)];
}

QDate Kalender::heute() {
    const QDate d = seams::now().date();
    const int jahr = Monatsblatt::jahrImBereich(d.year());
    // Outside the chooser's years we show the same month of the nearest year we offer.
    return jahr == d.year() ? d : QDate(jahr, d.month(), 1);
}

int Kalender::gezeigterMonat() const {
    return Monatswahl->selectedRow() + 1;
}

int Kalender::gezeigtesJahr() const {
    return Jahreswahl->selectedText().toInt();
}

void Kalender::Event_Opening() {
    LadeJahre();
    SelectedDate = heute();
    Jahreswahl->setSelectedRow(SelectedDate.year() - Monatsblatt::ErstesJahr);
    Update();
    AktuellerTag();
}

void Kalender::LadeJahre() {
    Jahreswahl->removeAllRows(); // selects nothing, so the year handler does not run here
    Jahreswahl->addRows(jahreAb(Monatsblatt::ErstesJahr));
}

void Kalender::Update() {
    // Setting a chooser to another row runs its handler right here; it writes the month or year
    // SelectedDate already has, so the nested redraw ends in the same state.
    Monatswahl->setSelectedRow(SelectedDate.month() - 1);
    Jahreswahl->setSelectedRow(SelectedDate.year() - Monatsblatt::ErstesJahr);
    SelectedDate = QDate(SelectedDate.year(), SelectedDate.month(), 1);

    const Monatsblatt::Blatt blatt = Monatsblatt::blatt(SelectedDate.year(), SelectedDate.month(), QDate());
    for (int i = 0; i < Monatsblatt::Knopfzahl; ++i) {
        const Monatsblatt::Knopf& k = blatt.knoepfe[static_cast<std::size_t>(i)];
        Datumsknopf* knopf = m_knoepfe[static_cast<std::size_t>(i)];
        if (k.sichtbar) {
            knopf->setCaption(k.beschriftung);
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
    const int row = Monatswahl->selectedRow();
    if (!SelectedDate.isValid() || row < 0) return; // before the opening, or no row chosen
    SelectedDate = QDate(SelectedDate.year(), row + 1, 1);
    Update();
    AktuellerTag();
    Label8->clear();
}

void Kalender::Jahreswahl_SelectionChanged() {
    const int jahr = Jahreswahl->selectedText().toInt();
    if (!SelectedDate.isValid() || jahr <= 0) return; // before the opening, or no row chosen
    SelectedDate = QDate(jahr, SelectedDate.month(), 1);
    Update();
    AktuellerTag();
    Label8->clear();
}

void Kalender::Datumsknopf_Pressed(Kalender::Datumsknopf* knopf) {
    // Only our own buttons count; a stray button or index could not name a day of the shown month.
    if (!knopf || datumsknopf(knopf->index()) != knopf) return;
    const int tag = knopf->caption().toInt();
    const int monat = gezeigterMonat();
    const QString jahrText = Jahreswahl->selectedText();
    if (tag < 1 || monat < 1 || jahrText.isEmpty()) return; // not opened yet: no month is shown
    tmj = Monatsblatt::tmjText(tag, monat, jahrText);
    Label8->setText(Monatsblatt::kwText(privat::Kalenderwoche(tag, monat, jahrText.toInt())));
    emit Click();
}

// The arrows only move the choosers, year first; the choosers' handlers redraw.
void Kalender::waehleMonat(Monatsblatt::Monat ziel) {
    if (ziel.jahr != gezeigtesJahr()) Jahreswahl->setSelectedRow(ziel.jahr - Monatsblatt::ErstesJahr);
    if (ziel.monat != gezeigterMonat()) Monatswahl->setSelectedRow(ziel.monat - 1);
    Label8->clear();
}

void Kalender::Button1_Pressed() {
    waehleMonat(Monatsblatt::vorherigerMonat({gezeigtesJahr(), gezeigterMonat()}));
}

void Kalender::Button3_Pressed() {
    waehleMonat(Monatsblatt::naechsterMonat({gezeigtesJahr(), gezeigterMonat()}));
}

void Kalender::Button2_Pressed() {
    SelectedDate = heute();
    Update();
    AktuellerTag();
}

void Kalender::Button1_MouseEnter() {
    platform::hoverTip::showAtMouse(QStringLiteral("vorheriger Monat"));
}
void Kalender::Button1_MouseExit() {
    platform::hoverTip::hide();
}
void Kalender::Button2_MouseEnter() {
    platform::hoverTip::showAtMouse(QStringLiteral("aktueller Monat"));
}
void Kalender::Button2_MouseExit() {
    platform::hoverTip::hide();
}
void Kalender::Button3_MouseEnter() {
    platform::hoverTip::showAtMouse(QStringLiteral("nächster Monat"));
}
void Kalender::Button3_MouseExit() {
    platform::hoverTip::hide();
}
