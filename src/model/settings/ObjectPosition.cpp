#include "model/settings/ObjectPosition.h"

#include "model/Border.h"
#include "model/DrawObject.h"
#include "model/connect/Link.h"
#include "platform/gdi/CFill.h"
#include "platform/gdi/CLineStyle.h"

IMPLEMENT_DYNAMIC(ObjectPosition, Tree)

namespace {

template <typename T> T* CloneOrNull(const T* value)
{
    return value ? value->Clone() : nullptr;
}

} // namespace

ObjectPosition::ObjectPosition(DrawObject* object, bool full)
    : m_pObject(object), m_Transform(object->GetTransform()), m_bFull(full),
      m_pPlaceParent(object->GetParent()), m_pPlacePrevious(object->GetPreviousSibling())
{
    object->CopyLinksTo(m_Links);
    m_nPossStickiness = object->GetPossStickiness();
    m_nStickiness = object->GetStickiness();
    if (full) {
        m_Size = object->GetSize();
        m_rcBBox = object->GetBBox();
        m_rcBaseBBox = object->GetBaseBBox();
        m_rcVisibleBBox = object->GetVisibleBBox();
        m_Scale = object->GetScale();
        m_bHasRotationCentre = object->HasRotationCentre();
        if (m_bHasRotationCentre)
            m_ptRotationCentre = object->GetRotationCentre();
        m_pPenFill = CloneOrNull(object->GetPenFill());
        m_pSavedPenFill = CloneOrNull(object->GetSavedPenFill());
        m_pPenTransparency = CloneOrNull(object->GetPenTransparency());
        m_pBrushFill = CloneOrNull(object->GetBrushFill());
        m_pBrushTransparency = CloneOrNull(object->GetBrushTransparency());
        m_pLineStyle = CloneOrNull(object->GetLineStyle());
        m_pSavedLineStyle = CloneOrNull(object->GetSavedLineStyle());
        m_pBorder = CloneOrNull(object->GetBorder());
        if (const DrawObject* front = object->GetFrontDecoration())
            m_pFrontDecoration = DrawObject::Duplicate(front);
        if (const DrawObject* back = object->GetBackDecoration())
            m_pBackDecoration = DrawObject::Duplicate(back);
        m_ClipArea = object->GetClipArea();
        m_nClipFeather = object->GetClipFeather();
    }
    for (Tree* child = object->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* drawable = dynamic_cast<DrawObject*>(child)) {
            if (ObjectPosition* snapshot = drawable->CreatePosition(full ? 1 : 0))
                AppendChild(snapshot);
        }
    }
}

ObjectPosition::~ObjectPosition()
{
    delete m_pPenFill;
    delete m_pSavedPenFill;
    delete m_pPenTransparency;
    delete m_pBrushFill;
    delete m_pBrushTransparency;
    delete m_pLineStyle;
    delete m_pSavedLineStyle;
    delete m_pBorder;
    delete m_pFrontDecoration;
    delete m_pBackDecoration;
    for (Link* link : m_Links)
        delete link;
}

bool ObjectPosition::IsSamePosition(const ObjectPosition& other) const
{
    return m_Transform == other.m_Transform && m_Size == other.m_Size && m_Scale == other.m_Scale &&
           m_pPlaceParent == other.m_pPlaceParent && m_pPlacePrevious == other.m_pPlacePrevious;
}

void ObjectPosition::Restore(bool refresh)
{
    // Children first, so that a group's members are back under it before
    // the group's own geometry is set.
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* snapshot = dynamic_cast<ObjectPosition*>(child))
            snapshot->Restore(refresh);
    }

    DrawObject* object = m_pObject;
    object->SetTransform(m_Transform);
    if (m_bFull) {
        object->RestorePenAndLine(m_pPenFill, m_pSavedPenFill, m_pLineStyle, m_pSavedLineStyle);
        object->SetPenTransparency(m_pPenTransparency);
        object->SetBrushFill(m_pBrushFill);
        object->SetBrushTransparency(m_pBrushTransparency);
        object->SetBorder(m_pBorder);
        object->SetFrontDecoration(m_pFrontDecoration);
        object->SetBackDecoration(m_pBackDecoration);
        if (m_bHasRotationCentre)
            object->SetRotationCentre(m_ptRotationCentre);
        else
            object->ClearRotationCentre();
        object->SetClipArea(m_ClipArea, object->IsClipFromWrap());
        object->SetClipFeather(m_nClipFeather);
        object->SetScale(m_Scale);
        object->SetSize(m_Size);
        object->SetBounds(m_rcBBox, m_rcBaseBBox, m_rcVisibleBBox);
        if (refresh)
            object->Transform(V2DLtGeneral(V2DLtScale(1, 1)));
    }
    object->SetLinks(m_Links);

    object->Unlink();
    if (m_pPlacePrevious)
        m_pPlacePrevious->InsertAfter(object);
    else if (m_pPlaceParent)
        m_pPlaceParent->InsertFirstChild(object);

    object->SetPossStickiness(m_nPossStickiness);
    object->SetStickiness(m_nStickiness);
    if (refresh)
        object->InvalidateBounds(DrawObject::InvalidateDelay);
}
