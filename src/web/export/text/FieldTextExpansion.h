#pragma once

#include "platform/kernel/CPtr.h"

namespace Story {
class CColumn;
class CFieldExpander;
class CLogGlyphState;
class CVisitorGlyph;
} // namespace Story

// What the fields of a published column show (page numbers, dates, a
// calendar's days and events), expanded as the column's layout expands
// them and handed to the text writer glyph by glyph, so it is written
// with the writer's own escaping and spans.
class FieldTextExpansion
{
public:
    FieldTextExpansion();
    ~FieldTextExpansion();
    FieldTextExpansion(const FieldTextExpansion&) = delete;
    FieldTextExpansion& operator=(const FieldTextExpansion&) = delete;

    void Accept(Story::CVisitorGlyph& writer, const Story::CLogGlyphState& field, Story::CColumn* column);

private:
    // A copy of the layout's expander: publishing threads never share the
    // layout's own.
    Kernel::CPtr<Story::CFieldExpander> m_expander;
    Story::CColumn* m_pColumn = nullptr;
};
