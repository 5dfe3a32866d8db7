#pragma once
// What several tests share that is neither a fake nor the window fixture.
//   static void initMain() { testsupport::initMain(); }   in every test class that builds widgets
//   dpkg::fewPackages(), dpkg::shells()                    what a fake "dpkg" answers

#include <QString>

namespace testsupport {

// Does, before the test's application object exists, what the program's main() does before its own:
// a web view created later can then share GL contexts.
void initMain();

// Listings as `dpkg --list` writes them.
namespace dpkg {
// The five lines above the first package.
[[nodiscard]] QString englishHeader();
// The German header wraps the status legend onto a sixth line.
[[nodiscard]] QString germanHeader();
// One package line each, as dpkg lines them up, without the line end.
[[nodiscard]] QString adduser();
[[nodiscard]] QString bash();
// A small system: adduser, bash, libc-bin, libc6:amd64, zlib1g:amd64.
[[nodiscard]] QString fewPackages();
// Shells: "sh" and "shell" stand in names and in other packages' descriptions, "interactive" only in
// a description.
[[nodiscard]] QString shells();
} // namespace dpkg

} // namespace testsupport
