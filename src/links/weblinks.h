#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {
class Browser;
}

// The pages of the maker's web site, each named by a page key.
namespace page {
inline constexpr char Help[] = "help-web-page";
inline constexpr char Home[] = "home-page";
inline constexpr char Download[] = "download-web-page";
inline constexpr char Donate[] = "donate";
inline constexpr char FullyBranded[] = "fully-branded";
inline constexpr char CoBrand[] = "co-brand";
} // namespace page

// http://<host>/vorlin/ssd.php?page=<key>; the host is fixed at build time.
[[nodiscard]] QUrl pageAddress(const QString &pageKey);

// Shows the page in the default browser. A failure changes nothing on
// screen, the command just seems to do nothing; it is logged.
void OpenWebPage(platform::Browser &browser, const QString &pageKey);

// The command of a button, a menu entry or a link label that opens one page.
[[nodiscard]] std::function<void()> pageOpener(platform::Browser &browser, const char *pageKey);
