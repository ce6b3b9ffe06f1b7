/*
 * Passes a date-and-time field to the general glyph insertion command as a constant glyph, giving
 * up its own reference, and adds only a description.
 */
#include "commands/text/InsertDateTimeGlyphCmd.h"

#include <utility>

#include "model/text/fields/GlyphFieldDateTime.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertDateTimeGlyphCmd, Story::CCmdInsertGlyphs)

InsertDateTimeGlyphCmd::InsertDateTimeGlyphCmd(Kernel::CPtr<GlyphFieldDateTime> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(std::move(field)), true)
{
}

CString InsertDateTimeGlyphCmd::GetDescription(int) const
{
    return LoadResString(3506);
}
