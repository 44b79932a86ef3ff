#pragma once

#include <QLabel>

// A label that runs one command when clicked: underlined text and a
// pointing-hand pointer. Once a command is connected it is reachable from the
// keyboard as well; a label that does nothing takes no focus.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    // A release runs the command only when it ends a press that began on the
    // label: the second release of a double-click does not.
    bool m_pressed = false;
    // When the last click ran the command, as the window system stamps
    // events: a double-click that follows it is the same user's action.
    bool m_commandRan = false;
    quint64 m_commandRanAt = 0;
};
