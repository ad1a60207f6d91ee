#include "referral/TellAFriend.h"

#include "common/Text.h"
#include "links/Links.h"
#include "seams/Seams.h"

#include <QCoreApplication>

namespace referral {
namespace {

bool fails(const QString &problem)
{
    if (problem.isEmpty())
        return false;
    seams::showMessage({problem, seams::MessageIcon::Critical, seams::MessageButtons::Ok});
    return true;
}

bool missing(const QString &value, const QString &prompt)
{
    return value.isEmpty() || value == prompt;
}

// The UTF-8 bytes of a value, with U+FFFD, the character that says something could not
// be carried, in place of what is not for interchange: half a surrogate pair, which
// UTF-8 cannot carry and QString would send as a "?" that reads as if typed, and the
// noncharacters (U+FFFE, U+FDD0 ...), which URL decoders such as Qt's refuse and would
// read back as three or four replacement characters.
QByteArray utf8(const QString &value)
{
    QString sendable;
    sendable.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        if (ch.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            const QChar low = value.at(++i);
            if (QChar::isNonCharacter(QChar::surrogateToUcs4(ch, low)))
                sendable.append(QChar(QChar::ReplacementCharacter));
            else
                sendable.append(ch).append(low);
        } else if (ch.isSurrogate() || ch.isNonCharacter()) {
            sendable.append(QChar(QChar::ReplacementCharacter));
        } else {
            sendable.append(ch);
        }
    }
    return sendable.toUtf8();
}

} // namespace

Referral Referral::trimmed() const
{
    using common::TrimSpaces;
    return {TrimSpaces(name), TrimSpaces(email), TrimSpaces(message), TrimSpaces(friendName),
            TrimSpaces(friendEmail)};
}

QString namePrompt()
{
    return QCoreApplication::translate("Referral", "Your Name");
}

QString emailPrompt()
{
    return QCoreApplication::translate("Referral", "Your Email Address");
}

QString messagePrompt()
{
    return QCoreApplication::translate("Referral", "Your Message");
}

QString friendNamePrompt()
{
    return QCoreApplication::translate("Referral", "Friend's Name");
}

QString friendEmailPrompt()
{
    return QCoreApplication::translate("Referral", "Friend's Email Address");
}

QString addressProblem(const Referral &referral)
{
    if (referral.email == referral.friendEmail)
        return QCoreApplication::translate("Referral", "Please Enter Distinct Email Addresses");
    const auto proper = [](const QString &address) {
        return address.contains(u'@') && address.contains(u'.');
    };
    if (!proper(referral.email) || !proper(referral.friendEmail))
        return QCoreApplication::translate("Referral", "Please Enter Proper Email Address");
    return {};
}

QString detailsProblem(const Referral &referral)
{
    if (missing(referral.name, namePrompt()))
        return QCoreApplication::translate("Referral", "Please Enter Your Name");
    if (missing(referral.message, messagePrompt()))
        return QCoreApplication::translate("Referral", "Please Enter Your Message");
    if (missing(referral.friendName, friendNamePrompt()))
        return QCoreApplication::translate("Referral", "Please Enter Your Friend's Name");
    return {};
}

QUrl referralUrl(const Referral &referral)
{
    const QString values[] = {referral.name,        referral.email,
                              referral.message,     referral.friendName,
                              referral.friendEmail, links::productSiteAddress()};
    QByteArray address = "http://" + links::forumHost().toUtf8() + "/zelt-refer-a-friend.php";
    char separator = '?';
    int key = 1;
    for (const QString &value : values) {
        address += separator + QByteArray("taf") + QByteArray::number(key++) + '=' +
                   utf8(value).toPercentEncoding();
        separator = '&';
    }
    // Strict parsing keeps the encoded query byte for byte.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void OpenReferralRequest(const QUrl &url)
{
    seams::openUrl(url);
}

bool SubmitReferral(const Referral &referral)
{
    if (fails(detailsProblem(referral)))
        return false;
    OpenReferralRequest(referralUrl(referral));
    return true;
}

bool ReferAFriend(const Referral &texts)
{
    const Referral referral = texts.trimmed();
    if (fails(addressProblem(referral)))
        return false;
    return SubmitReferral(referral);
}

} // namespace referral
