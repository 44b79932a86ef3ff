#pragma once

#include <QString>

class LinkLabel;
class QWidget;

namespace platform {
class Browser;
}

namespace promotion {

// The offer to brand the program fully, and the invitation to read more of
// it: the about box shows them apart, the full-brand label as one text.
inline constexpr char Offer[] = "Home Business Opportunity. Start your own Internet business and "
                                "make money online. Get this software fully branded for your "
                                "website.";
inline constexpr char OfferDetails[] = "Click here for more details.";
// Texts as stored: a doubled "&&" shows as one "&".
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

// The full-brand label's text: the offer and its invitation.
[[nodiscard]] QString fullBrandText();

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
// The pair placed at a designed rectangle in the frame, each opening its page.
BrandLabels createBrandLabels(QWidget *frame, int left, int top, int width, int height,
                              platform::Browser &browser);

// The forum advertisement at the top of a form.
LinkLabel *createForumLabel(QWidget *parent, int left, int top, int width, int height);

// One draw, r * 6 + 1 rounded half to even: 1 to 7.
[[nodiscard]] int coBrandDraw(double r);

// 1, 3, 5 bring the co-brand label to the front, 2, 4, 6 the full-brand
// label; 7 changes nothing.
void applyCoBrandDraw(const BrandLabels &labels, int draw);

} // namespace promotion
