/*
 * Tracks open forms in opening order through guarded pointers, so forms that are destroyed drop
 * out.
 */
#include "openforms.h"

#include "formwindow.h"

void OpenForms::opened(FormWindow *form)
{
    // Reopening moves a form to the end instead of listing it twice.
    closed(form);
    m_forms.append(form);
}

void OpenForms::closed(FormWindow *form)
{
    m_forms.removeIf([form](const QPointer<FormWindow> &entry) { return entry == form || !entry; });
}

QList<FormWindow *> OpenForms::inOpeningOrder() const
{
    QList<FormWindow *> forms;
    for (const auto &entry : m_forms) {
        if (entry)
            forms.append(entry.data());
    }
    return forms;
}
