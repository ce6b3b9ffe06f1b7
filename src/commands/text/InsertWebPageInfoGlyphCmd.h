#pragma once

#include "platform/story/cmds/CCmdInsertGlyphs.h"

class GlyphFieldWebPageInfo;

// Puts a web-page-information field at the text selection.
class InsertWebPageInfoGlyphCmd : public Story::CCmdInsertGlyphs
{
    DECLARE_DYNAMIC(InsertWebPageInfoGlyphCmd)

public:
    explicit InsertWebPageInfoGlyphCmd(Kernel::CPtr<GlyphFieldWebPageInfo> field);

    CString GetDescription(int maxLength) const override;
    // The kind of page information the field shows.
    int GetType() const { return m_nType; }

private:
    int m_nType;
};
