/*
 * Inserts a field through the base glyph command and remembers the field's type at construction.
 */
#include "commands/text/InsertWebPageInfoGlyphCmd.h"

#include <stdexcept>

#include "model/text/fields/GlyphFieldWebPageInfo.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertWebPageInfoGlyphCmd, Story::CCmdInsertGlyphs)

namespace {

int TypeOf(const GlyphFieldWebPageInfo* field)
{
    if (!field)
        throw std::invalid_argument("no field to insert");
    return field->GetType();
}

} // namespace

// The field is copied, not moved: m_nType is set after the base and still reads it. A null field
// throws there.
InsertWebPageInfoGlyphCmd::InsertWebPageInfoGlyphCmd(Kernel::CPtr<GlyphFieldWebPageInfo> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(field), true), m_nType(TypeOf(field.get()))
{
}

CString InsertWebPageInfoGlyphCmd::GetDescription(int) const
{
    return LoadResStringWithPlaceholders(3519);
}
