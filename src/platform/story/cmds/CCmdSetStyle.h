#pragma once

#include "platform/story/cmds/CCmdStyleSheetChange.h"

namespace Story {

class CStyleSheet;

// Defines the style from the selection: the attributes the selected text
// (and, for a paragraph style, its paragraphs) share beyond what the
// style is based on. An existing style of the name is updated (its text
// follows), else a new one is added.
class CCmdSetStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdSetStyle)

public:
    CCmdSetStyle(const CString& name, bool paragraph, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
    bool m_bPara;
};

} // namespace Story
