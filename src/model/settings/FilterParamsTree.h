#pragma once

class CFilterParams;

// Searches of a tree of image-adjustment sets (composites hold further
// sets in order).

// The tree itself when it is of that filter type, else the first set of
// that type inside its composites, depth first in child order; null when
// there is none.
const CFilterParams* FindFilterParamsOfType(const CFilterParams* tree, int type);
CFilterParams* FindFilterParamsOfType(CFilterParams* tree, int type);

// A new tree (caller owns it) in which the set of the replacement's type is
// the replacement (which the result then owns); the other sets are clones.
// A tree without such a set comes back as a clone and the replacement is
// deleted. Only the first set of that type is replaced; later ones of the
// type are kept as clones, so the replacement has one owner.
CFilterParams* ReplaceFilterParams(CFilterParams* replacement, const CFilterParams* tree);
