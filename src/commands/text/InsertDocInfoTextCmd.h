#pragma once

#include "platform/story/cmds/CCmdInsertText.h"

// Puts the current text of site information at the text selection as plain text;
// each insertion is an undo step of its own.
class InsertDocInfoTextCmd : public Story::CCmdInsertText
{
    DECLARE_DYNAMIC(InsertDocInfoTextCmd)

public:
    explicit InsertDocInfoTextCmd(const CString& text);

    CString GetDescription(int maxLength) const override;
    bool CanMerge(const VCCmd*) const override { return false; }
};
