#pragma once

class Tree;

// How deep drawables nest: a group's members, and the hidden objects a
// drawable holds, each count one level more than what holds them. A file
// holds at most Tree::kMaxArchiveDepth levels below a layer; the commands
// and the save refuse what would hold more, as the readers do.
class ObjectNesting
{
public:
    // The levels the drawable and everything it holds take: 1 for one that
    // holds nothing. Walked without recursion.
    static int Height(const Tree* object);
    // The drawables above it up to its layer: 0 for one on a layer or in
    // no tree.
    static int LevelsAbove(const Tree* object);
    // The deepest level of any drawable in the tree below root (a document's
    // spread, say): 0 without drawables.
    static int DeepestLevel(const Tree* root);
    // Throws Kernel::DocumentLimitException when an object of the given
    // height placed below levelsAbove drawables would be too deep.
    static void CheckFits(int levelsAbove, int height);
};
