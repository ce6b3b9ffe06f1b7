#include "model/visitors/Visitor.h"

#include "model/Tree.h"

int Visitor::VisitNode(Tree* node)
{
    if (!node)
        return Stop;
    return node->Accept(this);
}

int Visitor::Walk(Tree* node)
{
    if (!node)
        return 0;
    return node->WalkVisitor(this, true);
}
