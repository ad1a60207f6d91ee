#pragma once

namespace shutdown {

// Closes every window of the program, hidden ones too, each running its own closing
// step, then ends the process with exit status 0 through seams::endProcess. Safe to
// call again from inside a closing step: windows already closing are passed by, and
// the end is asked for once.
void UnloadAllAndEnd();

} // namespace shutdown
