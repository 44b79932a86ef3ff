/*
 * A main window that stays alive for the whole run and is opened and closed like a form. m_open
 * makes loadForm and closeForm run Form_Load and Form_Unload once per opening and closing, and
 * OpenForms is told of each change. Geometry from twips is kept as the requested outer rectangle
 * and placed with the frame framemargins holds. event() reads the real frame once the window
 * manager supplies it, records it for later windows and places the window again.
 */
#include "formwindow.h"

#include "centre.h"
#include "framemargins.h"
#include "openforms.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>

FormWindow::FormWindow(OpenForms &openForms, QWidget *parent)
    : QMainWindow(parent), m_openForms(openForms)
{
    // A fixed single border: title and close box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Menus use the desktop's menu font, not the form's own: every
    // attribute is set so that the form's font does not reach them.
    QFont menuFont = QApplication::font("QMenuBar");
    // Each setter marks its attribute as explicitly set, even when it reassigns the same value, so
    // the form's font cannot override it through font inheritance.
    menuFont.setFamilies(menuFont.families());
    menuFont.setPointSizeF(menuFont.pointSizeF());
    menuFont.setWeight(menuFont.weight());
    menuFont.setItalic(menuFont.italic());
    menuFont.setUnderline(false);
    menuBar()->setFont(menuFont);
}

void FormWindow::loadForm()
{
    if (m_open)
        return;
    // Set before the handlers run, so an openForm or loadForm from inside Form_Load returns at
    // once.
    m_open = true;
    m_openForms.opened(this);
    resetToDesign();
    Form_Load();
}

void FormWindow::openForm()
{
    loadForm();
    // Checked again because Form_Load may have closed the form.
    if (m_open && mayShow())
        show();
}

void FormWindow::closeForm()
{
    if (!m_open)
        return;
    // Cleared first, so a closeForm from inside Form_Unload does nothing.
    m_open = false;
    m_openForms.closed(this);
    Form_Unload();
    hide();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    closeForm();
    event->accept();
}

void FormWindow::setOuterGeometryTwips(int left, int top, int width, int height)
{
    m_requestedOuter = twipsRect(left, top, width, height);
    m_placement = Placement::Outer;
    applyPlacement();
}

void FormWindow::centreOnScreen()
{
    m_placement = Placement::Centred;
    applyPlacement();
}

void FormWindow::applyPlacement()
{
    // Read on every call, so a run after event() has remembered the real frame uses it.
    m_appliedMargins = framemargins::best();
    switch (m_placement) {
    case Placement::AsQtPlaces:
        break;
    case Placement::Outer: {
        const QMargins &m = m_appliedMargins;
        // Outer size minus the frame: 400x300 pixels with the starting frame (1, 23, 1, 1) gives
        // 398x276.
        const QSize inner(m_requestedOuter.width() - m.left() - m.right(),
                          m_requestedOuter.height() - m.top() - m.bottom());
        // At least 1x1, even when the frame is larger than the requested rectangle.
        setFixedSize(inner.expandedTo(QSize(1, 1)));
        // For a top-level window move() places the frame's corner.
        move(m_requestedOuter.topLeft());
        break;
    }
    case Placement::Centred:
        ::centreOnScreen(this);
        break;
    }
}

bool FormWindow::event(QEvent *event)
{
    // The base class handles the event first, so the frame is read after the show, move or resize
    // has taken effect.
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
        if (QWindow *window = windowHandle()) {
            const QMargins frame = window->frameMargins();
            // A null frame means the window is not framed yet. Comparing with the applied margins
            // places the window only when the frame changes; the moves and resizes that
            // applyPlacement causes then find equal margins and stop.
            if (!frame.isNull() && frame != m_appliedMargins) {
                framemargins::remember(frame);
                applyPlacement();
            }
        }
        break;
    default:
        break;
    }
    return handled;
}
