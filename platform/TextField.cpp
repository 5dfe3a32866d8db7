#include "platform/TextField.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

namespace platform {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // Qt cuts text at 32,767 characters; a field here takes whatever is typed or pasted.
    setMaxLength(std::numeric_limits<int>::max());
}

bool TextField::isEmptyInput() const {
    if (inputMask().isEmpty()) return text().isEmpty();
    for (QChar c : text())
        if (c.isLetterOrNumber()) return false;
    return true;
}

QString TextField::keyText(int key, const QString& text) {
    switch (key) {
    case Qt::Key_Return:
        return QString(QChar(13));
    case Qt::Key_Enter:
        return QString(QChar(3));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        break;
    }
    // X gives a key pressed with Ctrl a control character as its text (Ctrl+C U+0003, Ctrl+M a carriage
    // return): the codes above belong to their keys only, so such a key goes to the field's own
    // handling (copy, paste, select all) instead of passing for Enter or Return.
    QString zeichen = text;
    zeichen.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return zeichen;
}

bool TextField::isReturnKey(const QString& key) {
    return key == QString(QChar(13)) || key == QString(QChar(3));
}

bool TextField::clickOnReturn(const QString& key, QAbstractButton* button) {
    if (!isReturnKey(key)) return false;
    button->click();
    return true;
}

void TextField::keyPressEvent(QKeyEvent* e) {
    if (onKeyDown) {
        const QString key = keyText(e->key(), e->text());
        if (!key.isEmpty() && onKeyDown(key)) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextField::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (e->button() == Qt::LeftButton && !inputMask().isEmpty() && isEmptyInput()) setCursorPosition(0);
}

void TextField::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A message box, another program or a menu coming up leaves the user where they were.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit focusLost(e->reason());
}

void TextField::enterEvent(QEnterEvent* e) {
    QLineEdit::enterEvent(e);
    emit mouseEnter();
}

void TextField::leaveEvent(QEvent* e) {
    QLineEdit::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
