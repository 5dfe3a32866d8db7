#pragma once
// Single-line text field (QLineEdit).
//   onKeyDown(key) -> bool   key as text: Return = QChar(13), keypad Enter = QChar(3), Backspace 8,
//                            Escape 27, arrows Left 28 Right 29 Up 30 Down 31, Delete 127, else the
//                            typed text; answer true to consume the key (the field then ignores it).
//                            These codes come from the key alone: the control character X sends with
//                            Ctrl and a letter (Ctrl+C U+0003) is dropped, and a key left without
//                            text never reaches onKeyDown
//   isReturnKey(key)         true for Return or keypad Enter, the keys that confirm a field
//   clickOnReturn(key, b)    for a key-down handler: Return or Enter presses b as a click would and
//                            is consumed; any other key goes on to the field
//   signals: mouseEnter(), mouseExit(); Qt's textChanged(QString) is the TextChanged event;
//            focusLost(reason) when the user takes the focus elsewhere in the program (not when another
//            window or a menu takes it)
//   isEmptyInput()           true when nothing was typed; a masked field ("99:99") shows its literals
//                            even when empty, so it counts as empty while it holds no digit or letter
// A click into an empty masked field puts the cursor at its first place, wherever it lands: typing
// then fills the mask from the start, not from beside a literal or past the end.
// The Tab key always moves the focus on (QLineEdit never takes it). No length limit.

#include <QLineEdit>
#include <functional>

class QAbstractButton;

namespace platform {

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    std::function<bool(const QString& key)> onKeyDown;

    [[nodiscard]] bool isEmptyInput() const;
    [[nodiscard]] static QString keyText(int key, const QString& text);
    [[nodiscard]] static bool isReturnKey(const QString& key);
    static bool clickOnReturn(const QString& key, QAbstractButton* button);

signals:
    void mouseEnter();
    void mouseExit();
    void focusLost(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace platform
