#include "startup.h"

#include "widgets/fonts.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

void configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlin"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorlin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vorlin"));
    // Raw pixels: no image decoder, no search for image plugins at start-up.
    QGuiApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(pictures::builtInPicture(QStringLiteral(":/vorlin/icon.argb")))));
    fonts::installFontFallbacks();
}
