#pragma once

namespace modHelp {

// Closes every window of the program, each running its own closing step, then ends
// the process with exit status 0. Safe to call again from inside a closing step.
void UnloadAllAndEnd();

} // namespace modHelp
