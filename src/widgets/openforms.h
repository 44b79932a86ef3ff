#pragma once

#include <QList>
#include <QPointer>

class FormWindow;

// The forms that are open (loaded, shown or hidden), in the order they opened.
class OpenForms
{
public:
    void opened(FormWindow *form);
    void closed(FormWindow *form);
    [[nodiscard]] QList<FormWindow *> inOpeningOrder() const;

private:
    QList<QPointer<FormWindow>> m_forms;
};
