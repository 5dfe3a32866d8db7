#include "platform/Style.h"

#include <QFontDatabase>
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

// A font that left a property unset would take it from the parent, which may be a Monospace page.
QFont systemFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

// A page sets its common font once, before its controls exist; a control that shows that font
// already gets none of its own. Setting it anyway would send a font-change event through the control
// and its children, and a pop-up menu would build its drop-down list right then.
void useFont(QWidget* w, const QFont& f) {
    const QFont jetzt = w->font();
    const bool geerbt = !w->testAttribute(Qt::WA_SetFont) && (f.resolveMask() & ~jetzt.resolveMask()) == 0;
    if (geerbt && f.resolve(jetzt) == jetzt) return;
    w->setFont(f);
}

namespace {
using Rollen = std::initializer_list<QPalette::ColorRole>;

// The calendar gives its 37 day buttons their colours again on every redraw, mostly the ones they
// have: a colour the control has set already (not merely inherited) is left as it is.
void setzeFarbe(QWidget* w, Rollen rollen, const QColor& c) {
    const QPalette& jetzt = w->palette();
    const QBrush pinsel(c);
    bool schonGesetzt = w->testAttribute(Qt::WA_SetPalette);
    for (QPalette::ColorRole rolle : rollen)
        for (int g = 0; schonGesetzt && g < QPalette::NColorGroups; ++g) {
            const auto gruppe = static_cast<QPalette::ColorGroup>(g);
            schonGesetzt = jetzt.isBrushSet(gruppe, rolle) && jetzt.brush(gruppe, rolle) == pinsel;
        }
    if (schonGesetzt) return;
    QPalette p = jetzt;
    for (QPalette::ColorRole rolle : rollen)
        p.setColor(rolle, c);
    w->setPalette(p);
}
} // namespace

void setTextColor(QWidget* w, const QColor& c) {
    setzeFarbe(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c);
}

void setBackgroundColor(QWidget* w, const QColor& c) {
    setzeFarbe(w, {QPalette::Base, QPalette::Window, QPalette::Button}, c);
    w->setAutoFillBackground(true);
}

} // namespace platform
