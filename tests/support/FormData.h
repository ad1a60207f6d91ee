#pragma once

// A request's query read the way a web form script reads it
// (application/x-www-form-urlencoded): the pairs split at each '&', a pair at its first
// '=', a '+' read as a space, then the percent-encoded bytes decoded as UTF-8. A '+' the
// program forgot to encode therefore comes back as a space, which Qt's own query reading
// would not show.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include <utility>

namespace support {

inline QList<std::pair<QString, QString>> formValues(const QUrl &request)
{
    // Every character counts, a leading U+FEFF too.
    const auto decoded = [](QByteArray encoded) {
        encoded.replace('+', ' ');
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return QString(utf8(QByteArray::fromPercentEncoding(encoded)));
    };
    QList<std::pair<QString, QString>> values;
    const QByteArray query = request.query(QUrl::FullyEncoded).toLatin1();
    if (query.isEmpty())
        return values;
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            values.append({decoded(pair), QString()});
        else
            values.append({decoded(pair.first(equals)), decoded(pair.sliced(equals + 1))});
    }
    return values;
}

} // namespace support
