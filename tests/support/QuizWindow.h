#pragma once

// The quiz window as the GUI tests open it.

#include "forms/frmMain.h"

#include <QGroupBox>
#include <QTest>

namespace support {

// The quiz window on the screen with its later pages built (they follow its first drawing),
// or nullptr.
inline frmMain *showQuizWindow()
{
    auto *window = new frmMain;
    window->show();
    const bool ready = QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] {
                           return window->findChild<QGroupBox *>(QStringLiteral("fraResult"));
                       });
    return ready ? window : nullptr;
}

} // namespace support
