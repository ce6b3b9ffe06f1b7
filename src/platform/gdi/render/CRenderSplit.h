#pragma once

namespace VorelGDI {

class CRenderContextStack;

// Splits one drawing walk at an object: either everything drawn before the
// object (what a drag of that object leaves alone, drawn once), or the
// object and everything drawn after it (drawn at each step over the part
// before). What falls on the other side is drawn under an empty clip.
// Lives on the stack around the walk, on the walk's thread; the walk asks
// At for each object it meets.
//
// The empty clip of the part from the object comes off when the object is
// met, so no clip may stand between the walk's start and the object: the
// object's parent is drawn outside any clip the walk pushes.
class CRenderSplit
{
public:
    enum class Part
    {
        Before,
        FromObject,
    };
    enum class Verdict
    {
        // Tested and drawn as without a split.
        AsUsual,
        Skip,
        // Entered without a test: it holds the object.
        Enter,
    };

    // The object is a direct child of the parent (both as the walk names
    // them).
    CRenderSplit(CRenderContextStack& context, const void* object, const void* parent, Part part);
    ~CRenderSplit();
    CRenderSplit(const CRenderSplit&) = delete;
    CRenderSplit& operator=(const CRenderSplit&) = delete;

    // The split the walk on this context keeps to, if any.
    static CRenderSplit* On(const CRenderContextStack& context);

    Verdict At(const void* node);
    // Whether At would skip the node and change nothing: a walk may then
    // pass it by without preparing to draw it.
    bool Skips(const void* node) const
    {
        return !m_bReached && m_part == Part::FromObject && node != m_pObject && node != m_pParent;
    }
    // Ends the split. False when the part drawn is not the part asked for:
    // the object was never met, or a clip of the walk took the empty clip
    // off before its end.
    bool Finish();

private:
    CRenderContextStack& m_context;
    const void* m_pObject;
    const void* m_pParent;
    Part m_part;
    CRenderSplit* m_pOuter;
    bool m_bReached = false;
    bool m_bHiding = false;
    bool m_bBroken = false;
    bool m_bFinished = false;
};

} // namespace VorelGDI
