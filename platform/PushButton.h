#pragma once
// Push button and bevel button (QPushButton).
//   Pressed event = Qt's clicked() signal; programmatic press = click()
//   signals mouseEnter(), mouseExit() for hover tips
//   setCaption(text) (no "&" mnemonics: "&" shows as itself)
//   setCancel(true): the Escape key presses it while it is visible
//   BevelButton: the same button, carrying a control-set index: setIndex()/index()
// Text/background colours: platform::setTextColor / setBackgroundColor (Style.h).

#include <QPushButton>

class QShortcut;

namespace platform {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    [[nodiscard]] QString caption() const { return m_caption; }
    void setCancel(bool on);
    [[nodiscard]] bool isCancel() const { return m_cancel != nullptr; }

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QString m_caption;
    QShortcut* m_cancel = nullptr;
};

class BevelButton : public PushButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr, int index = -1);
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_index;
};

} // namespace platform
