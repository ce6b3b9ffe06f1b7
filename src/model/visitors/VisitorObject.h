#pragma once

#include "model/visitors/VisitClasses.h"

class Tree;
class DrawObject;
class Layer;

#define TESSARY_VISIT_DECLARE_CLASS(Class, ...) class Class;
TESSARY_VISIT_CLASSES(TESSARY_VISIT_DECLARE_CLASS, TESSARY_VISIT_DECLARE_CLASS)
#undef TESSARY_VISIT_DECLARE_CLASS

// The class whose Visit operation a class's default falls back to.
template <typename Class> struct VisitParentOf;
#define TESSARY_VISIT_PARENT_FORWARD(Class, Parent)                                                          \
    template <> struct VisitParentOf<Class>                                                                  \
    {                                                                                                        \
        using type = Parent;                                                                                 \
    };
#define TESSARY_VISIT_PARENT_CONTAINER(Class) TESSARY_VISIT_PARENT_FORWARD(Class, DrawObject)
TESSARY_VISIT_CLASSES(TESSARY_VISIT_PARENT_FORWARD, TESSARY_VISIT_PARENT_CONTAINER)
#undef TESSARY_VISIT_PARENT_FORWARD
#undef TESSARY_VISIT_PARENT_CONTAINER

// Double dispatch over the document's classes: one Visit operation per
// class, each falling back by default to the one of its parent class, so
// overriding VisitDrawObject alone reaches every drawable. A node's Accept
// calls the operation of its own class.
// Results: 0 go on, 1 skip the visited node's children, 2 stop.
class VisitorObject
{
public:
    // Every visitor starts out skipping non-printing layers.
    VisitorObject() = default;
    VisitorObject(const VisitorObject&) = default;
    VisitorObject& operator=(const VisitorObject&) = default;
    virtual ~VisitorObject() = default;

    // Non-drawable tree nodes; 0.
    virtual int VisitObject(Tree* node);
    // Drawables without an operation of their own; forwards to VisitObject.
    virtual int VisitDrawObject(DrawObject* object);
    // 1 (the layer's objects are not entered) for a non-printing layer
    // while non-printing layers are skipped; otherwise 0.
    virtual int VisitLayer(Layer* layer);

#define TESSARY_VISIT_DECLARE_OPERATION(Class, ...) virtual int Visit##Class(Class* object);
    TESSARY_VISIT_CLASSES(TESSARY_VISIT_DECLARE_OPERATION, TESSARY_VISIT_DECLARE_OPERATION)
#undef TESSARY_VISIT_DECLARE_OPERATION

    bool GetSkipNonPrintingLayers() const
    {
        return m_SkipNonPrintingLayers;
    }
    void SetSkipNonPrintingLayers(bool skip)
    {
        m_SkipNonPrintingLayers = skip;
    }

protected:
    bool m_SkipNonPrintingLayers = true;
};

// The fallbacks hand an object on as its parent class without seeing either
// class's definition (most kinds live in libraries above this one). That
// holds because every class's parent sits at the start of the object, which
// TESSARY_VISIT_ACCEPT checks for the whole chain wherever a kind dispatches.
template <typename Parent, typename Class> inline Parent* VisitAsParent(Class* object)
{
    return reinterpret_cast<Parent*>(static_cast<void*>(object));
}
