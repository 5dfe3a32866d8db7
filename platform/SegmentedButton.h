#pragma once
// Segmented button: a row of segments, at most one selected, possibly none.
//   addSegment(caption, width)   appended at the end; fitToWidth() then spreads them over the width
//   segmentCount(), segmentCaption(i)
//   selectedSegment() (-1 none), setSelectedSegment(i) (-1 deselects; raises nothing)
//   pressSegment(i)              what a click does: selects i, then emits pressed(i)
//   signal pressed(int index)    the Pressed event (also when the segment was already selected)
//   signals mouseEnter(), mouseExit()

#include <QList>
#include <QWidget>

class QToolButton;

namespace platform {

class SegmentedButton : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedButton(QWidget* parent = nullptr);

    void addSegment(const QString& caption, int width);
    void fitToWidth();
    [[nodiscard]] int segmentCount() const { return static_cast<int>(m_segments.size()); }
    [[nodiscard]] QString segmentCaption(int i) const;
    [[nodiscard]] int selectedSegment() const;
    void setSelectedSegment(int i);
    void pressSegment(int i);
    [[nodiscard]] QToolButton* segment(int i) const { return m_segments.value(i); }

signals:
    void pressed(int index);
    void mouseEnter();
    void mouseExit();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void relayout();
    QList<QToolButton*> m_segments;
    QList<int> m_widths;
    bool m_fit = false;
};

} // namespace platform
