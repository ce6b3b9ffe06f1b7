/*
 * Keeps a bitmap transparency and the document resource behind it in step, and stores the resource
 * instead of a private picture. SetResource and loading both end in BitmapFromResource, which
 * derives the library bitmap from the held resource. When storing for a document that has a
 * resource manager, ResourceForDocument first picks the resource to write, and this can replace
 * the held one. Without such a document the attribute table writes the held resource as it is.
 * Loading goes through the table in both forms.
 */
#include "model/settings/TransparencyBitmap.h"

#include <QFileInfo>

#include "model/IDornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/PropertyValues.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/IResManager.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/IDocument.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocument.h"

IMPLEMENT_SERIAL(TransparencyBitmap, VorelGDI::CTransparencyBitmap, 0)

using VorelGDI::BitmapResource;
using VorelGDI::DocResource;

namespace {

constexpr const char16_t* kResourceKey = u"BitmapResource";

// Identity is tested first, which also covers two nulls; one null against a resource is unequal.
bool SameResource(const DocResource* a, const DocResource* b)
{
    if (a == b)
        return true;
    return a && b && *a == *b;
}

// The resource as an object of the stored forms; equal when both are none
// or compare equal.
struct ResourceValue
{
    using Value = Kernel::CPtr<DocResource>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        if (ex.IsStoring()) {
            WriteResourceProperty(ex.GetNode(), key, value.get());
            return true;
        }
        // A missing key counts as success and keeps the held resource.
        if (!ex.GetNode()->FindChild(key))
            return true;
        // Read into a local because ReadResourceProperty clears its target first; a failed read
        // thus leaves the held value untouched.
        Value read;
        if (!ReadResourceProperty(ex.GetNode(), key, read, RUNTIME_CLASS(DocResource)))
            return false;
        value = read;
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const
    {
        if (ar.IsStoring()) {
            ar.WriteObject(value.get());
            return;
        }
        Value read;
        ar >> read;
        value = read;
    }
    bool Equal(const Value& a, const Value& b) const { return SameResource(a.get(), b.get()); }
    // Cloning shares the resource by copying the counted pointer.
    Value Clone(const Value& value) const { return value; }
    Value Other(const Value&, int seed) const
    {
        Value other(new BitmapResource);
        other->SetFileName(CString(QStringLiteral("transparency-%1.png").arg(seed)));
        return other;
    }
};

} // namespace

const AttributeTable<TransparencyBitmap>& TransparencyBitmap::GetAttributeTable()
{
    using namespace Attr;
    // The library part keeps its own hand-written forms.
    static const AttributeTable<TransparencyBitmap> table(
        RUNTIME_CLASS(TransparencyBitmap), nullptr,
        Field(&TransparencyBitmap::m_pResource, kResourceKey, ResourceValue{}, Kernel::CPtr<DocResource>(), Stored));
    return table;
}

TransparencyBitmap::TransparencyBitmap() = default;

// The bitmap comes across with the library part, so it is not derived again from the shared
// resource.
TransparencyBitmap::TransparencyBitmap(const TransparencyBitmap& other)
    : CTransparencyBitmap(other), m_pResource(other.m_pResource)
{
}

TransparencyBitmap::TransparencyBitmap(const TransparencyBitmap& other, Kernel::CPtr<DocResource> resource)
    : CTransparencyBitmap(other)
{
    // Replaces the bitmap copied from the other object with that of the given resource.
    SetResource(std::move(resource));
}

TransparencyBitmap& TransparencyBitmap::operator=(const TransparencyBitmap& other)
{
    CTransparencyBitmap::operator=(other);
    m_pResource = other.m_pResource;
    return *this;
}

TransparencyBitmap::~TransparencyBitmap() = default;

void TransparencyBitmap::SetResource(Kernel::CPtr<DocResource> resource)
{
    m_pResource = std::move(resource);
    BitmapFromResource();
}

void TransparencyBitmap::BitmapFromResource()
{
    // A null resource, or one of another class, clears the library bitmap, so no earlier picture
    // stays behind.
    auto* bitmap = dynamic_cast<BitmapResource*>(m_pResource.get());
    SetBitmap(bitmap ? bitmap->GetBitmap(true) : Kernel::CPtr<VorelGDI::CBitmap>());
}

bool TransparencyBitmap::IsEqual(const VorelGDI::CFill& other) const
{
    // The cast comes first: a fill of another class is unequal before the library parts are
    // compared.
    const auto* same = dynamic_cast<const TransparencyBitmap*>(&other);
    return same && CTransparencyBitmap::IsEqual(other) && SameResource(m_pResource.get(), same->m_pResource.get());
}

Kernel::CPtr<DocResource> TransparencyBitmap::ResourceForDocument(VorelGDI::IResManager& resources)
{
    // Without a resource a null is written, and the bitmap is left as it is.
    if (!m_pResource)
        return m_pResource;
    const CString name = m_pResource->GetFileName();
    // A nameless resource cannot be looked up or remade from a file, so it is written as held.
    DocResource* found = name.IsEmpty()
                             ? nullptr
                             : resources.FindResource(name, m_pResource->IsEmbedded(), RUNTIME_CLASS(BitmapResource),
                                                      m_pResource->GetTimeStamp());
    Kernel::CPtr<DocResource> written;
    // No manager means that no document lists the held resource yet. Say it names a.png: if the
    // document already lists a.png with the same embedding and time stamp, that one takes its
    // place; otherwise a new resource is opened from the file and registered.
    if (!m_pResource->GetManager()) {
        if (found) {
            m_pResource = found;
        } else if (!name.IsEmpty()) {
            // A file that no longer opens leaves the held picture in place.
            Kernel::CPtr<DocResource> made(new BitmapResource);
            // Registered after Create has succeeded, so a file that does not open adds nothing to
            // the document's list.
            if (made->Create(name, m_pResource->IsEmbedded(), nullptr)) {
                m_pResource = made;
                resources.AddResource(m_pResource.get());
            }
        }
        written = m_pResource;
    } else {
        // A listed resource stays the object's. One that another document's
        // manager lists is written as it stands, not filed here too: each
        // resource leaves one manager's list when it goes, and the other
        // would keep a pointer to it.
        written = found ? Kernel::CPtr<DocResource>(found) : m_pResource;
    }
    // The held resource may have been exchanged above, so the bitmap is derived again.
    BitmapFromResource();
    return written;
}

void TransparencyBitmap::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    CTransparencyBitmap::Serialize(ar);
    const auto& table = GetAttributeTable();
    // Left null when loading, which sends loading down the table's path below.
    auto* document = ar.IsStoring() ? dynamic_cast<IDornelDoc*>(ar.m_pDocument) : nullptr;
    if (ResourceManager* resources = document ? document->GetResourceManager() : nullptr) {
        // Writes one object, as ResourceValue::Serialize does. The two must keep the same form,
        // because loading reads it through the table whichever path wrote it.
        ar.WriteObject(ResourceForDocument(*resources).get());
        return;
    }
    Attributes::Serialize(table, ar, *this);
    // The archive brought in the resource, and the library bitmap has to follow it.
    if (ar.IsLoading())
        BitmapFromResource();
}

bool TransparencyBitmap::ExchangeProperties(PropertyExchange& ex)
{
    // The first function handles the library's own keys, the second this class's resource.
    return VorelGDI::Props::ExchangeLevel(
        ex, [&] { return CTransparencyBitmap::ExchangeProperties(ex); },
        [&] {
            // A storing pass may have no session or no document; each step passes a null on, and
            // the table then writes the held resource.
            VCClassPropertySession* session = ex.IsStoring() ? ex.GetNode()->GetSession() : nullptr;
            IDocument* document = session ? session->GetDocument() : nullptr;
            if (auto* resources = document ? static_cast<VorelGDI::IResManager*>(
                                                 document->QueryService(IDocument::ResourceRegistry))
                                           : nullptr) {
                // Uses the same key and object form as the table row, so that the exchange below
                // can read it back.
                WriteResourceProperty(ex.GetNode(), kResourceKey, ResourceForDocument(*resources).get());
                return true;
            }
            const bool read = Attributes::Exchange(GetAttributeTable(), ex, *this);
            // Done whether or not the read succeeded, since the held resource is valid in both
            // cases.
            if (ex.IsLoading())
                BitmapFromResource();
            return read;
        });
}
