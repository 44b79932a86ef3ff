/*
 * Loads the print module from the path given at construction when a print dialog is first asked
 * for. It keeps that module's Printing object and hands every request on to it.
 */
#include "qtprinting.h"

#include "logging.h"

#include <QPluginLoader>

namespace platform {

QString QtPrinting::moduleIn(const QString &folder)
{
    return folder + QLatin1String("/modules/") + QLatin1String(VORLIN_PRINT_MODULE);
}

QDialog *QtPrinting::openPrintDialog(QWidget *parent, const PrintJob &job)
{
    if (!m_module) {
        QPluginLoader loader(m_modulePath);
        m_module = qobject_cast<Printing *>(loader.instance());
        // A failed load leaves m_module null, so the next request tries the file again; a plugin
        // that is not a Printing counts as failed.
        if (!m_module) {
            qCWarning(lcPrint).noquote() << "cannot print: the print module" << m_modulePath
                                         << "cannot be loaded:" << loader.errorString();
            return nullptr;
        }
    }
    return m_module->openPrintDialog(parent, job);
}

} // namespace platform
