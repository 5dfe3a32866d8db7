#pragma once
// The reminder window "Wichtige Mitteilung". There is at most one: the timers ask offen() before they
// show it, and it is shown modal without a nested event loop, so the 100 ms ticks cannot stack windows.

#include <QPointer>
#include <QWidget>

namespace platform {
class Label;
class PushButton;
} // namespace platform

class ZeitpunktFenster : public QWidget {
    Q_OBJECT
public:
    /// The open reminder window, or nullptr.
    [[nodiscard]] static ZeitpunktFenster* offen();
    /// Shows the one reminder window, creating it afresh when none is open; returns at once.
    static ZeitpunktFenster* zeigen(QWidget* parent);

    platform::Label* Label1 = nullptr;
    platform::PushButton* Button1 = nullptr;

    void Button1_Pressed();

private:
    explicit ZeitpunktFenster(QWidget* parent);
    void CreateControls();

    static QPointer<ZeitpunktFenster> s_instanz;
};
