#pragma once

#include "platform/printing.h"

// Qt's own print dialog and printers (CUPS, and printing to a PDF file),
// built as a module of its own that the program loads on the first print:
// linking Qt's print support into the program would cost every start-up.
class QtPrintModule final : public QObject, public platform::Printing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VORLIN_PRINTING_IID)
    Q_INTERFACES(platform::Printing)

public:
    QDialog *openPrintDialog(QWidget *parent, const platform::PrintJob &job) override;
};
