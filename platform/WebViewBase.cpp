#include "platform/WebViewBase.h"
#include "platform/Style.h"

#include <QWebEngineView>

namespace platform {

WebViewBase::WebViewBase(QWidget* parent) : QWidget(parent) {
    setBackgroundColor(this, Qt::white);
    setFocusPolicy(Qt::StrongFocus);
}

QWebEngineView* WebViewBase::view() {
    if (!m_view) {
        m_view = new QWebEngineView(this);
        m_view->setGeometry(rect());
        m_view->show();
        emit viewCreated(m_view);
    }
    return m_view;
}

void WebViewBase::loadUrl(const QUrl& url) {
    view()->load(url);
}

void WebViewBase::loadHtml(const QString& html, const QUrl& baseUrl) {
    view()->setHtml(html, baseUrl);
}

void WebViewBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_view) m_view->setGeometry(rect());
}

void WebViewBase::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit mouseEnter();
}

void WebViewBase::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit mouseExit();
}

} // namespace platform
