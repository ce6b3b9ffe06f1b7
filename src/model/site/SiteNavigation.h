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

// The navigation link tree of the whole site (a forest of its pages in site
// order, from the home page): homeItem receives the home page's entry,
// currentItem that of page. Null in document mode 2, which has no site.
HyperlinkTree* BuildNavLinkTree(IDornelDoc* document, bool onlyShownInNavigation, const WebTree* page,
                                HyperlinkTree*& homeItem, HyperlinkTree*& currentItem, bool withChildren,
                                bool withAnchors);
// The same from one node of the site (with the top level after it when the
// node is the first top-level one).
HyperlinkTree* BuildNavLinkTreeFrom(IDornelDoc* document, WebTree* start, const WebTree* page,
                                    HyperlinkTree*& homeItem, HyperlinkTree*& currentItem, bool withChildren,
                                    bool withAnchors);

// The site's pages as a new link tree for navigation (pages left out of
// navigation left out, children below their pages); null without a site.
HyperlinkTree* BuildSiteLinkTree(IDornelDoc* document);

// The display name of a navigation kind; kind 13 has none, unknown kinds
// are named as the home page.
CString GetNavigationKindName(int kind);
