/*
 * Replaces the note settings of one kind in the root's style sheet and has the marks in the root's
 * stories follow. The root comes from the constructor or, failing that, from the selection when
 * Apply runs; without either, Change throws before anything is altered.
 */
#include "platform/story/cmds/CCmdNoteAtts.h"

#include <stdexcept>

#include "platform/story/layout/CNoteMark.h"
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
    // A copy is taken before the new settings go in, because undo needs the values as they stood.
    const Kernel::CPtr<const CNoteAtts> old(new CNoteAtts(root->GetStyleSheet()->GetNoteAtts(kind)));
    const Kernel::CPtr<const CNoteAtts> now = m_atts;
    // Every mark may read otherwise: their paragraphs are set again.
    const auto set = [root, kind](const Kernel::CPtr<const CNoteAtts>& atts) {
        root->GetStyleSheet()->SetNoteAtts(kind, *atts);
        for (int i = 0; i < root->GetStoryCount(); ++i)
            if (CStory* story = root->GetStory(i))
                CNoteMark::TouchMarks(*story);
    };
    set(now);
    Record().Custom([set, old] { set(old); }, [set, now] { set(now); });
}

} // namespace Story
