#pragma once

#include "platform/story/cmds/CCmdStyleSheetChange.h"

namespace Story {

class CStyleSheet;

// Removes a style, its text taking another of the same kind.
class CCmdReplaceStyle : public CCmdStyleSheetChange
{
    DECLARE_DYNAMIC(CCmdReplaceStyle)

public:
    CCmdReplaceStyle(const CString& oldName, const CString& newName, CRoot* root = nullptr);

protected:
    void ChangeSheet(CStyleSheet& sheet, CSelection* selection) override;

private:
    CString m_strOld, m_strNew;
};

} // namespace Story
