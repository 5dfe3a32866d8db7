#pragma once
// Label (QLabel): plain text, one line, not selectable; signals mouseEnter(), mouseExit().
// setText() shows the text as given (no rich text). Colour: platform::setTextColor (Style.h).
// A one-line text wider than the label is drawn in a smaller size until it fits, never clipped.

#include <QLabel>

namespace platform {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace platform
