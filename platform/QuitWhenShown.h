#pragma once
// quitWhenShown(window): ends the event loop as soon as the shown window has been exposed and painted
// once. The start-up benchmark runs the program and its bare reference window this way, so both are
// timed from process start to the same moment. Header-only: the reference window links Qt alone.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace detail {
class QuitOnExpose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget paints inside the expose handling; the queued quit runs after it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};
} // namespace detail

inline void quitWhenShown(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    handle->installEventFilter(new detail::QuitOnExpose(handle));
}

} // namespace platform
