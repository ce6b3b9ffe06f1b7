#pragma once

#include "commands/SelectionCmd.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/CPtr.h"

class BitmapObject;

namespace VorelGDI {
class DocResource;
} // namespace VorelGDI

// Swaps the resource behind the selected picture for another of the same
// kind ("Modify Resource"): a bitmap, metafile, drawing-file or EPS picture.
// The command always holds the resource that is not installed, so Undo and
// Redo are the same swap; a bitmap keeps its size on the page, and each
// swap back gives the Scale it had exactly.
class ReplacePicResourceCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(ReplacePicResourceCmd)

public:
    explicit ReplacePicResourceCmd(VorelGDI::DocResource* resource);
    ~ReplacePicResourceCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    VorelGDI::DocResource* GetResource() const { return m_pResource.get(); }

private:
    // Installs the held resource on the picture when the kinds match and
    // keeps the one it replaced; false when nothing changed.
    bool Install();
    bool InstallBitmap(BitmapObject& bitmap);
    // Between hints 6 and 7; installed or not, to answer the state the
    // swap must reach.
    void Swap(bool installed);

    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
    bool m_bInstalled = false;
    // The Scale the picture had before the last swap, put back by the next.
    V2DLtScale m_OtherScale;
    bool m_bHasOtherScale = false;
};
