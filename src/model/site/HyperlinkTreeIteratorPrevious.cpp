/*
 * Picks the previous sibling as the single linked entry, with resource word 3903 as its fixed
 * label; stepping and labelling come from the base class.
 */
#include "model/site/HyperlinkTreeIteratorPrevious.h"

HyperlinkTreeIteratorPrevious::HyperlinkTreeIteratorPrevious(IDornelDoc* document, WebSiteDocPage* page,
                                                             HyperlinkTree*, bool forExport,
                                                             const Options& options)
    : HyperlinkTreeIteratorSingleLink(document, page, forExport, options, Relative::PreviousSibling, 3903)
{
}
