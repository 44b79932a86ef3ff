/*
 * Checks the coin toss behind each line: how one draw picks a face, how three faces add up to a
 * line value stored in the next mark, how six tosses complete a figure, and that the platform
 * random source gives fair-coin odds and fresh streams after quick reseeds. The scripted fake
 * source supplies exact draws wherever a value must be known in advance, and it counts reseeds.
 */
#include "casting/caststate.h"
#include "fakeplatform.h"
#include "platform/qtplatform.h"

#include <QTest>

class TestCastState : public QObject
{
    Q_OBJECT

private slots:
    void coinFace_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("heads");
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("0.2") << 0.2 << false;
        // Heads needs a draw strictly above one half, so 0.5 itself lands on tails.
        QTest::newRow("exactly half is tails") << 0.5 << false;
        QTest::newRow("just above half") << 0.5000001 << true;
        QTest::newRow("0.7") << 0.7 << true;
        QTest::newRow("almost one") << 0.9999999 << true;
    }
    void coinFace()
    {
        QFETCH(double, draw);
        QFETCH(bool, heads);
        QCOMPARE(coinIsHeads(draw), heads);
    }

    void tossAddsThreeCoins_data()
    {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<bool>>("faces");
        // As the rows show, tails counts 2 and heads counts 3: 2 + 3 + 3 = 8, three tails give 6
        // and three heads give 9.
        QTest::newRow("tails heads heads")
            << QList<double>{0.2, 0.7, 0.9} << 8 << QList<bool>{false, true, true};
        QTest::newRow("three tails")
            << QList<double>{0.1, 0.5, 0.0} << 6 << QList<bool>{false, false, false};
        QTest::newRow("one head") << QList<double>{0.1, 0.3, 0.6} << 7
                                  << QList<bool>{false, false, true};
        QTest::newRow("three heads")
            << QList<double>{0.51, 0.8, 0.99} << 9 << QList<bool>{true, true, true};
    }
    void tossAddsThreeCoins()
    {
        QFETCH(QList<double>, draws);
        QFETCH(int, value);
        QFETCH(QList<bool>, faces);
        fake::Random random;
        for (double d : draws)
            random.push({d});
        CastState cast;
        const TossOutcome outcome = cast.toss(random);
        QCOMPARE(outcome.value, value);
        QCOMPARE(cast.marks[0], value);
        // A toss sets the mark but leaves lineSum at zero.
        QCOMPARE(cast.lineSum, 0);
        for (int coin = 0; coin < 3; ++coin)
            QCOMPARE(outcome.heads[coin], faces[coin]);
        // Each toss reseeds the source exactly once.
        QCOMPARE(random.reseeds, 1);
    }

    void sixTossesFillSixSlots()
    {
        fake::Random random;
        CastState cast;
        const int values[] = {7, 8, 9, 6, 7, 8};
        for (int toss = 0; toss < 6; ++toss) {
            fake::queueLine(random, values[toss]);
            const TossOutcome outcome = cast.toss(random);
            QCOMPARE(outcome.completedFigure, toss == 5);
            // The index moves to the next slot after each of the first five tosses and stays at 5,
            // the last slot, after the sixth.
            QCOMPARE(cast.tossIndex, qint16(toss < 5 ? toss + 1 : 5));
        }
        for (int slot = 0; slot < 6; ++slot)
            QCOMPARE(cast.marks[slot], values[slot]);
        // Six tosses leave the seventh slot at zero.
        QCOMPARE(cast.marks[6], 0);
        QCOMPARE(random.reseeds, 6);
        cast.clearMarks();
        QCOMPARE(cast.marks, Marks{});
    }

    // With fair coins 6, 7, 8 and 9 come up 1 : 3 : 3 : 1.
    void realTossesFollowTheCoinOdds()
    {
        platform::QtRandom random;
        constexpr int kTosses = 16000;
        std::array<int, 4> seen{};
        for (int i = 0; i < kTosses; ++i) {
            CastState cast;
            // Subtracting 6 maps the values 6 to 9 onto the indices 0 to 3.
            ++seen[cast.toss(random).value - 6];
        }
        // With 16000 tosses the expected counts are 2000, 6000, 6000 and 2000.
        const double expected[] = {kTosses / 8.0, kTosses * 3 / 8.0, kTosses * 3 / 8.0,
                                   kTosses / 8.0};
        double chiSquare = 0;
        for (int i = 0; i < 4; ++i)
            chiSquare += (seen[i] - expected[i]) * (seen[i] - expected[i]) / expected[i];
        // 3 degrees of freedom: 21.1 is the 0.0001 critical value.
        QVERIFY2(chiSquare < 21.1, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
    }

    // Two reseeds in the same instant must still give different streams.
    void reseedingTwiceQuicklyDoesNotRepeat()
    {
        platform::QtRandom random;
        random.reseedFromClock();
        const double first = random.draw();
        random.reseedFromClock();
        // Equal first draws would mean both reseeds produced the same stream.
        QVERIFY(random.draw() != first);
        for (int i = 0; i < 1000; ++i) {
            const double d = random.draw();
            // Every draw must lie in [0, 1), the range that the face test splits at one half.
            QVERIFY(d >= 0.0 && d < 1.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestCastState)
#include "tst_caststate.moc"
