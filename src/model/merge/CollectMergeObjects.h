#pragma once

#include <vector>

class DrawObject;
class Spread;

// Every data-merge repeating area and merge HTML fragment the spread holds,
// in the order of its object tree; the list is emptied first. Kept beside
// the merge area: the spread core knows no merge objects.
void CollectMergeObjects(Spread* spread, std::vector<DrawObject*>& objects);
