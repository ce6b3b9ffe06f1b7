#pragma once

#include "platform/story/cmds/CCmdStyleSheetChange.h"

namespace Story {

class CStyleSheet;

// Removes a style; its text takes the default style of its kind.
class CCmdDeleteStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdDeleteStyle)

public:
    explicit CCmdDeleteStyle(const CString& name, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strName;
};

} // namespace Story
