#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldWizardString;

// Puts a wizard-string field (with the prefix and postfix set on it) at the
// text selection.
class InsertWizardStringGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertWizardStringGlyphCmd)

public:
    explicit InsertWizardStringGlyphCmd(Kernel::CPtr<GlyphFieldWizardString> field);

    CString GetDescription(int maxLength) const override;
};
