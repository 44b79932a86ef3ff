/*
 * Tests the web-link helpers. pageAddress builds an http address ending in /vorlin/ssd.php?page=
 * and the page key, and OpenWebPage hands that address to the browser service. The promotion
 * helpers pick a co-brand draw and undouble ampersands in shown text.
 */
#include "fakeplatform.h"
#include "links/promotion.h"
#include "links/weblinks.h"

#include <QTest>

class TestWebLinks : public QObject
{
    Q_OBJECT

private slots:
    void addressEndsInThePageKey()
    {
        const QUrl url = pageAddress(QLatin1String(page::Donate));
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY(!url.host().isEmpty());
        // Together these two checks pin the whole address: the scheme, a non-empty host, then
        // exactly the path and query with nothing in between.
        QVERIFY(url.toString().endsWith(QLatin1String("/vorlin/ssd.php?page=donate")));
        QCOMPARE(url.toString(), QStringLiteral("http://") + url.host() +
                                     QStringLiteral("/vorlin/ssd.php?page=donate"));
    }

    void openWebPageHandsTheAddressOnAndIgnoresFailure()
    {
        fake::Platform platform;
        platform.browser.succeeds = false;
        // The exact warning must be emitted or QTest fails the test. A failed launch is only
        // logged, and the address is still recorded as opened.
        QTest::ignoreMessage(QtWarningMsg,
                             "no browser could be started for "
                             "http://vorlin.example.org/vorlin/ssd.php?page=help-web-page");
        OpenWebPage(platform.browser, QLatin1String(page::Help));
        // page::Help opens the page key help-web-page.
        QCOMPARE(platform.browser.opened,
                 QList<QUrl>{pageAddress(QStringLiteral("help-web-page"))});
    }

    void coBrandDrawRoundsHalvesToEven_data()
    {
        // The expected draws fit 1 + 6r rounded with ties to even. For example, r = 0.25 gives 2.5
        // and draws 2, and r = 0.75 gives 5.5 and draws 6, so draws run from 1 to 7.
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("draw");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("r=1/12 gives 1.5 -> 2") << 1.0 / 12 << 2;
        // The neighbours 1e-9 away check that only an exact tie goes to the even number.
        QTest::newRow("just below 1/12") << 1.0 / 12 - 1e-9 << 1;
        QTest::newRow("r=0.25 gives 2.5 -> 2") << 0.25 << 2;
        QTest::newRow("just above 0.25") << 0.25 + 1e-9 << 3;
        QTest::newRow("r=5/12 gives 3.5 -> 4") << 5.0 / 12 << 4;
        QTest::newRow("r=0.75 gives 5.5 -> 6") << 0.75 << 6;
        QTest::newRow("r=11/12 gives 6.5 -> 6") << 11.0 / 12 << 6;
        QTest::newRow("just above 11/12") << 11.0 / 12 + 1e-9 << 7;
        QTest::newRow("almost 1") << 0.9999999 << 7;
    }
    void coBrandDrawRoundsHalvesToEven()
    {
        QFETCH(double, r);
        QFETCH(int, draw);
        QCOMPARE(promotion::coBrandDraw(r), draw);
    }

    void shownTextsUndoubleTheAmpersand()
    {
        QVERIFY(
            promotion::shownText(promotion::CoBrandText)
                .contains(QLatin1String("site's name &  link here. See \"Help\" for details.")));
        // No doubled ampersand may remain anywhere in the shown co-brand text.
        QVERIFY(!promotion::shownText(promotion::CoBrandText).contains(QLatin1String("&&")));
    }
};

QTEST_GUILESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
