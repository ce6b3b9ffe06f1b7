#pragma once

#include <memory>

class DornelDoc;

// Merges the repeating areas of a site into a copy of it, the site itself
// left as it was: the copy is read from a saved copy of the site, the
// merge runs in one transaction on it, and it takes the site's name with
// "_merge<n>" (the first n whose file does not exist). Null when the copy
// cannot be made; the caller owns the copy.
std::unique_ptr<DornelDoc> MergeIntoCopy(DornelDoc& source);
