#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldUserDetails;

// Puts a user-details field (with the prefix and postfix set on it) at the
// text selection.
class InsertUserDetailsGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertUserDetailsGlyphCmd)

public:
    explicit InsertUserDetailsGlyphCmd(Kernel::CPtr<GlyphFieldUserDetails> field);

    CString GetDescription(int maxLength) const override;
};
