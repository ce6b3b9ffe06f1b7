#pragma once

#include <vector>

#include "model/settings/DornelVectorRC.h"
#include "platform/kernel/CPtr.h"

class FillBitmap;
class IDornelDoc;

namespace VorelGDI {
class CBitmap;
class DocResource;
} // namespace VorelGDI

// The vector render context objects draw into when their outlines are
// turned into curves. While a picture draws, its resource is current, so
// that bitmap fills made from what it draws stay tied to a document
// resource.
class CreateCurvesRC : public DornelVectorRC
{
public:
    explicit CreateCurvesRC(IDornelDoc* document);
    ~CreateCurvesRC() override;

    VorelGDI::DocResource* GetCurrentResource() const { return m_pCurrentResource; }
    void SetCurrentResource(VorelGDI::DocResource* resource) { m_pCurrentResource = resource; }

    // A new bitmap fill (the caller owns it) of the bitmap. While a resource
    // is current, the fill is tied to it when it holds these pixels, else to
    // the document's resource with the same pixels, else to a new resource
    // registered with the document.
    FillBitmap* CreateFillBitmap(VorelGDI::CBitmap* bitmap);
    // The resources CreateFillBitmap registered since the last call.
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> TakeRegistered();

private:
    IDornelDoc* m_pDocument;
    VorelGDI::DocResource* m_pCurrentResource = nullptr;
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> m_Registered;
};
