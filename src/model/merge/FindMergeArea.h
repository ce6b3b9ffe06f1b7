#pragma once

class MergeArea;
class Spread;

// The first data-merge repeating area among the objects the spread holds;
// null when it holds none, when the spread is itself a repeating area, or
// for null. Kept beside the merge area: the spread core knows no merge
// objects.
MergeArea* FindMergeArea(Spread* spread);
