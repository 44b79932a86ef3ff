/*
 * Helpers for tests that read a form as a user would: child widgets are found by object name,
 * their text is read, and buttons get a real mouse click; a missing name or unreadable widget ends
 * the run through qFatal.
 */
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Finds a named child the way a test reads a form: by its control name.
template<typename T> T *child(const QWidget &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child named %s", name);
    return found;
}

inline QString textOf(const QWidget &form, const char *name)
{
    QWidget *widget = child<QWidget>(form, name);
    // The casts are tried in turn, and a widget of none of these three types ends the run.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        return box->toPlainText();
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    qFatal("%s has no text", name);
    return {};
}

inline void click(const QWidget &form, const char *buttonName)
{
    QTest::mouseClick(child<QPushButton>(form, buttonName), Qt::LeftButton);
}
