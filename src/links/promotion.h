#pragma once

#include <QString>

class LinkLabel;
class QWidget;

namespace platform {
class Random;
}

namespace promotion {

// Texts as stored: a doubled "&&" shows as one "&".
inline constexpr char FullBrandText[] =
    "Home Business Opportunity. Start your own Internet business and make money online. Get "
    "this software fully branded for your website. Click here for more details.";
inline constexpr char CoBrandText[] =
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your "
    "site's name &&  link here. See \"Help\" for details.    Click Here for more info on "
    "co-branding.";
inline constexpr char ForumText[] = "Visit the Vorlin forum to talk about your readings.";
inline constexpr char Blurb[] =
    "Vorlin is a simple software that attempts to correlate Tarot reading with the I Ching Get "
    "your Tarot Reading now and know what the I Ching has to add to it!";

// What a label shows for a stored text.
[[nodiscard]] QString shownText(const char *stored);

// The two promotional labels that share one place in a frame; the co-brand
// label is created last and so lies in front.
struct BrandLabels
{
    LinkLabel *fullBrand = nullptr;
    LinkLabel *coBrand = nullptr;

    // Brings one label to the front. The one behind is covered whole, so it
    // is also hidden from the keyboard and from screen readers.
    void bringToFront(LinkLabel *front) const;
};
BrandLabels createBrandLabels(QWidget *frame, int left, int top, int width, int height);

// The forum advertisement at the top of a form.
LinkLabel *createForumLabel(QWidget *parent, int left, int top, int width, int height);

// One draw, r * 6 + 1 rounded half to even: 1 to 7.
[[nodiscard]] int coBrandDraw(double r);

// 1, 3, 5 bring the co-brand label to the front, 2, 4, 6 the full-brand
// label; 7 changes nothing.
void applyCoBrandDraw(const BrandLabels &labels, int draw);

} // namespace promotion
