/*
 * Moves a wizard-string field into the base glyph-insertion command, which does the inserting, and
 * supplies a description from resources whatever length is asked for.
 */
#include "commands/text/InsertWizardStringGlyphCmd.h"

#include <utility>

#include "model/text/fields/GlyphFieldWizardString.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertWizardStringGlyphCmd, Story::CCmdInsertGlyphs)

InsertWizardStringGlyphCmd::InsertWizardStringGlyphCmd(Kernel::CPtr<GlyphFieldWizardString> field)
    : Story::CCmdInsertGlyphs(Kernel::CPtr<const Story::CGlyph>(std::move(field)), true)
{
}

CString InsertWizardStringGlyphCmd::GetDescription(int) const
{
    return LoadResString(1629);
}
