/*
 * Expands a field into the glyph states it shows and passes them to the writer in order. The
 * expander is kept between calls and replaced when the column changes, so successive fields of one
 * column share it.
 */
#include "web/export/text/FieldTextExpansion.h"

#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/visitors/CVisitorGlyph.h"

FieldTextExpansion::FieldTextExpansion() = default;
FieldTextExpansion::~FieldTextExpansion() = default;

void FieldTextExpansion::Accept(Story::CVisitorGlyph& writer, const Story::CLogGlyphState& field,
                                Story::CColumn* column)
{
    // The expander is tested as well because a first call with a null column would equal the
    // initial m_pColumn.
    if (!m_expander || column != m_pColumn) {
        Story::CLayout* layout = column ? column->GetLayout() : nullptr;
        Story::CFieldExpander* own = layout ? layout->GetFieldExpander() : nullptr;
        // Without a column, a layout or a layout expander, the glyph factory supplies a new one.
        m_expander = own ? own->BaseClone() : Story::CGlyphFactory::GetInstance().NewFieldExpander();
        m_expander->SetColumn(column);
        m_pColumn = column;
    }
    for (const Story::CLogGlyphState& shown : m_expander->Expand(field)) {
        // An expansion never holds a field; guarded all the same, so a
        // field cannot expand into itself.
        if (!dynamic_cast<const Story::CGlyphField*>(shown.GetGlyph()))
            shown.Accept(writer);
    }
}
