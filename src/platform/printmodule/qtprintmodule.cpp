#include "qtprintmodule.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

QDialog *QtPrintModule::openPrintDialog(QWidget *parent, const platform::PrintJob &job)
{
    // The printer lives as long as the dialog that sets it up.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(job.documentName);
    printer->setCreator(QCoreApplication::applicationName());
    printer->setPageMargins(job.margins, QPageLayout::Millimeter);

    auto *dialog = new QPrintDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The document is painted whole: no page ranges, no selection.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                       QAbstractPrintDialog::PrintCollateCopies);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [printer, paint = job.paint] { paint(*printer); });
    dialog->open();
    return dialog;
}
