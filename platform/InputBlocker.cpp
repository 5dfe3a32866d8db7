#include "platform/InputBlocker.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

InputBlocker::InputBlocker() {
    qApp->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    qApp->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Close: {
        // Input reaches a native window first, which hands it on to its widgets: it is judged
        // there, else a modal box open meanwhile could never be closed.
        if (qobject_cast<QWindow*>(watched)) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        const auto* w = qobject_cast<QWidget*>(watched);
        if (modal && w && (w == modal || modal->isAncestorOf(w))) return false;
        if (e->type() == QEvent::Close) {
            if (!w || !w->isWindow()) return false;
            e->ignore();
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
