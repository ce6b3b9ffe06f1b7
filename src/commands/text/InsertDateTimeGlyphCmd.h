#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldDateTime;

// Puts a date-and-time field at the text selection.
class InsertDateTimeGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertDateTimeGlyphCmd)

public:
    explicit InsertDateTimeGlyphCmd(Kernel::CPtr<GlyphFieldDateTime> field);

    CString GetDescription(int maxLength) const override;
};
