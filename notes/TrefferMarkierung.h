#pragma once
// The search hits coloured in the note editor. The hits are kept as plain character ranges, moved
// along by every edit; only the hits on screen become cursors, handed to the editor as coloured
// ranges. A document keeps room for every cursor ever made on it at once, and every later edit walks
// that room, so a cursor per hit would slow the editor for the rest of the run after one big search.
// Scrolling, resizing and editing bring the visible set up to date.

#include <QColor>
#include <QList>
#include <QObject>
#include <vector>

class QPlainTextEdit;

class TrefferMarkierung : public QObject {
    Q_OBJECT
public:
    explicit TrefferMarkierung(QPlainTextEdit* editor);

    /// Colours length characters at each position (ascending), replacing earlier hits.
    void setzen(const QList<qint64>& positionen, qint64 laenge, const QColor& farbe);
    /// No character is coloured any more.
    void loeschen();
    /// The colour the editor shows at a character position (for tests): a hit's, else invalid.
    [[nodiscard]] QColor farbeBei(int position) const;
    [[nodiscard]] int anzahl() const { return static_cast<int>(m_treffer.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bereich {
        int von;
        int bis; // exclusive
    };
    void textGeaendert(int position, int entfernt, int eingefuegt);
    void sichtbareZeigen();

    QPlainTextEdit* m_editor;
    std::vector<Bereich> m_treffer; // ascending by von and by bis
    QColor m_farbe;
};
