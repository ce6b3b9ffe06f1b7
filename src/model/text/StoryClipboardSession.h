#pragma once

class CArchive;
namespace Story {
class CRoot;
}

// Marks one clipboard serialisation, so that text objects copied or pasted
// inside it refer to the document's story root instead of writing or
// reading it with their own data. The clipboard container opens the outer
// scope; each text object opens an inner one around its own data. The state
// is process-wide and belongs to the UI thread.
class StoryClipboardSession
{
public:
    // The outer scope; legacy is set for the old clipboard form.
    StoryClipboardSession(Story::CRoot* root, bool legacy);
    ~StoryClipboardSession();
    StoryClipboardSession(const StoryClipboardSession&) = delete;
    StoryClipboardSession& operator=(const StoryClipboardSession&) = delete;

    static bool IsActive();
    static bool IsLegacy();
    static Story::CRoot* GetRoot();

    // Inner scope of artistic text: the root becomes a known object of the
    // archive, written and read as a reference only.
    class ArtTextScope
    {
    public:
        explicit ArtTextScope(CArchive& ar);
    };

    // Inner scope of text frames: as the artistic form, except in the
    // legacy form, where the story reference comes first and a story the
    // root does not hold yet joins it.
    class FrameScope
    {
    public:
        explicit FrameScope(CArchive& ar);
    };

private:
    bool m_bOwnsActive;
};
