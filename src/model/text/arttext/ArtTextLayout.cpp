/*
 * Ties an artistic text layout to the object that shows it. The engine calls in when text is
 * composed, uncomposed or needs redrawing, and the layout turns each call into work on its owner:
 * new bounds, a delayed effects preview, a rebuilt wrap outline or a redraw of the object's area.
 * The owner is a plain back pointer that may be null, and those callbacks then leave the object
 * side alone.
 */
#include "model/text/arttext/ArtTextLayout.h"

#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextObject.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(ArtTextLayout, BaseLayout, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 0;
constexpr int kEffectsPreviewDelay = 500;
constexpr LONG kHintTextWrap = 17;
} // namespace

ArtTextLayout::ArtTextLayout()
{
    SetIsArtistic(true);
}

ArtTextLayout::ArtTextLayout(ArtTextObject* owner) : m_pOwner(owner)
{
    SetIsArtistic(true);
}

bool ArtTextLayout::SetProperties(IClassProperty* node)
{
    return Story::CLayout::SetProperties(node);
}

void ArtTextLayout::EnsureStory(IClassProperty* source)
{
    // A story already attached is kept, so a story that came with the layout is not replaced.
    if (!GetStory())
        CreateMissingStory(source);
}

DrawObject* ArtTextLayout::GetObjectForColumn(Story::CColumn*, void*)
{
    return m_pOwner;
}

void ArtTextLayout::InvalidateColumnArea(void* view, int, int, Story::CColumn*, const CRect& rect)
{
    if (!m_pOwner)
        return;
    // The engine gives the rectangle before the owner's Scale. A negative factor swaps its edges,
    // so NormalRect puts them back in order before the redraw.
    RECT mapped = rect;
    m_pOwner->GetScale().ApplyTo(mapped);
    InvalidateObjectArea(view, m_pOwner, NormalRect(mapped));
}

void ArtTextLayout::OnUncompose()
{
    BaseLayout::OnUncompose();
    if (!m_pOwner || !GetStory())
        return;
    m_pOwner->InvalidateBounds(DrawObject::InvalidateDelay);
    if (m_pOwner->HasLayerEffectsObject())
        m_pOwner->InvalidatePreview(kEffectsPreviewDelay);
}

void ArtTextLayout::OnComposed(Story::CColumn*)
{
    if (!m_pOwner)
        return;
    // The engine lays typed text out again line by line without an
    // uncompose, and the object's box is the box of its text.
    if (GetStory())
        m_pOwner->InvalidateBounds(DrawObject::InvalidateDelay);
    if (m_pOwner->GetWrapOutline().GetWrapStyle() == 0)
        return;
    // The outline is rebuilt before the views are told, so that text flowing around the object
    // meets the new shape.
    m_pOwner->RecalcWrapOutline();
    if (IDornelDoc* document = m_pOwner->GetDocument()) {
        Selection moved(document, m_pOwner);
        document->UpdateAllViews(nullptr, kHintTextWrap, &moved);
    }
}

void ArtTextLayout::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, kSchema);
    Story::CLayout::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pOwner);
        return;
    }
    // The owner is the object whose reading reached this layout: only a
    // reference to it is taken, never a new object.
    m_pOwner = static_cast<ArtTextObject*>(ar.ReadBackReference(GetOwnerClass(), true));
}

const CRuntimeClass* ArtTextLayout::GetOwnerClass() const
{
    return RUNTIME_CLASS(ArtTextObject);
}
