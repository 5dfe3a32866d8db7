#pragma once
// Placing controls from the layout tables, and keeping them anchored when the window grows.
//
//   place(w, left, top, width, height)
//       The layouts give positions in the main window's client coordinates, also for children of a
//       page or a group box. place() subtracts the parent's client origin (the sum of the parents'
//       positions up to the widget marked with markClientRoot()). Set the parent's geometry first.
//   anchor(w, left, top, right, bottom)
//       Keeps w's distances to the anchored edges of its parent as the parent resizes; anchored to two
//       opposite edges it stretches; anchored to neither edge of an axis it keeps its position on that
//       axis. The reference is w's geometry and the parent's size at the time of the call, so call it
//       after place() while the parent still has its design size.
//   placeAnchored(w, left, top, width, height, Edges)   both in one.
//   markClientRoot(w)   the widget whose (0,0) is the window's client origin (Window1's central widget).

#include <QFlags>

class QWidget;

namespace platform {

enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)

void markClientRoot(QWidget* w);
void place(QWidget* w, int left, int top, int width, int height);
void anchor(QWidget* w, bool left, bool top, bool right, bool bottom);
void anchor(QWidget* w, Edges edges);
void placeAnchored(QWidget* w, int left, int top, int width, int height, Edges edges);

} // namespace platform
