/*
 * Supplies a factory class for each iterator class through a template, with the settings of a kind
 * looked up by the iterator's kKind. An Iterator needs a public kKind and a constructor taking the
 * five arguments CreateIterator passes; the factory itself has no state.
 */
#pragma once

#include "model/site/HyperlinkTreeIteratorFactoryInterface.h"

// Which settings each kind takes, by kind number.
struct NavigationKindSupport
{
    // The table rows are filled by position, so the order of these members must match its columns.
    bool includeHome;
    bool includeParent;
    bool includeAnchors;
    bool hideCurrent;
    bool named;
    bool subLevels;
    bool singleLink;
};
const NavigationKindSupport& GetNavigationKindSupport(int kind);

// The factory of the iterator class Iterator.
template <class Iterator> class HyperlinkTreeIteratorFactory : public HyperlinkTreeIteratorFactoryInterface
{
public:
    HyperlinkTreeIterator* CreateIterator(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree* custom,
                                          bool forExport,
                                          const HyperlinkTreeIterator::Options& options) const override
    {
        // Options pass through as given; the Supports answers do not filter them.
        return new Iterator(document, page, custom, forExport, options);
    }
    bool SupportsIncludeHome() const override { return Support().includeHome; }
    bool SupportsIncludeParent() const override { return Support().includeParent; }
    bool SupportsIncludeAnchors() const override { return Support().includeAnchors; }
    bool SupportsHideCurrent() const override { return Support().hideCurrent; }
    bool SupportsNamed() const override { return Support().named; }
    bool SupportsSubLevels() const override { return Support().subLevels; }
    bool IsSingleLink() const override { return Support().singleLink; }
    // With no data to copy, a new factory equals this one.
    HyperlinkTreeIteratorFactoryInterface* Clone() const override { return new HyperlinkTreeIteratorFactory; }
    int GetKind() const override { return Iterator::kKind; }

private:
    static const NavigationKindSupport& Support() { return GetNavigationKindSupport(Iterator::kKind); }
};
