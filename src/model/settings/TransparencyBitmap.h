#pragma once

#include "platform/gdi/fills/CTransparencyBitmap.h"
#include "platform/kernel/CPtr.h"

template <typename Owner> class AttributeTable;

namespace VorelGDI {
class DocResource;
class IResManager;
} // namespace VorelGDI

// A bitmap transparency whose picture is a document resource, so that a
// site stores the picture once however many transparencies use it. The
// library bitmap always follows the resource.
class TransparencyBitmap : public VorelGDI::CTransparencyBitmap
{
    DECLARE_SERIAL(TransparencyBitmap)

public:
    TransparencyBitmap();
    // A copy shares the resource.
    TransparencyBitmap(const TransparencyBitmap& other);
    // The library part copied, the resource given.
    TransparencyBitmap(const TransparencyBitmap& other, Kernel::CPtr<VorelGDI::DocResource> resource);
    TransparencyBitmap& operator=(const TransparencyBitmap& other);
    ~TransparencyBitmap() override;

    TransparencyBitmap* Clone() const override { return new TransparencyBitmap(*this); }

    void SetResource(Kernel::CPtr<VorelGDI::DocResource> resource);
    const Kernel::CPtr<VorelGDI::DocResource>& GetResource() const { return m_pResource; }

    // Schema 0, the library part, then the resource. Stored into a site
    // document's archive, the resource first becomes one of that document's.
    void Serialize(CArchive& ar) override;

    static const AttributeTable<TransparencyBitmap>& GetAttributeTable();

protected:
    // The library's keys, then "BitmapResource", with the same document rule
    // as the archive when the pass writes for a document.
    bool ExchangeProperties(PropertyExchange& ex) override;
    // The library parts equal and the same resource, or equal ones.
    bool IsEqual(const VorelGDI::CFill& other) const override;

private:
    // The resource written for a document. A free-standing held one is
    // replaced by the one the document lists for its file, else by a new one
    // made from the file and registered (kept when the file cannot be read);
    // a listed held one stays, and the document's own of that file is
    // written in its place.
    Kernel::CPtr<VorelGDI::DocResource> ResourceForDocument(VorelGDI::IResManager& resources);
    void BitmapFromResource();

    Kernel::CPtr<VorelGDI::DocResource> m_pResource;
};
