#include "qtplatform.h"

#include "lineends.h"
#include "logging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer QtDialogs::message(QWidget *parent, Icon icon, Buttons buttons, const QString &title,
                          const QString &text)
{
    QMessageBox box(toQt(icon), title, withLineFeeds(text), QMessageBox::NoButton, parent);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

bool QtBrowser::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QDate QtClock::today() const
{
    return QDate::currentDate();
}

QDateTime QtClock::now() const
{
    return QDateTime::currentDateTime();
}

QtRandom::QtRandom()
{
    reseedFromClock();
}

void QtRandom::reseedFromClock()
{
    // Nanosecond clock ticks, mixed with the engine's own state so that two
    // reseeds that read the same tick still lead to different draws.
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    const std::uint64_t carry = m_engine();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(carry), static_cast<std::uint32_t>(carry >> 32)};
    m_engine.seed(seq);
}

double QtRandom::draw()
{
    // 53 random bits make a double in [0, 1) without ever reaching 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

namespace {

QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QLatin1String(".conf");
}

// QSettings reads its file whole when it opens it, and would wait for ever on
// a pipe or a device put in the file's place.
bool settingsFileCanBeOpened()
{
    const QFileInfo file(settingsFilePath());
    return !file.exists() || file.isFile();
}

} // namespace

std::optional<QString> QtSettingsStore::read(const QString &key) const
{
    if (!settingsFileCanBeOpened())
        return std::nullopt;
    QSettings settings;
    // A format error elsewhere in the file still leaves every sound entry
    // readable; only a file that cannot be read at all hides the entry.
    if (settings.status() == QSettings::AccessError || !settings.contains(key))
        return std::nullopt;
    return settings.value(key).toString();
}

bool QtSettingsStore::write(const QString &key, const QString &value)
{
    if (!settingsFileCanBeOpened()) {
        qCWarning(lcSettings).noquote()
            << settingsFilePath() << "is not a regular file; the setting" << key << "is not kept";
        return false;
    }
    QSettings settings;
    const QVariant previous = settings.value(key);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcSettings).noquote()
        << "cannot write the setting" << key << "to" << settings.fileName();
    // QSettings keeps a change it could not save and saves it at its next
    // chance; put the old value back so that a write reported as failed
    // does not land later in its place.
    if (previous.isValid())
        settings.setValue(key, previous);
    else
        settings.remove(key);
    return false;
}

void QtProcess::end(int status)
{
    m_guard.release();
    std::fflush(nullptr);
    std::exit(status);
}

QtPlatform::QtPlatform()
    : m_printing(QtPrinting::moduleIn(QCoreApplication::applicationDirPath())),
      m_services{m_dialogs, m_browser,  m_clock,
                 m_random,  m_settings, m_instance,
                 m_process, m_printing, QCoreApplication::applicationDirPath()}
{}

} // namespace platform
