/*
 * Runs the dialog for six line values cast by hand, entered as a row of digits or with one combo
 * box per line, both kept in step with m_lines. Typing passes a validator that refuses any text
 * typedlines::refusal faults and shows the reason below the grid. A combo choice writes its value
 * into m_lines. showLines then writes m_lines back to the digit box, the combos and the drawn
 * rows, with m_showing keeping its own combo changes from feeding back. OK closes the dialog only
 * when typedlines::missing reports nothing.
 */
#include "frmentercast.h"

#include "linedisplay.h"
#include "typedlines.h"
#include "widgets/designedcolours.h"
#include "widgets/fonts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include <functional>

namespace {

// Combo index 0 stands for this value and index i for 6 + i, so index 3 is 9.
constexpr LineValue kFirstValue = line::OldYin;

// Lets through only what can stand as typed lines, and tells why it refuses
// the rest, so that the user learns it at the key that was refused.
class TypedLinesValidator final : public QValidator
{
public:
    TypedLinesValidator(QObject *parent, std::function<void(const QString &)> refused)
        : QValidator(parent), m_refused(std::move(refused))
    {}

    State validate(QString &input, int &) const override
    {
        // Only Acceptable or Invalid is returned, so any text the user passes through while typing
        // must pass refusal as it stands. Each refusal calls back, so the reason shows while the
        // keystroke is dropped.
        const QString reason = typedlines::refusal(input);
        if (reason.isEmpty())
            return Acceptable;
        m_refused(reason);
        return Invalid;
    }

private:
    std::function<void(const QString &)> m_refused;
};

QString lineCaption(int line)
{
    switch (line) {
    case 1:
        return QStringLiteral("Line &1 (bottom)");
    case kLineCount:
        return QStringLiteral("Line &6 (top)");
    default:
        return QStringLiteral("Line &%1").arg(line);
    }
}

} // namespace

FrmEnterCast::FrmEnterCast(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEnterCast"));
    setWindowTitle(QStringLiteral("Enter a Cast"));
    buildControls();
    designed::keepLegible(this);
    txtDigits->setFocus();
}

void FrmEnterCast::buildControls()
{
    auto *intro = new QLabel(
        QStringLiteral("Cast with your own coins or yarrow stalks? Type the six lines at once, "
                       "bottom line first, or choose each line: 6 old yin, 7 young yang, "
                       "8 young yin, 9 old yang."),
        this);
    intro->setObjectName(QStringLiteral("lblIntro"));
    intro->setWordWrap(true);

    auto *digitsCaption = new QLabel(QStringLiteral("&Six lines, bottom first:"), this);
    txtDigits = new QLineEdit(this);
    txtDigits->setObjectName(QStringLiteral("txtDigits"));
    txtDigits->setAccessibleName(QStringLiteral("Six lines, bottom first"));
    txtDigits->setPlaceholderText(QStringLiteral("for example 787968"));
    txtDigits->setValidator(new TypedLinesValidator(
        txtDigits, [this](const QString &reason) { txtDigits_Refused(reason); }));
    digitsCaption->setBuddy(txtDigits);
    connect(txtDigits, &QLineEdit::textEdited, this, &FrmEnterCast::txtDigits_Edited);

    auto *grid = new QGridLayout;
    grid->addWidget(digitsCaption, 0, 0);
    grid->addWidget(txtDigits, 0, 1, 1, 2);
    // The lines stand as in the figure: line 6 at the top, line 1 at the
    // bottom.
    for (int line = kLineCount; line >= 1; --line) {
        const int row = 1 + kLineCount - line;
        auto *caption = new QLabel(lineCaption(line), this);
        QComboBox *choice = cboLine[line - 1] = new QComboBox(this);
        choice->setObjectName(QStringLiteral("cboLine%1").arg(line));
        choice->setAccessibleName(QString(lineCaption(line)).remove(u'&'));
        // Items run 6, 7, 8, 9, the order kFirstValue plus index relies on.
        for (LineValue value = line::OldYin; value <= line::OldYang; ++value)
            choice->addItem(QStringLiteral("%1, %2").arg(value).arg(lineKind(value)));
        choice->setPlaceholderText(QStringLiteral("not chosen"));
        // Nothing is chosen at first, so the placeholder shows.
        choice->setCurrentIndex(-1);
        caption->setBuddy(choice);
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this, line](int index) { cboLine_Changed(line, index); });

        // Drawn as the reading form draws its rows.
        QLabel *drawn = lblGlyph[line - 1] = new QLabel(this);
        drawn->setObjectName(QStringLiteral("lblGlyph%1").arg(line));
        drawn->setFont(fonts::arialBlack(12));
        drawn->setAlignment(Qt::AlignCenter);
        // Wide enough for a solid line glyph plus two average characters.
        drawn->setMinimumWidth(drawn->fontMetrics().horizontalAdvance(QLatin1String(glyph::Solid)) +
                               drawn->fontMetrics().averageCharWidth() * 2);
        designed::setTextColour(drawn, designed::kOlive);
        designed::setBackground(drawn, designed::kWhite);

        grid->addWidget(caption, row, 0);
        grid->addWidget(choice, row, 1);
        grid->addWidget(drawn, row, 2);
    }
    grid->setColumnStretch(1, 1);

    lblReason = new QLabel(this);
    lblReason->setObjectName(QStringLiteral("lblReason"));
    lblReason->setWordWrap(true);
    // Room for two lines of reason, so that the dialog does not jump when
    // one appears.
    lblReason->setMinimumHeight(lblReason->fontMetrics().lineSpacing() * 2);
    lblReason->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FrmEnterCast::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FrmEnterCast::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(lblReason);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    intro->setMinimumWidth(intro->fontMetrics().averageCharWidth() * 48);

    // From the typed lines up through the lines in the order they are cast,
    // then the buttons.
    QWidget *previous = txtDigits;
    for (QComboBox *choice : cboLine) {
        setTabOrder(previous, choice);
        previous = choice;
    }
    setTabOrder(previous, buttons);
    // Fills the digit box, combos and drawn rows from m_lines as it stands.
    showLines();
}

void FrmEnterCast::txtDigits_Edited(const QString &typed)
{
    lblReason->clear();
    // The whole typed text is parsed afresh on each edit, so m_lines follows what is typed.
    m_lines = typedlines::linesOf(typed);
    showLines();
}

void FrmEnterCast::txtDigits_Refused(const QString &reason)
{
    lblReason->setText(reason);
}

void FrmEnterCast::cboLine_Changed(int line, int index)
{
    // Changes made by showLines itself are ignored, so setting the combos does not write back into
    // m_lines.
    if (m_showing)
        return;
    lblReason->clear();
    // Index -1 is the cleared placeholder and stores NotCast; index 2, for example, stores 8.
    m_lines[line - 1] = index < 0 ? line::NotCast : LineValue(kFirstValue + index);
    showLines();
}

void FrmEnterCast::showLines()
{
    m_showing = true;
    const QString typed = typedlines::textOf(m_lines);
    // Rewriting the text the user is typing would move the cursor.
    if (typedlines::linesOf(txtDigits->text()) != m_lines)
        txtDigits->setText(typed);
    for (int slot = 0; slot < kLineCount; ++slot) {
        const LineValue value = m_lines[slot];
        // NotCast selects the placeholder; 9, for example, selects index 3.
        cboLine[slot]->setCurrentIndex(value == line::NotCast ? -1 : value - kFirstValue);
        lblGlyph[slot]->setText(QLatin1String(castRowText(value)));
        lblGlyph[slot]->setAccessibleName(QStringLiteral("Line %1 drawn: %2")
                                              .arg(slot + 1)
                                              .arg(value == line::NotCast
                                                       ? QStringLiteral("not chosen yet")
                                                       : castLineDescription(value)));
    }
    m_showing = false;
}

void FrmEnterCast::accept()
{
    const QString missing = typedlines::missing(m_lines);
    // OK is refused while any line lacks a value; the reason shows and the dialog stays open.
    if (!missing.isEmpty()) {
        lblReason->setText(missing);
        return;
    }
    QDialog::accept();
}
