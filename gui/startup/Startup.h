#pragma once

// The program's start: one copy at a time, the update reminder, then the quiz window
// with one of its two bottom promotions in front for the whole run.

#include "startup/InstanceLock.h"

#include <QPointer>
#include <QString>

class frmMain;

namespace startup {

// Draws a number from 1 to 6 for the bottom promotion of this run and brings the
// co-branding promotion to the front when it is odd, the full-branding promotion when
// it is even. Returns the number drawn.
int CoBrand_Randomize(frmMain &form);

// The lock of the running copy, named after the program: on Unix a file in the per-user
// runtime folder or, lacking one, the temp folder; on Windows a mutex in the session's
// namespace.
QString instanceLockLocation();

} // namespace startup

// One start of the program. Lives as long as the program runs: it holds the lock that
// keeps a second copy out, and the quiz window.
class Startup
{
public:
    explicit Startup(const QString &lockLocation = startup::instanceLockLocation());
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Takes the lock, runs the update reminder, shows the quiz window and picks its bottom
    // promotion. False when another copy is running: the user has been told, and nothing
    // else was done.
    bool run();

    frmMain *mainWindow() const;

private:
    bool lockForThisCopy();

    InstanceLock m_lock;
    QPointer<frmMain> m_mainWindow;
};
