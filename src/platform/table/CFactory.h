#pragma once

#include "platform/kernel/CPtr.h"

namespace Story {
class CColumn;
class CFieldExpander;
class CLayout;
class CStory;
class FontProvider;
} // namespace Story

namespace Table {

class CCell;
class CTable;

// Makes what a table is built of, so that the program can put its own
// cell, story and layout classes in. Layouts get the factory's fonts.
class CFactory
{
public:
    explicit CFactory(Story::FontProvider* fonts = nullptr) : m_pFonts(fonts) {}
    virtual ~CFactory() = default;

    virtual Kernel::CPtr<CCell> NewCell(CTable* table);
    virtual Kernel::CPtr<Story::CStory> NewStory();
    virtual Kernel::CPtr<Story::CLayout> NewCellLayout(CCell* owner);
    virtual Kernel::CPtr<Story::CColumn> NewColumn();
    // The text engine's expander (the program's, where it registers one).
    virtual Kernel::CPtr<Story::CFieldExpander> NewFieldExpander(CCell* cell);

    // Null: the shared shaping provider.
    Story::FontProvider* GetFontProvider() const;
    void SetFontProvider(Story::FontProvider* fonts) { m_pFonts = fonts; }

    // The factory of tables that were given none.
    static CFactory& GetDefault();

private:
    Story::FontProvider* m_pFonts;
};

} // namespace Table
