#include "model/visitors/ObjectStyleVisitor.h"

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/visitors/DrawObjectArray.h"

ObjectStyleVisitor::ObjectStyleVisitor(ObStyle* style, DrawObjectArray* found, Selection* target, bool detach)
    : m_pStyle(style), m_pFound(found), m_pTarget(target), m_bDetach(detach)
{
}

ObjectStyleVisitor::~ObjectStyleVisitor() = default;

int ObjectStyleVisitor::VisitDrawObject(DrawObject* object)
{
    if (!object || !m_pStyle || object->GetObjectStyle() != m_pStyle.get())
        return 0;
    if (m_bDetach)
        object->SetObjectStyle(nullptr);
    if (m_pFound)
        m_pFound->Add(object);
    if (m_pTarget)
        m_pTarget->AddObject(object, false);
    return 0;
}
