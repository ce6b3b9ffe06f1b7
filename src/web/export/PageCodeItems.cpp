/*
 * Gathers the code items for one place of a page from a table that gives the placement ids, the
 * order of page and masters, and whether the code sits inside a tag. Collect asks each owner for
 * its element, and MakeItem adds the text around it. The items carry the element pointers as the
 * owners returned them and own nothing.
 */
#include "web/export/PageCodeItems.h"

#include "model/webinfo/HTMLAnnotationListOwner.h"

namespace {

// These point to string literals, which last as long as the program, so an item can carry the bare
// pointers.
constexpr const char16_t* kNothing = u"";
constexpr const char16_t* kBlank = u" ";
constexpr const char16_t* kLineEnd = u"\r\n";

struct PlaceRule
{
    int pageId;
    int masterId;
    bool mastersFirst;
    // Written inside a tag: one blank before, nothing after.
    bool inTag;
};

// Rows are found by the value of Place, so their order must follow the enum. A place added there
// without a row here would still compile and get ids of zero.
constexpr PlaceRule kRules[PageCodeItems::PlaceCount] = {
    {6809, 6810, false, false}, // Preamble
    {6811, 6812, false, false}, // Head
    {6827, 6828, true, false},  // StyleSheet
    {6813, 6814, true, true},   // BodyStyle
    {6815, 6816, true, true},   // InBodyTag
    {6817, 6818, false, false}, // BodyStart
    {6819, 6820, false, false}, // PageStart
    {6854, 6855, true, false},  // PageEndMainDiv
    {6821, 6822, true, false},  // PageEnd
    {6823, 6824, true, false},  // BodyEnd
    {6825, 6826, true, false},  // Postamble
};

PageCodeItems::Item MakeItem(PageCodeItems::Place place, const HTMLAnnotationElement* element, bool fromPage)
{
    const PlaceRule& rule = kRules[place];
    if (rule.inTag)
        return {element, kBlank, kNothing};
    // The end of the main div's items stand on lines of their own; the
    // page's also ends its line.
    if (place == PageCodeItems::PageEndMainDiv)
        return {element, kLineEnd, fromPage ? kLineEnd : kNothing};
    return {element, kNothing, kLineEnd};
}

} // namespace

int PageCodeItems::GetPagePlacement(Place place)
{
    // The place must be a real one: PlaceCount lies past the end of the table, and only Collect
    // checks the range.
    return kRules[place].pageId;
}

int PageCodeItems::GetMasterPlacement(Place place)
{
    return kRules[place].masterId;
}

std::vector<PageCodeItems::Item> PageCodeItems::Collect(Place place, const HTMLAnnotationListOwner& page,
                                                       std::span<const HTMLAnnotationListOwner* const> masters)
{
    std::vector<Item> items;
    if (place < 0 || place >= PlaceCount)
        return items;
    const PlaceRule& rule = kRules[place];
    const auto addPage = [&] {
        if (const HTMLAnnotationElement* element = page.FindAnnotationElement(rule.pageId))
            items.push_back(MakeItem(place, element, true));
    };
    const auto addMasters = [&] {
        for (const HTMLAnnotationListOwner* master : masters) {
            // A null master is skipped, and the others keep their order.
            if (!master)
                continue;
            if (const HTMLAnnotationElement* element = master->FindAnnotationElement(rule.masterId))
                items.push_back(MakeItem(place, element, false));
        }
    };
    // With a page P and masters M1 and M2 that all have code, Head gives P, M1, M2 and BodyEnd
    // gives M1, M2, P.
    if (rule.mastersFirst) {
        addMasters();
        addPage();
    } else {
        addPage();
        addMasters();
    }
    return items;
}
