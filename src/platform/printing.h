#pragma once

#include <QMarginsF>
#include <QObject>
#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace platform {

// What to print: a document that paints its own pages.
struct PrintJob
{
    // The name a printer's queue shows, a PDF file's title, and the file
    // name the dialog offers for printing to a file.
    QString documentName;
    // The margins the document is laid out for, in millimetres, before the
    // user changes them in the dialog's page setup.
    QMarginsF margins;
    // Paints every page on the printer the user chose, set up as chosen
    // (paper size, margins, a file to print to).
    std::function<void(QPagedPaintDevice &printer)> paint;
};

// The desktop's print dialog and its printers.
class Printing
{
public:
    virtual ~Printing() = default;
    // Opens the print dialog over `parent`, modal to that window, and
    // returns at once; when the user prints, the job paints its pages on the
    // printer chosen. The dialog deletes itself when it closes. Null when no
    // dialog can be shown.
    virtual QDialog *openPrintDialog(QWidget *parent, const PrintJob &job) = 0;
};

} // namespace platform

// The print module beside the program implements the interface as a Qt
// plugin, so that Qt's print support is loaded only once printing is asked for.
#define VORLIN_PRINTING_IID "org.example.vorlin.Printing/1"
Q_DECLARE_INTERFACE(platform::Printing, VORLIN_PRINTING_IID)
