#pragma once

#include <string>

#include "document/DornelDoc.h"

class Spread;
class WebSiteDocPage;

// A site of seven single pages, three levels deep, with a page left out of
// navigation (and its child with it), anchors and an external link:
//
//   Welcome (home)
//   About
//     Team
//       Contact
//     Hidden (not in navigation)
//       Secret
//   Services (anchors "Prices" for navigation, "Terms" not)
//   Blog (external link to https://blog.example.org/)
//
// Page indices follow that order: 0 Welcome ... 6 Services.
struct NavSiteFixture
{
    enum PageIndex
    {
        Welcome = 0,
        About,
        Team,
        Contact,
        Hidden,
        Secret,
        Services,
        PageCount
    };

    NavSiteFixture();

    WebSiteDocPage* Node(int page);
    Spread* PageSpread(int page);
    // The text before every page's name, as every title but that of the
    // one page, which keeps the plain title given, and as the outside
    // link's address and title.
    void PutInEveryName(const CString& text, int plainPage, const CString& plainTitle);

    DornelDoc doc;
};

std::string Utf8(const CString& text);
