#pragma once

#include <QString>

namespace app {

// Captions every message box.
inline QString title() { return QStringLiteral("Vela Nestpose"); }
// Captions every window.
inline QString windowCaption() { return QStringLiteral("Vela Nestpose v1.0"); }
// The per-user settings are kept under this name.
inline QString applicationName() { return QStringLiteral("VelaFreeNestpose"); }

} // namespace app
