#pragma once

#include <vector>

#include "model/text/BaseLayout.h"

class Frame;
class IClassProperty;

// The layout of a text frame's story: the chain of frames the story flows
// through, first frame first. The frames are not reference-counted; each
// points back to the layout.
class FrameLayout : public BaseLayout
{
    DECLARE_SERIAL(FrameLayout)
public:
    // Frame chains a stored layout may hold.
    static constexpr ULONGLONG kMaxFrames = 100000;

    FrameLayout() = default;
    // Detaches every frame; a frame in no object tree belongs to nobody
    // else and is deleted.
    ~FrameLayout() override;

    // An index outside 0 to the frame count throws std::out_of_range.
    virtual void InsertFrame(int index, Frame* frame);
    virtual void AppendFrame(Frame* frame);
    // A frame that is not in the chain only loses its columns and pointer.
    virtual void RemoveFrame(Frame* frame);

    int GetFrameCount() const { return int(m_frames.size()); }
    Frame* GetFrame(int index) const { return m_frames.at(size_t(index)); }
    int IndexOfFrame(const Frame* frame) const;
    int IndexOfFrameForColumn(const Story::CColumn* column) const;
    Frame* GetFrameForColumn(const Story::CColumn* column) const;

    DrawObject* GetObjectForColumn(Story::CColumn* column, void* unused) override;
    void InvalidateColumnArea(void* view, int a, int b, Story::CColumn* column, const CRect& rect) override;
    // Frames with layer effects get their previews rebuilt a little later.
    void OnUncompose() override;
    // A frame lets go of the objects whose glyphs left the text (undone,
    // deleted), which it would otherwise go on drawing.
    void OnComposed(Story::CColumn* column) override;
    // The shape mapped from column B's object to column A's when both lie
    // on one spread; the shape itself when both are one object.
    Kernel::CPtr<Story::CWrapShape> GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                          Story::CWrapShape* shape) override;

    // A layout without a story gets a new one of the document being read
    // (a loose story without one).
    void EnsureStory(IClassProperty* source);

    // Schema 1: schema 0 (the engine's layout, then the frames as object
    // references), then the story as an object reference. Frames read their
    // own columns; text effects frames do not keep are stripped.
    void Serialize(CArchive& ar) override;
    // Whether the frame is one this layout read whole from an archive (a
    // later frame of the chain, stored with the first) and that no tree
    // has taken yet: the layout holds it for the tree that names it.
    bool HoldsReadAhead(const Frame* frame) const;
    // The engine's settings, then the story under "Story". The columns are
    // the frames' to carry: those read here are dropped.
    bool GetProperties(IClassProperty* node) override;
    bool SetProperties(IClassProperty* node) override;

    // The layout of a frame's properties under "Layout", with the key that
    // lets the other frames of its chain read back into the same layout
    // (the property form has no shared objects of its own).
    static void WriteFrameLayout(IClassProperty* frameNode, FrameLayout* layout);
    // The layout another frame of this pass read under the same key, else
    // the one under "Layout"; null when there is none.
    static Kernel::CPtr<FrameLayout> ReadFrameLayout(IClassProperty* frameNode);
    const char* GetOutputRuntimeClassName() const override { return "FrameLayout"; }

private:
    void DetachFrames();

    std::vector<Frame*> m_frames;
    std::vector<const Frame*> m_readAhead;
};
