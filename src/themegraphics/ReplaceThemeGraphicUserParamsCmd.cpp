/*
 * Aims the base command at a single user of a theme graphic: the parameters replaced are that
 * user's own, and it is the one object reported as affected.
 */
#include "themegraphics/ReplaceThemeGraphicUserParamsCmd.h"

#include "model/themegraphics/ThemeGraphicUser.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kDescription = 5717;
}

ReplaceThemeGraphicUserParamsCmd::ReplaceThemeGraphicUserParamsCmd(DornelDoc* document,
                                                                   const ThemeGraphicParams& params,
                                                                   ThemeGraphicUser* target)
    : ReplaceThemeGraphicParamsBaseCmd(document, params), m_pTarget(target)
{
}

ReplaceThemeGraphicUserParamsCmd::~ReplaceThemeGraphicUserParamsCmd() = default;

CString ReplaceThemeGraphicUserParamsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ReplaceThemeGraphicUserParamsCmd::GetAffectedUsers(std::vector<ThemeGraphicUser*>& users)
{
    // Appended directly, with no walk of the document; entries already in the list stay.
    users.push_back(m_pTarget);
}

ThemeGraphicParams& ReplaceThemeGraphicUserParamsCmd::GetTargetParams()
{
    return m_pTarget->GetParams();
}
