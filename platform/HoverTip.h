#pragma once
// The hover tip: a small tip window of our own, because QToolTip hides by itself and cannot stand
// beside a control's own tool tip. One for the whole program; it stays until hide().
//   show(text, x, y, autoHide = false)
//                        at screen x, y, pulled back inside the screen so it is read whole;
//                        autoHide: it hides itself after 10 s (every caller today passes false)
//   showAtMouse(text)    at the mouse position with y + 20, where the hover handlers want it
//   hide(), text(), isShown()

#include <QString>

namespace platform::hoverTip {

void show(const QString& text, int x, int y, bool autoHide = false);
void showAtMouse(const QString& text);
void hide();
[[nodiscard]] QString text();
[[nodiscard]] bool isShown();

} // namespace platform::hoverTip
