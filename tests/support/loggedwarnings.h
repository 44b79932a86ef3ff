#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

// Collects the warnings of one logging category ("vorlin.settings") while it
// lives, instead of printing them; every other message goes on as before.
// For a test that provokes a warning an unknown number of times: it checks
// that there was at least one, and the run stays quiet.
class LoggedWarnings
{
public:
    explicit LoggedWarnings(const char *category) : m_category(category)
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LoggedWarnings::handle);
    }
    ~LoggedWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    [[nodiscard]] const QList<QString> &messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        LoggedWarnings *self = s_current;
        if (self && type == QtWarningMsg && context.category &&
            std::strcmp(context.category, self->m_category) == 0) {
            self->m_messages.append(text);
            return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, text);
        else
            std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')),
                       stderr);
    }

    static inline LoggedWarnings *s_current = nullptr;
    const char *m_category;
    QtMessageHandler m_previous = nullptr;
    QList<QString> m_messages;
};
