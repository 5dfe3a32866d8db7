#pragma once
// Group box (QGroupBox) with a caption; signals mouseEnter(), mouseExit().
// Children are placed with platform::place() in window coordinates like everything else.

#include <QGroupBox>

namespace platform {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);
    explicit GroupBox(const QString& caption, QWidget* parent = nullptr);

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace platform
