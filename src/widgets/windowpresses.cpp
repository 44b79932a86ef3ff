#include "windowpresses.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace windowpresses {

namespace {

constexpr char kName[] = "vorlinPressCounter";

// Lives as a child of the window it watches, and dies with it.
class PressCounter : public QObject
{
public:
    explicit PressCounter(QWindow *window) : QObject(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    [[nodiscard]] quint64 count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window sees each press before the widget under it does. The
        // second press of a double-click comes as a press and then as a
        // double-click with the same time stamp: one press.
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            const quint64 stamp = static_cast<QMouseEvent *>(event)->timestamp();
            if (type == QEvent::MouseButtonPress || stamp != m_lastStamp || m_count == 0) {
                ++m_count;
                m_lastStamp = stamp;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    quint64 m_count = 0;
    quint64 m_lastStamp = 0;
};

PressCounter *counterOf(const QWidget *widget)
{
    const QWidget *window = widget->window();
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle)
        return nullptr;
    // Found by name: the counter has no meta-object of its own to cast by.
    return static_cast<PressCounter *>(
        handle->findChild<QObject *>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void watch(QWidget *widget)
{
    QWindow *handle = widget->window()->windowHandle();
    if (handle && !counterOf(widget))
        new PressCounter(handle);
}

quint64 latest(const QWidget *widget)
{
    const PressCounter *counter = counterOf(widget);
    return counter ? counter->count() : 0;
}

} // namespace windowpresses
