#include "platform/story/cmds/CCmdNoteAtts.h"

#include <stdexcept>

#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdNoteAtts, CCmdRecorded)

CCmdNoteAtts::CCmdNoteAtts(const CNoteAtts& atts, CRoot* root) : m_atts(new CNoteAtts(atts))
{
    SetRoot(root);
}

void CCmdNoteAtts::Change(CSelection*)
{
    CRoot* root = GetRoot();
    if (!root)
        throw std::invalid_argument("note settings need a root");
    const int kind = m_atts->GetType();
    const Kernel::CPtr<const CNoteAtts> old(new CNoteAtts(root->GetStyleSheet()->GetNoteAtts(kind)));
    const Kernel::CPtr<const CNoteAtts> now = m_atts;
    root->GetStyleSheet()->SetNoteAtts(kind, *now);
    Record().Custom([root, kind, old] { root->GetStyleSheet()->SetNoteAtts(kind, *old); },
                    [root, kind, now] { root->GetStyleSheet()->SetNoteAtts(kind, *now); });
}

} // namespace Story
