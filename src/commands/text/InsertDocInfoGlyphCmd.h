#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldDocInfo;

// Puts a site-information field at the text selection.
class InsertDocInfoGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertDocInfoGlyphCmd)

public:
    explicit InsertDocInfoGlyphCmd(Kernel::CPtr<GlyphFieldDocInfo> field);

    CString GetDescription(int maxLength) const override;
};
