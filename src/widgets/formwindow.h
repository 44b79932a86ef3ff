#pragma once

#include <QMainWindow>
#include <QMargins>

class OpenForms;

// A main window that lives for the whole run and is opened and closed like a
// form: opening runs the designed reset and the form's load handler once,
// closing (by code, by the window's close box or at the end of the run) runs
// its unload handler and hides it. Its outer geometry, frame included, is set
// from designed twips.
class FormWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit FormWindow(OpenForms &openForms, QWidget *parent = nullptr);

    [[nodiscard]] bool isOpen() const { return m_open; }

    // Loads the form if it is not open, then shows it.
    void openForm();
    // Loads the form without showing it; does nothing if it is open.
    void loadForm();
    // Runs the unload handler and hides the window; does nothing if closed.
    void closeForm();

    // The outer rectangle, frame and title bar included, in twips.
    void setOuterGeometryTwips(int left, int top, int width, int height);
    [[nodiscard]] QRect requestedOuterGeometry() const { return m_requestedOuter; }
    // Places the outer frame in the middle of the screen.
    void centreOnScreen();

protected:
    // Restores the designed state of every control.
    virtual void resetToDesign() {}
    virtual void Form_Load() {}
    virtual void Form_Unload() {}
    // False keeps a freshly loaded form hidden (the run is ending).
    [[nodiscard]] virtual bool mayShow() const { return true; }

    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    enum class Placement { AsQtPlaces, Outer, Centred };

    // Places the window again with the best known frame; runs again when
    // the window manager's real frame turns out to differ.
    void applyPlacement();

    OpenForms &m_openForms;
    bool m_open = false;
    Placement m_placement = Placement::AsQtPlaces;
    QRect m_requestedOuter;
    QMargins m_appliedMargins;
};
