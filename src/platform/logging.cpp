/*
 * Defines the logging categories declared in logging.h; each shows warnings and worse unless the
 * logging rules say otherwise.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcPictures, "vorlin.pictures", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "vorlin.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLock, "vorlin.lock", QtWarningMsg)
Q_LOGGING_CATEGORY(lcBrowser, "vorlin.browser", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPrint, "vorlin.print", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLinks, "vorlin.links", QtWarningMsg)
