/*
 * Tests ShowUpdateReminder against a fake platform whose settings store, clock, message dialogs
 * and browser the test inspects afterwards. The reminder keeps one stored date under
 * kReminderDateKey. With none, or an empty one, it records today without asking; within 14 days
 * either side of today it does nothing. Further off, it asks once, records today and opens the
 * download page on Yes. Unreadable stored text is left as it is and nothing is asked, and
 * reminderDateText and parseReminderDate must read each other back in any locale.
 */
#include "fakeplatform.h"
#include "links/updatereminder.h"
#include "links/weblinks.h"

#include <QTest>

class TestUpdateReminder : public QObject
{
    Q_OBJECT

    static const QString key() { return QLatin1String(kReminderDateKey); }

private slots:
    // Fixes the default locale to US English for every test, so the tests do not depend on the
    // locale of the machine that runs them.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void firstRunOnlyRecordsToday()
    {
        fake::Platform platform;
        ShowUpdateReminder(platform.services);
        QVERIFY(platform.dialogs.shown.isEmpty());
        // The first call stores the fake clock's day, which reads back equal through
        // parseReminderDate.
        QCOMPARE(parseReminderDate(platform.settings.values.value(key())), platform.clock.day);
        // The start form's first opening on the same day asks nothing either.
        ShowUpdateReminder(platform.services);
        QVERIFY(platform.dialogs.shown.isEmpty());
    }

    void emptyValueCountsAsAbsent()
    {
        fake::Platform platform;
        // An empty string in the store is treated like no entry: today is recorded and nothing is
        // asked.
        platform.settings.values.insert(key(), QString());
        ShowUpdateReminder(platform.services);
        QVERIFY(platform.dialogs.shown.isEmpty());
        QCOMPARE(parseReminderDate(platform.settings.values.value(key())), platform.clock.day);
    }

    void asksOnlyOutsideAFortnight_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("asks");
        // offset is the stored day relative to today, and asks says whether the dialog should
        // appear. Fourteen days either way stays quiet and 15 asks, so the limit holds in both
        // directions.
        QTest::newRow("today") << 0 << false;
        QTest::newRow("14 days ago") << -14 << false;
        QTest::newRow("15 days ago") << -15 << true;
        QTest::newRow("a year ago") << -365 << true;
        QTest::newRow("14 days ahead") << 14 << false;
        // A stored day in the future means the clock went back; beyond 14 days it asks as well.
        QTest::newRow("15 days ahead, clock set back") << 15 << true;
    }
    void asksOnlyOutsideAFortnight()
    {
        QFETCH(int, offset);
        QFETCH(bool, asks);
        fake::Platform platform;
        const QString stored = reminderDateText(platform.clock.day.addDays(offset));
        platform.settings.values.insert(key(), stored);
        ShowUpdateReminder(platform.services);
        if (!asks) {
            QVERIFY(platform.dialogs.shown.isEmpty());
            // Staying quiet also leaves the stored text exactly as it was, not rewritten with
            // today.
            QCOMPARE(platform.settings.values.value(key()), stored);
            return;
        }
        // When it asks, each call shows exactly one dialog.
        QCOMPARE(platform.dialogs.shown.size(), 1);
        const fake::Message &question = platform.dialogs.shown[0];
        QCOMPARE(question.text, QStringLiteral("There maybe an update to this software available\r"
                                               "Do you want to check for an update?"));
        QCOMPARE(question.icon, platform::Icon::Information);
        QCOMPARE(question.buttons, platform::Buttons::YesNo);
        QCOMPARE(question.title, QStringLiteral("Vorlin"));
        // Today is recorded even when the answer is No, so the next call within the fortnight
        // stays quiet.
        QCOMPARE(parseReminderDate(platform.settings.values.value(key())), platform.clock.day);
        QVERIFY(platform.browser.opened.isEmpty()); // the fake answers No
    }

    void yesOpensTheDownloadPage()
    {
        fake::Platform platform;
        platform.settings.values.insert(key(), reminderDateText(platform.clock.day.addDays(-30)));
        platform.dialogs.answers.push_back(platform::Answer::Yes);
        ShowUpdateReminder(platform.services);
        // Yes opens the download page once. The second call on the same day asks nothing, since
        // the dialog count stays at one.
        QCOMPARE(platform.browser.opened, QList<QUrl>{pageAddress(QLatin1String(page::Download))});
        QCOMPARE(parseReminderDate(platform.settings.values.value(key())), platform.clock.day);
        ShowUpdateReminder(platform.services);
        QCOMPARE(platform.dialogs.shown.size(), 1);
    }

    void anUnwritableStoreStopsBeforeThePage()
    {
        fake::Platform platform;
        const QString stale = reminderDateText(platform.clock.day.addDays(-30));
        platform.settings.values.insert(key(), stale);
        // With the store refusing writes, the Yes answer does not reach the browser. Since today
        // could not be recorded, the stale date still brings up the question on the next call.
        platform.settings.writable = false;
        platform.dialogs.answers.push_back(platform::Answer::Yes);
        ShowUpdateReminder(platform.services);
        QCOMPARE(platform.dialogs.shown.size(), 1);
        QVERIFY(platform.browser.opened.isEmpty());
        ShowUpdateReminder(platform.services);
        QCOMPARE(platform.dialogs.shown.size(), 2); // asked again at the next call
    }

    void unreadableValuesKeepItSilent_data()
    {
        QTest::addColumn<QString>("stored");
        // Each value is one the reminder cannot read as a date, from plain words to a
        // 100000-character string and an ISO date. None of them may bring up the dialog or be
        // overwritten.
        QTest::newRow("words") << "not a date";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("impossible day") << "2/30/2026";
        QTest::newRow("binary") << QString::fromLatin1("\x01\x02\xff", 3);
        QTest::newRow("huge") << QString(100000, u'9');
        QTest::newRow("another format") << "2026-01-01";
    }
    void unreadableValuesKeepItSilent()
    {
        QFETCH(QString, stored);
        fake::Platform platform;
        platform.settings.values.insert(key(), stored);
        ShowUpdateReminder(platform.services);
        QVERIFY(platform.dialogs.shown.isEmpty());
        QCOMPARE(platform.settings.values.value(key()), stored);
    }

    void storedTextReadsBackInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"en_US", "de_DE", "fr_FR", "ja_JP", "C", "en_GB", "ar_EG"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void storedTextReadsBackInEveryLocale()
    {
        QFETCH(QString, locale);
        const QLocale here(locale);
        // Dates from different centuries and month ends are each written and read back with the
        // same explicit locale, which must give the same day.
        for (const QDate day :
             {QDate(2026, 12, 15), QDate(1999, 1, 2), QDate(2031, 7, 31), QDate(2100, 2, 28)}) {
            const QString text = reminderDateText(day, here);
            QCOMPARE(parseReminderDate(text, here), day);
        }
    }
};

QTEST_GUILESS_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
