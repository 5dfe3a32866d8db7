#include "notes/TrefferMarkierung.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

TrefferMarkierung::TrefferMarkierung(QTextEdit* editor) : QObject(editor), m_editor(editor) {
    connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TrefferMarkierung::sichtbareZeigen);
    connect(editor, &QTextEdit::textChanged, this, &TrefferMarkierung::sichtbareZeigen);
    editor->viewport()->installEventFilter(this);
}

void TrefferMarkierung::setzen(const QList<qint64>& positionen, qint64 laenge, const QColor& farbe) {
    m_treffer.clear();
    m_treffer.reserve(positionen.size());
    m_farbe = farbe;
    QTextDocument* doc = m_editor->document();
    // Inside an edit block a cursor skips working out its x position, which would lay out the whole
    // note; nothing in the document changes, so the block leaves no undo step.
    QTextCursor stapel(doc);
    stapel.beginEditBlock();
    for (const qint64 p : positionen) {
        QTextCursor c(doc);
        c.setPosition(int(p));
        c.setPosition(int(p + laenge), QTextCursor::KeepAnchor);
        m_treffer.append(c);
    }
    stapel.endEditBlock();
    sichtbareZeigen();
}

void TrefferMarkierung::loeschen() {
    m_treffer.clear();
    m_editor->setExtraSelections({});
}

QColor TrefferMarkierung::farbeBei(int position) const {
    for (const QTextCursor& c : m_treffer)
        if (position >= c.selectionStart() && position < c.selectionEnd()) return m_farbe;
    return QColor();
}

bool TrefferMarkierung::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) sichtbareZeigen();
    return QObject::eventFilter(watched, event);
}

void TrefferMarkierung::sichtbareZeigen() {
    if (m_treffer.isEmpty()) {
        if (!m_editor->extraSelections().isEmpty()) m_editor->setExtraSelections({});
        return;
    }
    const QRect sicht = m_editor->viewport()->rect();
    const int von = m_editor->cursorForPosition(sicht.topLeft()).block().position();
    const QTextCursor ende = m_editor->cursorForPosition(sicht.bottomRight());
    const int bis = ende.block().position() + ende.block().length();
    // The cursors keep their order while the text is edited.
    auto erster = std::lower_bound(m_treffer.cbegin(), m_treffer.cend(), von,
                                   [](const QTextCursor& c, int p) { return c.selectionEnd() < p; });
    QList<QTextEdit::ExtraSelection> sichtbar;
    QTextCharFormat format;
    format.setForeground(m_farbe);
    // The editor paints ranges that overlap or touch badly (every other one stays black), so hits that
    // run into each other are handed over as one range.
    for (auto it = erster; it != m_treffer.cend() && it->selectionStart() <= bis; ++it) {
        if (!sichtbar.isEmpty() && it->selectionStart() <= sichtbar.last().cursor.selectionEnd()) {
            QTextCursor& c = sichtbar.last().cursor;
            if (it->selectionEnd() > c.selectionEnd()) {
                const int start = c.selectionStart();
                c.setPosition(start);
                c.setPosition(it->selectionEnd(), QTextCursor::KeepAnchor);
            }
            continue;
        }
        QTextEdit::ExtraSelection s;
        s.cursor = *it;
        s.format = format;
        sichtbar.append(s);
    }
    m_editor->setExtraSelections(sichtbar);
}
