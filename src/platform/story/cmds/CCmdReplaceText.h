#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CGlyph;

// Replaces each range with the text in the attributes of the range's first
// glyph (find and replace); the caret goes after the current range's text.
class CCmdReplaceText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdReplaceText)

public:
    explicit CCmdReplaceText(const CString& text, bool selectNew = false);

    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;

private:
    CString m_strText;
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    bool m_bSelectNew;
};

} // namespace Story
