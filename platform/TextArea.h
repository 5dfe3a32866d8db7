#pragma once
// Multi-line styled text area (QPlainTextEdit, which lays out only what is seen; plain text in, per-range
// colours on top).
//   setRangeColor(start, length, colour)   text colour of characters [start, start+length)
//   selectionStart() / setSelectionStart(pos), selectionLength() / setSelectionLength(n)
//       positions count QString characters, the unit of QString::indexOf
//   hooks (ContextMenuHooks): onConstructContextualMenu, onContextualMenuItemSelected
//   signals: focusLost(); mouseEnter(), mouseExit()
//   Qt's copy(), cut(), paste(), toPlainText() as they are; setPlainText() also picks the wrap mode.
//   text(): the text as typed, a line separator (U+2028) and a no-break space kept, each paragraph
//   end as LF.
//   A paste of nothing (no program owns the clipboard) inserts nothing.
// Shift+Return breaks the line as Return does, so every line break the user types is a paragraph end.
// Tab inserts a tab character; the selection stays visible without the focus.
// Text wraps at word boundaries (a word wider than the line breaks anywhere), except in a text whose
// runs without a blank are so long that laying them out that way would take seconds: such a text
// wraps anywhere (wrapModeFor). A text with a very long paragraph is shown without the font's shaping
// where that looks the same (skipsShaping), and such a paragraph keeps its layout between paints.

#include "platform/ContextMenu.h"

#include <QPlainTextEdit>
#include <QStringView>
#include <QTextOption>

namespace platform {

class TextArea : public QPlainTextEdit, public ContextMenuHooks {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    /// Replaces the text, first choosing the wrap mode that lays it out in reasonable time.
    void setPlainText(const QString& text);
    /// The whole text, with LF at every paragraph end and every other character as it stands.
    [[nodiscard]] QString text() const;
    /// The wrap mode for a text: at word boundaries or anywhere, unless its long runs without a blank
    /// would make that quadratic, then anywhere.
    [[nodiscard]] static QTextOption::WrapMode wrapModeFor(QStringView text);
    /// Whether a text is shown without the font's shaping: one with a paragraph so long that shaping
    /// would cost a noticeable part of a second, and only when every character looks the same unshaped.
    [[nodiscard]] static bool skipsShaping(QStringView text);

    void setRangeColor(int start, int length, const QColor& colour);
    [[nodiscard]] int selectionStart() const;
    void setSelectionStart(int pos);
    [[nodiscard]] int selectionLength() const;
    void setSelectionLength(int length);

signals:
    void focusLost();
    void mouseEnter();
    void mouseExit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    [[nodiscard]] bool formt() const;
    void absaetzeGeaendert(int position, int removed, int added);
};

} // namespace platform
