#pragma once
// Fonts and colours as the page layouts give them.
//   monoFont(px, italic)      "Monospace" at a pixel size (the layouts' font sizes are pixels)
//   systemFont()              the platform's own font at its default size, every property its own
//   useFont(w, f)             w shows f: set on w, unless w shows f already through its parent
//   rgb(0xRRGGBB)             a colour written &hRRGGBB in the layouts
//   setTextColor(w, c)        text colour of any control (palette: WindowText, Text, ButtonText)
//   setBackgroundColor(w, c)  background of any control (palette: Base, Window, Button; autoFill on)

#include <QColor>
#include <QFont>

class QWidget;

namespace platform {

[[nodiscard]] QFont monoFont(int pixelSize = 14, bool italic = false);
[[nodiscard]] QFont systemFont();
void useFont(QWidget* w, const QFont& f);
[[nodiscard]] constexpr QColor rgb(unsigned int rrggbb) {
    return QColor((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}
void setTextColor(QWidget* w, const QColor& c);
void setBackgroundColor(QWidget* w, const QColor& c);

} // namespace platform
