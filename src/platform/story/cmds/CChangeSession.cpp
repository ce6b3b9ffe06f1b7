/*
 * Gathers the edits of one change into a single stretch of states per story and turns them into
 * OnChangeStory events on completion. Inserted and Deleted first move the stretch already held and
 * then widen it through Note, so its offsets fit the text as it stands after the latest edit. That
 * holds only if edits are reported in the order they were made. Complete then reports every story,
 * the selection's current range, or the gathered stretches in root order.
 */
#include "platform/story/cmds/CChangeSession.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

CChangeSession::CChangeSession(CSelection* selection, int changeType)
    : m_pSelection(selection), m_pRoot(selection ? selection->GetRoot() : nullptr), m_nType(changeType)
{
    // A selection that gives no root of its own can still reach one through its story.
    if (!m_pRoot && selection && selection->GetStory())
        m_pRoot = selection->GetStory()->GetRoot();
}

CChangeSession::CChangeSession(CRoot* root, int changeType) : m_pRoot(root), m_nType(changeType)
{
}

CChangeSession::~CChangeSession()
{
    try {
        Complete();
    } catch (...) {
        // A listener that throws must not end the program from a destructor.
    }
}

void CChangeSession::Note(CStory* story, int from, int to)
{
    if (!story)
        return;
    // A session still without a root takes that of the first story noted; with none at all,
    // Complete has no router to tell.
    if (!m_pRoot)
        m_pRoot = story->GetRoot();
    // The map's size before the entry is added numbers the stories 0, 1, 2 in the order they were
    // first changed; later notes of the same story keep the first number.
    const int sequence = static_cast<int>(m_changed.size());
    auto [it, added] = m_changed.try_emplace(story, Stretch{Kernel::CPtr<CStory>(story), from, to, sequence});
    if (!added) {
        it->second.from = std::min(it->second.from, from);
        it->second.to = std::max(it->second.to, to);
    }
}

void CChangeSession::Changed(CStory* story, int from, int to)
{
    Note(story, from, to);
}

void CChangeSession::Inserted(CStory* story, int offset, int count)
{
    // With [5, 8) noted, inserting 3 states at 6 leaves the start at 5 and moves the end to 11;
    // Note then adds [6, 9), which already lies inside.
    if (auto it = m_changed.find(story); it != m_changed.end()) {
        if (it->second.from >= offset)
            it->second.from += count;
        if (it->second.to >= offset)
            it->second.to += count;
    }
    Note(story, offset, offset + count);
}

void CChangeSession::Deleted(CStory* story, int offset, int count)
{
    if (auto it = m_changed.find(story); it != m_changed.end()) {
        // An offset behind the deleted states moves back by their count, and one among them falls
        // to the deletion's start. Deleting 3 states at 2 turns [4, 10) into [2, 7).
        auto shift = [&](int& v) { v = v >= offset + count ? v - count : std::min(v, offset); };
        shift(it->second.from);
        shift(it->second.to);
    }
    // Nothing is left of the deleted states, but the empty stretch still marks the story as
    // changed.
    Note(story, offset, offset);
}

void CChangeSession::ChangedAll()
{
    m_bAll = true;
}

void CChangeSession::Complete()
{
    if (m_bComplete)
        return;
    // Set before any event goes out, so a listener that calls Complete again, or the destructor
    // after a listener threw, does not send the events a second time.
    m_bComplete = true;
    if (!m_pRoot)
        return;
    CEventRouter* router = m_pRoot->GetEventRouter();
    if (m_bAll) {
        for (int i = 0; i < m_pRoot->GetStoryCount(); ++i)
            router->OnChangeStory(CChangeStoryEvent(m_pRoot->GetStory(i), m_pSelection));
        return;
    }
    if (m_changed.empty()) {
        if (m_pSelection && m_pSelection->HasPosition())
            router->OnChangeStory(
                CChangeStoryEvent(m_pSelection->GetStory(), m_pSelection,
                                  m_pSelection->GetRange(m_pSelection->GetCurrentRangeIndex())));
        return;
    }
    // Listeners see the stories as the root orders them, whatever their
    // addresses; a story outside the root ranks after them all. (One
    // changed story, the common case of typing, needs no ranking.)
    std::vector<std::pair<std::pair<int, int>, const Stretch*>> ordered;
    ordered.reserve(m_changed.size());
    if (m_changed.size() == 1) {
        ordered.emplace_back(std::make_pair(0, 0), &m_changed.begin()->second);
    } else {
        std::map<const CStory*, int> rootIndex;
        for (int i = 0; i < m_pRoot->GetStoryCount(); ++i)
            rootIndex.try_emplace(m_pRoot->GetStory(i), i);
        // Ranks compare as pairs: the root's third story gets (0, 2) and the first story noted, if
        // outside the root, gets (1, 0), so the first number keeps root stories ahead whatever the
        // second one is.
        for (const auto& [key, stretch] : m_changed) {
            const auto found = rootIndex.find(key);
            ordered.emplace_back(found != rootIndex.end() ? std::make_pair(0, found->second)
                                                          : std::make_pair(1, stretch.sequence),
                                 &stretch);
        }
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& [rank, stretch] : ordered) {
        CStory* story = stretch->story.get();
        // The story may have left the root while the session was open.
        const int last = story->size() - 1;
        // Both ends must name states that exist: in a story of 10 states, a stretch of 4 to 10 is
        // reported as 4 to 9. Clamping the end against the start keeps the range from running
        // backwards.
        const int from = std::clamp(stretch->from, 0, last);
        const int to = std::clamp(stretch->to, from, last);
        router->OnChangeStory(
            CChangeStoryEvent(story, m_pSelection, CLogRange(story->ToLogPos(from), story->ToLogPos(to))));
    }
}

} // namespace Story
