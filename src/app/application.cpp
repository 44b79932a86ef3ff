/*
 * Builds each form on first request and keeps it until this object is destroyed. The reading and
 * start forms are given this object through the host interface each needs. StartApplication
 * refuses a second running instance, reseeds the random source, shows the update reminder and
 * opens the reading form. EndApplication closes the open forms in opening order and ends the
 * process, and is guarded so that its work runs once.
 */
#include "application.h"

#include "casting/frmmain.h"
#include "frmstart.h"
#include "links/updatereminder.h"
#include "tarot/frmtarotiching.h"
#include "widgets/formwindow.h"

Application::Application(platform::Services &services) : m_services(services) {}

Application::~Application()
{
    // The start form may still refer to the reading form while it goes.
    m_startForm.reset();
    m_readingForm.reset();
}

FrmMain &Application::readingForm()
{
    // The reading form is built on the first call only; every later call, including those from
    // viewer(), returns the same form.
    if (!m_readingForm)
        m_readingForm = std::make_unique<FrmMain>(m_services, m_openForms, readingCards,
                                                  static_cast<ReadingHost &>(*this));
    return *m_readingForm;
}

FrmStart &Application::startForm()
{
    if (!m_startForm)
        m_startForm =
            std::make_unique<FrmStart>(m_services, m_openForms, static_cast<StartHost &>(*this));
    return *m_startForm;
}

FrmTarotIChing &Application::viewer()
{
    if (!m_viewer)
        m_viewer = new FrmTarotIChing(m_services, readingCards, &readingForm());
    return *m_viewer;
}

QString Application::userName() const
{
    return m_startForm ? m_startForm->userName : QString();
}

QString Application::userQuestion() const
{
    return m_startForm ? m_startForm->userQuestion : QString();
}

void Application::showStartForm()
{
    startForm().showForNewReading();
}

void Application::showInterpretation()
{
    viewer().showModal();
}

void Application::openReadingForm()
{
    readingForm().openForm();
}

void Application::runReadingFormExit()
{
    readingForm().runExitCommand();
}

void Application::StartApplication()
{
    if (!m_services.instance.acquire()) {
        m_services.dialogs.message(nullptr, platform::Icon::Information, platform::Buttons::Ok,
                                   QStringLiteral("Vorlin"),
                                   QStringLiteral("Application is already running"));
        EndApplication();
        return;
    }
    m_services.random.reseedFromClock();
    ShowUpdateReminder(m_services);
    readingForm().openForm();
    readingForm().CoBrand_Randomize();
}

void Application::EndApplication()
{
    // The flag is set before any form closes, so a call that reaches here while the forms close,
    // or later, returns at once.
    if (m_ending)
        return;
    m_ending = true;
    for (FormWindow *form : m_openForms.inOpeningOrder())
        form->closeForm();
    m_services.process.end(0);
}
