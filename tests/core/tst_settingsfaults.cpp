/*
 * Drives ShowUpdateReminder against the real platform::QtSettingsStore, which QSettings backs with
 * a file in a temporary config folder, while fake::Platform supplies the dialogs, clock, browser
 * and other services. Each test first sets up the disk: it breaks file modes, keeps a FullDisk
 * object alive, swaps the folder and the file, puts a pipe in the file's place, or writes the
 * settings file by hand. It then runs the reminder and checks the dialogs shown, the pages opened,
 * the warnings logged under "vorlin.settings" and what the store reads back. cleanup restores
 * everything after each test row, so every row starts with no settings file.
 */
#include "fakeplatform.h"
#include "links/updatereminder.h"
#include "links/weblinks.h"
#include "loggedwarnings.h"
#include "machinefaults.h"
#include "platform/qtplatform.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

// The real settings store on a damaged machine: a settings file that cannot
// be read or written, corrupt contents, a folder where a file belongs, and
// stored days of every malformed kind. The update reminder must keep to its
// rules, and a good stored day must never be lost to a write that failed.
class TestSettingsFaults : public QObject
{
    Q_OBJECT

    enum class Fault {
        // No fault beyond whatever the file contains.
        None,
        // The settings file has no permissions at all while a FileModesApply object is alive.
        UnreadableFile,
        // The folder is readable but not writable, and any existing file is read-only.
        UnwritableFolder,
        // A FullDisk object is alive while the reminder runs.
        FullDisk,
        // A directory stands where the settings file belongs.
        FolderForFile,
        // A plain file stands where the settings folder belongs.
        FileForFolder
    };
    // What the store holds once the fault is over.
    enum class After { OldDay, Today, Nothing };

    // The root that initTestCase hands to QSettings; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir m_config;
    fake::Platform m_machine; // dialogs, clock and browser; the settings are real
    platform::QtSettingsStore m_store;
    // Members are built in declaration order, so m_machine and m_store already exist when these
    // references are taken. m_services must stay declared after both.
    platform::Services m_services{
        m_machine.dialogs,  m_machine.browser, m_machine.clock,    m_machine.random,       m_store,
        m_machine.instance, m_machine.process, m_machine.printing, m_machine.folder.path()};
    // A counter that gives each hand-written file a modification time one second later than the
    // one before.
    int m_fileAge = 0;

    static QString key() { return QLatin1String(kReminderDateKey); }
    // With both the organization and the application named Vorlin, QSettings keeps its file in
    // this folder under the config root.
    QString folder() const { return m_config.filePath(QStringLiteral("Vorlin")); }
    QString file() const { return folder() + QStringLiteral("/Vorlin.conf"); }
    QString today() const { return reminderDateText(m_machine.clock.day); }
    // Forty days back; in "a sound file" this old day brings the question.
    QString oldDay() const { return reminderDateText(m_machine.clock.day.addDays(-40)); }

    // Writes the settings file by hand, with a time of its own so that
    // QSettings, which caches files by time and size, reads it afresh.
    void writeFile(const QByteArray &content)
    {
        // Rows with a folder fault have already returned before this, so the folder can be created
        // here.
        QVERIFY(QDir().mkpath(folder()));
        QFile out(file());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        out.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)).addSecs(++m_fileAge),
                        QFileDevice::FileModificationTime);
    }

    QByteArray fileBytes() const
    {
        QFile in(file());
        // A missing or unreadable file gives an empty array.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Runs the reminder with the fault in place and answers Yes if asked;
    // reports whether a direct write then succeeds.
    bool remindUnder(Fault fault)
    {
        // Two Yes answers are queued, but each row expects at most one dialog.
        m_machine.dialogs.answers = {platform::Answer::Yes, platform::Answer::Yes};
        // The guards are optional so that each exists only for the fault that needs it. They live
        // until the function returns, so the direct write below also runs under the fault.
        std::optional<FileModesApply> modes;
        std::optional<FullDisk> fullDisk;
        if (fault == Fault::UnreadableFile || fault == Fault::UnwritableFolder)
            modes.emplace();
        if (fault == Fault::FullDisk)
            fullDisk.emplace();
        ShowUpdateReminder(m_services);
        return m_store.write(key(), today());
    }

    // Takes the fault away again and forgets whatever QSettings still holds.
    void clearFaults()
    {
        // Permissions are restored first, so that the removals below can succeed.
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
        QDir(folder()).removeRecursively();
        // This removes a plain file standing in the folder's place.
        QFile::remove(folder());
        // A sync may write cached values back to disk, so the folder is removed once more after
        // it.
        QSettings().sync();
        QDir(folder()).removeRecursively();
        // The fakes' records are cleared so the next row counts only its own dialogs and pages.
        m_machine.dialogs.shown.clear();
        m_machine.dialogs.answers.clear();
        m_machine.browser.opened.clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        // QSettings finds its folder once, at its first use.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("Vorlin"));
        QCoreApplication::setApplicationName(QStringLiteral("Vorlin"));
        // The rows below write days as month/day/year, matching this locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // One write creates the file and proves that QSettings uses the path file() names.
        m_store.write(key(), today());
        QCOMPARE(QFileInfo(file()).isFile(), true);
    }

    void cleanup() { clearFaults(); }

    void aPipeInPlaceOfTheFileDoesNotHang()
    {
        QVERIFY(QDir().mkpath(folder()));
        QFile::remove(file());
        // The FIFO is made readable and writable by the owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
        // Reading the pipe would block: the store must not open it at all.
        ShowUpdateReminder(m_services);
        // The reminder neither asks nor finds a stored day.
        QVERIFY(m_machine.dialogs.shown.isEmpty());
        QVERIFY(!m_store.read(key()));
        // The expected warning must be declared before the write, and the test fails if it never
        // comes.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral(
                              "Vorlin.conf is not a regular file; the setting \\w+ is not kept$")));
        QVERIFY(!m_store.write(key(), today()));
        // The pipe is still in place; the failed write created no regular file.
        QVERIFY(!QFileInfo(file()).isFile());
    }

    void reminderOnADamagedMachine_data()
    {
        // The fault is stored as an int because the enum is not a metatype.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("content"); // the file before, with %1 for the old day
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<int>("after");
        // A file holding the old day, with %1 replaced later.
        const QByteArray oldDay = "[General]\nreminderDate=%1\n";
        const auto row = [](const char *name, Fault fault, const QByteArray &content, bool asks,
                            bool writable, After after) {
            QTest::newRow(name) << int(fault) << content << asks << writable << int(after);
        };
        // The day is read and the question is asked; the Yes records today and opens the page.
        row("a sound file", Fault::None, oldDay, true, true, After::Today);
        // The day cannot be read, so there is no question and the old day is left in the file.
        row("an unreadable file", Fault::UnreadableFile, oldDay, false, false, After::OldDay);
        // The day is read and the question is asked, but recording today fails, so no page is
        // opened and the old day stays.
        row("an unwritable folder", Fault::UnwritableFolder, oldDay, true, false, After::OldDay);
        // There is nothing to read, so there is no question, and nothing can be written.
        row("an unwritable folder, no file", Fault::UnwritableFolder, {}, false, false,
            After::Nothing);
        row("a full disk", Fault::FullDisk, oldDay, true, false, After::OldDay);
        row("a folder in place of the file", Fault::FolderForFile, {}, false, false,
            After::Nothing);
        row("a file in place of the folder", Fault::FileForFolder, {}, false, false,
            After::Nothing);
        // Garbage bearing no day brings no question, and since the file is writable, today is
        // recorded over it.
        row("garbage bytes", Fault::None, "\x01\x02\xff\xfe garbage\n\n=\n", false, true,
            After::Today);
        // Fixed seed 8 makes the same 4096 random bytes on every run.
        QByteArray blob(4096, '\0');
        QRandomGenerator blobBytes(8);
        for (char &byte : blob)
            byte = char(blobBytes.bounded(256));
        row("a binary blob", Fault::None, blob, false, true, After::Today);
        // Damage after the day's line does not stop the day from being read.
        row("a broken line after the day", Fault::None,
            oldDay + QByteArray("\xff\xfe\x00\x01\n", 5), true, true, After::Today);
        row("an unclosed section after the day", Fault::None, oldDay + "[Gene", true, true,
            After::Today);
        row("a line without a value", Fault::None, oldDay + "reminderDate\n", true, true,
            After::Today);
        // A quote left open still yields the day.
        row("an unclosed quote", Fault::None, "[General]\nreminderDate=\"%1\n", true, true,
            After::Today);
    }
    void reminderOnADamagedMachine()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, content);
        QFETCH(bool, asks);
        QFETCH(bool, writable);
        QFETCH(int, after);
        // The old day is put into a copy of the row's contents as Latin-1 text.
        const QByteArray before = QByteArray(content).replace("%1", oldDay().toLatin1());
        switch (Fault(fault)) {
        case Fault::FolderForFile:
            // mkpath creates both the folder and a directory at the file's path.
            QVERIFY(QDir().mkpath(file()));
            break;
        case Fault::FileForFolder: {
            // Opening for writing creates an empty file at the folder's path, and it is closed
            // when blocker leaves the block.
            QFile blocker(folder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            break;
        }
        default:
            // Rows without contents still get the folder, so that the permission faults have a
            // folder to act on.
            if (!before.isEmpty())
                writeFile(before);
            else
                QVERIFY(QDir().mkpath(folder()));
        }
        if (Fault(fault) == Fault::UnreadableFile) {
            // Empty flags take away every permission.
            QVERIFY(QFile::setPermissions(file(), {}));
            const FileModesApply modes;
            // A user whom file modes do not restrict, such as root, can still open the file, so
            // the row cannot test the fault.
            if (QFile(file()).open(QIODevice::ReadOnly))
                QSKIP("file modes cannot be made to stop this user reading");
        }
        if (Fault(fault) == Fault::UnwritableFolder) {
            if (!before.isEmpty())
                QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
            // Read and execute without write keep new files from being created in the folder.
            QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
            const FileModesApply modes;
            // The probe is tried while a FileModesApply object is alive, as during the reminder.
            if (QFile(folder() + QStringLiteral("/probe")).open(QIODevice::WriteOnly))
                QSKIP("file modes cannot be made to stop this user writing");
        }

        // Collects the warnings logged under this category while it lives.
        const LoggedWarnings warnings("vorlin.settings");
        const bool wrote = remindUnder(Fault(fault));
        // Every write that failed said so.
        QCOMPARE(warnings.messages().isEmpty(), writable);
        QCOMPARE(m_machine.dialogs.shown.size(), asks ? 1 : 0);
        // A Yes opens the download page only once today is recorded.
        QCOMPARE(m_machine.browser.opened.size(), asks && writable ? 1 : 0);
        // The direct write in remindUnder must succeed exactly when the row's disk is writable.
        QCOMPARE(wrote, writable);

        // Under a fault, every failed write left the old file byte for byte as it was.
        if (Fault(fault) != Fault::None && !before.isEmpty())
            QCOMPARE(fileBytes(), before); // the failed writes left the old day alone
        const QString nothing = QStringLiteral("(nothing)");
        const QString expected = After(after) == After::OldDay  ? oldDay()
                                 : After(after) == After::Today ? today()
                                                                : nothing;
        // A store that holds nothing reads as "(nothing)", so the three outcomes compare as text.
        QCOMPARE(m_store.read(key()).value_or(nothing), expected);
    }

    // Texts the store hands back as written; only a real day far enough
    // from today brings the question, and a text that names no day is kept.
    void malformedStoredDays_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("kept"); // otherwise today is recorded
        // An empty text counts as no day: there is no question and today is recorded.
        QTest::newRow("empty") << QString() << false << false;
        // Texts that are not days, however long or odd, bring no question and are left as they
        // are.
        QTest::newRow("spaces") << "     " << false << true;
        QTest::newRow("tabs and line breaks") << "\t\r\n \n" << false << true;
        QTest::newRow("a million digits") << QString(1000000, u'9') << false << true;
        QTest::newRow("a day with a huge year") << "1/2/" + QString(100000, u'2') << false << true;
        QTest::newRow("control characters") << QStringLiteral("\x01\x02\x1b\x7f") << false << true;
        QTest::newRow("NUL inside a day")
            << QString::fromLatin1("12/1\0/2026", 10) << false << true;
        QTest::newRow("a day that never was") << "2/30/2026" << false << true;
        QTest::newRow("month 13") << "13/1/2026" << false << true;
        QTest::newRow("year 0") << "1/1/0000" << false << true;
        QTest::newRow("negative numbers") << "-1/-1/-1" << false << true;
        QTest::newRow("overflowing numbers")
            << "99999999999/99999999999/99999999999" << false << true;
        // A real day far in the past brings the question, and answering it records today.
        QTest::newRow("year 1") << "1/1/0001" << true << false;
        QTest::newRow("far past") << "1/1/1000" << true << false;
        // A real day far in the future is also far enough from today to ask.
        QTest::newRow("far future") << "12/31/9999" << true << false;
        // Year 10000 is past the last day a date can name, so the text is kept.
        QTest::newRow("past year 9999") << "1/1/10000" << false << true;
        // Today itself brings no question.
        QTest::newRow("today") << today() << false << true;
    }
    void malformedStoredDays()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        QFETCH(bool, kept);
        // The store must write and read back any text exactly, including NUL and control
        // characters.
        QVERIFY(m_store.write(key(), stored));
        QCOMPARE(m_store.read(key()), std::optional<QString>(stored));
        // The question is answered No, so no page is opened.
        m_machine.dialogs.answers = {platform::Answer::No};
        ShowUpdateReminder(m_services);
        QCOMPARE(m_machine.dialogs.shown.size(), asks ? 1 : 0);
        // A kept text is left untouched; otherwise today replaces it.
        QCOMPARE(m_store.read(key()), std::optional<QString>(kept ? stored : today()));
    }

    // Values written into the file by something other than this program,
    // in QSettings' own encodings for other types, some of them damaged.
    void oddValuesInTheFile_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("kept"); // otherwise today is recorded
        // A quoted value reads as the plain old day, so the question is asked.
        QTest::newRow("a quoted old day") << QByteArray("\"%1\"") << true << false;
        // A list reads as no single day, so today is recorded without asking.
        QTest::newRow("a list of days") << QByteArray("%1, %1") << false << false;
        QTest::newRow("a rectangle") << QByteArray("@Rect(1 2 3 4)") << false << false;
        // These values are left alone, so the file must still hold the same bytes.
        QTest::newRow("binary bytes") << QByteArray("@ByteArray(\\0\\xff\\x1)") << false << true;
        QTest::newRow("an unfinished variant") << QByteArray("@Variant(") << false << true;
        QTest::newRow("a variant of an unknown type")
            << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QFoo\\0\\x1\\x2)") << false << false;
        QTest::newRow("a variant list claiming 2^31 entries")
            << QByteArray("@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)") << false << false;
        QTest::newRow("a variant text claiming 2 GB")
            << QByteArray("@Variant(\\0\\0\\0\\n\\x7f\\xff\\xff\\xf0)") << false << false;
        QTest::newRow("a variant number")
            << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1\\0\\0\\0\\0\\0\\0\\0\\0)") << false
            << true;
    }
    void oddValuesInTheFile()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, asks);
        QFETCH(bool, kept);
        // replace works on the fetched value in place, putting the old day in for each %1.
        const QByteArray before =
            "[General]\nreminderDate=" + value.replace("%1", oldDay().toLatin1()) + "\n";
        writeFile(before);
        m_machine.dialogs.answers = {platform::Answer::No};
        ShowUpdateReminder(m_services);
        QCOMPARE(m_machine.dialogs.shown.size(), asks ? 1 : 0);
        // Comparing the bytes of a kept value proves the reminder did not write to the file at
        // all.
        if (kept)
            QCOMPARE(fileBytes(), before);
        else
            QCOMPARE(m_store.read(key()), std::optional<QString>(today()));
    }
};

// QSettings and the fakes need no windowing system, so a core application is enough.
QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
