/*
 * Sets up the shared single-link iterator for the page's next sibling and adds no steps of its
 * own.
 */
#include "model/site/HyperlinkTreeIteratorNext.h"

HyperlinkTreeIteratorNext::HyperlinkTreeIteratorNext(IDornelDoc* document, WebSiteDocPage* page,
                                                     HyperlinkTree*, bool forExport, const Options& options)
    : HyperlinkTreeIteratorSingleLink(document, page, forExport, options, Relative::NextSibling, 3902)
{
}
