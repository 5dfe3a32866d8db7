#pragma once
// Everything a test of the main window needs, in the right order: the fakes are in place before
// Window1 is created, and going away the fixture closes the window and puts every module back before
// the fakes go.
//   WindowFixture fx;            temporary base folder, fake shell, message recorder installed
//   WindowFixture fx(std::make_unique<MyShell>())   the same with a test's own FakeShell subclass
//   fx.fixClock(when)            fixes "now" until the fixture goes
//   fx.open()                    the main window, shown and activated (a warning when it never became active)
//   fx.restart()                 the window closed and every module put back, then opened anew: the next
//   start

#include "tests/support/Fakes.h"

#include <memory>

class Window1;

namespace testsupport {

class WindowFixture {
public:
    WindowFixture();
    explicit WindowFixture(std::unique_ptr<FakeShell> customShell);
    ~WindowFixture();
    WindowFixture(const WindowFixture&) = delete;
    WindowFixture& operator=(const WindowFixture&) = delete;

    TempBase base;

private:
    std::unique_ptr<FakeShell> m_shell; // owned here so it goes only after the window is gone

public:
    FakeShell& shell;
    MessageRecorder messages;

    void fixClock(const QDateTime& when);
    Window1* open();
    Window1* restart();

private:
    void close();

    std::unique_ptr<FixedClock> m_clock;
};

} // namespace testsupport
