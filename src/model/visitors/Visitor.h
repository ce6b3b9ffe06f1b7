#pragma once

#include "model/visitors/VisitorObject.h"

class Tree;

// The walking visitor: visits each node of a walked tree through the
// node's Accept and steers the walk by its answers (0 go on, 1 skip the
// node's children, 2 stop).
class Visitor : public VisitorObject
{
public:
    enum Result
    {
        Continue = 0,
        SkipChildren = 1,
        Stop = 2
    };

    // The node's Accept with this visitor; 2 for a null node.
    virtual int VisitNode(Tree* node);
    // Walks the tree from the node (the node itself included); returns 2
    // when the walk was stopped, else 0.
    int Walk(Tree* node);
};
