/*
 * Joins the program name with the build's version; building without one fails.
 */
#include "programtitle.h"

#ifndef VORLIN_VERSION
#error "the build names the program's version in VORLIN_VERSION"
#endif

QString programTitle()
{
    return QStringLiteral("Vorlin v" VORLIN_VERSION);
}
