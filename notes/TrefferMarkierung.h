#pragma once
// The search hits coloured in the note editor. Every hit keeps a cursor, so its colour follows the
// text while the user edits; but only the hits on screen are handed to the editor as coloured ranges,
// since the editor works out the place of every range it is given, and 10,000 of them in a long note
// take longer than the search itself. Scrolling, resizing and editing bring the visible set up to date.

#include <QColor>
#include <QList>
#include <QObject>
#include <QTextCursor>

class QTextEdit;

class TrefferMarkierung : public QObject {
    Q_OBJECT
public:
    explicit TrefferMarkierung(QTextEdit* editor);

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
    void sichtbareZeigen();

    QTextEdit* m_editor;
    QList<QTextCursor> m_treffer;
    QColor m_farbe;
};
