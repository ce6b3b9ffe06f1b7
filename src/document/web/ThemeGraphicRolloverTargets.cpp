/*
 * Decides whether an automatic rollover has somewhere to lead, by walking the site tree from the
 * page it lies on. Install hands the rollover class a test that turns HasTarget's answer into
 * Enabled or Disabled.
 */
#include "document/web/ThemeGraphicRolloverTargets.h"

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicObjectRolloverAuto.h"

namespace ThemeGraphicRolloverTargets {

namespace {

// A null node, or one that is not a WebTree, counts as outside navigation.
bool InNavigation(const Tree* node)
{
    const auto* page = dynamic_cast<const WebTree*>(node);
    return page && page->IsInNavigation();
}

// The first node of the walk that is in navigation, never the start.
template <typename Step> bool Finds(Tree* start, Step step)
{
    // With A in navigation, B not, and the start C after them, stepping back passes B and stops at
    // A. The comparison with start ends a walk that comes round in a circle.
    for (Tree* node = step(start); node && node != start; node = step(node))
        if (InNavigation(node))
            return true;
    return false;
}

} // namespace

void Install()
{
    // The static's initialiser runs once, on the first call, so the test is set a single time.
    static const bool installed = [] {
        ThemeGraphicObjectRolloverAuto::SetTargetTest([](ThemeGraphicObjectRolloverAuto& rollover) {
            bool onPage = false;
            const bool found = HasTarget(rollover, onPage);
            // A rollover that lies on no site page stays enabled, since there is no place in the
            // tree to judge it from.
            return !onPage || found ? ThemeGraphicObjectRolloverAuto::Enabled
                                    : ThemeGraphicObjectRolloverAuto::Disabled;
        });
        return true;
    }();
    (void)installed;
}

bool HasTarget(ThemeGraphicObjectRolloverAuto& rollover, bool& onPage)
{
    // Set before the early return, so the caller can tell "no page" from "page without a target";
    // both answer false.
    onPage = false;
    auto* document = dynamic_cast<DornelDoc*>(rollover.GetDocument());
    auto* spread = dynamic_cast<Spread*>(rollover.GetSpread());
    WebSiteDocPage* page = document && spread ? document->FindSitePage(spread) : nullptr;
    if (!page)
        return false;
    onPage = true;
    switch (rollover.GetLinkType()) {
    case ThemeGraphicInsertBack:
        return Finds(page, [](Tree* n) { return n->GetPreviousSibling(); });
    case ThemeGraphicInsertNext:
        return Finds(page, [](Tree* n) { return n->GetNextSibling(); });
    case ThemeGraphicInsertHome: {
        Tree* home = document->GetFirstSiteNode();
        // The first page has no home link to itself. Unlike the other cases this one does not ask
        // whether the target is in navigation.
        return home && home != page;
    }
    case ThemeGraphicInsertUp:
        return Finds(page, [](Tree* n) { return n->GetParent(); });
    case ThemeGraphicInsertDown:
        return Finds(page, [](Tree* n) { return n->GetFirstChild(); });
    default:
        return false;
    }
}

} // namespace ThemeGraphicRolloverTargets
