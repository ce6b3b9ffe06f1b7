/*
 * Links drawables and other nodes with the owners of their HTML code items, in both directions.
 * Questions about the owner are forwarded to the drawable the part refers to, while the static
 * lookups use runtime casts to go from node to owner and back.
 */
#include "model/webinfo/DrawObjectAnnotations.h"

#include "model/DrawObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/webinfo/NodeAnnotations.h"

void DrawObjectAnnotations::GetAnnotationOwnerDescription(CString& text) const
{
    m_Object.GetAnnotationOwnerDescription(text);
}

bool DrawObjectAnnotations::GetAnnotationOwnerId(CString& id) const
{
    return m_Object.GetAnnotationOwnerId(id);
}

bool DrawObjectAnnotations::GetAnnotationParentId(CString& id) const
{
    return m_Object.GetAnnotationParentId(id);
}

DrawObjectAnnotations* DrawObjectAnnotations::Of(DrawObject* object)
{
    return object ? &object->GetAnnotationPart() : nullptr;
}

const DrawObjectAnnotations* DrawObjectAnnotations::Of(const DrawObject* object)
{
    // Const is cast away only to share the lookup; the result is const again.
    return Of(const_cast<DrawObject*>(object));
}

HTMLAnnotationListOwner* DrawObjectAnnotations::OwnerOf(CObject* node)
{
    // Drawables and columns are tried first because their owner is a part they hold, not the node
    // itself.
    if (auto* object = dynamic_cast<DrawObject*>(node))
        return &object->GetAnnotationPart();
    if (auto* column = dynamic_cast<ColumnProxy*>(node))
        return &column->GetAnnotationPart();
    return dynamic_cast<HTMLAnnotationListOwner*>(node);
}

const HTMLAnnotationListOwner* DrawObjectAnnotations::OwnerOf(const CObject* node)
{
    return OwnerOf(const_cast<CObject*>(node));
}

CObject* DrawObjectAnnotations::NodeOf(HTMLAnnotationListOwner* owner)
{
    if (auto* part = dynamic_cast<DrawObjectAnnotations*>(owner))
        return &part->GetDrawObject();
    // The part's answer is final: a null node is returned as it is, without trying the cast below.
    if (auto* part = dynamic_cast<NodeAnnotations*>(owner))
        return part->GetNode();
    return dynamic_cast<CObject*>(owner);
}

const CObject* DrawObjectAnnotations::NodeOf(const HTMLAnnotationListOwner* owner)
{
    return NodeOf(const_cast<HTMLAnnotationListOwner*>(owner));
}
