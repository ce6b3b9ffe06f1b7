#include "model/visitors/VisitorObject.h"

#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/Tree.h"

int VisitorObject::VisitObject(Tree*)
{
    return 0;
}

int VisitorObject::VisitDrawObject(DrawObject* object)
{
    return VisitObject(object);
}

int VisitorObject::VisitLayer(Layer* layer)
{
    if (layer && m_SkipNonPrintingLayers && !layer->GetInfo()->m_Printable)
        return 1;
    return 0;
}

#define TESSARY_VISIT_DEFINE_FORWARD(Class, Parent)                                                          \
    int VisitorObject::Visit##Class(Class* object)                                                           \
    {                                                                                                        \
        return Visit##Parent(VisitAsParent<Parent>(object));                                                 \
    }
// The contents of these containers are generated: the container is
// visited as a drawable and its children are left out, whatever that
// visit answered (so a 2 there does not stop the walk either).
#define TESSARY_VISIT_DEFINE_CONTAINER(Class)                                                                \
    int VisitorObject::Visit##Class(Class* object)                                                           \
    {                                                                                                        \
        VisitDrawObject(VisitAsParent<DrawObject>(object));                                                  \
        return 1;                                                                                            \
    }
TESSARY_VISIT_CLASSES(TESSARY_VISIT_DEFINE_FORWARD, TESSARY_VISIT_DEFINE_CONTAINER)
#undef TESSARY_VISIT_DEFINE_FORWARD
#undef TESSARY_VISIT_DEFINE_CONTAINER
