#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

// The program's only contact with the operating system. Production code gets
// the Qt implementations (qtplatform.h); tests hand in scripted fakes so that
// no message box waits for a click and no process really ends.
namespace platform {

class Printing; // printing.h

enum class Icon { None, Critical, Information };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Shows a modal message box and returns the button that closed it.
    // Lines of the text may be separated by CR, LF or CR LF.
    virtual Answer message(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                           const QString &text) = 0;
};

class Browser
{
public:
    virtual ~Browser() = default;
    // Hands the address to the desktop's default handler; false when that failed.
    virtual bool openUrl(const QUrl &url) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDate today() const = 0;
    // Local date and time, to the minute or finer.
    [[nodiscard]] virtual QDateTime now() const = 0;
};

// Uniform draws in [0, 1).
class Random
{
public:
    virtual ~Random() = default;
    virtual void reseedFromClock() = 0;
    virtual double draw() = 0;
};

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // Empty when the entry is absent or the store cannot be read.
    [[nodiscard]] virtual std::optional<QString> read(const QString &key) const = 0;
    // False when the value could not be made to last.
    virtual bool write(const QString &key, const QString &value) = 0;
};

class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    // True when this is the only running copy for the user; holds the claim
    // until release() or the end of the process.
    virtual bool acquire() = 0;
    virtual void release() = 0;
};

class Process
{
public:
    virtual ~Process() = default;
    // Ends the process. The fakes record the call and return.
    virtual void end(int status) = 0;
};

struct Services
{
    Dialogs &dialogs;
    Browser &browser;
    Clock &clock;
    Random &random;
    SettingsStore &settings;
    InstanceGuard &instance;
    Process &process;
    Printing &printing;
    QString programFolder; // the folder that holds pics/ and the print module
};

} // namespace platform
