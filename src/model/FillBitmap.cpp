/*
 * Keeps a bitmap fill and its document resource in step while the fill is copied, compared,
 * written and read. The resource, where there is one, owns the picture, and the library fill's own
 * bitmap is set again from it after each change. Archives go through Serialize, which first
 * settles which resource the document stores; property trees go through ExchangeProperties, which
 * writes the resource as it is. Both reading paths bring the picture to a depth the fill paints
 * before the fill takes it.
 */
#include "model/FillBitmap.h"

#include "model/resources/ResourceManager.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"

using VorelGDI::BitmapResource;

IMPLEMENT_SERIAL(FillBitmap, VorelGDI::CFillBitmap, 1)

namespace {

constexpr int kSchema = 0;

// The library fill's part is written without its bitmap while a resource
// carries the picture: reading takes the bitmap from the resource, and the
// picture would otherwise be stored twice.
class WithoutBitmap
{
public:
    // With active false the object does nothing, so callers can declare it unconditionally and
    // pass their condition.
    WithoutBitmap(VorelGDI::CFillBitmap& fill, bool active) : m_fill(fill), m_bActive(active)
    {
        if (m_bActive) {
            m_bitmap = m_fill.GetBitmap();
            m_fill.SetBitmap(nullptr);
        }
    }
    // Runs also when the library part throws, so a failed write does not leave the fill without
    // its picture.
    ~WithoutBitmap()
    {
        if (m_bActive)
            m_fill.SetBitmap(std::move(m_bitmap));
    }
    // A copy would put the bitmap back a second time, by then perhaps a null one.
    WithoutBitmap(const WithoutBitmap&) = delete;
    WithoutBitmap& operator=(const WithoutBitmap&) = delete;

private:
    VorelGDI::CFillBitmap& m_fill;
    bool m_bActive;
    Kernel::CPtr<VorelGDI::CBitmap> m_bitmap;
};

// Pictures are painted from 8-bit (palette) or 24- and 32-bit pixels.
void NormaliseDepth(BitmapResource& resource)
{
    // A resource without a bitmap, or with one of another class, is left as it is.
    auto* bitmap = dynamic_cast<VorelGDI::CLtBitmap*>(resource.GetBitmap(true).get());
    if (!bitmap)
        return;
    const int depth = bitmap->GetBitsPerPixel();
    // The rest is rounded up: 1 or 4 bits become 8, and 16 becomes 24.
    if (depth == 8 || depth == 32)
        return;
    // A deeper palette keeps the picture's own colours.
    bitmap->SetColourDepth(depth >= 8 ? 24 : 8, true);
}

} // namespace

FillBitmap::FillBitmap(const FillBitmap& other)
    : CFillBitmap(other)
{
    // Without a resource the fill keeps the bitmap that the base copied.
    if (other.m_pResource)
        SetResource(other.m_pResource.get());
}

FillBitmap::FillBitmap(const VorelGDI::CFillBitmap& fill, BitmapResource* resource)
    : CFillBitmap(fill)
{
    SetResource(resource);
}

FillBitmap::~FillBitmap()
{
    m_pResource = nullptr;
    SetBitmap(nullptr);
}

// Null drops the resource but leaves the current bitmap in the fill, as TakeResourceBitmap acts
// only when there is a resource.
void FillBitmap::SetResource(BitmapResource* resource)
{
    m_pResource = resource;
    TakeResourceBitmap();
}

void FillBitmap::TakeResourceBitmap()
{
    if (m_pResource)
        SetBitmap(m_pResource->GetBitmap(true));
}

bool FillBitmap::IsEqual(const VorelGDI::CFill& other) const
{
    // The base compares only fills of the same run-time class.
    const auto& o = static_cast<const FillBitmap&>(other);
    // Two fills without a resource agree here, and so do two separate resources with equal
    // contents; a resource on one side only makes the fills differ.
    const bool sameResource = m_pResource == o.m_pResource
                              || (m_pResource && o.m_pResource && !(*m_pResource != *o.m_pResource));
    return CFillBitmap::IsEqual(other) && sameResource;
}

// Returns null only for a fill with neither resource nor bitmap. It may replace m_pResource, so
// the caller has to take the resource's bitmap again afterwards.
BitmapResource* FillBitmap::PrepareForDocument(ResourceManager& manager)
{
    // A fill that has only a bitmap gets an embedded resource made around it, so the picture can
    // be stored as an object like the others.
    if (!m_pResource && GetBitmap()) {
        Kernel::CPtr<BitmapResource> made(new BitmapResource(&manager));
        made->Attach(GetBitmap(), true);
        made->SetEmbedding(true);
        m_pResource = std::move(made);
    }
    if (!m_pResource)
        return nullptr;
    const CString fileName = m_pResource->GetFileName();
    auto* embedded = dynamic_cast<BitmapResource*>(
        manager.FindResource(fileName, true, RUNTIME_CLASS(BitmapResource)));
    // A linked picture becomes the document's embedded one of that file name, or else a new
    // embedded copy read from the file. The fill itself switches to that resource.
    if (!m_pResource->IsEmbedded()) {
        if (embedded) {
            m_pResource = embedded;
        } else {
            Kernel::CPtr<BitmapResource> copy(new BitmapResource(&manager));
            copy->SetImportFilter(m_pResource->GetImportFilter());
            // A file that cannot be read stays linked.
            if (copy->Create(fileName, true, nullptr)) {
                // The member is changed only after the file was read, so on failure the linked
                // resource is still there to be returned.
                m_pResource = copy;
                manager.AddResource(copy.get());
            }
        }
        return m_pResource.get();
    }
    // The document's resource is written in place of the fill's own, which the fill goes on using.
    if (embedded)
        return embedded;
    manager.AddResource(m_pResource.get());
    return m_pResource.get();
}

void FillBitmap::AfterReading()
{
    if (!m_pResource)
        return;
    // The order matters: the sampling and the depth are settled on the resource first, and the
    // fill takes the bitmap last.
    m_pResource->SetSubSamplingIndex(0, true, false, false);
    NormaliseDepth(*m_pResource);
    TakeResourceBitmap();
}

void FillBitmap::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    ResourceManager* manager = GetArchiveResourceManager(ar);
    if (ar.IsStoring()) {
        // Without a resource and without a manager nothing else can carry the picture, so the
        // library part then writes the bitmap itself and a null reference follows.
        const bool resourceCarriesPicture = m_pResource || (manager && GetBitmap());
        {
            // The inner block ends before PrepareForDocument runs, because that method looks at
            // GetBitmap and would find none while the bitmap is held aside.
            WithoutBitmap libraryPart(*this, resourceCarriesPicture);
            CFillBitmap::Serialize(ar);
        }
        BitmapResource* written = manager ? PrepareForDocument(*manager) : m_pResource.get();
        ar.WriteObject(written);
        TakeResourceBitmap();
        return;
    }
    CFillBitmap::Serialize(ar);
    Kernel::CPtr<VorelGDI::DocResource> read;
    ReadResourceRef(ar, read, RUNTIME_CLASS(BitmapResource));
    m_pResource = dynamic_cast<BitmapResource*>(read.get());
    AfterReading();
}

bool FillBitmap::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    Kernel::CPtr<BitmapResource> resource;
    // Loading reads into the local variable, so m_pResource changes only once the whole exchange
    // has succeeded. A missing key is no error and ends in a null resource; a key that is present
    // but gives no bitmap resource fails the exchange.
    const auto own = [&] {
        if (ex.IsStoring()) {
            if (m_pResource)
                VorelGDI::Props::WriteObject(node, u"BitmapResource", m_pResource.get());
            return true;
        }
        bool found = false;
        // The reader hands over only objects of the asked class.
        resource = dynamic_cast<BitmapResource*>(
            VorelGDI::Props::ReadObject(node, u"BitmapResource", RUNTIME_CLASS(BitmapResource), found));
        return !found || resource;
    };
    const auto base = [&] {
        // Only an existing resource hides the bitmap here. A fill without one stores its bitmap
        // with the library's keys, since no resource is made on this path.
        WithoutBitmap libraryPart(*this, ex.IsStoring() && m_pResource);
        return CFillBitmap::ExchangeProperties(ex);
    };
    if (!VorelGDI::Props::ExchangeLevel(ex, base, own))
        return false;
    if (ex.IsLoading()) {
        m_pResource = std::move(resource);
        if (m_pResource) {
            // The depth step needs the bitmap, so a resource marked for delayed loading is loaded
            // now.
            if (m_pResource->GetDelayLoad())
                m_pResource->DelayLoad(nullptr);
            NormaliseDepth(*m_pResource);
            TakeResourceBitmap();
        }
    }
    return true;
}
