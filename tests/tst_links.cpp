#include "shell/Links.h"
#include "shell/Seams.h"

#include <QTest>

using Command = void (*)();
Q_DECLARE_METATYPE(Command)

class tst_Links : public QObject
{
    Q_OBJECT

    QList<QUrl> m_opened;

private Q_SLOTS:
    void init()
    {
        m_opened.clear();
        seams::setUrlOpener([this](const QUrl &url) { m_opened.append(url); });
    }
    void cleanup() { seams::setUrlOpener({}); }

    void commandOpensItsPage_data();
    void commandOpensItsPage();
    void productSiteAddress();
};

void tst_Links::commandOpensItsPage_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("url");

    QTest::newRow("forum home") << Command(modHelp::OpenForumHome)
                                << QStringLiteral("http://forum.orivane.example");
    QTest::newRow("software catalogue") << Command(modHelp::OpenSoftwareCatalog)
                                        << QStringLiteral("http://forum.orivane.example/orivanesoftwares");
    QTest::newRow("donate") << Command(modHelp::OpenDonatePage)
                            << QStringLiteral("http://help.orivane.example/donate.html");
    QTest::newRow("full brand") << Command(modHelp::OpenFullBrandPage)
                                << QStringLiteral("http://help.orivane.example/fully-branded.html");
    QTest::newRow("co-brand") << Command(modHelp::OpenCoBrandPage)
                              << QStringLiteral("http://help.orivane.example/co-brand.html");
    QTest::newRow("online help")
        << Command(modHelp::OpenOnlineHelp)
        << QStringLiteral("http://nestpose.orivane.example/vela-free-nestpose-help.html");
    QTest::newRow("download")
        << Command(modHelp::OpenDownloadPage)
        << QStringLiteral("http://nestpose.orivane.example/download-vela-free-nestpose.html");
}

// Each call hands exactly its own address to the opener, again at every call.
void tst_Links::commandOpensItsPage()
{
    QFETCH(Command, command);
    QFETCH(QString, url);

    command();
    command();
    QCOMPARE(m_opened.size(), 2);
    QCOMPARE(m_opened.at(0).toString(QUrl::FullyEncoded), url);
    QCOMPARE(m_opened.at(1), m_opened.at(0));
}

void tst_Links::productSiteAddress()
{
    QCOMPARE(modHelp::productSiteAddress(), QStringLiteral("http://nestpose.orivane.example/"));
}

QTEST_APPLESS_MAIN(tst_Links)
#include "tst_links.moc"
