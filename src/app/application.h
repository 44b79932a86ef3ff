#pragma once

#include "casting/readinghost.h"
#include "catalogue/readingcards.h"
#include "platform/platform.h"
#include "starthost.h"
#include "widgets/openforms.h"

#include <QPointer>

#include <memory>

class FrmMain;
class FrmStart;
class FrmTarotIChing;

// The program's one application object: it starts and ends the run, creates
// each form on first use and keeps it for the run, hands each form the narrow
// host interface it needs, and holds what the forms share (the reading's
// tarot cards and the viewer's place in them).
class Application final : private ReadingHost, private StartHost
{
public:
    explicit Application(platform::Services &services);
    ~Application() override;
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    void StartApplication();
    // Closes every open form in opening order, then ends the process. Runs once.
    void EndApplication() override;
    [[nodiscard]] bool isEnding() const override { return m_ending; }

    [[nodiscard]] FrmMain &readingForm();
    [[nodiscard]] FrmStart &startForm();
    // The interpretation viewer, a child of the reading form.
    [[nodiscard]] FrmTarotIChing &viewer();
    // The start form's name and question; empty while it has not been created.
    [[nodiscard]] QString userName() const override;
    [[nodiscard]] QString userQuestion() const override;

    [[nodiscard]] platform::Services &services() { return m_services; }
    [[nodiscard]] OpenForms &openForms() { return m_openForms; }

    ReadingCards readingCards;

private:
    void showStartForm() override;
    void showInterpretation() override;
    void openReadingForm() override;
    void runReadingFormExit() override;

    platform::Services &m_services;
    OpenForms m_openForms;
    bool m_ending = false;
    std::unique_ptr<FrmMain> m_readingForm;
    std::unique_ptr<FrmStart> m_startForm;
    QPointer<FrmTarotIChing> m_viewer;
};
