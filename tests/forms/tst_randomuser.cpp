#include "randomuser.h"

#include <QTest>

// Random users over the whole program. A failure names its seed; set
// VORLIN_RANDOM_USER_SEED to that seed to replay exactly the same steps, and
// VORLIN_RANDOM_USER_STEPS to walk further than the default.
class TestRandomUser : public QObject
{
    Q_OBJECT

    static constexpr int kDefaultSteps = 5000;
    static constexpr quint32 kSeeds[] = {1, 2, 3, 20261215};

    static int steps()
    {
        bool ok = false;
        const int wanted = qEnvironmentVariableIntValue("VORLIN_RANDOM_USER_STEPS", &ok);
        return ok && wanted > 0 ? wanted : kDefaultSteps;
    }

    static inline QtMessageHandler s_passOn = nullptr;

    // The offscreen platform warns at every menu and dialog that it cannot
    // raise windows or grab the keyboard; thousands of steps would drown
    // any other message in those.
    static void dropOffscreenNotices(QtMsgType type, const QMessageLogContext &context,
                                     const QString &message)
    {
        if (!message.startsWith(QLatin1String("This plugin does not support")))
            s_passOn(type, context, message);
    }

private slots:
    void initTestCase() { s_passOn = qInstallMessageHandler(dropOffscreenNotices); }

    void keepsTheProgramSound_data()
    {
        QTest::addColumn<quint32>("seed");
        const QByteArray replay = qgetenv("VORLIN_RANDOM_USER_SEED");
        if (!replay.isEmpty()) {
            QTest::newRow("replay") << replay.toUInt();
            return;
        }
        for (quint32 seed : kSeeds)
            QTest::addRow("seed %u", seed) << seed;
    }
    void keepsTheProgramSound()
    {
        QFETCH(quint32, seed);
        RandomUser user(seed);
        const QString failure = user.walk(steps());
        if (!failure.isEmpty())
            qInfo().noquote() << "last steps:\n" + user.trail();
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 (replay with VORLIN_RANDOM_USER_SEED=%1): %2")
                                .arg(seed)
                                .arg(failure)));
        // The walk went everywhere a user can go, not just round the first form.
        const RandomUser::Reached &reached = user.reached();
        qInfo("seed %u: %d runs, %d steps on the start form, %d with a full figure, "
              "%d viewer, %d about and %d Enter a Cast openings, %d messages, %d pages",
              seed, reached.runs, reached.stepsOnStartForm, reached.stepsWithFullFigure,
              reached.viewerOpenings, reached.aboutOpenings, reached.enterCastOpenings,
              reached.messages, reached.pagesOpened);
        if (steps() < kDefaultSteps)
            return; // a short replay need not get everywhere
        QVERIFY(reached.runs > 1);
        QVERIFY(reached.stepsOnStartForm > 0);
        QVERIFY(reached.stepsWithFullFigure > 0);
        QVERIFY(reached.viewerOpenings > 0);
        QVERIFY(reached.aboutOpenings > 0);
        QVERIFY(reached.enterCastOpenings > 0);
        QVERIFY(reached.messages > 0);
    }
};

QTEST_MAIN(TestRandomUser)
#include "tst_randomuser.moc"
