#include "notes/TrefferMarkierung.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

TrefferMarkierung::TrefferMarkierung(QPlainTextEdit* editor) : QObject(editor), m_editor(editor) {
    // Every scroll, also the editor's own to the cursor, which moves its scroll bar without a signal.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect&, int dy) {
        if (dy != 0) sichtbareZeigen();
    });
    connect(editor->document(), &QTextDocument::contentsChange, this, &TrefferMarkierung::textGeaendert);
    connect(editor, &QPlainTextEdit::textChanged, this, &TrefferMarkierung::sichtbareZeigen);
    editor->viewport()->installEventFilter(this);
}

void TrefferMarkierung::setzen(const QList<qint64>& positionen, qint64 laenge, const QColor& farbe) {
    m_treffer.clear();
    m_treffer.reserve(positionen.size());
    m_farbe = farbe;
    for (const qint64 p : positionen)
        m_treffer.push_back({int(p), int(p + laenge)});
    sichtbareZeigen();
}

void TrefferMarkierung::loeschen() {
    m_treffer.clear();
    m_treffer.shrink_to_fit();
    m_editor->setExtraSelections({});
}

QColor TrefferMarkierung::farbeBei(int position) const {
    const auto it = std::upper_bound(m_treffer.cbegin(), m_treffer.cend(), position,
                                     [](int p, const Bereich& b) { return p < b.bis; });
    return it != m_treffer.cend() && it->von <= position ? m_farbe : QColor();
}

bool TrefferMarkierung::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) sichtbareZeigen();
    return QObject::eventFilter(watched, event);
}

void TrefferMarkierung::textGeaendert(int position, int entfernt, int eingefuegt) {
    if (m_treffer.empty()) return;
    // Each end of a hit moves as a cursor would: before the change it stays, inside the removed text
    // it lands after the inserted text, behind it it shifts. So typing right behind a hit extends its
    // colour, as it would extend a coloured character's format; a hit removed whole is gone.
    const auto verschoben = [=](int p) {
        if (p < position) return p;
        if (p < position + entfernt) return position + eingefuegt;
        return p + eingefuegt - entfernt;
    };
    const auto erster = std::lower_bound(m_treffer.begin(), m_treffer.end(), position,
                                         [](const Bereich& b, int p) { return b.bis < p; });
    for (auto it = erster; it != m_treffer.end(); ++it) {
        it->von = verschoben(it->von);
        it->bis = verschoben(it->bis);
    }
    m_treffer.erase(std::remove_if(erster, m_treffer.end(), [](const Bereich& b) { return b.von >= b.bis; }),
                    m_treffer.end());
}

void TrefferMarkierung::sichtbareZeigen() {
    if (m_treffer.empty()) {
        if (!m_editor->extraSelections().isEmpty()) m_editor->setExtraSelections({});
        return;
    }
    // From the start of the top screen line to the end of the bottom one: a note of one long line is
    // one block, so whole blocks could hold every hit of the note.
    const QRect sicht = m_editor->viewport()->rect();
    QTextCursor oben = m_editor->cursorForPosition(sicht.topLeft());
    oben.movePosition(QTextCursor::StartOfLine);
    QTextCursor unten = m_editor->cursorForPosition(sicht.bottomRight());
    unten.movePosition(QTextCursor::EndOfLine);
    const int von = oben.position();
    const int bis = unten.position();
    QTextCharFormat format;
    format.setForeground(m_farbe);
    QList<QTextEdit::ExtraSelection> sichtbar;
    // The editor paints ranges that overlap or touch badly (every other one stays black), so hits that
    // run into each other are handed over as one range.
    int laufVon = -1;
    int laufBis = -1;
    const auto abgeben = [&] {
        if (laufVon < 0) return;
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(m_editor->document());
        s.cursor.setPosition(laufVon);
        s.cursor.setPosition(laufBis, QTextCursor::KeepAnchor);
        s.format = format;
        sichtbar.append(s);
    };
    auto it = std::upper_bound(m_treffer.cbegin(), m_treffer.cend(), von,
                               [](int p, const Bereich& b) { return p < b.bis; });
    for (; it != m_treffer.cend() && it->von <= bis; ++it) {
        if (laufVon >= 0 && it->von <= laufBis) {
            laufBis = std::max(laufBis, it->bis);
            continue;
        }
        abgeben();
        laufVon = it->von;
        laufBis = it->bis;
    }
    abgeben();
    m_editor->setExtraSelections(sichtbar);
}
