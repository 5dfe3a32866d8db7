#include "platform/TextArea.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QTextCursor>

namespace platform {

namespace {

bool trenntZeilen(QChar c) {
    if (c.unicode() < 0x80) return c == u' ' || (c >= u'\t' && c <= u'\r');
    // A no-break space glues its neighbours together for the layout, as any letter does.
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

} // namespace

TextArea::TextArea(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Keep the selection visible while another control has the focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

QTextOption::WrapMode TextArea::wrapModeFor(QStringView text) {
    // Qt's word-boundary-or-anywhere wrap looks for the end of the word before it breaks inside it,
    // afresh for every line: a run of n characters costs about n * n / line length. Runs up to a few
    // lines long cost nothing extra; the sum of the squares of the longer ones is what a layout spends
    // on top of the plain work, and past this bound (about a tenth of a second) the text wraps anywhere,
    // which costs what a text of words costs.
    constexpr qsizetype kurz = 128;
    constexpr double grenze = double(1 << 28);
    double summe = 0;
    qsizetype lauf = 0;
    const auto laufEnde = [&] {
        if (lauf > kurz) summe += double(lauf) * double(lauf);
        lauf = 0;
    };
    for (const QChar c : text) {
        if (trenntZeilen(c))
            laufEnde();
        else
            ++lauf;
    }
    laufEnde();
    return summe > grenze ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void TextArea::setPlainText(const QString& text) {
    const QTextOption::WrapMode mode = wrapModeFor(text);
    if (mode != wordWrapMode()) {
        // Emptied first, so the old text isn't laid out again in the new mode just to be thrown away.
        clear();
        setWordWrapMode(mode);
    }
    QTextEdit::setPlainText(text);
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && wrapModeFor(source->text()) == QTextOption::WrapAnywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    QTextEdit::insertFromMimeData(source);
}

void TextArea::setRangeColor(int start, int length, const QColor& colour) {
    const int end = qMin(start + length, static_cast<int>(toPlainText().size()));
    if (start < 0 || start >= end) return;
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(colour);
    c.mergeCharFormat(f);
}

int TextArea::selectionStart() const {
    return textCursor().selectionStart();
}

void TextArea::setSelectionStart(int pos) {
    QTextCursor c = textCursor();
    c.setPosition(qBound(0, pos, static_cast<int>(toPlainText().size())));
    setTextCursor(c);
}

int TextArea::selectionLength() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextArea::setSelectionLength(int length) {
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(qBound(start, start + length, static_cast<int>(toPlainText().size())),
                  QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextArea::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    // A menu popping up over the editor is not a loss of focus for the user.
    if (e->reason() != Qt::PopupFocusReason) emit focusLost();
}

void TextArea::contextMenuEvent(QContextMenuEvent* e) {
    if (!run(this, e->pos())) QTextEdit::contextMenuEvent(e);
}

void TextArea::enterEvent(QEnterEvent* e) {
    QTextEdit::enterEvent(e);
    emit mouseEnter();
}

void TextArea::leaveEvent(QEvent* e) {
    QTextEdit::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
