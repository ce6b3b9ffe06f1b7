/*
 * Makes cells, stories, layouts, columns and field expanders behind virtual calls, so a derived
 * factory can replace one kind and keep the others. A layout is the one product set up here:
 * NewCellLayout gives it the provider that GetFontProvider picks. Tables without a factory of
 * their own share the one instance from GetDefault.
 */
#include "platform/table/CFactory.h"

#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/QtHarfBuzzFontProvider.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace Table {

Kernel::CPtr<CCell> CFactory::NewCell(CTable* table)
{
    return Kernel::CPtr<CCell>(new CCell(table));
}

Kernel::CPtr<Story::CStory> CFactory::NewStory()
{
    return Kernel::CPtr<Story::CStory>(new Story::CStory);
}

Kernel::CPtr<Story::CLayout> CFactory::NewCellLayout(CCell* owner)
{
    Kernel::CPtr<Story::CLayout> layout(new Story::CLayout);
    // The provider is handed over once, at creation: a later SetFontProvider does not reach
    // layouts already made.
    layout->SetFontProvider(GetFontProvider());
    return layout;
}

Kernel::CPtr<Story::CColumn> CFactory::NewColumn()
{
    return Kernel::CPtr<Story::CColumn>(new Story::CColumn);
}

Kernel::CPtr<Story::CFieldExpander> CFactory::NewFieldExpander(CCell* cell)
{
    // Without an expander a cell's fields, its formula among them, would
    // show nothing.
    return Story::CGlyphFactory::GetInstance().NewFieldExpander();
}

Story::FontProvider* CFactory::GetFontProvider() const
{
    return m_pFonts ? m_pFonts : &Story::QtHarfBuzzFontProvider::GetShared();
}

CFactory& CFactory::GetDefault()
{
    // Built on the first call and shared, so fonts set on it count for every table that uses it.
    static CFactory factory;
    return factory;
}

} // namespace Table
