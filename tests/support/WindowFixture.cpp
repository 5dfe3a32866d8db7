/*
 * Owns the fake shell for the window's lifetime and opens and closes the singleton main window.
 * Closing destroys the window first and then resets the other singletons, so each test starts from
 * empty state.
 */
#include "tests/support/WindowFixture.h"

#include "app/Window1.h"
#include "appointments/Terminkalender.h"
#include "contacts/Kontakte.h"
#include "notes/Karteikasten.h"
#include "packages/Paketmanager.h"
#include "util/Globale_Werte.h"

#include <QtTest>

namespace testsupport {

WindowFixture::WindowFixture() : WindowFixture(std::make_unique<FakeShell>()) {}

WindowFixture::WindowFixture(std::unique_ptr<FakeShell> customShell)
    : m_shell(std::move(customShell)), shell(*m_shell) {}

WindowFixture::~WindowFixture() {
    close();
}

void WindowFixture::close() {
    // The window first: a note saved on its way out still writes into this base folder.
    Window1::destroyInstance();
    Terminkalender::reset();
    Kontakte::reset();
    Karteikasten::reset();
    Paketmanager::reset();
    Globale_Werte::reset();
}

Window1* WindowFixture::restart() {
    // The shell and base folder stay installed, so the reopened window sees what the closed one
    // saved.
    close();
    return open();
}

void WindowFixture::fixClock(const QDateTime& when) {
    m_clock = std::make_unique<FixedClock>(when);
}

Window1* WindowFixture::open() {
    Window1* w = Window1::instance();
    w->activateWindow();
    // A window that never becomes active only warns, and the test goes on.
    if (!QTest::qWaitForWindowActive(w)) qWarning("the main window never became active");
    return w;
}

} // namespace testsupport
