#pragma once

#include "platform/gdi/fills/CFillBitmap.h"
#include "platform/kernel/CPtr.h"

class ResourceManager;

namespace VorelGDI {
class BitmapResource;
}

// The bitmap fill stored in documents: the picture is a document resource,
// so that a document holds each picture once, embedded, whatever number of
// fills paint with it. While a resource is set, the fill's bitmap is the
// resource's.
//
// Stored forms: docs/formats.md "Document bitmap fills".
class FillBitmap : public VorelGDI::CFillBitmap
{
    DECLARE_SERIAL(FillBitmap)

public:
    FillBitmap() = default;
    // Shares the other's resource.
    FillBitmap(const FillBitmap& other);
    // The library fill with the resource's picture.
    FillBitmap(const VorelGDI::CFillBitmap& fill, VorelGDI::BitmapResource* resource);
    FillBitmap& operator=(const FillBitmap&) = delete;
    ~FillBitmap() override;

    FillBitmap* Clone() const override { return new FillBitmap(*this); }

    // Takes a counted reference and paints with the resource's bitmap.
    void SetResource(VorelGDI::BitmapResource* resource);
    VorelGDI::BitmapResource* GetResource() const { return m_pResource.get(); }

    // Schema 0: the library fill's part, then the resource as an object
    // reference. Into a document the picture is always written embedded,
    // shared with the document's embedded picture of the same file.
    void Serialize(CArchive& ar) override;

protected:
    // The library fill's keys, then "BitmapResource".
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The library's equality, and the same resource or equal ones.
    bool IsEqual(const VorelGDI::CFill& other) const override;

private:
    // Before writing into a document: the resource to write, after the
    // fill's picture was embedded in the document's store.
    VorelGDI::BitmapResource* PrepareForDocument(ResourceManager& manager);
    // After reading: full-size picture, at a depth the fill paints.
    void AfterReading();
    void TakeResourceBitmap();

    Kernel::CPtr<VorelGDI::BitmapResource> m_pResource;
};
