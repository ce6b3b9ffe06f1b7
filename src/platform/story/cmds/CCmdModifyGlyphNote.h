#pragma once

#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

// Changes the kind or the custom mark of the selected note: the one glyph
// selected, else the glyph at the caret, else the one before it, when it
// is a note. Only what was set is changed.
class CCmdModifyGlyphNote : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdModifyGlyphNote)

public:
    CCmdModifyGlyphNote() = default;
    void SetType(int type)
    {
        m_nType = type;
        m_bType = true;
    }
    void SetCustomMark(const CString& mark)
    {
        m_strMark = mark;
        m_bMark = true;
    }

protected:
    void Change(CSelection* selection) override;

private:
    int m_nType = 0;
    CString m_strMark;
    bool m_bType = false;
    bool m_bMark = false;
};

} // namespace Story
