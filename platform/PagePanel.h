#pragma once
// Page panel: a stack of pages, one shown at a time, chosen by a 0-based index.
// Pages always cover the whole panel, also before the panel is shown, so controls can be placed on
// them at once (platform::place needs the page's final origin).
//   PagePanel(parent, pageCount), page(i), pageCount(), value() / setValue(i)
//   signal pageChanged(int)

#include <QList>
#include <QWidget>

namespace platform {

class PagePanel : public QWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr, int pageCount = 1);

    // A hidden panel gets its resize event only when first shown, so the page is sized here: controls
    // placed and anchored on it right after the panel's geometry was set see the final size.
    [[nodiscard]] QWidget* page(int i) const {
        QWidget* p = m_pages.value(i);
        if (p && p->size() != size()) p->setGeometry(rect());
        return p;
    }
    [[nodiscard]] int pageCount() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] int value() const { return m_current; }
    void setValue(int i);

signals:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QList<QWidget*> m_pages;
    int m_current = 0;
};

} // namespace platform
