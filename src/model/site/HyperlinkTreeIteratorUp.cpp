/*
 * Picks the parent as the single linked entry, with resource word 3922 as its fixed label; the
 * base class does the rest.
 */
#include "model/site/HyperlinkTreeIteratorUp.h"

HyperlinkTreeIteratorUp::HyperlinkTreeIteratorUp(IDornelDoc* document, WebSiteDocPage* page, HyperlinkTree*,
                                                 bool forExport, const Options& options)
    : HyperlinkTreeIteratorSingleLink(document, page, forExport, options, Relative::Parent, 3922)
{
}
