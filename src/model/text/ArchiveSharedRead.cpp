/*
 * Reads one object reference from an archive by looking at its tag first, pushing the tag back and
 * then choosing between a full read and a back reference. The second function tells from a frame's
 * missing tree links and its layout whether it is still waiting to be placed.
 */
#include "model/text/ArchiveSharedRead.h"

#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/mfc/CArchive.h"

namespace {
// The archive's tag words.
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
} // namespace

CObject* ReadSharedObject(CArchive& ar, const CRuntimeClass* requested, bool* backReference)
{
    WORD word = 0;
    ar >> word;
    bool isNew = word == kNullTag || word == kNewClassTag || (word & kClassTag);
    if (word == kBigObjectTag) {
        DWORD big = 0;
        ar >> big;
        isNew = (big & kBigClassTag) != 0;
        ar.Unread(&big, sizeof big);
    }
    // Pushed back after the DWORD, so the next read meets the word first, as it was stored. With
    // 0x7FFF and 0x80000005 the big class bit is set and ReadObject gets both again.
    ar.Unread(&word, sizeof word);
    if (backReference)
        *backReference = !isNew && word != kNullTag;
    // A reference to an object still being read is only taken this way.
    return isNew ? ar.ReadObject(requested) : ar.ReadBackReference(requested);
}

bool IsFrameReadAheadOfItsPlace(const Tree* node)
{
    const auto* frame = dynamic_cast<const Frame*>(node);
    if (!frame || frame->GetParent() || frame->GetPreviousSibling() || frame->GetNextSibling() ||
        frame->GetInlineAnchor())
        return false;
    const FrameLayout* layout = frame->GetFrameLayout();
    return layout && layout->HoldsReadAhead(frame);
}
