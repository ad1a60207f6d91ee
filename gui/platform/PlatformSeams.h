#pragma once

namespace platform {

// Puts the real browser opener, message boxes and save dialog behind the seams. Called
// once by main().
void installSeams();

} // namespace platform
