/*
 * Keeps one process-wide record of the clipboard serialisation under way, set by the outermost
 * session and reset by its destructor. The inner scopes do all their work in their constructors:
 * they read that record and, as a rule, map its root into the archive. A scope must therefore be
 * built before the data that refers to the root is written or read.
 */
#include "model/text/StoryClipboardSession.h"

#include "platform/mfc/CArchive.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

struct SessionState
{
    bool active = false;
    bool legacy = false;
    Story::CRoot* root = nullptr;
};

SessionState& State()
{
    static SessionState state;
    return state;
}

void MapRoot(CArchive& ar)
{
    if (State().active && State().root)
        ar.MapObject(State().root);
}

} // namespace

// The flag is worked out before the state changes, so a nested session keeps the outer root and
// legacy setting and resets nothing when it ends.
StoryClipboardSession::StoryClipboardSession(Story::CRoot* root, bool legacy) : m_bOwnsActive(!State().active)
{
    if (!m_bOwnsActive)
        return;
    State() = SessionState{true, legacy, root};
}

StoryClipboardSession::~StoryClipboardSession()
{
    if (m_bOwnsActive)
        State() = SessionState{};
}

bool StoryClipboardSession::IsActive()
{
    return State().active;
}

bool StoryClipboardSession::IsLegacy()
{
    return State().legacy;
}

Story::CRoot* StoryClipboardSession::GetRoot()
{
    return State().root;
}

StoryClipboardSession::ArtTextScope::ArtTextScope(CArchive& ar)
{
    MapRoot(ar);
}

StoryClipboardSession::FrameScope::FrameScope(CArchive& ar)
{
    if (!State().active)
        return;
    if (!State().legacy || !ar.IsLoading()) {
        MapRoot(ar);
        return;
    }
    // Reached only when loading the legacy form. The story reference is taken from the archive
    // first, and the root is not mapped on this path.
    auto* story = static_cast<Story::CStory*>(ar.ReadObject(RUNTIME_CLASS(Story::CStory)));
    Story::CRoot* root = State().root;
    if (!story || !root)
        throw CArchiveException(CArchiveException::badIndex);
    if (root->GetStoryIndex(story) >= 0)
        return;
    // The old clipboard's story content has a form of its own that this
    // program does not read.
    Kernel::CPtr<Story::CStory> held(story);
    throw CArchiveException(CArchiveException::badClass);
}
