#pragma once

#include "common/Version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

namespace common {

// Captions every message box.
inline QString title()
{
    return QStringLiteral("Vela Nestpose");
}
// Captions every window.
inline QString windowCaption()
{
    return QStringLiteral("Vela Nestpose v" NESTPOSE_SHORT_VERSION);
}
// The name the per-user settings and the one-copy lock go by: the executable's file
// name without its extension, VelaFreeNestpose as delivered. A copy started under
// another name keeps settings of its own.
// The executable file itself counts, not the name it was started under: a symbolic
// link shares the settings and the lock of the file it points to. Only the last
// extension goes, so Vela.Free.bin goes by Vela.Free.
inline QString applicationName()
{
    const QString path =
        QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    const QFileInfo file(path);
    const QString resolved = file.canonicalFilePath();
    const QString name = QFileInfo(resolved.isEmpty() ? path : resolved).completeBaseName();
    return name.isEmpty() ? QStringLiteral("VelaFreeNestpose") : name;
}

} // namespace common
