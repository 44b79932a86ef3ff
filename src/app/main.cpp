#include "application.h"
#include "platform/qtplatform.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vorlin"));
    QCoreApplication::setApplicationName(QStringLiteral("Vorlin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vorlin"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/vorlin/icon.png")));
    fonts::installFontFallbacks();

    platform::QtPlatform platform;
    Application app(platform.services());
    app.StartApplication();
    const int status = QApplication::exec();
    // The run ends through EndApplication; this is only reached if the event
    // loop stops some other way (for example the session logging out).
    app.EndApplication();
    return status;
}
