/*
 * Sets up the scripted platform: a temporary program folder with solid-colour heads and tails
 * pictures, a print dialog that records each job and that printOn can accept, and queueLine to
 * script a line's three coins.
 */
#include "fakeplatform.h"

#include <QColor>
#include <QDialog>
#include <QDir>
#include <QImage>

namespace fake {

namespace {

void writeFace(const QString &path, const QColor &colour)
{
    QImage face(60, 60, QImage::Format_RGB32);
    face.fill(colour);
    face.save(path, "JPG");
}

} // namespace

// services takes the members listed before it, so those members must be declared ahead of it.
Platform::Platform(bool withPictures)
    : services{dialogs,  browser, clock,    random,       settings,
               instance, process, printing, folder.path()}
{
    if (withPictures) {
        QDir(folder.path()).mkdir(QStringLiteral("pics"));
        writeFace(picsFolder() + QStringLiteral("/heads.jpg"), Qt::yellow);
        writeFace(picsFolder() + QStringLiteral("/tails.jpg"), Qt::darkRed);
    }
}

QDialog *Printing::openPrintDialog(QWidget *parent, const platform::PrintJob &job)
{
    jobs.append(job);
    // The job is recorded even when no dialog can be shown.
    if (!available)
        return nullptr;
    dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("fakePrintDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

void Printing::printOn(QPagedPaintDevice &device)
{
    if (jobs.isEmpty())
        return;
    jobs.constLast().paint(device);
    if (dialog)
        dialog->accept();
}

void queueLine(Random &random, int value)
{
    // Value 7 gives one head: the draws are heads, tails, tails, which make 3 + 2 + 2.
    const int heads = value - 6; // 6 = three tails ... 9 = three heads
    for (int coin = 0; coin < 3; ++coin)
        random.push({coin < heads ? kHeads : kTails});
}

} // namespace fake
