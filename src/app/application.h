#pragma once

#include "catalogue/hexagramcatalogue.h"
#include "platform/platform.h"
#include "widgets/openforms.h"

#include <QList>
#include <QPointer>

#include <memory>

class FrmMain;
class FrmStart;
class FrmTarotIChing;

// The program's one application object: it starts and ends the run, creates
// each form on first use and keeps it for the run, and holds what the forms
// share (the reading's tarot cards and the viewer's place in them).
class Application
{
public:
    explicit Application(platform::Services &services);
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    void StartApplication();
    // Closes every open form in opening order, then ends the process. Runs once.
    void EndApplication();
    [[nodiscard]] bool isEnding() const { return m_ending; }

    [[nodiscard]] FrmMain &readingForm();
    [[nodiscard]] FrmStart &startForm();
    // The interpretation viewer, a child of the reading form.
    [[nodiscard]] FrmTarotIChing &viewer();
    // The start form's name and question; empty while it has not been created.
    [[nodiscard]] QString userName() const;
    [[nodiscard]] QString userQuestion() const;

    [[nodiscard]] platform::Services &services() { return m_services; }
    [[nodiscard]] OpenForms &openForms() { return m_openForms; }

    // The reading's cards, replaced whole by each completed reading.
    QList<CardIndex> TarotCardList;
    // The viewer's place in TarotCardList.
    qint16 TarotCardPosition = 0;

private:
    platform::Services &m_services;
    OpenForms m_openForms;
    bool m_ending = false;
    std::unique_ptr<FrmMain> m_readingForm;
    std::unique_ptr<FrmStart> m_startForm;
    QPointer<FrmTarotIChing> m_viewer;
};
