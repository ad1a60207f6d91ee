#pragma once

// "Refer A Friend": the checks run at a press of the farewell screen's submit button
// and the request that hands the referral to the forum's script. The checks and the
// request are pure functions of one Referral; ReferAFriend is the press itself.

#include <QString>
#include <QUrl>

namespace referral {

// The five boxes of the form, as they read at the press or trimmed.
struct Referral
{
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;

    // Every value with its leading and trailing spaces removed.
    Referral trimmed() const;

    friend bool operator==(const Referral &, const Referral &) = default;
};

// The prompts the form's boxes show while they are empty, in the user's language. A box
// that still holds its prompt counts as empty.
QString namePrompt();
QString emailPrompt();
QString messagePrompt();
QString friendNamePrompt();
QString friendEmailPrompt();

// The message that stops a press because of the two addresses, or empty text.
QString addressProblem(const Referral &referral);
// The message that stops a press because of the names or the message, or empty text.
QString detailsProblem(const Referral &referral);

// The request address for the referral's values. Every value travels as UTF-8,
// percent-encoded, so that the script receives it exactly as typed; what is not for
// interchange (half a surrogate pair, a noncharacter such as U+FFFF) arrives as U+FFFD.
QUrl referralUrl(const Referral &referral);

// Hands a request address to the URL opener.
void OpenReferralRequest(const QUrl &url);

// Checks the names and the message of trimmed values, then sends the request. A failed
// check shows its message and returns false.
bool SubmitReferral(const Referral &referral);

// A press of "Refer A Friend Now": trims the texts, checks the addresses, then submits.
// A failed check shows its message and returns false; true means the request has been
// handed to the URL opener.
bool ReferAFriend(const Referral &texts);

} // namespace referral
