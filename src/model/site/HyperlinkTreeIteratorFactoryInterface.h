#pragma once

#include "model/site/HyperlinkTreeIterator.h"

// Makes the iterator of one navigation kind and says which of a bar's
// settings that kind takes. Holds nothing but its kind; the caller deletes
// it after use.
class HyperlinkTreeIteratorFactoryInterface
{
public:
    virtual ~HyperlinkTreeIteratorFactoryInterface() = default;

    // A new iterator the caller owns. The custom list (kind 10) stays the
    // caller's.
    virtual HyperlinkTreeIterator* CreateIterator(IDornelDoc* document, WebSiteDocPage* page,
                                                  HyperlinkTree* custom, bool forExport,
                                                  const HyperlinkTreeIterator::Options& options) const = 0;
    virtual bool SupportsIncludeHome() const = 0;
    virtual bool SupportsIncludeParent() const = 0;
    virtual bool SupportsIncludeAnchors() const = 0;
    virtual bool SupportsHideCurrent() const = 0;
    virtual bool SupportsNamed() const = 0;
    virtual bool SupportsSubLevels() const = 0;
    virtual bool IsSingleLink() const = 0;
    virtual HyperlinkTreeIteratorFactoryInterface* Clone() const = 0;
    virtual int GetKind() const = 0;
};

// The factory of a kind; kinds outside 0 to 13 get the home page's.
HyperlinkTreeIteratorFactoryInterface* CreateHyperlinkTreeIteratorFactory(int kind);
