/*
 * Checks that each link command hands the opener the address its support constant names, and that
 * the host accessors match the host macros. A fresh SeamFixture is made before each test function
 * and dropped after it, so its list of opened addresses starts empty every time. The commands are
 * plain function pointers, registered as a metatype so a data table can carry them.
 */
#include "Pages.h"
#include "SeamFixture.h"
#include "links/Links.h"

#include <QTest>

#include <memory>

using Command = void (*)();
Q_DECLARE_METATYPE(Command)

class tst_Links : public QObject
{
    Q_OBJECT

    std::unique_ptr<SeamFixture> m_seams;

private Q_SLOTS:
    void init() { m_seams = std::make_unique<SeamFixture>(); }
    void cleanup() { m_seams.reset(); }

    void commandOpensItsPage_data();
    void commandOpensItsPage();
    void productSiteAddress();
};

void tst_Links::commandOpensItsPage_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("url");

    QTest::newRow("forum home") << Command(links::OpenForumHome) << support::ForumHome;
    QTest::newRow("software catalogue")
        << Command(links::OpenSoftwareCatalog) << support::SoftwareCatalogue;
    QTest::newRow("donate") << Command(links::OpenDonatePage) << support::DonatePage;
    QTest::newRow("full brand") << Command(links::OpenFullBrandPage) << support::FullBrandPage;
    QTest::newRow("co-brand") << Command(links::OpenCoBrandPage) << support::CoBrandPage;
    QTest::newRow("online help") << Command(links::OpenOnlineHelp) << support::OnlineHelp;
    QTest::newRow("download") << Command(links::OpenDownloadPage) << support::DownloadPage;
}

// Each call hands exactly its own address to the opener, again at every call.
void tst_Links::commandOpensItsPage()
{
    QFETCH(Command, command);
    QFETCH(QString, url);

    // Two calls catch a command that opens its page only once, or builds a different address on
    // the second call.
    command();
    command();
    QCOMPARE(m_seams->opened.size(), 2);
    // The fully encoded form is compared, so any percent escapes in the expected string must match
    // exactly.
    QCOMPARE(m_seams->opened.at(0).toString(QUrl::FullyEncoded), url);
    QCOMPARE(m_seams->opened.at(1), m_seams->opened.at(0));
}

void tst_Links::productSiteAddress()
{
    QCOMPARE(links::productSiteAddress(), support::ProductSite);
    // Each host accessor must equal the macro for the same role, taken as a literal string.
    QCOMPARE(links::forumHost(), QStringLiteral(NESTPOSE_FORUM_HOST));
    QCOMPARE(links::helpHost(), QStringLiteral(NESTPOSE_HELP_HOST));
    QCOMPARE(links::productHost(), QStringLiteral(NESTPOSE_PRODUCT_HOST));
}

QTEST_APPLESS_MAIN(tst_Links)
#include "tst_links.moc"
