#pragma once
// Rectangle: a filled box with a border.
//   setFillColor(c), setBorderColor(c), setBorderThickness(px) (default 1), setCornerSize(px) (0 square)
//   fillColor(), borderColor(); signals mouseEnter(), mouseExit()

#include <QColor>
#include <QWidget>

namespace platform {

class Rectangle : public QWidget {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

    void setFillColor(const QColor& c);
    void setBorderColor(const QColor& c);
    void setBorderThickness(int px);
    void setCornerSize(int px);
    [[nodiscard]] QColor fillColor() const { return m_fill; }
    [[nodiscard]] QColor borderColor() const { return m_border; }

signals:
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_thickness = 1;
    int m_corner = 0;
};

} // namespace platform
