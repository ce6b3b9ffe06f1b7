/*
 * Builds a three-level site in an empty document for the navigation benchmarks: the pages are
 * inserted first, then their site nodes are moved under new parents chosen by index arithmetic
 * alone.
 */
#pragma once

#include <memory>
#include <vector>

#include "BenchApplication.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/DocModelMultiple.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"

namespace ThreeLevelSite {

constexpr int kPages = 200;
constexpr int kTopLevel = 8;
constexpr int kChildrenEach = 4;

// The navigation benchmarks' site: eight top-level pages, four children
// under each, the rest spread as grandchildren.
inline void Build(DornelDoc& doc)
{
    BenchApplication();
    doc.SetDocModel(std::make_unique<DocModelMultiple>());
    doc.GetDocModel()->CreateDefaultSpreads();
    for (int i = 1; i < kPages; ++i)
        doc.GetDocModel()->InsertPage(-1, nullptr, nullptr);
    WebSiteProperties& site = *doc.GetWebSiteProperties();
    std::vector<WebSiteDocPage*> nodes;
    for (int i = 0; i < kPages; ++i)
        nodes.push_back(doc.FindSitePage(doc.GetSpread(i)));
    const int children = kTopLevel * kChildrenEach;
    for (int i = kTopLevel; i < kPages; ++i) {
        // Pages 8 to 39 go four to a parent, so page 13 lands under page 1. Later pages take the
        // 32 children in turn, so pages 40 and 72 both land under page 8. A parent's index is
        // always below its child's, so it is already in place.
        WebSiteDocPage* parent = i < kTopLevel + children ? nodes[(i - kTopLevel) / kChildrenEach]
                                                          : nodes[kTopLevel + (i - kTopLevel - children) % children];
        site.RemoveNode(nodes[i]);
        site.AddNode(nodes[i], parent, true, true);
    }
}

} // namespace ThreeLevelSite
