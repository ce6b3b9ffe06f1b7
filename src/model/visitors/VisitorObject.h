#pragma once

class Tree;
class DrawObject;

// Double dispatch over the document's classes: one Visit operation per
// class, each forwarding by default to the one of its base class; the root
// answers 0. A node's Accept calls the Visit operation of its own class.
// Results: 0 go on, 1 skip the visited node's children, 2 stop.
class VisitorObject
{
public:
    virtual ~VisitorObject() = default;

    virtual int VisitObject(Tree* node);
    virtual int VisitDrawObject(DrawObject* object);
};
