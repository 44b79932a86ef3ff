#pragma once

class QWidget;

// Moves a window so that its frame sits in the middle of its screen.
void centreOnScreen(QWidget *window);
