#include "linklabel.h"

#include "platform/logging.h"
#include "windowpresses.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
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

void LinkLabel::showEvent(QShowEvent *event)
{
    // The window exists once the label is shown; from then on its presses
    // are numbered, so that a double-click here can be traced to its first press.
    windowpresses::watch(this);
    QLabel::showEvent(event);
}

void LinkLabel::beginClick(quint64 press)
{
    m_pressed = true;
    m_clickPress = press;
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        beginClick(windowpresses::latest(this));
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click arrives as this event alone. The
    // pair has run the command already when its first press, the window's
    // press just before this one, began a click here that ran it; then this
    // press only ends the pair. When the first press landed elsewhere (just
    // beside the label), or its click ran nothing, this press begins a click
    // of its own.
    if (event->button() == Qt::LeftButton) {
        const quint64 press = windowpresses::latest(this);
        const bool pairRanCommand = press > 1 && m_commandRanForPress == press - 1;
        if (pairRanCommand)
            m_pressed = false;
        else
            beginClick(press);
        qCInfo(lcLinks).noquote() << objectName() + QLatin1String(": double-click;")
                                  << (pairRanCommand ? "its first click ran the command"
                                                     : "a click of its own");
    }
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool endsAClick = m_pressed && event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (endsAClick && rect().contains(event->position().toPoint())) {
        m_commandRanForPress = m_clickPress;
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
