#pragma once

namespace testing {

// Hooks of the test build of the program, never of the one users run. With
// NESTPOSE_TEST_MESSAGE_LOG naming a file, messages and opened pages are written
// there instead of being shown or opened, and each message is answered with its
// default button. With NESTPOSE_TEST_HOLD_QUESTION naming a file as well, a Yes/No
// question, once logged, is held for as long as that file exists.
void installTestHooks();

} // namespace testing
