#include "platform/qtplatform.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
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
    qint64 pid = 0;
    QString host;
    QString app;
    return QLockFile(path).getLockInfo(&pid, &host, &app) ? pid : 0;
}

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
        QTest::addColumn<bool>("taken"); // the guard then holds a proper lock
        QTest::newRow("a file in place of the folder") << "file for folder" << false;
        QTest::newRow("no folder at all") << "no folder" << false;
        QTest::newRow("a folder in place of the lock") << "folder for lock" << false;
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
        } else {
            QFile lock(path);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            if (setup == "garbage lock")
                lock.write("\xff\xfe not a process id\n\n\x01");
        }

        platform::QtInstanceGuard guard(path);
        QVERIFY(guard.acquire());
        QCOMPARE(ownerOf(path), taken ? QCoreApplication::applicationPid() : 0);
        guard.release();
        QVERIFY(guard.acquire()); // and again, as the next copy would
        guard.release();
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
