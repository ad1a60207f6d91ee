// The refer-a-friend checks and request with arbitrary UTF-16 in the five boxes.
// Whenever a request is built, decoding its query gives back exactly the six values:
// the five trimmed boxes and the product site's address, under taf1 to taf6 in that
// order. A press opens a request exactly when both checks pass, and it opens that one.
//
// A value travels as UTF-8. What is not for interchange arrives as U+FFFD: a lone
// surrogate, which UTF-8 cannot carry, and a noncharacter (U+FFFF, U+FDD0 ...), which
// URL decoders refuse. Every other character arrives as it was typed.

#include "FormData.h"
#include "FuzzSupport.h"
#include "links/Links.h"
#include "referral/TellAFriend.h"
#include "seams/Seams.h"

#include <QList>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

using referral::Referral;

namespace {

// What a value becomes in transit: a lone surrogate or a noncharacter turns into
// U+FFFD; every other character stays.
QString asSent(const QString &text)
{
    QString sent;
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        if (QChar::isSurrogate(code) || QChar::isNonCharacter(code))
            sent.append(QChar(QChar::ReplacementCharacter));
        else if (QChar::requiresSurrogates(code))
            sent.append(QChar(QChar::highSurrogate(code))).append(QChar(QChar::lowSurrogate(code)));
        else
            sent.append(QChar(code));
    }
    return sent;
}

QString utf16(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(512);
    return QString(reinterpret_cast<const QChar *>(bytes.data()),
                   qsizetype(bytes.size() / sizeof(QChar)));
}

void requireCarries(const QUrl &request, const Referral &referral)
{
    const QString values[] = {referral.name,        referral.email,
                              referral.message,     referral.friendName,
                              referral.friendEmail, links::productSiteAddress()};
    QList<std::pair<QString, QString>> expected;
    for (int i = 0; i < 6; ++i)
        expected.append({QStringLiteral("taf%1").arg(i + 1), asSent(values[i])});

    fuzz::require(request.isValid(), "the request is a valid address", request.errorString(),
                  QString());
    // As a web form script reads it: a '+' left unencoded would come back as a space.
    const auto received = support::formValues(request);
    fuzz::require(received == expected, "the script reads back the six values", received, expected);
    const QUrl reread = QUrl::fromEncoded(request.toEncoded(), QUrl::StrictMode);
    fuzz::require(reread == request, "the request reads back from its text", reread, request);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    Referral typed;
    for (QString *box :
         {&typed.name, &typed.email, &typed.message, &typed.friendName, &typed.friendEmail})
        *box = utf16(input);

    const Referral trimmed = typed.trimmed();
    requireCarries(referral::referralUrl(trimmed), trimmed);

    QList<QUrl> opened;
    int messages = 0;
    seams::setUrlOpener([&opened](const QUrl &url) { opened.append(url); });
    seams::setMessagePresenter([&messages](const seams::Message &) {
        ++messages;
        return seams::MessageAnswer::Ok;
    });
    const bool sent = referral::ReferAFriend(typed);
    seams::restoreDefaults();

    const bool passes =
        referral::addressProblem(trimmed).isEmpty() && referral::detailsProblem(trimmed).isEmpty();
    fuzz::require(sent == passes && opened.size() == int(passes) && messages == int(!passes),
                  "a press opens a request exactly when the checks pass", opened.size(),
                  int(passes));
    if (sent)
        requireCarries(opened.first(), trimmed);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}
