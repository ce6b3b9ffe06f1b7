/*
 * Draws, copies and stores the picture that pops up. The picture record is handled beside the
 * attribute table in copying and in the property form, while the archive reaches it through the
 * table's first row; the offset and the publishing flag travel by the table in each case. Render
 * looks at the publishing flag to choose between full strength and a faint preview, so the flag
 * has to be set before the image is rendered for the page.
 */
#include "web/objects/PopupRolloverDrawObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/WebObjectRows.h"

IMPLEMENT_SERIAL(PopupRolloverDrawObject, PopupRolloverBaseObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr BYTE kFaintTransparency = 200;
} // namespace

PopupRolloverDrawObject::PopupRolloverDrawObject() = default;

// Delegates to the default constructor, so the members hold their defaults before CopyPopupPicture
// fills them; the base's own state arrives there too, through DrawObject::CopyFrom.
PopupRolloverDrawObject::PopupRolloverDrawObject(const PopupRolloverDrawObject& other) : PopupRolloverDrawObject()
{
    CopyPopupPicture(other);
}

PopupRolloverDrawObject::~PopupRolloverDrawObject() = default;

// Built on the first call and shared from then on by copying, the archive and the property form,
// which all walk these rows.
const AttributeTable<PopupRolloverDrawObject>& PopupRolloverDrawObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = PopupRolloverDrawObject;
    // The picture leads both forms; the property form writes it by hand.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(PopupRolloverDrawObject), &PopupRolloverBaseObject::GetAttributeTable(),
        Step<Self>(u"Picture", 0, &Self::SerializePicture),
        Field(&Self::m_RelativeOffset, u"RelativeOffset", WebObjectRows::OffsetChild{}, CPoint(0, 0), Stored),
        Field(&Self::m_bExportingImage, u"ExportingImage", Bool{}, false, Stored));
    return table;
}

void PopupRolloverDrawObject::SerializePicture(CArchive& ar, PopupRolloverDrawObject& picture, int)
{
    picture.m_Picture.Serialize(ar);
}

void PopupRolloverDrawObject::SetImage(VorelGDI::DocResource* resource)
{
    m_Picture.SetImage(resource);
    InvalidateBounds(InvalidateDelay);
}

void PopupRolloverDrawObject::CopyPopupPicture(const PopupRolloverDrawObject& other)
{
    // Copying onto itself has nothing to bring over, so it ends before any state is touched.
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    // The table's picture row names only an archive function, so the picture is assigned here;
    // without this line a clone would keep the default picture.
    m_Picture = other.m_Picture;
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CSize PopupRolloverDrawObject::GetDefaultSize() const
{
    return m_Picture.GetDefaultSize(DrawObject::GetDefaultSize());
}

void PopupRolloverDrawObject::CopyFrom(const DrawObject* other)
{
    // Another kind of object, or null, fails the cast and goes to the drawable's copy, which
    // leaves the picture, offset and publishing flag as they were.
    if (const auto* picture = dynamic_cast<const PopupRolloverDrawObject*>(other))
        CopyPopupPicture(*picture);
    else
        DrawObject::CopyFrom(other);
}

int PopupRolloverDrawObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
    // Each branch pushes exactly one brush, matched by the single PopBrush below. When publishing,
    // the object's own brush is used, or a solid one if it has none, with no transparency pushed.
    if (m_bExportingImage) {
        const VorelGDI::CFillSolid opaque;
        const VorelGDI::CFill* brush = GetBrushFill();
        context.PushBrush(brush ? *brush : static_cast<const VorelGDI::CFill&>(opaque));
    } else {
        // On the page the pop-up shows only faintly.
        context.PushBrush(VorelGDI::CFillSolid(), VorelGDI::CTransparencyFlat(kFaintTransparency));
    }
    DrawResource(context, m_Picture.GetImage(), box);
    context.PopBrush();
    RenderFormMarker(context);
    return 0;
}

DrawObject* PopupRolloverDrawObject::Clone() const
{
    return new PopupRolloverDrawObject(*this);
}

void PopupRolloverDrawObject::Serialize(CArchive& ar)
{
    // The schema leads the archive, then the drawable's part, then the rows. Loading passes
    // through the same calls, so their order is the file layout.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    // The outline follows from the geometry just read, so it is made again after a load; storing
    // changes nothing it depends on.
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool PopupRolloverDrawObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    // The property form takes the picture straight from the exchange's node, since the table row
    // serves the archive only.
    if (ex.IsStoring())
        m_Picture.WriteProperties(ex.GetNode());
    else
        m_Picture.ReadProperties(ex.GetNode());
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring())
        return true;
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
