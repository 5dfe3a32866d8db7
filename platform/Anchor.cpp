/*
 * Places and anchors widgets given in window client coordinates. place() subtracts the summed
 * positions of the parent chain up to the marked client root or the top-level window. anchor()
 * registers the widget with one AnchorKeeper per parent, which is found again through a dynamic
 * property on the parent. The keeper's event filter sees the parent's resizes and recomputes each
 * child from the geometry and parent size recorded when it was anchored. Entries drop out when
 * their widget is destroyed.
 */
#include "platform/Anchor.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
const char* const kClientRoot = "ordavixClientRoot";

// One per parent: watches the parent's resizes and moves its anchored children.
class AnchorKeeper : public QObject {
public:
    // The keeper is a QObject child of the parent, so it is deleted with it; the filter is
    // installed once, when the keeper is created.
    explicit AnchorKeeper(QWidget* parent) : QObject(parent), m_parent(parent) {
        parent->installEventFilter(this);
    }

    void add(QWidget* w, Edges edges) {
        Entry e;
        e.widget = w;
        e.edges = edges;
        // This snapshot is the reference for every later relayout; anchoring the same widget again
        // replaces its entry with a fresh snapshot.
        e.geometry = w->geometry();
        e.parentSize = m_parent->size();
        m_entries.insert(w, e);
        // The QPointer check in relayout still covers a widget already gone but not yet removed.
        connect(w, &QObject::destroyed, this, [this, w] { m_entries.remove(w); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_parent && event->type() == QEvent::Resize) relayout();
        // Never consumes the event: the parent still handles its own resize.
        return false;
    }

private:
    struct Entry {
        QPointer<QWidget> widget;
        Edges edges;
        QRect geometry;
        QSize parentSize;
    };

    void relayout() {
        const QSize now = m_parent->size();
        for (const Entry& e : std::as_const(m_entries)) {
            if (!e.widget) continue;
            // Example: design width 400, now 500, so dw = 100; a Left|Right widget 200 wide
            // becomes 300, while a Right-only widget at x 50 moves to 150.
            const int dw = now.width() - e.parentSize.width();
            const int dh = now.height() - e.parentSize.height();
            QRect g = e.geometry;
            if (e.edges & Right) {
                if (e.edges & Left)
                    g.setWidth(g.width() + dw);
                else
                    g.moveLeft(g.left() + dw);
            }
            if (e.edges & Bottom) {
                if (e.edges & Top)
                    g.setHeight(g.height() + dh);
                else
                    g.moveTop(g.top() + dh);
            }
            e.widget->setGeometry(g);
        }
    }

    QWidget* m_parent;
    QHash<QWidget*, Entry> m_entries;
};

const char* const kKeeper = "ordavixAnchorKeeper";

AnchorKeeper* keeperOf(QWidget* parent) {
    // The dynamic_cast rejects any other object stored under the same property name, and a new
    // keeper is made instead.
    if (auto* k = dynamic_cast<AnchorKeeper*>(parent->property(kKeeper).value<QObject*>())) return k;
    auto* k = new AnchorKeeper(parent);
    parent->setProperty(kKeeper, QVariant::fromValue<QObject*>(k));
    return k;
}

QPoint clientOrigin(QWidget* parent) {
    QPoint origin;
    // The root's own position is not added. Example: a page at (10,40) under the root and a group
    // box at (5,20) in the page give (15,60), so a row at (100,100) lands at (85,40) inside the
    // box.
    for (QWidget* p = parent; p && !p->property(kClientRoot).toBool() && !p->isWindow();
         p = p->parentWidget())
        origin += p->pos();
    return origin;
}
} // namespace

void markClientRoot(QWidget* w) {
    w->setProperty(kClientRoot, true);
}

void place(QWidget* w, int left, int top, int width, int height) {
    // A widget without a parent takes the coordinates as given.
    const QPoint origin = w->parentWidget() ? clientOrigin(w->parentWidget()) : QPoint();
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
}

void anchor(QWidget* w, Edges edges) {
    if (QWidget* parent = w->parentWidget()) keeperOf(parent)->add(w, edges);
}

void anchor(QWidget* w, bool left, bool top, bool right, bool bottom) {
    Edges e;
    e.setFlag(Left, left);
    e.setFlag(Top, top);
    e.setFlag(Right, right);
    e.setFlag(Bottom, bottom);
    anchor(w, e);
}

void placeAnchored(QWidget* w, int left, int top, int width, int height, Edges edges) {
    place(w, left, top, width, height);
    anchor(w, edges);
}

} // namespace platform
