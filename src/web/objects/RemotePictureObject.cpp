/*
 * Adds a web address to the picture base class and draws a placeholder bitmap in the picture's
 * stead. The address is a single row in the attribute table, and that table serves copying, the
 * archive and the property form alike. In each of those the base class handles its part first and
 * the address follows.
 */
#include "web/objects/RemotePictureObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(RemotePictureObject, PictureObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1974;
constexpr UINT kExportPrefix = 3287;
} // namespace

TESSARY_KIND_CAPABILITIES(RemotePictureObject, .CanCrop = No, .CanHaveLayerEffects = No,
                          .SuitsFixedGraphic = No, .CanRotate = No, .CanHaveLineAndBorder = No,
                          .CanHaveBorder = No, .CanHaveLineStyle = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(RemotePictureObject)

RemotePictureObject::RemotePictureObject() = default;

RemotePictureObject::RemotePictureObject(const CString& url) : m_strUrl(url) {}

// The base copy constructor takes over the picture part. The address is copied by hand rather than
// through the table, so a further field needs a line here as well as a row.
RemotePictureObject::RemotePictureObject(const RemotePictureObject& other) : PictureObject(other)
{
    m_strUrl = other.m_strUrl;
}

RemotePictureObject::~RemotePictureObject() = default;

void RemotePictureObject::SetUrl(const CString& url)
{
    m_strUrl = url;
    // The address is part of what is drawn, so a new one needs a redraw.
    InvalidateBounds(InvalidateDelay);
}

CString RemotePictureObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void RemotePictureObject::CopyFrom(const DrawObject* other)
{
    PictureObject::CopyFrom(other);
    // The null check guards the dereference. With a source of another class the address stays as
    // it was and only the base part is taken over.
    if (other)
        Attributes::CopyWhenSameClass(GetAttributeTable(), *this, *other);
}

int RemotePictureObject::Render(VorelGDI::CRenderContextStack& context)
{
    RenderFrameGuide(context);
    RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

// Only the placeholder shows, whatever crop or colours the picture has:
// the picture itself is never in the program.
int RemotePictureObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    // The smart pointer keeps the placeholder alive until the drawing call has returned.
    const Kernel::CPtr<VorelGDI::BitmapResource> placeholder = GetRemotePicturePlaceholderBitmap();
    DrawResource(context, placeholder.get(), box, &m_strUrl);
    return 0;
}

DrawObject* RemotePictureObject::Clone() const
{
    return new RemotePictureObject(*this);
}

void RemotePictureObject::Serialize(CArchive& ar)
{
    // Schema number, base part, then rows: loading reads in the order storing wrote, so these
    // three lines cannot change places without making existing archives unreadable.
    VCFF::SerializeSchema(ar, 0, kSchema);
    PictureObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

const AttributeTable<RemotePictureObject>& RemotePictureObject::GetAttributeTable()
{
    using Self = RemotePictureObject;
    // Built once, on the first call. Without a stored address the row falls back to an empty
    // string.
    static const AttributeTable<Self> table(RUNTIME_CLASS(RemotePictureObject), &PictureObject::GetAttributeTable(),
                                            Attr::Field(&Self::m_strUrl, u"Url", WebObjectRows::PlaceholderText{},
                                                        CString(), Attr::Stored));
    return table;
}

bool RemotePictureObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!PictureObject::ExchangeProperties(ex))
        return false;
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
