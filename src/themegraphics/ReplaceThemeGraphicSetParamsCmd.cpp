/*
 * Makes a whole set the target of the base command: its parameters are the ones replaced, and a
 * document walk given the set's name gathers the affected users.
 */
#include "themegraphics/ReplaceThemeGraphicSetParamsCmd.h"

#include "document/DornelDoc.h"
#include "model/themegraphics/ThemeGraphicSet.h"
#include "model/themegraphics/ThemeGraphicVisitor.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT kDescription = 5718;
}

ReplaceThemeGraphicSetParamsCmd::ReplaceThemeGraphicSetParamsCmd(DornelDoc* document,
                                                                 const ThemeGraphicParams& params,
                                                                 ThemeGraphicSet* target)
    : ReplaceThemeGraphicParamsBaseCmd(document, params), m_pTarget(target)
{
}

ReplaceThemeGraphicSetParamsCmd::~ReplaceThemeGraphicSetParamsCmd() = default;

CString ReplaceThemeGraphicSetParamsCmd::GetDescription(int) const
{
    return LoadResString(kDescription);
}

void ReplaceThemeGraphicSetParamsCmd::GetAffectedUsers(std::vector<ThemeGraphicUser*>& users)
{
    ThemeGraphicVisitor visitor;
    // The name must be set before the walk. Matching goes by name, not by pointer, and the found
    // users are appended, so entries already in the list stay.
    visitor.SetSetName(m_pTarget->GetName());
    visitor.VisitDocument(GetDocument());
    users.insert(users.end(), visitor.GetUsers().begin(), visitor.GetUsers().end());
}

ThemeGraphicParams& ReplaceThemeGraphicSetParamsCmd::GetTargetParams()
{
    return m_pTarget->GetParams();
}
