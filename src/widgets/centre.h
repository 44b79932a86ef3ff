#pragma once

class QWidget;

// Moves a window so that its outer frame sits in the middle of its screen.
// The window's size is settled from its layout first, so this works before
// the window is first shown too.
void centreOnScreen(QWidget *window);
