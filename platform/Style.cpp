#include "platform/Style.h"

#include <QPalette>
#include <QWidget>

namespace platform {

QFont monoFont(int pixelSize, bool italic) {
    QFont f(QStringLiteral("Monospace"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(pixelSize);
    f.setItalic(italic);
    return f;
}

void setTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, c);
    w->setPalette(p);
}

void setBackgroundColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace platform
