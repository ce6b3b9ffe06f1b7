#pragma once

#include <span>
#include <vector>

class HTMLAnnotationElement;
class HTMLAnnotationListOwner;

// The page-level HTML code items of one place in the published page, in the
// order they are written: the page's item and each master page's, page
// first or masters first as the place asks, each with the text that goes
// before and after it.
class PageCodeItems
{
public:
    // The places in a page where page and master-page code goes.
    enum Place
    {
        Preamble,       // before the DOCTYPE
        Head,           // at the end of the head element
        StyleSheet,     // inside the page's style sheet block
        BodyStyle,      // inside the body tag's style attribute
        InBodyTag,      // inside the body tag, after its style
        BodyStart,      // right after the body tag
        PageStart,      // right after the main div's opening tag
        PageEndMainDiv, // after every object, before the page end
        PageEnd,        // before the main div closes
        BodyEnd,        // after the main div, before "</body>"
        Postamble,      // after "</html>"
        PlaceCount
    };

    struct Item
    {
        const HTMLAnnotationElement* element;
        const char16_t* before;
        const char16_t* after;
    };

    // The page's and the masters' placement ids of the place.
    static int GetPagePlacement(Place place);
    static int GetMasterPlacement(Place place);

    // The items of the place for the page and its master pages (in master
    // order); owners that do not offer the placement give none.
    static std::vector<Item> Collect(Place place, const HTMLAnnotationListOwner& page,
                                     std::span<const HTMLAnnotationListOwner* const> masters);
};
