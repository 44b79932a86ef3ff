#include "linklabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFocusRect>

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void LinkLabel::connectNotify(const QMetaMethod &signal)
{
    // Tab reaches a label that runs a command; a click runs it without
    // taking the focus.
    if (signal == QMetaMethod::fromSignal(&LinkLabel::clicked))
        setFocusPolicy(Qt::TabFocus);
    QLabel::connectNotify(signal);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click arrives as this event alone. When
    // the first click of the pair ran the command here, the pair runs it
    // once; when the first click landed elsewhere (just beside the label),
    // this press begins a click of its own.
    if (event->button() == Qt::LeftButton) {
        const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        const bool pairRanCommand = m_commandRan && event->timestamp() - m_commandRanAt <= interval;
        m_pressed = !pairRanCommand;
    }
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsAPress = m_pressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (endsAPress && rect().contains(event->position().toPoint())) {
        m_commandRan = true;
        m_commandRanAt = event->timestamp();
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
