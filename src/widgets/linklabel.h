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
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    // A press here begins a click; `press` is the window's number for it.
    void beginClick(quint64 press);

    // A release runs the command only when it ends a click that began on
    // the label: the second release of a double-click does not.
    bool m_pressed = false;
    // The window's number for the press that began the current click, and
    // for the one whose click last ran the command (0: none yet).
    quint64 m_clickPress = 0;
    quint64 m_commandRanForPress = 0;
};
