/*
 * Turns Enter on an empty list paragraph into the end of the list. The checks run from the key to
 * the caret's paragraph and then to its list attribute, and a failed one returns false with
 * nothing changed. Otherwise the new attributes are applied as one command inside a transaction.
 */
#include "text/autocorrect/AtCorrectListEnd.h"

#include "commands/CmdTransaction.h"
#include "platform/story/atts/CListAtt.h"
#include "platform/story/atts/CListAtts.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/cmds/CCmdApplyParaDelta.h"
#include "platform/story/cmds/CCmdIndentMore.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "text/autocorrect/AutoCorrector.h"

bool AtCorrectListEnd::BeforeCharTyped(char32_t character)
{
    Story::CSelection* selection = m_owner.GetSelection();
    if (character != 13 || !selection || !selection->HasPosition())
        return false;
    const Story::CParagraph* paragraph = selection->GetCaret().GetParagraph();
    // A paragraph of size 1 holds nothing but its end, so this is the test for an empty one.
    if (!paragraph || paragraph->size() != 1)
        return false;
    const Story::CParaAtts& atts = *paragraph->GetAtts();
    const auto* lists = dynamic_cast<const Story::CListAtts*>(atts.Get(Story::ParaAtt::List));
    const Story::CListAtt* list = lists ? lists->GetAt(atts.Get(Story::ParaInt::ListLevel)) : nullptr;
    if (!list || list->GetType() == Story::ParaList::None)
        return false;
    Kernel::CPtr<Story::CParaAttsDelta> delta(new Story::CParaAttsDelta);
    delta->Add(Story::ParaAtt::List, Kernel::CPtr<const Story::CAtt>(new Story::CListAtts));
    delta->Add(Story::ParaInt::ListLevel, 0);
    // The new indent is worked out from the paragraph's present attributes, so it must be computed
    // before the delta is applied; -1 asks for one step out.
    delta->Add(Story::ParaInt::LeftIndent, Story::CCmdIndentMore::GetNewLeftIndent(atts, -1, 0));
    delta->Add(Story::ParaInt::FirstIndent, 0);
    CmdTransaction transaction(m_owner.GetDocument(), CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new Story::CCmdApplyParaDelta(delta.get())), selection);
    transaction.FastUpdate();
    return true;
}
