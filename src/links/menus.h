#pragma once

#include <functional>

class QMenuBar;

namespace menus {

// What the shared menu entries do on the form that carries them.
struct Commands
{
    std::function<void(const char *pageKey)> openPage;
    std::function<void()> showAbout;
};

// Help (Online Help, Visit Us Online, Check for Software Update, About
// Software) and the Donate command on the menu bar itself; both main forms
// carry them. Call after adding the form's File menu.
void addHelpAndDonate(QMenuBar *bar, const Commands &commands);

} // namespace menus
