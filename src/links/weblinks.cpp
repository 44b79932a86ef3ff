/*
 * Turns page keys into addresses on one host fixed at build time and opens them in the browser,
 * either at once or through a stored command.
 */
#include "weblinks.h"

#include "platform/logging.h"
#include "platform/platform.h"

#ifndef VORLIN_WEB_HOST
// Used only when the build defines no host of its own.
#define VORLIN_WEB_HOST "vorlin.example.org"
#endif

QUrl pageAddress(const QString &pageKey)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral(VORLIN_WEB_HOST));
    url.setPath(QStringLiteral("/vorlin/ssd.php"));
    // The key is appended as it is, e.g. "donate" gives the query "page=donate".
    url.setQuery(QStringLiteral("page=") + pageKey);
    return url;
}

void OpenWebPage(platform::Browser &browser, const QString &pageKey)
{
    const QUrl address = pageAddress(pageKey);
    if (!browser.openUrl(address))
        qCWarning(lcBrowser).noquote() << "no browser could be started for" << address.toString();
}

std::function<void()> pageOpener(platform::Browser &browser, const char *pageKey)
{
    // Captures the browser by reference and the key pointer itself, so both must outlive the
    // command. The page constants have static storage.
    return [&browser, pageKey] { OpenWebPage(browser, QLatin1String(pageKey)); };
}
