/*
 * Moves a user-details field into the base glyph-insertion command, which does the inserting, and
 * supplies a description from resources whatever length is asked for.
 */
#include "commands/text/InsertUserDetailsGlyphCmd.h"

#include <utility>

#include "model/text/fields/GlyphFieldUserDetails.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertUserDetailsGlyphCmd, Story::CCmdInsertGlyphs)

InsertUserDetailsGlyphCmd::InsertUserDetailsGlyphCmd(Kernel::CPtr<GlyphFieldUserDetails> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(std::move(field)), true)
{
}

CString InsertUserDetailsGlyphCmd::GetDescription(int) const
{
    return LoadResString(3517);
}
