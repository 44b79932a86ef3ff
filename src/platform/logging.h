#pragma once

#include <QLoggingCategory>

// The program goes on where something around it fails (a damaged coin
// picture, a settings file that cannot be written, a lock that cannot be
// made, a browser that does not start) and tells the user nothing on
// screen; it says why on the standard error output instead. Warnings show
// by default; QT_LOGGING_RULES="vorlin.*.info=true" shows the notes too.
Q_DECLARE_LOGGING_CATEGORY(lcPictures) // "vorlin.pictures"
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // "vorlin.settings"
Q_DECLARE_LOGGING_CATEGORY(lcLock)     // "vorlin.lock"
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)  // "vorlin.browser"
Q_DECLARE_LOGGING_CATEGORY(lcPrint)    // "vorlin.print"
// Notes only: which double-clicks the link labels received, and how they
// took them.
Q_DECLARE_LOGGING_CATEGORY(lcLinks) // "vorlin.links"
