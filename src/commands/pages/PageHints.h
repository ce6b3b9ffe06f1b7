#pragma once

#include "platform/mfc/Types.h"

// The view-update hints the page, master and page-setup commands send.
namespace PageHint {
// The document's masters are all gone.
constexpr LONG Everything = 0;
// Page sizes or the arrangement changed: views lay out again.
constexpr LONG Arrangement = 1;
// Pages are about to go (views let go of what they show of them).
constexpr LONG BeforePagesGo = 5;
// A spread rectangle needs redrawing.
constexpr LONG RedrawRect = 10;
// Pages (a PagesHint) came in or went.
constexpr LONG PagesInserted = 11;
constexpr LONG PagesDeleted = 12;
// A page moved to another place.
constexpr LONG PagesMoved = 13;
// Objects were rescaled with the pages.
constexpr LONG ObjectsResized = 17;
constexpr LONG PagesResized = 18;
// The site's page list changed.
constexpr LONG SitePages = 34;
// Before page sizes change.
constexpr LONG BeforePageSize = 35;
// Around a page-hint change.
constexpr LONG BeforePageHint = 46;
constexpr LONG AfterPageHint = 47;
// A page's master changed.
constexpr LONG MasterChanged = 62;
// The page numbering changed.
constexpr LONG PageNumbering = 77;
} // namespace PageHint
