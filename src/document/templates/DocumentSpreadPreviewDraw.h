#pragma once

#include <memory>
#include <mutex>

#include "document/MasterPageDraw.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CRect.h"

class DocumentSpreadPreviewDraw;
class Spread;

namespace VorelGDI {
class CAlphaBitmapRC;
class CLtBitmap;
class CRenderContextStack;
} // namespace VorelGDI

// Told when a drawer has stored its picture.
class DocumentSpreadPreviewDrawInterface
{
public:
    virtual ~DocumentSpreadPreviewDrawInterface() = default;
    virtual void SpreadDrawn(DocumentSpreadPreviewDraw* drawer) = 0;
};

// Draws one spread of an open document into a picture of a given size: the
// pages with their shadow and border, their backgrounds and masters when
// asked, and the objects, scaled to fit and centred. Run works at once on
// the calling thread.
class DocumentSpreadPreviewDraw : public MasterPageDraw
{
public:
    // The picture goes into *result; the spread belongs to a document kept
    // open by the caller.
    DocumentSpreadPreviewDraw(DocumentSpreadPreviewDrawInterface* callback,
                              Kernel::CPtr<VorelGDI::CLtBitmap>* result, int width, int height, Spread* spread);
    ~DocumentSpreadPreviewDraw() override;

    virtual void Run();
    virtual void Stop() {}
    virtual bool IsStopped() const { return false; }

    void SetDrawBackgrounds(bool draw) { m_bDrawBackgrounds = draw; }
    bool GetDrawBackgrounds() const { return m_bDrawBackgrounds; }
    // Never enlarge a spread beyond its size at 100 %.
    void SetKeepNaturalSize(bool keep) { m_bKeepNaturalSize = keep; }
    Spread* GetSpread() const { return m_pSpread; }

    // The spread drawn into the context over the target rectangle (pixels).
    void DrawSpread(VorelGDI::CRenderContextStack& rc, Spread& spread, const CRect& target);
    // Where the pages land in a target of that size: inset, shrunk to the
    // natural size when asked, and the pages' shape kept. Empty for pages
    // without area.
    static CRect PlacePages(const CRect& pages, const CRect& target, bool keepNaturalSize);

private:
    bool m_bDrawBackgrounds = true;
    bool m_bKeepNaturalSize = true;
    CRect m_Target;
    Spread* m_pSpread;
    std::unique_ptr<VorelGDI::CAlphaBitmapRC> m_pContext;
    Kernel::CPtr<VorelGDI::CLtBitmap>* m_pResult;
    DocumentSpreadPreviewDrawInterface* m_pCallback;
    std::mutex m_lock;
};
