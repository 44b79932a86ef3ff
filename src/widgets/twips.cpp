/*
 * Converts designed twip geometry to logical pixels at 15 twips each and applies it to widgets.
 */
#include "twips.h"

#include <QWidget>

#include <cmath>

namespace {

constexpr double kTwipsPerPixel = 15;

} // namespace

// For example, 100 twips give 6.67, so 7 pixels.
int twips(int value)
{
    // Half a pixel rounds away from zero.
    return int(std::lround(value / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}
