#include "qtplatform.h"

#include "lineends.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

// QSettings reads its file whole when it opens it, and would wait for ever on
// a pipe or a device put in the file's place.
bool settingsFileCanBeOpened()
{
    const QFileInfo file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QLatin1Char('/') + QCoreApplication::organizationName() +
                         QLatin1Char('/') + QCoreApplication::applicationName() +
                         QLatin1String(".conf"));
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
    if (!settingsFileCanBeOpened())
        return false;
    QSettings settings;
    const QVariant previous = settings.value(key);
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // QSettings keeps a change it could not save and saves it at its next
    // chance; put the old value back so that a write reported as failed
    // does not land later in its place.
    if (previous.isValid())
        settings.setValue(key, previous);
    else
        settings.remove(key);
    return false;
}

QtInstanceGuard::QtInstanceGuard(QString lockPath) : m_path(std::move(lockPath)) {}

namespace {

// A folder in the user's own cache that nobody else can write to, made when
// needed; empty when it cannot be had.
QString privateCacheFolder()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (home.isEmpty())
        return {};
    const QString folder = QDir(home).filePath(QStringLiteral("vorlin"));
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    const QFileInfo info(folder);
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::geteuid())
        return {};
    return folder;
}

} // namespace

QString QtInstanceGuard::defaultLockPath()
{
    // Qt's runtime folder belongs to the user alone (it refuses one that
    // does not). Without it, a fixed name in a shared folder such as /tmp
    // could be taken first by another user and keep this one out.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = privateCacheFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("vorlin.lock"));
}

bool QtInstanceGuard::acquire()
{
    // Reading a pipe, a socket or a device in the lock's place would block
    // or mean nothing: like any other lock that cannot be made, it does not
    // keep the user out.
    const QFileInfo existing(m_path);
    if (m_path.isEmpty() || (existing.exists() && !existing.isFile()))
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose owner has died is stale and taken over by tryLock(); age
    // alone never makes a living owner's lock stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Only a lock held by a living copy means "already running". A folder we
    // cannot write to tells us nothing, and must not keep the user out.
    if (m_lock->error() != QLockFile::LockFailedError)
        return true;
    // Neither does a folder in the lock's place.
    qint64 pid = 0;
    QString host;
    QString app;
    if (m_lock->getLockInfo(&pid, &host, &app))
        return false;
    // A file that names no owner was left empty or garbled by a crash, or is
    // being written this instant by a copy starting at the same time. Only
    // the first is free to take over: the starting copy still holds it.
    if (!m_lock->removeStaleLockFile())
        return false;
    m_lock->tryLock(0);
    return true;
}

void QtInstanceGuard::release()
{
    if (m_lock)
        m_lock->unlock();
}

void QtProcess::end(int status)
{
    m_guard.release();
    std::fflush(nullptr);
    std::exit(status);
}

QtPlatform::QtPlatform()
    : m_services{m_dialogs,  m_browser,  m_clock,   m_random,
                 m_settings, m_instance, m_process, QCoreApplication::applicationDirPath()}
{}

} // namespace platform
