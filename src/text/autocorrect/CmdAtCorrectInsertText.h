#pragma once

#include "platform/story/cmds/CCmdInsertText.h"

// An AutoCorrect change: the selection's range replaced by a text. Undo
// leaves the caret where it stood before the undo.
class CmdAtCorrectInsertText : public Story::CCmdInsertText
{
    DECLARE_DYNAMIC(CmdAtCorrectInsertText)

public:
    explicit CmdAtCorrectInsertText(const CString& text) : Story::CCmdInsertText(text) {}

    CString GetDescription(int maxLength) const override;
    // A correction never merges with typing.
    bool CanMerge(const VCCmd*) const override { return false; }
    Story::CCmd* BaseClone() const override;
    void Unapply() override;
};
