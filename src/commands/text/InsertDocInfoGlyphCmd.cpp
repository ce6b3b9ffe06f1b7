/*
 * Hands a field glyph to the base glyph-insertion command, moving the pointer so no extra
 * reference is held, and adds a description loaded from resources.
 */
#include "commands/text/InsertDocInfoGlyphCmd.h"

#include <utility>

#include "model/text/fields/GlyphFieldDocInfo.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertDocInfoGlyphCmd, Story::CCmdInsertGlyphs)

InsertDocInfoGlyphCmd::InsertDocInfoGlyphCmd(Kernel::CPtr<GlyphFieldDocInfo> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(std::move(field)), true)
{
}

CString InsertDocInfoGlyphCmd::GetDescription(int) const
{
    return LoadResStringWithPlaceholders(3508);
}
