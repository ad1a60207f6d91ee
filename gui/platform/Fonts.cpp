#include "platform/Fonts.h"

#include <QFontDatabase>

namespace platform {

QStringList verdanaFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Tahoma")};
#ifdef Q_OS_WIN
        return wanted;
#else
        const QStringList installed = QFontDatabase::families();
        for (const QString &name : wanted) {
            if (installed.contains(name, Qt::CaseInsensitive))
                return QStringList{name};
        }
        return QStringList{wanted.constFirst()};
#endif
    }();
    return families;
}

} // namespace platform
