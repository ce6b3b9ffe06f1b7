#pragma once

#include <functional>

#include "platform/mfc/CString.h"

class DornelDoc;

// What a link to one of the site's feeds (its reference: hash, "_", agent)
// stands for outside a publishing run: the feed file's path in the site,
// or, for agents 1 to 3, the subscribe address for the feed's address on
// the site. Without a site address askSiteUrl is asked for one (it sets it
// and answers true, or answers false when the user cancels); then, as with
// an address that is not an absolute web address, the path is the answer.
// Empty for a feed the document lacks or whose file has no name.
CString ResolveRSSFeedLink(DornelDoc* document, const CString& reference, const std::function<bool()>& askSiteUrl);
