/*
 * Push button whose caption shows '&' literally and which can own an Escape shortcut that clicks
 * it.
 */
#include "platform/PushButton.h"

#include <QShortcut>

namespace platform {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

PushButton::PushButton(const QString& caption, QWidget* parent) : PushButton(parent) {
    setCaption(caption);
}

void PushButton::setCaption(const QString& caption) {
    m_caption = caption;
    // Each & is doubled so Qt draws it as a character instead of a mnemonic marker, while
    // caption() returns the text as given.
    setText(QString(caption).replace(u'&', QLatin1String("&&")));
}

void PushButton::setCancel(bool on) {
    if (on == isCancel()) return;
    if (on) {
        m_cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        m_cancel->setContext(Qt::WindowShortcut);
        connect(m_cancel, &QShortcut::activated, this, [this] {
            // The shortcut clicks only when the button is visible and enabled, so a hidden or
            // disabled cancel button ignores Escape.
            if (isVisible() && isEnabled()) click();
        });
    } else {
        delete m_cancel;
        m_cancel = nullptr;
    }
}

void PushButton::enterEvent(QEnterEvent* e) {
    QPushButton::enterEvent(e);
    emit mouseEnter();
}

void PushButton::leaveEvent(QEvent* e) {
    QPushButton::leaveEvent(e);
    emit mouseExit();
}

BevelButton::BevelButton(QWidget* parent, int index) : PushButton(parent), m_index(index) {}

} // namespace platform
