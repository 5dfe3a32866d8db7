#include "platform/Label.h"

namespace platform {

Label::Label(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setWordWrap(false);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
    setText(text);
}

void Label::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    emit mouseEnter();
}

void Label::leaveEvent(QEvent* e) {
    QLabel::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
