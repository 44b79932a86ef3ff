#include "loggedwarnings.h"
#include "platform/qtplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run with this variable set, the test program acts as a running copy of
// Vorlin: it claims the lock at the given path and holds it until its input
// closes.
constexpr char kHoldLockVariable[] = "VORLIN_TEST_HOLD_LOCK";

int holdLockUntilInputCloses(const QString &path)
{
    platform::QtInstanceGuard guard(path);
    if (!guard.acquire())
        return 2;
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

// The process id that a lock file names, or 0 when it names none.
qint64 ownerOf(const QString &path)
{
    if (!QFileInfo(path).isFile()) // a pipe would block the read
        return 0;
    qint64 pid = 0;
    QString host;
    QString app;
    return QLockFile(path).getLockInfo(&pid, &host, &app) ? pid : 0;
}

// Sets (or with an empty value, removes) an environment variable for the
// life of the object.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// The one-copy guard over its lock file, with explicit paths: locks that
// cannot be made, locks held by a living copy, and locks left by a dead one.
class TestInstanceGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString lockPath() const { return m_dir.filePath(QStringLiteral("vorlin.lock")); }

    // Starts another process that holds the lock, as a running copy would.
    bool startHolder(QProcess &holder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kHoldLockVariable), lockPath());
        holder.setProcessEnvironment(environment);
        holder.start(QCoreApplication::applicationFilePath(), {});
        return holder.waitForReadyRead(10000) && holder.readLine().trimmed() == "locked";
    }

private slots:
    void init()
    {
        QDir dir(m_dir.path());
        dir.removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void aLockThatCannotBeMadeLetsTheProgramStart_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("taken"); // the guard then holds a proper lock, and says nothing
        QTest::newRow("a file in place of the folder") << "file for folder" << false;
        QTest::newRow("no folder at all") << "no folder" << false;
        QTest::newRow("a folder in place of the lock") << "folder for lock" << false;
        QTest::newRow("a named pipe in place of the lock") << "pipe for lock" << false;
        QTest::newRow("an empty lock file") << "empty lock" << true;
        QTest::newRow("a lock file of garbage") << "garbage lock" << true;
    }
    void aLockThatCannotBeMadeLetsTheProgramStart()
    {
        QFETCH(QString, setup);
        QFETCH(bool, taken);
        QString path = lockPath();
        if (setup == "file for folder") {
            QFile blocker(m_dir.filePath(QStringLiteral("runtime")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = blocker.fileName() + QStringLiteral("/vorlin.lock");
        } else if (setup == "no folder") {
            path = m_dir.filePath(QStringLiteral("gone/vorlin.lock"));
        } else if (setup == "folder for lock") {
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        } else if (setup == "pipe for lock") {
            // Reading the owner from a pipe that nobody writes to would wait for ever.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (setup == "garbage lock")
                lock.write("\xff\xfe not a process id\n\n\x01");
        }

        const LoggedWarnings warnings("vorlin.lock");
        platform::QtInstanceGuard guard(path);
        QVERIFY(guard.acquire());
        QCOMPARE(ownerOf(path), taken ? QCoreApplication::applicationPid() : 0);
        guard.release();
        QVERIFY(guard.acquire()); // and again, as the next copy would
        guard.release();
        // A copy that runs without a lock says why, each time.
        QCOMPARE(warnings.messages().size(), taken ? 0 : 2);
    }

    // A copy that has just created its lock file holds it before it writes
    // its process id into it: the empty file is not free to take over.
    void aCopyStillWritingItsLockKeepsTheNextOut()
    {
        const int fd = ::open(QFile::encodeName(lockPath()).constData(), O_CREAT | O_RDWR, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        platform::QtInstanceGuard guard(lockPath());
        QVERIFY(!guard.acquire());
        QVERIFY(QFile::exists(lockPath()));
        ::close(fd); // the starting copy gave up, or crashed
        QVERIFY(guard.acquire());
        QCOMPARE(ownerOf(lockPath()), QCoreApplication::applicationPid());
    }

    void aLivingCopyKeepsTheNextOut()
    {
        QProcess holder;
        QVERIFY(startHolder(holder));
        platform::QtInstanceGuard guard(lockPath());
        QVERIFY(!guard.acquire());
        guard.release(); // a refused copy leaves the holder's lock alone
        QVERIFY(QFile::exists(lockPath()));
        QCOMPARE(ownerOf(lockPath()), holder.processId());

        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitCode(), 0);
        QVERIFY(guard.acquire());
    }

    void theLockLivesInTheRuntimeFolder()
    {
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
        QVERIFY(QFile::setPermissions(m_dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(platform::QtInstanceGuard::defaultLockPath(), lockPath());
    }

    // Without a runtime folder of the user's own, the lock goes to a private
    // folder in the user's cache, not to a name that anyone could take first
    // in the shared temporary folder.
    void withoutARuntimeFolderTheLockStaysPrivate()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to hand a folder to another user");
        const QString temp = m_dir.filePath(QStringLiteral("tmp"));
        const QString cache = m_dir.filePath(QStringLiteral("cache"));
        QVERIFY(QDir().mkpath(temp));
        const ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", {});
        const ScopedEnvironment tmp("TMPDIR", temp.toUtf8());
        const ScopedEnvironment cacheHome("XDG_CACHE_HOME", cache.toUtf8());
        // Qt's own fallback in the temporary folder, taken first by another user.
        const QString qtFallback =
            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(qtFallback.startsWith(temp));
        QCOMPARE(::chown(QFile::encodeName(qtFallback).constData(), 65534, 65534), 0);
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

        const QString path = platform::QtInstanceGuard::defaultLockPath();
        QCOMPARE(QFileInfo(path).absolutePath(), cache + QStringLiteral("/vorlin"));
        const QFileInfo folder(QFileInfo(path).absolutePath());
        QCOMPARE(folder.ownerId(), ::geteuid());
        QCOMPARE(folder.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        platform::QtInstanceGuard guard(path);
        QVERIFY(guard.acquire());
        QCOMPARE(ownerOf(path), QCoreApplication::applicationPid());
    }

    void aCopyKilledOutrightLeavesNoBlock()
    {
        QProcess holder;
        QVERIFY(startHolder(holder));
        const qint64 dead = holder.processId();
        holder.kill(); // SIGKILL: no chance to remove the lock
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(ownerOf(lockPath()), dead);

        platform::QtInstanceGuard guard(lockPath());
        QVERIFY(guard.acquire());
        QCOMPARE(ownerOf(lockPath()), QCoreApplication::applicationPid());
        QProcess next;
        QVERIFY2(!startHolder(next), "the lock taken over did not keep the next copy out");
        if (next.state() != QProcess::NotRunning)
            QVERIFY(next.waitForFinished(10000));
        QCOMPARE(next.exitCode(), 2);
    }
};

int main(int argc, char *argv[])
{
    const QByteArray held = qgetenv(kHoldLockVariable);
    QCoreApplication app(argc, argv);
    if (!held.isEmpty())
        return holdLockUntilInputCloses(QFile::decodeName(held));
    TestInstanceGuard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_instanceguard.moc"
