#include "links/Links.h"

#include "seams/Seams.h"

namespace links {
namespace {

QUrl pageOn(const QString &host, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPath(path);
    return url;
}

} // namespace

QString forumHost()
{
    return QStringLiteral(NESTPOSE_FORUM_HOST);
}

QString helpHost()
{
    return QStringLiteral(NESTPOSE_HELP_HOST);
}

QString productHost()
{
    return QStringLiteral(NESTPOSE_PRODUCT_HOST);
}

QString productSiteAddress()
{
    return pageOn(productHost(), QStringLiteral("/")).toString();
}

QUrl forumHomeUrl()
{
    return pageOn(forumHost(), QString());
}
QUrl softwareCatalogUrl()
{
    return pageOn(forumHost(), QStringLiteral("/orivanesoftwares"));
}
QUrl donatePageUrl()
{
    return pageOn(helpHost(), QStringLiteral("/donate.html"));
}
QUrl fullBrandPageUrl()
{
    return pageOn(helpHost(), QStringLiteral("/fully-branded.html"));
}
QUrl coBrandPageUrl()
{
    return pageOn(helpHost(), QStringLiteral("/co-brand.html"));
}
QUrl onlineHelpUrl()
{
    return pageOn(productHost(), QStringLiteral("/vela-free-nestpose-help.html"));
}
QUrl downloadPageUrl()
{
    return pageOn(productHost(), QStringLiteral("/download-vela-free-nestpose.html"));
}

void OpenForumHome()
{
    seams::openUrl(forumHomeUrl());
}
void OpenSoftwareCatalog()
{
    seams::openUrl(softwareCatalogUrl());
}
void OpenDonatePage()
{
    seams::openUrl(donatePageUrl());
}
void OpenFullBrandPage()
{
    seams::openUrl(fullBrandPageUrl());
}
void OpenCoBrandPage()
{
    seams::openUrl(coBrandPageUrl());
}
void OpenOnlineHelp()
{
    seams::openUrl(onlineHelpUrl());
}
void OpenDownloadPage()
{
    seams::openUrl(downloadPageUrl());
}

} // namespace links
