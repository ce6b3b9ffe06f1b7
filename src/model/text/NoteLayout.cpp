/*
 * Passes a note's layout events and questions to the owning layout. Composition events go to the
 * owner first and then to the base class, while questions are answered by the owner if there is
 * one.
 */
#include "model/text/NoteLayout.h"

#include <new>

#include "platform/story/layout/CWrapShape.h"

IMPLEMENT_DYNAMIC(NoteLayout, BaseLayout)

void NoteLayout::InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect)
{
    if (m_pOwner)
        m_pOwner->InvalidateColumnArea(view, a, b, column, rect);
}

void NoteLayout::OnUncompose()
{
    if (m_pOwner)
        m_pOwner->OnUncompose();
    BaseLayout::OnUncompose();
}

void NoteLayout::OnComposed(Story::CColumn* column)
{
    if (m_pOwner)
        m_pOwner->OnComposed(column);
    BaseLayout::OnComposed(column);
}

DrawObject* NoteLayout::GetObjectForColumn(Story::CColumn* column, void* unused)
{
    // Without an owner no object can be named for the column.
    return m_pOwner ? m_pOwner->GetObjectForColumn(column, unused) : nullptr;
}

Kernel::CPtr<Story::CWrapShape> NoteLayout::GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                                  Story::CWrapShape* shape)
{
    return m_pOwner ? m_pOwner->GetConvertedWrapShape(a, b, shape) : BaseLayout::GetConvertedWrapShape(a, b, shape);
}

Kernel::CPtr<NoteLayout> NoteLayout::BaseClone() const
{
    auto* copy = new (std::nothrow) NoteLayout(m_pOwner);
    if (!copy)
        return nullptr;
    // The copy shares the story, font provider and hyphenator with this layout; columns are not
    // copied here.
    copy->SetStory(GetStory());
    copy->SetFontProvider(GetFontProvider());
    copy->SetHyphenator(GetHyphenator());
    return Kernel::CPtr<NoteLayout>(copy);
}
