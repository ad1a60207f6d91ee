/*
 * Tests the refer-a-friend submission. referral::ReferAFriend trims spaces from the five texts of
 * a Referral and runs its checks in a fixed order. It then either shows one critical message or
 * opens one request URL built by referral::referralUrl. A SeamFixture made afresh around each case
 * records the messages shown and the URLs opened, so every case starts with both lists empty. The
 * data-driven cases pin which check wins when several fail. The others pin the exact encoding of
 * the URL, and that decoding its query with support::formValues gives back each value in order.
 */
#include "FormData.h"
#include "Pages.h"
#include "SeamFixture.h"
#include "referral/TellAFriend.h"

#include <QTest>

#include <memory>

using referral::Referral;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Referral)

namespace {

// Passes every check: names and message differ from their prompts, and the two addresses are
// distinct and each have an @ and a dot. The fields are in the order name, own address, message,
// friend's name, friend's address, the same order as taf1 to taf5.
Referral valid()
{
    return {QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), QStringLiteral("Hello"),
            QStringLiteral("Bob"), QStringLiteral("bob@mail.example")};
}

} // namespace

class tst_TellAFriend : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;

private Q_SLOTS:
    void init() { m_seams = std::make_unique<SeamFixture>(); }
    void cleanup() { m_seams.reset(); }

    void checks_data();
    void checks();
    void trimmedBeforeEveryCheck();
    void requestCarriesValuesPercentEncoded();
    void queryGivesBackEveryValue_data();
    void queryGivesBackEveryValue();
};

void tst_TellAFriend::checks_data()
{
    QTest::addColumn<Referral>("texts");
    QTest::addColumn<QString>("message"); // empty: the request is sent

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString name = QStringLiteral("Please Enter Your Name");
    const QString text = QStringLiteral("Please Enter Your Message");
    const QString friendName = QStringLiteral("Please Enter Your Friend's Name");

    Referral t = valid();
    QTest::newRow("all filled in") << t << QString();

    // Trimming runs before the distinct check, so an address equal to the friend's apart from its
    // surrounding spaces is refused. Letter case is not folded, so the next row counts as
    // distinct.
    t = valid();
    t.email = QStringLiteral("  bob@mail.example ");
    QTest::newRow("same address once trimmed") << t << distinct;
    t.email = QStringLiteral("Bob@Mail.example");
    QTest::newRow("addresses differing in letter case") << t << QString();
    // Both addresses lack an @ and a dot, yet the duplicate check runs first and its message is
    // the one shown.
    t.email = t.friendEmail = QStringLiteral("nobody");
    QTest::newRow("same improper address: distinct comes first") << t << distinct;

    t = valid();
    t.email = QStringLiteral("ann.mail.example");
    QTest::newRow("no @ in own address") << t << proper;
    t = valid();
    t.friendEmail = QStringLiteral("bob@mailexample");
    QTest::newRow("no dot in friend's address") << t << proper;
    // The friend's address from the row before is still improper, so the address message wins over
    // the name on its prompt.
    t.name = QStringLiteral("Your Name");
    QTest::newRow("addresses are checked before names") << t << proper;

    t = valid();
    // The name is compared with its prompt after trimming spaces only, and in its exact letter
    // case. A lone tab is not trimmed, so it counts as a name. Three spaces trim to empty and are
    // refused before the emptied message is looked at.
    t.name = QStringLiteral(" Your Name  ");
    QTest::newRow("name on its prompt") << t << name;
    t.name = QStringLiteral("your name");
    QTest::newRow("prompt compared case-sensitively") << t << QString();
    t.name = QStringLiteral("\t");
    QTest::newRow("only spaces are trimmed, tabs stay") << t << QString();
    t.name = QStringLiteral("   ");
    t.message = QString();
    QTest::newRow("name checked before message") << t << name;

    t = valid();
    t.message = QStringLiteral("Your Message");
    QTest::newRow("message on its prompt") << t << text;
    t.message = QStringLiteral("  ");
    QTest::newRow("message of spaces") << t << text;
    // The untouched message box holds its prompt followed by CR LF. Line breaks are not trimmed,
    // so that text differs from the prompt and passes.
    t.message = QStringLiteral("Your Message\r\n");
    QTest::newRow("message untouched keeps its line break") << t << QString();

    t = valid();
    t.friendName = QStringLiteral("Friend's Name");
    QTest::newRow("friend's name on its prompt") << t << friendName;
    t.friendName = QString();
    QTest::newRow("friend's name empty") << t << friendName;
}

// Each press shows at most one message, and sends the request only when it shows none.
void tst_TellAFriend::checks()
{
    QFETCH(Referral, texts);
    QFETCH(QString, message);

    const bool sent = referral::ReferAFriend(texts);

    QCOMPARE(sent, message.isEmpty());
    QCOMPARE(m_seams->opened.size(), sent ? 1 : 0);
    if (sent) {
        QVERIFY(m_seams->messages.isEmpty());
    } else {
        QCOMPARE(m_seams->messages.size(), 1);
        QCOMPARE(m_seams->messages.at(0).text, message);
        QCOMPARE(m_seams->messages.at(0).icon, seams::MessageIcon::Critical);
        QCOMPARE(m_seams->messages.at(0).buttons, seams::MessageButtons::Ok);
    }
}

// Only spaces are trimmed, before any check, and the request carries the trimmed values.
void tst_TellAFriend::trimmedBeforeEveryCheck()
{
    // Only the outer spaces go: "  Cy \t" keeps "Cy \t", and " line\r\n " keeps "line\r\n".
    const Referral typed{QStringLiteral("  Cy \t"), QStringLiteral(" cy@mail.example "),
                         QStringLiteral(" line\r\n "), QStringLiteral(" Di"),
                         QStringLiteral("di@mail.example  ")};
    const Referral trimmed{QStringLiteral("Cy \t"), QStringLiteral("cy@mail.example"),
                           QStringLiteral("line\r\n"), QStringLiteral("Di"),
                           QStringLiteral("di@mail.example")};
    QCOMPARE(typed.trimmed(), trimmed);

    QVERIFY(referral::ReferAFriend(typed));
    QCOMPARE(m_seams->opened, QList<QUrl>{referral::referralUrl(trimmed)});
    // A second press repeats the whole submission.
    QVERIFY(referral::ReferAFriend(typed));
    QCOMPARE(m_seams->opened.size(), 2);
    QCOMPARE(m_seams->opened.at(1), m_seams->opened.at(0));
}

// On the wire every value is UTF-8, percent-encoded; keys, order, host and path are fixed.
void tst_TellAFriend::requestCarriesValuesPercentEncoded()
{
    // Every value holds characters with a meaning in a URL (&, =, +, ?, /, #, %), and the message
    // adds CR LF and characters beyond ASCII, so each must be escaped to arrive as typed.
    const Referral texts{QStringLiteral(" A&B=C "), QStringLiteral("a+b@mail.example"),
                         QStringLiteral("100% #1\r\nLi \u674E"), QStringLiteral("Ren\u00E9e"),
                         QStringLiteral("x?y/z@mail.example")};
    QVERIFY(referral::ReferAFriend(texts));
    QCOMPARE(m_seams->opened.size(), 1);
    QCOMPARE(m_seams->opened.at(0), referral::referralUrl(texts.trimmed()));

    // taf6 carries the product site as an absolute URL, its host escaped the same way as the
    // values.
    const QByteArray product = QUrl::toPercentEncoding(QStringLiteral(NESTPOSE_PRODUCT_HOST));
    // Worked example for taf3: "%" becomes %25, each space %20 rather than +, "#" %23, CR LF
    // %0D%0A, and the last character its three UTF-8 bytes. The spaces around taf1 are gone
    // because ReferAFriend trims.
    const QByteArray expected = "http://" NESTPOSE_FORUM_HOST "/zelt-refer-a-friend.php"
                                "?taf1=A%26B%3DC"
                                "&taf2=a%2Bb%40mail.example"
                                "&taf3=100%25%20%231%0D%0ALi%20%E6%9D%8E"
                                "&taf4=Ren%C3%A9e"
                                "&taf5=x%3Fy%2Fz%40mail.example"
                                "&taf6=http%3A%2F%2F" +
                                product + "%2F";
    QCOMPARE(m_seams->opened.at(0).toEncoded(), expected);
}

void tst_TellAFriend::queryGivesBackEveryValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("received"); // what the script reads back from the query

    // These are halves of a UTF-16 surrogate pair, used alone or out of order below. In the
    // noncharacters row the last two units form one code point, itself a noncharacter, so four
    // units give three replacements.
    const QChar high(0xd83d), low(0xde00), replacement(QChar::ReplacementCharacter);
    // A literal %2B must come back as three characters, not as a plus sign, so the percent sign
    // itself is escaped.
    QTest::newRow("query syntax") << u"a&b=c;d+e%2B#f?"_s << u"a&b=c;d+e%2B#f?"_s;
    QTest::newRow("plus signs and spaces") << u"+ a+b ++"_s << u"+ a+b ++"_s;
    // The _s literal takes its length from the literal, so the embedded NUL and the text after it
    // are kept.
    QTest::newRow("control characters") << u"nul\0tab\tcr\r"_s << u"nul\0tab\tcr\r"_s;
    QTest::newRow("surrogate pair") << u"smile \U0001F600"_s << u"smile \U0001F600"_s;
    // UTF-8 cannot carry half a pair: it arrives as U+FFFD, never as a question mark
    // that reads as if it had been typed.
    QTest::newRow("lone low surrogates")
        << (QString(low) + QChar(0xdf87)) << (QString(replacement) + replacement);
    QTest::newRow("lone high surrogate at the end") << (u"x"_s + high) << (u"x"_s + replacement);
    // Noncharacters are not for interchange either, and URL decoders refuse them.
    QTest::newRow("noncharacters")
        << (u"a"_s + QChar(0xffff) + QChar(0xfdd0) + QChar(0xd83f) + QChar(0xdfff))
        << (u"a"_s + replacement + replacement + replacement);
    QTest::newRow("pair in the wrong order")
        << (QString(low) + high) << (QString(replacement) + replacement);
}

// Whatever the boxes hold, decoding the query gives back the six values in order.
void tst_TellAFriend::queryGivesBackEveryValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, received);

    const Referral referral{typed, typed, typed, typed, typed};
    // taf6 does not come from the referral; every row expects the product site there.
    const QList<std::pair<QString, QString>> expected{
        {u"taf1"_s, received}, {u"taf2"_s, received}, {u"taf3"_s, received},
        {u"taf4"_s, received}, {u"taf5"_s, received}, {u"taf6"_s, support::ProductSite}};
    const QUrl request = referral::referralUrl(referral);
    QVERIFY(request.isValid());
    QCOMPARE(support::formValues(request), expected);
}

QTEST_GUILESS_MAIN(tst_TellAFriend)
#include "tst_tellafriend.moc"
