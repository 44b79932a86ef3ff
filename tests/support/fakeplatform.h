#pragma once

#include "platform/platform.h"
#include "platform/printing.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>

#include <deque>
#include <functional>

// Scripted stand-ins for the platform seam: message boxes answer from a
// queue and are recorded, URLs are recorded, draws come from a list, the
// settings live in a map, and ending the process is only noted.
namespace fake {

struct Message
{
    platform::Icon icon;
    platform::Buttons buttons;
    QString title;
    QString text;
};

class Dialogs final : public platform::Dialogs
{
public:
    platform::Answer message(QWidget *, platform::Icon icon, platform::Buttons buttons,
                             const QString &title, const QString &text) override
    {
        shown.append({icon, buttons, title, text});
        if (!answers.empty()) {
            const platform::Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        if (answerer)
            return answerer(shown.last());
        return buttons == platform::Buttons::YesNo ? platform::Answer::No : platform::Answer::Ok;
    }
    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (const Message &m : shown)
            result.append(m.text);
        return result;
    }

    QList<Message> shown;
    std::deque<platform::Answer> answers;
    // Answers what the queue does not, when set.
    std::function<platform::Answer(const Message &)> answerer;
};

class Browser final : public platform::Browser
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return succeeds;
    }
    QList<QUrl> opened;
    bool succeeds = true;
};

class Clock final : public platform::Clock
{
public:
    [[nodiscard]] QDate today() const override { return day; }
    [[nodiscard]] QDateTime now() const override { return QDateTime(day, time); }
    QDate day{2026, 12, 15};
    QTime time{9, 30};
};

// Draws come from the script in order, then repeat `fallback`.
class Random final : public platform::Random
{
public:
    void reseedFromClock() override { ++reseeds; }
    double draw() override
    {
        if (script.empty())
            return fallback;
        const double value = script.front();
        script.pop_front();
        return value;
    }
    void push(std::initializer_list<double> values) { script.insert(script.end(), values); }

    std::deque<double> script;
    double fallback = 0.9;
    int reseeds = 0;
};

class SettingsStore final : public platform::SettingsStore
{
public:
    [[nodiscard]] std::optional<QString> read(const QString &key) const override
    {
        if (!values.contains(key))
            return std::nullopt;
        return values.value(key);
    }
    bool write(const QString &key, const QString &value) override
    {
        if (!writable)
            return false;
        values.insert(key, value);
        return true;
    }
    QMap<QString, QString> values;
    bool writable = true;
};

class InstanceGuard final : public platform::InstanceGuard
{
public:
    bool acquire() override { return !otherCopyRunning; }
    void release() override {}
    bool otherCopyRunning = false;
};

class Process final : public platform::Process
{
public:
    void end(int status) override
    {
        ++ends;
        lastStatus = status;
    }
    int ends = 0;
    int lastStatus = -1;
};

// Records each print job; in place of the print dialog a plain dialog
// opens, modal to the window as the real one is, which a test accepts by
// printing the job itself on a printer of its own (printOn) or closes.
class Printing final : public platform::Printing
{
public:
    QDialog *openPrintDialog(QWidget *parent, const platform::PrintJob &job) override;
    // Paints the last job on the device as the dialog's Print button would,
    // and closes the dialog.
    void printOn(QPagedPaintDevice &device);

    QList<platform::PrintJob> jobs;
    bool available = true;    // false: no dialog can be shown
    QPointer<QDialog> dialog; // the one open, if any
};

// One of each, with a program folder in a temporary directory that holds
// pics/heads.jpg and pics/tails.jpg unless told otherwise.
class Platform
{
public:
    explicit Platform(bool withPictures = true);

    Dialogs dialogs;
    Browser browser;
    Clock clock;
    Random random;
    SettingsStore settings;
    InstanceGuard instance;
    Process process;
    Printing printing;
    QTemporaryDir folder;
    platform::Services services;

    [[nodiscard]] QString picsFolder() const { return folder.filePath(QStringLiteral("pics")); }
};

// Draws that give a heads (3) or tails (2) coin.
inline constexpr double kHeads = 0.9;
inline constexpr double kTails = 0.1;

// Queues the three draws that toss the given line value (6 to 9).
void queueLine(Random &random, int value);

} // namespace fake
