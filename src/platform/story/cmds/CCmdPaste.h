#pragma once

#include "platform/story/cmds/CCmdInsertStory.h"

class COleDataObject;

namespace Story {

class CImportFormat;

// Puts pasted or dropped text over the selection. The data is read in the
// given form when the command is made, so that the command can run, undo
// and redo after the data is gone.
class CCmdPaste : public CCmdInsertStory
{
    DECLARE_DYNAMIC(CCmdPaste)

public:
    CCmdPaste(const CImportFormat& format, const COleDataObject& data);
    explicit CCmdPaste(CStory* text);

    // False when the data held no text in that form: running changes nothing.
    bool HasText() const { return m_bHasText; }
    CCmd* BaseClone() const override;

private:
    Kernel::CPtr<CStory> m_pText;
    bool m_bHasText;
};

} // namespace Story
