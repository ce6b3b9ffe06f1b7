/*
 * Adds a description of its own and a caret-preserving undo to the base text command, which does
 * the replacing.
 */
#include "text/autocorrect/CmdAtCorrectInsertText.h"

#include "platform/common/ResourceStrings.h"
#include "text/autocorrect/AutoCorrectCaret.h"

IMPLEMENT_DYNAMIC(CmdAtCorrectInsertText, Story::CCmdInsertText)

namespace {
constexpr UINT kAutoCorrectDescription = 1530;
}

CString CmdAtCorrectInsertText::GetDescription(int) const
{
    return LoadResString(kAutoCorrectDescription);
}

Story::CCmd* CmdAtCorrectInsertText::BaseClone() const
{
    return new CmdAtCorrectInsertText(GetText());
}

void CmdAtCorrectInsertText::Unapply()
{
    // Lives until the function returns, so the caret is put back only after the base undo is
    // complete.
    AutoCorrectCaret kept(GetRoot());
    Story::CCmdInsertText::Unapply();
}
