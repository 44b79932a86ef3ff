#pragma once

#include "instanceguard.h"
#include "platform.h"
#include "qtprinting.h"

#include <random>

// The real implementations of the platform seam, used by the program itself.
namespace platform {

class QtDialogs final : public Dialogs
{
public:
    Answer message(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                   const QString &text) override;
};

class QtBrowser final : public Browser
{
public:
    bool openUrl(const QUrl &url) override;
};

class QtClock final : public Clock
{
public:
    [[nodiscard]] QDate today() const override;
    [[nodiscard]] QDateTime now() const override;
};

class QtRandom final : public Random
{
public:
    QtRandom();
    void reseedFromClock() override;
    double draw() override;

private:
    std::mt19937_64 m_engine;
};

// The user's settings file (organisation and application "Vorlin").
class QtSettingsStore final : public SettingsStore
{
public:
    [[nodiscard]] std::optional<QString> read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
};

class QtProcess final : public Process
{
public:
    explicit QtProcess(InstanceGuard &guard) : m_guard(guard) {}
    void end(int status) override;

private:
    InstanceGuard &m_guard;
};

// Owns one of each and hands them out as Services.
class QtPlatform
{
public:
    QtPlatform();
    [[nodiscard]] Services &services() { return m_services; }

private:
    QtDialogs m_dialogs;
    QtBrowser m_browser;
    QtClock m_clock;
    QtRandom m_random;
    QtSettingsStore m_settings;
    QtInstanceGuard m_instance;
    QtProcess m_process{m_instance};
    QtPrinting m_printing;
    Services m_services;
};

} // namespace platform
