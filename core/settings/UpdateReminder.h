#pragma once

// Once the day stored at the last reminder lies more than two weeks away from
// today, the program asks whether to look for an update. The stored day and a
// count of installs live in the settings store under "Duration" and "Install".

namespace settings {

// Days either side of the stored day within which the reminder stays quiet.
inline constexpr int ReminderQuietDays = 14;

// Asks, at most once, whether to look for an update and opens the download page
// on Yes. The first run only stores today. Failures are never reported: a store
// that cannot be written ends the reminder before the page is opened.
void RunUpdateReminder();

} // namespace settings
