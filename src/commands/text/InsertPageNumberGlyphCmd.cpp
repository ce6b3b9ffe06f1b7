/*
 * Moves a page-number field into the base glyph-insertion command, which does the inserting, and
 * supplies a description from resources whatever length is asked for.
 */
#include "commands/text/InsertPageNumberGlyphCmd.h"

#include <utility>

#include "model/text/fields/GlyphFieldPageNumber.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertPageNumberGlyphCmd, Story::CCmdInsertGlyphs)

InsertPageNumberGlyphCmd::InsertPageNumberGlyphCmd(Kernel::CPtr<GlyphFieldPageNumber> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(std::move(field)), true)
{
}

CString InsertPageNumberGlyphCmd::GetDescription(int) const
{
    return LoadResString(3515);
}
