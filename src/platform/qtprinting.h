#pragma once

#include "printing.h"

// Printing through the print module in modules/ beside the program, loaded the first
// time a print dialog is asked for and kept for the run.
namespace platform {

class QtPrinting final : public Printing
{
public:
    // `modulePath` is the module's file.
    explicit QtPrinting(QString modulePath) : m_modulePath(std::move(modulePath)) {}
    // Null, with a warning that says why, when the module cannot be loaded.
    QDialog *openPrintDialog(QWidget *parent, const PrintJob &job) override;

    // The module's file under the given program folder.
    [[nodiscard]] static QString moduleIn(const QString &folder);

private:
    QString m_modulePath;
    Printing *m_module = nullptr;
};

} // namespace platform
