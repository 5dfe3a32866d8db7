#include "app/App.h"
#include "app/Window1.h"
#include "packages/Paketmanager.h"
#include "platform/QuitWhenShown.h"
#include "util/Programmstart.h"
#include "util/privat.h"

#include <QApplication>

int main(int argc, char** argv) {
    Programmstart::Dateigrenze_als_Fehler();
    // Must precede the application object, or a web view created later cannot share GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ordavix"));
    QApplication::setApplicationVersion(App::version());
    // dpkg takes longer than building the window: it starts first (listing packages changes nothing,
    // so also not for a program that the lock turns away), and the window's package list takes its output.
    Paketmanager::Auflistung_starten();
    // A second program on the same data would overwrite the first one's changes: it ends here,
    // before anything is read or written.
    const auto sperre = Programmstart::Basisordner_sperren(privat::Pfad());
    if (!sperre) return 1;
    App::instance(); // the application object with its menu bar
    // Creates, builds, opens and shows the main window; it stays alive because it is open.
    Window1::instance();
    // Only the start-up benchmark passes this: it times start to first paint, whole-process.
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-when-shown")))
        platform::quitWhenShown(Window1::instance());
    const int code = qapp.exec();
    Window1::endOfRun();
    return code;
}
