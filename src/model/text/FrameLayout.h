#pragma once

#include <vector>

#include "model/text/BaseLayout.h"

class Frame;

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
    // The shape mapped from column B's object to column A's when both lie
    // on one spread; the shape itself when both are one object.
    Kernel::CPtr<Story::CWrapShape> GetConvertedWrapShape(Story::CColumn* a, Story::CColumn* b,
                                                          Story::CWrapShape* shape) override;

    // Schema 0, the engine's layout, then the frames as object references.
    // Each frame read takes, in chain order, as many of the layout's
    // columns as it stored; text effects frames do not keep are stripped.
    void Serialize(CArchive& ar) override;
    const char* GetOutputRuntimeClassName() const override { return "FrameLayout"; }

private:
    void DetachFrames();

    std::vector<Frame*> m_frames;
};
