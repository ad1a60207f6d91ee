#pragma once

// The addresses of the pages the program opens, as a test expects them: written out once,
// from the hosts the build was configured with (NESTPOSE_*_HOST, which every test gets),
// not from what the code under test reports.

#include <QString>

#if !defined(NESTPOSE_FORUM_HOST) || !defined(NESTPOSE_HELP_HOST) || !defined(NESTPOSE_PRODUCT_HOST)
#error "the tests get the configured hosts from tests/CMakeLists.txt"
#endif

namespace support {

inline const QString ForumHome = QStringLiteral("http://" NESTPOSE_FORUM_HOST);
inline const QString SoftwareCatalogue =
    QStringLiteral("http://" NESTPOSE_FORUM_HOST "/orivanesoftwares");
inline const QString DonatePage = QStringLiteral("http://" NESTPOSE_HELP_HOST "/donate.html");
inline const QString FullBrandPage =
    QStringLiteral("http://" NESTPOSE_HELP_HOST "/fully-branded.html");
inline const QString CoBrandPage = QStringLiteral("http://" NESTPOSE_HELP_HOST "/co-brand.html");
inline const QString OnlineHelp =
    QStringLiteral("http://" NESTPOSE_PRODUCT_HOST "/vela-free-nestpose-help.html");
inline const QString DownloadPage =
    QStringLiteral("http://" NESTPOSE_PRODUCT_HOST "/download-vela-free-nestpose.html");
// The product's own site, as the refer-a-friend request names it.
inline const QString ProductSite = QStringLiteral("http://" NESTPOSE_PRODUCT_HOST "/");

} // namespace support
