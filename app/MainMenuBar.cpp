/*
 * Builds the application menu bar and supplies its icons. The constructor adds the menus "Datei",
 * "Anwendungen" and "Tools" through the helpers, and their call order fixes the order of the
 * menus. Each menu, item and separator gets an object name, so item() can look it up later. Icons
 * come from the resources, or from the folder set by setIconRoot(). White in each picture is made
 * transparent, and each loaded icon is cached by file name; setIconRoot() empties that cache.
 */
#include "app/MainMenuBar.h"

#include <QBitmap>
#include <QHash>
#include <QLoggingCategory>
#include <QPixmap>

Q_LOGGING_CATEGORY(lcMenu, "ordavix.menu")

static void initIconResources() {
    // The library is static: its resources must be registered by hand before the first lookup.
    static const bool done = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {
// Empty means the built-in ":/icons" resources; any other value is a folder on disk.
QString g_iconRoot;
QHash<QString, QIcon>& iconCache() {
    static QHash<QString, QIcon> cache;
    return cache;
}
} // namespace

QIcon MainMenuBar::icon(const QString& fileName) {
    initIconResources();
    QHash<QString, QIcon>& cache = iconCache();
    // A cache hit returns the shared icon without touching the resources or the disk.
    if (const auto it = cache.constFind(fileName); it != cache.cend()) return *it;
    // For example, "Quit.bmp" with an empty root gives ":/icons/Quit.bmp", and with the root
    // "/tmp/x" gives "/tmp/x/Quit.bmp".
    const QString path = (g_iconRoot.isEmpty() ? QStringLiteral(":/icons") : g_iconRoot) + u'/' + fileName;
    QPixmap pm(path);
    if (pm.isNull()) {
        qCDebug(lcMenu) << "menu icon missing:" << path;
        return QIcon(); // asked again next time
    }
    pm.setMask(pm.createMaskFromColor(Qt::white)); // white is the transparent colour
    const QIcon ic(pm);
    cache.insert(fileName, ic);
    return ic;
}

void MainMenuBar::setIconRoot(const QString& folder) {
    g_iconRoot = folder;
    // Without this, icons cached from the old root would still be returned after the switch.
    iconCache().clear();
}

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MainMenuBar"));
    // The bar stays inside the window instead of moving to a platform-wide menu.
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
    Untitled2();
}

QMenu* MainMenuBar::addNamedMenu(const QString& name, const QString& text) {
    auto* m = new QMenu(text, this);
    m->setObjectName(name);
    // The menu's own action is named as well, so a QAction search by name finds menus too.
    m->menuAction()->setObjectName(name);
    addMenu(m);
    return m;
}

QAction* MainMenuBar::addItem(QMenu* menu, const QString& name, const QString& text, const QIcon& icon) {
    // The item is a child of its menu, so it is deleted with the menu and findChild() from the bar
    // reaches it.
    auto* a = new QAction(text, menu);
    a->setObjectName(name);
    a->setIcon(icon);
    a->setIconVisibleInMenu(true);
    menu->addAction(a);
    return a;
}

void MainMenuBar::addSeparatorItem(QMenu* menu, const QString& name) {
    QAction* s = menu->addSeparator();
    s->setObjectName(name); // no text: the style would draw a separator's text beside the line
}

void MainMenuBar::Untitled0() {
    QMenu* m = addNamedMenu(QStringLiteral("DateiMenu"), QStringLiteral("Datei"));
    addItem(m, QStringLiteral("DateiDateimanager"), QStringLiteral("Dateimanager"), mDateien());
    addSeparatorItem(m, QStringLiteral("UntitledSeparator"));
    addItem(m, QStringLiteral("DateiRunterfahren"), QStringLiteral("Herunterfahren"), mShutdown());
    addItem(m, QStringLiteral("DateiNeustarten"), QStringLiteral("Neu starten"), mReboot());
    addSeparatorItem(m, QStringLiteral("UntitledItem1"));
    addItem(m, QStringLiteral("DateiBeenden"), QStringLiteral("Beenden"), mQuit());
}

void MainMenuBar::Untitled1() {
    QMenu* m = addNamedMenu(QStringLiteral("AnwendungenMenu"), QStringLiteral("Anwendungen"));
    addItem(m, QStringLiteral("AnwendungenKontakte"), QStringLiteral("Kontakte"), mKontakte());
    addItem(m, QStringLiteral("AnwendungenNotizen"), QStringLiteral("Notizen"), mNotiz());
    addItem(m, QStringLiteral("AnwendungenTermine"), QStringLiteral("Termine"), mTermine());
}

void MainMenuBar::Untitled2() {
    QMenu* m = addNamedMenu(QStringLiteral("ToolsMenu"), QStringLiteral("Tools"));
    addItem(m, QStringLiteral("ToolsPaketmanager"), QStringLiteral("Paketmanager"), mPaket());
}

QAction* MainMenuBar::item(const QString& name) const {
    // The search is recursive through menus and their actions. It returns null for an unknown
    // name, and only one match when names repeat.
    return findChild<QAction*>(name);
}
