#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/cmds/CCmdStyleSheetChange.h"
#include "platform/story/style/CStyle.h"

namespace Story {

class CStyleSheet;

// Gives a style new contents (and maybe a new name); text using it follows,
// local changes kept.
class CCmdModifyStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdModifyStyle)

public:
    // With add, a name the sheet lacks gets the style as a new one.
    CCmdModifyStyle(const CString& name, const CStyle& style, CRoot* root = nullptr, bool add = false);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
    Kernel::CPtr<CStyle> m_style;
    bool m_bAdd;
};

} // namespace Story
