#include "web/objects/PopupRolloverDrawObject.h"

#include "model/PropertyFunctions.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(PopupRolloverDrawObject, PopupRolloverBaseObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr BYTE kFaintTransparency = 200;
} // namespace

PopupRolloverDrawObject::PopupRolloverDrawObject() = default;

PopupRolloverDrawObject::PopupRolloverDrawObject(const PopupRolloverDrawObject& other) : PopupRolloverDrawObject()
{
    CopyPopupPicture(other);
}

PopupRolloverDrawObject::~PopupRolloverDrawObject() = default;

void PopupRolloverDrawObject::SetImage(VorelGDI::DocResource* resource)
{
    m_Picture.SetImage(resource);
    InvalidateBounds(InvalidateDelay);
}

void PopupRolloverDrawObject::CopyPopupPicture(const PopupRolloverDrawObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_Picture = other.m_Picture;
    m_RelativeOffset = other.m_RelativeOffset;
    m_bExportingImage = other.m_bExportingImage;
}

CSize PopupRolloverDrawObject::GetDefaultSize() const
{
    return m_Picture.GetDefaultSize(DrawObject::GetDefaultSize());
}

void PopupRolloverDrawObject::CopyFrom(const DrawObject* other)
{
    if (const auto* picture = dynamic_cast<const PopupRolloverDrawObject*>(other))
        CopyPopupPicture(*picture);
    else
        DrawObject::CopyFrom(other);
}

int PopupRolloverDrawObject::Render(VorelGDI::CRenderContextStack& context)
{
    const CRect box = GetBBox(true);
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
    VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    m_Picture.Serialize(ar);
    POINT offset{m_RelativeOffset.x, m_RelativeOffset.y};
    VCFF::Serialize(ar, offset);
    m_RelativeOffset = CPoint(offset.x, offset.y);
    VCFF::SerializeAsBool(ar, m_bExportingImage);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool PopupRolloverDrawObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        m_Picture.WriteProperties(node);
        IClassProperty* offset = node->AddChild(u"RelativeOffset");
        WriteLongPropertyDefault(offset, u"x", m_RelativeOffset.x, 0);
        WriteLongPropertyDefault(offset, u"y", m_RelativeOffset.y, 0);
        Exchange(ex, u"ExportingImage", m_bExportingImage, false);
        return true;
    }
    m_Picture.ReadProperties(node);
    m_RelativeOffset = CPoint(0, 0);
    if (IClassProperty* offset = node->FindChild(u"RelativeOffset")) {
        ReadLongPropertyDefault(offset, u"x", m_RelativeOffset.x, 0);
        ReadLongPropertyDefault(offset, u"y", m_RelativeOffset.y, 0);
    }
    Exchange(ex, u"ExportingImage", m_bExportingImage, false);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
