#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldPageNumber;

// Puts a page-number field at the text selection.
class InsertPageNumberGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertPageNumberGlyphCmd)

public:
    explicit InsertPageNumberGlyphCmd(Kernel::CPtr<GlyphFieldPageNumber> field);

    CString GetDescription(int maxLength) const override;
};
