#pragma once
// Separator: a horizontal line (vertical when taller than wide), centred in its rectangle;
// signals mouseEnter(), mouseExit().

#include <QWidget>

namespace platform {

class Separator : public QWidget {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

} // namespace platform
