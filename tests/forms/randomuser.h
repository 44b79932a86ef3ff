#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <random>

class QDialog;
class QWidget;

// A user who does random things to the program on the fake platform: clicks
// buttons and link labels, presses keys, types into the start form's boxes,
// runs the commands of the menu bars and the context menus and uses the close
// box, inside the modal viewer, about box and Enter a Cast dialog as well, while message boxes are
// answered at random. After every step it checks the program's invariants. When the program ends, a
// fresh copy is started for the remaining steps.
class RandomUser : public QObject
{
    Q_OBJECT

public:
    // What the steps reached, so that a test can tell that they went deep.
    struct Reached
    {
        int runs = 0;
        int stepsOnStartForm = 0;
        int stepsWithFullFigure = 0;
        int viewerOpenings = 0;
        int aboutOpenings = 0;
        int enterCastOpenings = 0;
        int messages = 0;
        int pagesOpened = 0;
    };

    explicit RandomUser(quint32 seed);
    ~RandomUser() override;

    // Takes the steps; returns the first broken invariant, or an empty string.
    QString walk(int steps);
    [[nodiscard]] const Reached &reached() const { return m_reached; }
    // The last things done, oldest first.
    [[nodiscard]] QString trail() const { return m_trail.join(QLatin1Char('\n')); }

private:
    struct Run;

    void startRun();
    void endRun();
    void stepOnForms();
    void stepIn(QWidget &window, bool isDialog);
    void driveModalDialog();
    void closeDialog(QDialog &dialog);
    void note(const QString &action);
    void checkInvariants();

    void clickControl(QWidget &window);
    void clickAnywhere(QWidget &window);
    void pressKey(QWidget &window);
    void typeIntoStartForm();
    void runMenuCommand(QWidget &window);
    void closePopups();
    void activate(QWidget &window);

    [[nodiscard]] int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    [[nodiscard]] bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    std::mt19937 m_rng;
    std::unique_ptr<Run> m_run;
    QTimer m_modalWatch;
    bool m_inDialog = false;
    int m_step = 0;
    QString m_failure;
    QStringList m_trail;
    Reached m_reached;
};
