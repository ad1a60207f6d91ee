#pragma once

// The web pages the program links to. Each command hands one fixed address to
// the URL opener and returns at once; a page that fails to open is not reported.

#include <QString>
#include <QUrl>

namespace links {

// The hosts chosen when the program was built.
QString forumHost();
QString helpHost();
QString productHost();

// "http://<product host>/", the product site's own address.
QString productSiteAddress();

QUrl forumHomeUrl();
QUrl softwareCatalogUrl();
QUrl donatePageUrl();
QUrl fullBrandPageUrl();
QUrl coBrandPageUrl();
QUrl onlineHelpUrl();
QUrl downloadPageUrl();

void OpenForumHome();
void OpenSoftwareCatalog();
void OpenDonatePage();
void OpenFullBrandPage();
void OpenCoBrandPage();
void OpenOnlineHelp();
void OpenDownloadPage();

} // namespace links
