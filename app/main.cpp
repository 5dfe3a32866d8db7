#include "app/App.h"
#include "util/Programmstart.h"

#include <QApplication>

int main(int argc, char** argv) {
    Programmstart::Dateigrenze_als_Fehler();
    // The log is no reason to end: a failed write of it loses a line, never what was typed.
    Programmstart::Ausgabe_ohne_Leser_als_Fehler();
    // Must precede the application object, or a web view created later cannot share GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qapp(argc, argv);
    return App::run();
}
