#include "designedcolours.h"

#include "contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace designed {

namespace {

// What the design names for a control is kept beside it as a palette in
// which only the designed roles are set.
constexpr char kDesignedRoles[] = "vorlinDesignedRoles";
// Marks a control whose palette was set here, so that it is given back to
// the desktop when it needs nothing any more.
constexpr char kPaletteSet[] = "vorlinPaletteSet";

constexpr QPalette::ColorGroup kEnabledGroups[] = {QPalette::Active, QPalette::Inactive};

QPalette designedRoles(const QWidget *widget)
{
    return widget->property(kDesignedRoles).value<QPalette>();
}

void design(QWidget *widget, std::initializer_list<QPalette::ColorRole> roles, const QColor &colour)
{
    QPalette palette = designedRoles(widget);
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    widget->setProperty(kDesignedRoles, QVariant::fromValue(palette));
}

// A colour as a control paints it, and whether it is ours (designed, or
// replaced here) rather than the desktop's.
struct Painted
{
    QColor colour;
    bool ours;
};

// One pass over a window: each control's own palette, worked out from the
// design and the desktop's palette alone, never from what a control shows
// now (during a change of palette that may still be the old one).
class Pass
{
public:
    explicit Pass(QWidget *window) : m_window(window) {}

    void run() { visit(m_window); }

private:
    // A parent before its children, so that each control sees the colours
    // its ancestors hand down to it. Windows of their own (menus, dialogs)
    // look after themselves.
    void visit(QWidget *widget)
    {
        apply(widget, paletteOf(widget));
        for (QObject *child : widget->children()) {
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow())
                visit(control);
        }
    }

    QPalette paletteOf(QWidget *widget)
    {
        QPalette own = designedRoles(widget);
        m_own.insert(widget, own);
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QGroupBox *>(widget)) {
            QWidget *ground = groundOf(widget);
            keepReadable(widget, own, QPalette::WindowText, ground, ground->backgroundRole());
        } else if (qobject_cast<QLineEdit *>(widget) ||
                   qobject_cast<QAbstractScrollArea *>(widget)) {
            keepReadable(widget, own, QPalette::Text, widget, QPalette::Base);
        }
        m_own.insert(widget, own);
        return own;
    }

    // A label's text stands on the nearest control that fills its background.
    QWidget *groundOf(QWidget *widget) const
    {
        while (widget != m_window && !widget->autoFillBackground())
            widget = widget->parentWidget();
        return widget;
    }

    void keepReadable(QWidget *widget, QPalette &own, QPalette::ColorRole textRole, QWidget *ground,
                      QPalette::ColorRole groundRole)
    {
        for (QPalette::ColorGroup group : kEnabledGroups) {
            const Painted text = painted(widget, group, textRole);
            const Painted behind = painted(ground, group, groundRole);
            // The desktop's text on the desktop's background is the desktop's
            // own choice.
            if (!text.ours && !behind.ours)
                continue;
            const QColor legible = contrast::legibleOn(text.colour, behind.colour);
            if (legible != text.colour)
                own.setColor(group, textRole, legible);
        }
    }

    // A role set on the control or handed down from an ancestor within the
    // window, or else the desktop's colour for this kind of control.
    Painted painted(QWidget *widget, QPalette::ColorGroup group, QPalette::ColorRole role) const
    {
        for (const QWidget *from = widget;; from = from->parentWidget()) {
            const QPalette own = m_own.value(from);
            if (own.isBrushSet(group, role))
                return {own.color(group, role), true};
            if (from == m_window)
                break;
        }
        return {QApplication::palette(widget).color(group, role), false};
    }

    static void apply(QWidget *widget, const QPalette &own)
    {
        const bool needed = own.resolveMask() != 0;
        if (!needed && !widget->property(kPaletteSet).toBool())
            return;
        widget->setPalette(own);
        widget->setProperty(kPaletteSet, needed);
    }

    QWidget *m_window;
    QHash<const QWidget *, QPalette> m_own;
};

// Works the colours out again when the desktop's palette changes. Qt hands
// the change to each window, which then passes it to its controls.
class PaletteWatch : public QObject
{
public:
    explicit PaletteWatch(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange)
            Pass(static_cast<QWidget *>(watched)).run();
        return false;
    }
};

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    design(widget, {QPalette::WindowText, QPalette::Text}, colour);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    design(widget, {QPalette::Window, QPalette::Base}, colour);
    widget->setAutoFillBackground(true);
}

void setBoxBackground(QWidget *widget, const QColor &colour)
{
    design(widget, {QPalette::Base}, colour);
}

void keepLegible(QWidget *window)
{
    Pass(window).run();
    new PaletteWatch(window);
}

} // namespace designed
