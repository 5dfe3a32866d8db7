#include "tests/support/Fixtures.h"

#include <QCoreApplication>

namespace testsupport {

void initMain() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

namespace dpkg {

QString englishHeader() {
    return QStringLiteral("Desired=Unknown/Install/Remove/Purge/Hold\n"
                          "| Status=Not/Inst/Conf-files/Unpacked/halF-conf/Half-inst/trig-aWait/Trig-pend\n"
                          "|/ Err?=(none)/Reinst-required (Status,Err: uppercase=bad)\n"
                          "||/ Name           Version      Architecture Description\n"
                          "+++-==============-============-============-=================================\n");
}

QString germanHeader() {
    return QStringLiteral("Gewünscht=Unbekannt/Installieren/R=Entfernen/P=Vollständig Löschen/Halten\n"
                          "| Status=Nicht/Installiert/Config/U=Entpackt/halb konFiguriert/\n"
                          "         Halb installiert/Trigger erWartet/Trigger anhängig\n"
                          "|/ Fehler?=(kein)/R=Neuinstallation notwendig (Status, Fehler: GROSS=schlecht)\n"
                          "||/ Name           Version      Architektur  Beschreibung\n"
                          "+++-==============-============-============-=================================\n");
}

QString adduser() {
    return QStringLiteral("ii  adduser        3.134        all          add and remove users and groups");
}
QString bash() {
    return QStringLiteral("ii  bash           5.2.15-2+b2  amd64        GNU Bourne Again SHell");
}

QString fewPackages() {
    return englishHeader() + adduser() + u'\n' + bash() + u'\n' +
           QStringLiteral("ii  libc-bin       2.36-9       amd64        GNU C Library: Binaries\n"
                          "ii  libc6:amd64    2.36-9       amd64        GNU C Library: Shared libraries\n"
                          "ii  zlib1g:amd64   1:1.2.13     amd64        compression library - runtime\n");
}

QString shells() {
    return englishHeader() + bash() + u'\n' +
           QStringLiteral(
               "ii  fish           3.6.0-3      amd64        friendly interactive shell\n"
               "ii  mawk           1.3.4        amd64        pattern scanning and text processing\n"
               "ii  shellcheck     0.9.0-1      amd64        lint tool for shell scripts\n"
               "ii  zsh            5.9-4        amd64        shell with lots of features\n");
}

} // namespace dpkg

} // namespace testsupport
