#pragma once

#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

class CGlyph;

// Types text over the selection: count copies of the text (or character)
// replace every range. Consecutive typing (one character at a time, each
// right after the last, no selection replaced) merges into one step.
class CCmdInsertText : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdInsertText)

public:
    // Throws std::invalid_argument for text holding a character no glyph
    // stands for, or a negative count.
    CCmdInsertText(const CString& text, int count = 1, bool selectNew = false);
    CCmdInsertText(char32_t c, int count = 1, bool selectNew = false);

    const CString& GetText() const { return m_strText; }
    bool CanMerge(const VCCmd* other) const override;
    void Merge(VCCmd* other) override;
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;

protected:
    void Change(CSelection* selection) override;
    int GetChangeType() const override;

private:
    CString m_strText;
    std::vector<Kernel::CPtr<const CGlyph>> m_glyphs;
    int m_nCount;
    bool m_bSelectNew;
    // What the last Change did, for merging.
    CStory* m_pStory = nullptr;
    int m_nStart = -1, m_nEnd = -1;
    bool m_bReplaced = false;
};

} // namespace Story
