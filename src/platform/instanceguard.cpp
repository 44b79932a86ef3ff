#include "instanceguard.h"

#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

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
    // Any lock that cannot be made lets this copy run: it must never keep
    // the user out. Only a lock held by a living copy means "already running".
    if (m_path.isEmpty()) {
        qCWarning(lcLock) << "no folder for the lock file; running without one";
        return true;
    }
    // Reading a pipe, a socket or a device in the lock's place would block
    // or mean nothing, and a folder there cannot be locked either.
    const QFileInfo existing(m_path);
    if (existing.exists() && !existing.isFile()) {
        qCWarning(lcLock).noquote() << m_path << "is not a regular file; running without a lock";
        return true;
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    // A lock whose owner has died is stale and taken over by tryLock(); age
    // alone never makes a living owner's lock stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    if (m_lock->error() != QLockFile::LockFailedError) {
        // A folder we cannot write to tells us nothing about other copies.
        qCWarning(lcLock).noquote()
            << "cannot make the lock file" << m_path << "; running without a lock";
        return true;
    }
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
    if (!m_lock->tryLock(0))
        qCWarning(lcLock).noquote()
            << "cannot take over the stale lock file" << m_path << "; running without a lock";
    return true;
}

void QtInstanceGuard::release()
{
    if (m_lock)
        m_lock->unlock();
}

} // namespace platform
