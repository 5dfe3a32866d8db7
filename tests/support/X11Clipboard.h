#pragma once
// The X clipboard and selection as a user finds them after the program that copied has quit: owned by
// no client at all. Done only on the tests' own X server (ctest's xvfb-run sets ORDAVIX_PRIVATE_X_SERVER),
// so the user's clipboard is never touched.
//   QVERIFY(testsupport::clipboardLeftByItsOwner());   false with a warning when it could not be done

namespace testsupport {

[[nodiscard]] bool clipboardLeftByItsOwner();

} // namespace testsupport
