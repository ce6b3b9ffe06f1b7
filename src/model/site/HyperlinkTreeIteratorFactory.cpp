/*
 * Turns a navigation kind number into the factory for its iterator class and into the row of
 * settings that kind takes. The same number serves as the table index, as the switch case and as
 * the iterator's kKind, so a new kind has to be added in all three places. Numbers outside the
 * table end up as the home kind on both paths.
 */
#include "model/site/HyperlinkTreeIteratorFactory.h"

#include "model/site/HyperlinkTreeIteratorAnchor.h"
#include "model/site/HyperlinkTreeIteratorBack.h"
#include "model/site/HyperlinkTreeIteratorBreadcrumb.h"
#include "model/site/HyperlinkTreeIteratorChildLevel.h"
#include "model/site/HyperlinkTreeIteratorCustom.h"
#include "model/site/HyperlinkTreeIteratorHome.h"
#include "model/site/HyperlinkTreeIteratorMultiLevel.h"
#include "model/site/HyperlinkTreeIteratorNext.h"
#include "model/site/HyperlinkTreeIteratorParentLevel.h"
#include "model/site/HyperlinkTreeIteratorPrevious.h"
#include "model/site/HyperlinkTreeIteratorPreviousAndNext.h"
#include "model/site/HyperlinkTreeIteratorSameLevel.h"
#include "model/site/HyperlinkTreeIteratorTopLevel.h"
#include "model/site/HyperlinkTreeIteratorUp.h"

#include <iterator>

namespace {

// Row used for unknown numbers; it has to name the same kind as the switch's default below.
constexpr int kHomeKind = 5;

// home, parent, anchors, hide current, named, sub-levels, single link.
constexpr NavigationKindSupport kSupport[] = {
    {false, false, true, true, false, true, false},    // 0 top level
    {true, false, true, true, false, true, false},     // 1 parent level
    {true, true, true, true, false, true, false},      // 2 same level
    {true, true, true, false, true, true, false},      // 3 previous and next
    {true, false, true, false, false, true, false},    // 4 child level
    {false, false, true, false, true, true, true},     // 5 home
    {false, false, true, false, true, true, true},     // 6 previous
    {false, false, true, false, true, true, true},     // 7 next
    {false, false, true, false, true, true, true},     // 8 up
    {false, false, false, false, false, false, true},  // 9 back
    {false, false, false, false, false, true, false},  // 10 custom
    {true, false, true, true, false, true, false},     // 11 breadcrumb
    {false, false, false, false, false, false, false}, // 12 anchor
    {false, false, true, true, false, true, false},    // 13 multi-level
};

} // namespace

// The reference is to the constant table, so it stays valid for the whole run and needs no
// release.
const NavigationKindSupport& GetNavigationKindSupport(int kind)
{
    // The table has 14 rows, so 0 to 13 pass, while -1 and 14 both read row 5.
    if (kind < 0 || kind >= static_cast<int>(std::size(kSupport)))
        kind = kHomeKind;
    return kSupport[kind];
}

// Allocates a new factory on each call, which the caller deletes. An unknown number gives a home
// factory, whose GetKind answers 5 and not the number asked for.
HyperlinkTreeIteratorFactoryInterface* CreateHyperlinkTreeIteratorFactory(int kind)
{
    switch (kind) {
    case 0:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorTopLevel>;
    case 1:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorParentLevel>;
    case 2:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorSameLevel>;
    case 3:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorPreviousAndNext>;
    case 4:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorChildLevel>;
    // Kind 5 has no case of its own and is served by the default.
    case 6:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorPrevious>;
    case 7:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorNext>;
    case 8:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorUp>;
    case 9:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorBack>;
    // This kind walks the caller's list, which has to outlive the iterators made with it.
    case 10:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorCustom>;
    case 11:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorBreadcrumb>;
    case 12:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorAnchor>;
    case 13:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorMultiLevel>;
    default:
        return new HyperlinkTreeIteratorFactory<HyperlinkTreeIteratorHome>;
    }
}
