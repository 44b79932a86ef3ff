#pragma once

#include "caststate.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

// Enter a Cast: the six lines of a cast made elsewhere, with the user's own
// coins or yarrow stalks, for the reading form to show as if it had tossed
// them. Each line can be chosen on its own or all six typed at once, bottom
// line first; the two stay in step, and each line is drawn as it is chosen.
// OK takes only a whole cast; a key that cannot be a line is refused at once,
// with the reason shown in the dialog.
class FrmEnterCast : public QDialog
{
    Q_OBJECT

public:
    explicit FrmEnterCast(QWidget *parent);

    // The lines entered so far, line 1 first; NotCast for a line not chosen.
    [[nodiscard]] CastLines lines() const { return m_lines; }

    // OK: closes the dialog once every line is chosen, else says which are
    // missing and stays open.
    void accept() override;

private:
    void buildControls();
    void txtDigits_Edited(const QString &typed);
    void cboLine_Changed(int line, int index);
    void txtDigits_Refused(const QString &reason);
    // Shows the lines in the controls that did not set them.
    void showLines();

    CastLines m_lines{};
    bool m_showing = false; // set while showLines moves the controls
    QLineEdit *txtDigits = nullptr;
    std::array<QComboBox *, kLineCount> cboLine{}; // index 0 is line 1
    std::array<QLabel *, kLineCount> lblGlyph{};
    QLabel *lblReason = nullptr;
};
