#pragma once
// Multi-line styled text area (QTextEdit, plain text in, per-range colours on top).
//   setRangeColor(start, length, colour)   text colour of characters [start, start+length)
//   selectionStart() / setSelectionStart(pos), selectionLength() / setSelectionLength(n)
//       positions count QString characters, the unit of QString::indexOf
//   hooks (ContextMenuHooks): onConstructContextualMenu, onContextualMenuItemSelected
//   signals: focusLost(); mouseEnter(), mouseExit()
//   Qt's copy(), cut(), paste(), setPlainText(), toPlainText() as they are.
// Tab inserts a tab character; the selection stays visible without the focus.

#include "platform/ContextMenu.h"

#include <QTextEdit>

namespace platform {

class TextArea : public QTextEdit, public ContextMenuHooks {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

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
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace platform
