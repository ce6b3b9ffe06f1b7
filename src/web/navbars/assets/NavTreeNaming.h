#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"

class DornelDoc;
class NavTreeDocAsset;

// The document's navigation tree assets that have a tree, in list order.
void ListNavTreeAssets(DornelDoc* document, std::vector<Kernel::CPtr<NavTreeDocAsset>>& assets);
// "customnavtree-" with one more than the highest number such names carry.
void MakeUniqueNavTreeName(DornelDoc* document, NavTreeDocAsset* asset);
// The first "customNavTree<n>" (n from 1 to 1000) no tree has as its id.
void MakeUniqueNavTreeId(DornelDoc* document, NavTreeDocAsset* asset);
