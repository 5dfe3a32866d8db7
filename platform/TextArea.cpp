#include "platform/TextArea.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QTextCursor>

namespace platform {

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
