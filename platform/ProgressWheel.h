#pragma once
// Progress wheel: a busy indicator that turns while visible; only shown or hidden (setVisible).

#include <QWidget>

namespace platform {

class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    int m_timer = 0;
    int m_step = 0;
};

} // namespace platform
