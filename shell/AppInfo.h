#pragma once

#include <QCoreApplication>
#include <QString>

namespace app {

// Captions every message box.
inline QString title()
{
    return QStringLiteral("Vela Nestpose");
}
// Captions every window.
inline QString windowCaption()
{
    return QStringLiteral("Vela Nestpose v1.0");
}
// The name the per-user settings and the one-copy lock go by: the executable's file
// name without its extension, VelaFreeNestpose as delivered. A copy started under
// another name keeps settings of its own.
inline QString applicationName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("VelaFreeNestpose") : name;
}

} // namespace app
