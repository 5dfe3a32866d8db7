#include "platform/WebViewBase.h"
#include "platform/Seams.h"
#include "platform/Style.h"
#include "platform/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QWindow>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcWeb, "ordavix.platform.web")

namespace platform {

namespace {

struct ModuleState {
    QString folderForTests;
    bool tried = false;
    WebEngineModule* module = nullptr; // loaded once, never unloaded: pages of it may live to the end
} g_module;

std::optional<bool> g_rootForTests;

QStringList moduleFolders() {
    if (!g_module.folderForTests.isNull()) return {g_module.folderForTests};
    const QString beside = QCoreApplication::applicationDirPath();
    QStringList folders{beside};
    // Run from the build tree (the tests live in folders below it), the module is the build's own.
    const QString build = QFileInfo(QStringLiteral(ORDAVIX_WEB_MODULE_BUILD_DIR)).canonicalFilePath();
    if (!build.isEmpty() && beside != build && beside.startsWith(build + u'/')) folders.append(build);
    return folders;
}

WebEngineModule* webEngineModule() {
    if (g_module.tried) return g_module.module;
    g_module.tried = true;
    // The engine refuses to start its sandbox as root and would end the whole program. Root's program
    // gives it only its own pages (the print view), never a remote one, so it runs without. Read when
    // the engine starts, which loading the module doesn't do yet.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString name = QStringLiteral(ORDAVIX_WEB_MODULE_FILE);
    const QStringList folders = moduleFolders();
    for (const QString& folder : folders) {
        const QString file = folder + u'/' + name;
        if (!QFileInfo::exists(file)) continue;
        QPluginLoader loader(file);
        g_module.module = qobject_cast<WebEngineModule*>(loader.instance());
        if (g_module.module) return g_module.module;
        qCWarning(lcWeb) << "web engine module" << file << "not usable:" << loader.errorString();
    }
    seams::message(QStringLiteral("Karte und Druckansicht sind nicht verfügbar: Das Modul „%1“ fehlt im "
                                  "Programmordner %2 oder lässt sich nicht laden. Bitte installieren Sie "
                                  "das Programm neu.")
                       .arg(name, QDir::toNativeSeparators(folders.value(0))));
    return nullptr;
}

// The engine draws through OpenGL, and for that Qt makes the top-level window's native window anew
// the first time a page goes into it. A window manager places a new window where it puts new ones and
// knows nothing of the old one's state. So the place the user left the window at is given as the
// program's own (Qt then asks for it when it makes the window anew), and a maximized or full-screen
// state is given to the new native window before it shows. Such a window is first given its normal
// place and size, which the window manager then keeps as the ones to go back to when it is restored
// (made maximized as it is, the window would have no other).
class WindowKeeper : public QObject {
public:
    explicit WindowKeeper(QWidget* top)
        : QObject(top), m_top(top), m_state(top->windowState()), m_normal(top->normalGeometry()) {
        setObjectName(QStringLiteral("WindowKeeper"));
        if (!(m_state & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            top->move(top->pos());
        top->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != m_top || m_top->internalWinId() == 0) return false;
        if (e->type() == QEvent::WindowStateChange) {
            m_state = m_top->windowState();
            m_normal = m_top->normalGeometry();
        }
        if (e->type() == QEvent::WinIdChange) {
            // Made anew, not shown yet: once is all.
            if (QWindow* w = m_top->windowHandle()) {
                if (m_state & (Qt::WindowMaximized | Qt::WindowFullScreen) && m_normal.isValid())
                    w->setGeometry(m_normal);
                w->setWindowStates(m_state);
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_top;
    Qt::WindowStates m_state;
    QRect m_normal;
};

void keepWindowInPlace(QWidget* top) {
    if (top->isVisible() &&
        !top->findChild<QObject*>(QStringLiteral("WindowKeeper"), Qt::FindDirectChildrenOnly))
        new WindowKeeper(top);
}

} // namespace

WebEngineModule* WebViewBase::engineModule() {
    return webEngineModule();
}

bool WebViewBase::engineLoaded() {
    return g_module.module != nullptr;
}

bool WebViewBase::runsAsRoot() {
    return g_rootForTests.value_or(::geteuid() == 0);
}

void WebViewBase::setRunsAsRootForTests(std::optional<bool> asRoot) {
    g_rootForTests = asRoot;
}

void WebViewBase::setModuleFolderForTests(const QString& folder) {
    g_module = ModuleState{folder};
}

WebViewBase::WebViewBase(QWidget* parent) : QWidget(parent) {
    setBackgroundColor(this, Qt::white);
    setFocusPolicy(Qt::StrongFocus);
}

WebViewBase::~WebViewBase() {
    dropPage();
}

WebPage* WebViewBase::page() {
    if (m_page) return m_page;
    WebEngineModule* module = engineModule();
    if (!module) return nullptr;
    keepWindowInPlace(window());
    // Reports stop as soon as dropPage() has begun, so a closing view reports nothing.
    m_page = module->createPage(this, {[this](bool ok) {
                                           if (m_page) emit loadFinished(ok);
                                       },
                                       [this](bool ok) {
                                           if (m_page) emit printFinished(ok);
                                       }});
    QWidget* w = m_page->widget();
    // The engine's own menu (Back, Reload, Save page, View page source) has no place in a map or a
    // print view, and its "Save page" writes outside the program's folder.
    w->setContextMenuPolicy(Qt::NoContextMenu);
    w->setGeometry(rect());
    w->show();
    return m_page;
}

void WebViewBase::dropPage() {
    if (!m_page) return;
    QWidget* w = m_page->widget();
    m_page = nullptr;
    delete w;
}

void WebViewBase::loadUrl(const QUrl& url) {
    if (runsAsRoot() && !url.isLocalFile()) {
        qCWarning(lcWeb) << "no remote page while running as root:" << url;
        return;
    }
    if (WebPage* p = page()) p->loadUrl(url);
}

void WebViewBase::loadHtml(const QString& html) {
    if (WebPage* p = page()) p->loadHtml(html);
}

void WebViewBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (m_page) m_page->widget()->setGeometry(rect());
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
