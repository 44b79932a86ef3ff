#include "application.h"
#include "platform/qtplatform.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    configureApplication();

    platform::QtPlatform platform;
    Application app(platform.services());
    app.StartApplication();
    const int status = QApplication::exec();
    // The run ends through EndApplication; this is only reached if the event
    // loop stops some other way (for example the session logging out).
    app.EndApplication();
    return status;
}
