#pragma once
// One way to build a control from a layout: every page, dialog and the calendar go through here, so
// a layout reads as a list of rows.
//
//   control<T>(parent, row, look)    a new T under parent, named row.name, at the row's rectangle
//                                    (window coordinates, see Anchor.h) with its anchored edges
//   setUp(widget, row, look)         the same for a control whose constructor wants more than its
//                                    parent (a list with two columns, a day button with its index)
//   controls<T>(parent, rows, look)  a run of like controls from a table (an array of rows), built
//                                    in row order (= focus order); they come back in that order
//   assign(members, built)           hands a run's controls to the members that keep them
//
// A row's caption is a button's caption, a label's text or a group box's title. The look gives the
// font (Monospace 14 unless said otherwise; plainLook() gives none: the control keeps its parent's),
// the colours (background before text colour, as the layouts list them) and a label's alignment.
// A page, group box or dialog sets its common font before its controls are made (useFont, Style.h):
// a control whose look asks for that font then shows it without a font of its own.

#include "platform/Anchor.h"
#include "platform/Style.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QWidget>

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>

namespace platform {

// One control of a layout table. Edges empty: not anchored, the control keeps its place.
struct Row {
    const char* name;
    int left, top, width, height;
    Edges edges = {};
    const char* caption = nullptr; // UTF-8; nullptr: the control gets none
};

struct Look {
    std::optional<QFont> font = monoFont(14);
    std::optional<QColor> background = std::nullopt;
    std::optional<QColor> text = std::nullopt;
    std::optional<Qt::Alignment> alignment = std::nullopt;
};

// The looks most controls share.
[[nodiscard]] inline Look textLook(int pixelSize = 14, bool italic = false) {
    return {.font = monoFont(pixelSize, italic)};
}
[[nodiscard]] inline Look labelLook(unsigned int textColor = 0x000000) {
    return {.text = rgb(textColor)};
}
[[nodiscard]] inline Look inputLook() { // text fields and text areas: black on white
    return {.background = rgb(0xFFFFFF), .text = rgb(0x000000)};
}
// Neither font nor colours: the control keeps its parent's font (in a dialog without a font of its
// own, the system's); mostly for controls that show no text.
[[nodiscard]] inline Look plainLook() {
    return {.font = std::nullopt};
}
[[nodiscard]] inline Look systemLook() { // the platform's own font, whatever the page's
    return {.font = systemFont()};
}

template <typename T> T* setUp(T* c, const Row& row, const Look& look = {}) {
    c->setObjectName(QString::fromUtf8(row.name));
    if (look.background) setBackgroundColor(c, *look.background);
    if (look.text) setTextColor(c, *look.text);
    if (look.font) useFont(c, *look.font);
    if (row.caption) {
        const QString caption = QString::fromUtf8(row.caption);
        if constexpr (requires { c->setCaption(caption); })
            c->setCaption(caption);
        else if constexpr (std::derived_from<T, QLabel>)
            c->setText(caption);
        else if constexpr (std::derived_from<T, QGroupBox>)
            c->setTitle(caption);
        else
            Q_ASSERT_X(false, row.name, "this kind of control has no caption");
    }
    if (look.alignment) {
        if constexpr (requires { c->setAlignment(*look.alignment); })
            c->setAlignment(*look.alignment);
        else
            Q_ASSERT_X(false, row.name, "this kind of control has no alignment");
    }
    if (row.edges)
        placeAnchored(c, row.left, row.top, row.width, row.height, row.edges);
    else
        place(c, row.left, row.top, row.width, row.height);
    return c;
}

template <typename T> T* control(QWidget* parent, const Row& row, const Look& look = {}) {
    return setUp(new T(parent), row, look);
}

template <typename T> QList<T*> controls(QWidget* parent, std::span<const Row> rows, const Look& look = {}) {
    QList<T*> built;
    built.reserve(static_cast<qsizetype>(rows.size()));
    for (const Row& row : rows)
        built.append(control<T>(parent, row, look));
    return built;
}

template <typename T> void assign(std::initializer_list<T**> members, const QList<T*>& built) {
    Q_ASSERT(static_cast<qsizetype>(members.size()) == built.size());
    qsizetype i = 0;
    for (T** member : members)
        *member = built.at(i++);
}

} // namespace platform
