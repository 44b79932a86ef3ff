#include "links/frmabout.h"
#include "platform/qtplatform.h"
#include "readingrun.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <cmath>

namespace {

// WCAG 2 contrast, worked out here on its own so that the check does not
// lean on the program's arithmetic.
double luminance(const QColor &colour)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString rgb(const QColor &c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// One text as it is painted: its colour and the colour right behind it.
struct PaintedText
{
    QString control;
    QColor text;
    QColor ground;
    [[nodiscard]] double ratio() const { return contrast(text, ground); }
    [[nodiscard]] QString describe() const
    {
        return QStringLiteral("%1 %2 on %3 = %4:1")
            .arg(control, rgb(text), rgb(ground))
            .arg(ratio(), 0, 'f', 2);
    }
};

// A label or a group box title has no ground of its own unless it fills its
// background: the nearest ancestor that fills shows through.
QColor groundBehind(const QWidget *widget, QPalette::ColorGroup group)
{
    const QWidget *filler = widget;
    while (!filler->isWindow() && !filler->autoFillBackground())
        filler = filler->parentWidget();
    return filler->palette().color(group, filler->backgroundRole());
}

// Every enabled text control of a window, with the palette roles its style
// paints it with, in the active and the inactive window. A label that
// shows a picture and no text is no text.
QList<PaintedText> paintedTexts(QWidget &window)
{
    QList<PaintedText> texts;
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isEnabled())
            continue;
        const QPalette &p = widget->palette();
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            auto add = [&](QPalette::ColorRole text, const QColor &ground) {
                texts.append({name, p.color(group, text), ground});
            };
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                if (!label->text().isEmpty())
                    add(QPalette::WindowText, groundBehind(label, group));
            } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
                if (!box->title().isEmpty())
                    add(QPalette::WindowText, groundBehind(box, group));
            } else if (qobject_cast<QLineEdit *>(widget) ||
                       qobject_cast<QPlainTextEdit *>(widget)) {
                add(QPalette::Text, p.color(group, QPalette::Base));
            } else if (qobject_cast<QAbstractButton *>(widget)) {
                add(QPalette::ButtonText, p.color(group, QPalette::Button));
            } else if (qobject_cast<QMenuBar *>(widget) || qobject_cast<QMenu *>(widget)) {
                // Styles differ in the pairs they paint menus with: all must hold.
                add(QPalette::ButtonText, p.color(group, QPalette::Button));
                add(QPalette::WindowText, p.color(group, QPalette::Window));
                add(QPalette::Text, p.color(group, QPalette::Base));
            }
        }
    }
    return texts;
}

// One text as the screen shows it, in the window's control area that holds
// it: the ground is the commonest colour there, the text the colour that
// stands out most from it.
PaintedText measured(const QString &control, const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    }
    QColor ground;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = QColor::fromRgb(it.key());
        }
    }
    QColor text = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor colour = QColor::fromRgb(it.key());
        if (contrast(colour, ground) > contrast(text, ground))
            text = colour;
    }
    return {control, text, ground};
}

// Every text the window shows, measured in a grab of the whole window: the
// labels, the name box and the text boxes that hold text.
QList<PaintedText> measuredTexts(QWidget &window)
{
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shot.devicePixelRatio();
    QList<PaintedText> texts;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        const QWidget *area = nullptr;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            area = label;
        else if (auto *line = qobject_cast<QLineEdit *>(widget); line && !line->text().isEmpty())
            area = line;
        else if (auto *box = qobject_cast<QPlainTextEdit *>(widget);
                 box && !box->toPlainText().isEmpty())
            area = box->viewport();
        if (!area)
            continue;
        const QRect inWindow(area->mapTo(&window, QPoint(0, 0)), area->size());
        const QRect pixels =
            QRect(inWindow.topLeft() * scale, inWindow.size() * scale).intersected(shot.rect());
        if (!pixels.isEmpty())
            texts.append(measured(widget->objectName(), shot, pixels));
    }
    return texts;
}

// A dark desktop as Qt's GTK 3 theme paints it (Adwaita dark).
QPalette darkPalette()
{
    QPalette p(QColor(50, 50, 50), QColor(50, 50, 50));
    for (QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        p.setColor(text, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(36, 36, 36));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    return p;
}

// White on black, as high-contrast dark themes have it.
QPalette highContrastDarkPalette()
{
    QPalette p(Qt::black, Qt::black);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(text, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Highlight, QColor(26, 235, 255));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// A window of mid grey, where neither a darker nor a lighter text has much
// room: black text, as such a theme would choose.
QPalette midGreyPalette()
{
    QPalette p(QColor(128, 128, 128), QColor(128, 128, 128));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(text, Qt::black);
    p.setColor(QPalette::Base, QColor(160, 160, 160));
    return p;
}

} // namespace

class TestLegibility : public QObject
{
    Q_OBJECT

    QPalette m_light;

    // Fails on every text of the window under 4.5:1 and reports the worst:
    // the colours its palette paints it with, or those measured on screen.
    static void expectLegible(QWidget &window, const char *state, bool onScreen = false)
    {
        const QList<PaintedText> texts = onScreen ? measuredTexts(window) : paintedTexts(window);
        QVERIFY(!texts.isEmpty());
        QStringList faults;
        const PaintedText *worst = &texts.first();
        for (const PaintedText &text : texts) {
            if (text.ratio() < 4.5)
                faults.append(text.describe());
            if (text.ratio() < worst->ratio())
                worst = &text;
        }
        qInfo("%s %s: worst %s", qPrintable(window.objectName()), state,
              qPrintable(worst->describe()));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(),
                 qPrintable(window.objectName() + QStringLiteral(" ") + QLatin1String(state) +
                            QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
    }

    // The viewer with its first card, the about box and a message box, each
    // checked while it is open over the reading form.
    static void expectDialogsLegible(ReadingRun &run)
    {
        whileModal(&run.form, [](QDialog &viewer) { expectLegible(viewer, "with a card"); });
        click(run.form, "cmdTarotIChing");
        whileModal(&run.form, [](QDialog &about) { expectLegible(about, "open"); });
        run.form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        whileModal(&run.form, [](QDialog &box) {
            box.setObjectName(QStringLiteral("message box"));
            expectLegible(box, "open");
        });
        platform::QtDialogs().message(&run.form, platform::Icon::Critical, platform::Buttons::Ok,
                                      QStringLiteral("Vorlin"),
                                      QStringLiteral("You are at the last record"));
    }

    // Qt hands a new desktop palette to the open windows a moment later.
    static void changeDesktopPalette(const QPalette &palette, QWidget &window)
    {
        QApplication::setPalette(palette);
        QTRY_COMPARE(window.palette().color(QPalette::Window), palette.color(QPalette::Window));
    }

    static void expectEveryFormLegible(ReadingRun &run)
    {
        expectLegible(run.form, "opened");
        run.cast({9, 6, 7, 8, 7, 9});
        expectLegible(run.form, "after a cast");
        expectDialogsLegible(run);
        FrmStart &start = run.startAgain();
        expectLegible(start, "opened");
    }

    // Runs `steps` on one of the program's windows, opened the way a user
    // opens it after a complete cast.
    template<typename Steps>
    static void withWindow(ReadingRun &run, const QString &name, Steps steps)
    {
        run.cast({9, 6, 7, 8, 7, 9});
        if (name == QLatin1String("reading")) {
            steps(static_cast<QWidget &>(run.form));
        } else if (name == QLatin1String("start")) {
            steps(static_cast<QWidget &>(run.startAgain()));
        } else {
            whileModal(&run.form, [steps](QDialog &dialog) { steps(dialog); });
            if (name == QLatin1String("viewer"))
                click(run.form, "cmdTarotIChing");
            else
                run.form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        }
    }

private slots:
    void initTestCase()
    {
        m_light = QApplication::palette();
        // A caret that does not blink shows the same in every grab.
        QApplication::setCursorFlashTime(0);
    }
    void cleanup() { QApplication::setPalette(m_light); }

    // Under the default palette every designed colour shows as designed.
    void designedColoursShowUnderTheLightPalette_data()
    {
        const QColor olive(64, 64, 0), white(255, 255, 255), blue(0, 0, 255);
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        const struct
        {
            const char *window, *control;
            QPalette::ColorRole role;
            QColor colour;
        } rows[] = {
            {"reading", "Label14", QPalette::WindowText, olive},
            {"reading", "lblJudgementHeading", QPalette::WindowText, olive},
            {"reading", "lblImageHeading", QPalette::WindowText, olive},
            {"reading", "lblChangingLinesHeading", QPalette::WindowText, olive},
            {"reading", "lblCobrand", QPalette::WindowText, blue},
            {"reading", "lblFullBrand", QPalette::WindowText, blue},
            {"reading", "fraHexagram1", QPalette::Window, white},
            {"reading", "fraCoins", QPalette::Window, white},
            {"reading", "Label6", QPalette::WindowText, olive},
            {"reading", "Label6", QPalette::Window, white},
            {"reading", "txtUserInfo", QPalette::Text, olive},
            {"reading", "txtUserInfo", QPalette::Base, white},
            {"reading", "txtJudgement", QPalette::Text, olive},
            {"reading", "txtJudgement", QPalette::Base, white},
            {"start", "client", QPalette::Window, white},
            {"start", "lblBlurb", QPalette::WindowText, m_light.color(QPalette::WindowText)},
            {"start", "lblName", QPalette::WindowText, olive},
            {"start", "txtName", QPalette::Text, olive},
            {"start", "txtName", QPalette::Base, white},
            {"start", "txtQuestion", QPalette::Text, olive},
            {"start", "fraFullBrand", QPalette::Window, white},
            {"start", "lblCobrand", QPalette::WindowText, blue},
            {"viewer", "Label14", QPalette::WindowText, olive},
            {"viewer", "lblCobrand", QPalette::WindowText, blue},
            {"viewer", "lblCardName", QPalette::WindowText, m_light.color(QPalette::WindowText)},
            {"about", "frmAbout", QPalette::Window, white},
            {"about", "Label1", QPalette::WindowText, olive},
            {"about", "lblHomePage", QPalette::WindowText, olive},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %s %d", row.window, row.control, int(row.role))
                << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << row.role
                << row.colour;
    }
    void designedColoursShowUnderTheLightPalette()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        ReadingRun run;
        bool checked = false;
        withWindow(run, window, [&](QWidget &form) {
            QWidget *widget =
                form.objectName() == control ? &form : child<QWidget>(form, qPrintable(control));
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                QCOMPARE(widget->palette().color(group, role), colour);
            checked = true;
        });
        QVERIFY(checked);
    }

    // Back on the default palette, every form looks exactly as it did
    // before the desktop changed its theme.
    void aRoundTripThroughAnotherPaletteLeavesTheFormsAsTheyWere_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("mid-grey") << midGreyPalette();
    }
    void aRoundTripThroughAnotherPaletteLeavesTheFormsAsTheyWere()
    {
        QFETCH(QPalette, palette);
        ReadingRun run;
        run.cast({9, 6, 7, 8, 7, 9});
        QVERIFY(QTest::qWaitForWindowActive(&run.form));
        const QImage reading = run.form.grab().toImage();
        changeDesktopPalette(palette, run.form);
        QVERIFY(run.form.grab().toImage() != reading);
        changeDesktopPalette(m_light, run.form);
        QCOMPARE(run.form.grab().toImage(), reading);

        FrmStart &start = run.startAgain();
        // The name box shows its caret once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&start));
        const QImage opened = start.grab().toImage();
        changeDesktopPalette(palette, start);
        changeDesktopPalette(m_light, start);
        QCOMPARE(start.grab().toImage(), opened);
    }

    void everyTextIsLegible_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << m_light;
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high-contrast dark") << highContrastDarkPalette();
        QTest::newRow("mid-grey") << midGreyPalette();
    }
    void everyTextIsLegible()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        ReadingRun run;
        expectEveryFormLegible(run);
    }

    // The same, measured in the pixels of each window as it is painted.
    void everyTextReadsOnScreen_data() { everyTextIsLegible_data(); }
    void everyTextReadsOnScreen()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        ReadingRun run;
        run.cast({9, 6, 7, 8, 7, 9});
        expectLegible(run.form, "on screen after a cast", true);
        whileModal(&run.form,
                   [](QDialog &viewer) { expectLegible(viewer, "on screen with a card", true); });
        click(run.form, "cmdTarotIChing");
        whileModal(&run.form, [](QDialog &about) { expectLegible(about, "on screen", true); });
        run.form.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        FrmStart &start = run.startAgain();
        child<QLineEdit>(start, "txtName")->setText(QStringLiteral("Ann"));
        child<QPlainTextEdit>(start, "txtQuestion")->setPlainText(QStringLiteral("Why?"));
        expectLegible(start, "on screen with a name and a question", true);
    }

    // The desktop changes its theme while the forms are open.
    void everyTextStaysLegibleWhenThePaletteChanges_data() { everyTextIsLegible_data(); }
    void everyTextStaysLegibleWhenThePaletteChanges()
    {
        QFETCH(QPalette, palette);
        ReadingRun run;
        run.cast({9, 6, 7, 8, 7, 9});
        changeDesktopPalette(palette, run.form);
        expectLegible(run.form, "after a cast");
        expectDialogsLegible(run);
        FrmStart &start = run.startAgain();
        changeDesktopPalette(m_light, start);
        changeDesktopPalette(palette, start);
        expectLegible(start, "opened");
    }
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
