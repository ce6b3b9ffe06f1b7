#pragma once

#include "platform/mfc/CString.h"

class HyperlinkTree;
class IDornelDoc;
class WebTree;

// The navigation link tree that navigation bars draw from, built from the
// site tree starting at the node. With respectNavigation, nodes left out of
// navigation (and what lies below them) give no entry. A build from the
// first top-level node covers the whole top level. focusItem receives the
// entry of focusNode, firstItem that of the document's first site node.
// The caller owns the result (and the entries chained after it); null when
// no entry was made.
HyperlinkTree* BuildSiteHyperlinkTree(WebTree* node, IDornelDoc* document, bool respectNavigation,
                                      const WebTree* focusNode, HyperlinkTree*& firstItem,
                                      HyperlinkTree*& focusItem, bool withChildren, bool withAnchors);

// The display name of a navigation kind; kind 13 has none, unknown kinds
// are named as the home page.
CString GetNavigationKindName(int kind);
