/*
 * Supplies the base command with one theme graphic definition as target: the parameters to replace
 * are the definition's own, and the affected users are looked up in the document by the
 * definition's id.
 */
#include "themegraphics/ReplaceThemeGraphicParamsCmd.h"

#include "document/DornelDoc.h"
#include "model/themegraphics/ThemeGraphic.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kDescription = 5719;
}

ReplaceThemeGraphicParamsCmd::ReplaceThemeGraphicParamsCmd(DornelDoc* document, const ThemeGraphicParams& params,
                                                           ThemeGraphic* target)
    : ReplaceThemeGraphicParamsBaseCmd(document, params), m_pTarget(target)
{
}

ReplaceThemeGraphicParamsCmd::~ReplaceThemeGraphicParamsCmd() = default;

CString ReplaceThemeGraphicParamsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ReplaceThemeGraphicParamsCmd::GetAffectedUsers(std::vector<ThemeGraphicUser*>& users)
{
    // The id is read at each call, so the target must outlive the command.
    ThemeGraphicLookup::FindUsersOfID(users, GetDocument(), m_pTarget->GetID());
}

ThemeGraphicParams& ReplaceThemeGraphicParamsCmd::GetTargetParams()
{
    return m_pTarget->GetParams();
}
