#pragma once

#include <functional>

class QMenuBar;

namespace platform {
class Browser;
}

namespace menus {

// What the shared menu entries need from the form that carries them: the
// browser that opens their pages, and how the form shows the about box.
struct Commands
{
    platform::Browser &browser;
    std::function<void()> showAbout;
};

// Help (Online Help, Visit Us Online, Check for Software Update, About
// Software) and the Donate command on the menu bar itself; both main forms
// carry them. Call after adding the form's File menu.
void addHelpAndDonate(QMenuBar *bar, const Commands &commands);

} // namespace menus
