#include "web/objects/PopupRolloverObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/shapes/ToolClasses.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverTextObject.h"

IMPLEMENT_SERIAL(PopupRolloverObject, PopupRolloverBaseObject, VERSIONABLE_SCHEMA | 1)
TESSARY_KIND_CAPABILITIES(PopupRolloverObject, .CanHaveHyperlink = Yes);

TESSARY_VISIT_ACCEPT(PopupRolloverObject)

PopupRolloverObject::PopupRolloverObject()
    : m_pPopupDrawObject(std::make_unique<PopupRolloverDrawObject>()),
      m_pPopupTextObject(std::make_unique<PopupRolloverTextObject>())
{
    const VorelGDI::CFillNone none;
    DrawObject::SetBrushFill(&none);
}

PopupRolloverObject::PopupRolloverObject(const PopupRolloverObject& other) : PopupRolloverObject()
{
    CopyPopupRollover(other);
}

PopupRolloverObject::~PopupRolloverObject() = default;

void PopupRolloverObject::SetImage(VorelGDI::DocResource* resource)
{
    m_Picture.SetImage(resource);
    InvalidateBounds(InvalidateDelay);
}

void PopupRolloverObject::PositionPopupsRelative()
{
    if (!m_bIsPositionRelative)
        return;
    const V2DLtGeneral trigger = GetWorldTransform();
    const auto follow = [&trigger](DrawObject& companion, const CPoint& offset) {
        V2DLtGeneral transform = companion.GetTransform();
        transform.SetDx(trigger.GetDx() + offset.x);
        transform.SetDy(trigger.GetDy() + offset.y);
        companion.SetTransform(transform);
    };
    follow(*m_pPopupDrawObject, m_pPopupDrawObject->GetRelativeOffset());
    follow(*m_pPopupTextObject, m_pPopupTextObject->GetRelativeOffset());
}

void PopupRolloverObject::CopyPopupRollover(const PopupRolloverObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_pPopupDrawObject->CopyPopupPicture(*other.m_pPopupDrawObject);
    m_pPopupTextObject->CopyPopupText(*other.m_pPopupTextObject);
    m_bIsInitialised = other.m_bIsInitialised;
    m_bShowImage = other.m_bShowImage;
    m_bIsPositionRelative = other.m_bIsPositionRelative;
    m_Picture = other.m_Picture;
}

CSize PopupRolloverObject::GetDefaultSize() const
{
    return m_Picture.GetDefaultSize(DrawObject::GetDefaultSize());
}

// The pictures are drawn as they are: colour settings have nothing to act on.
void PopupRolloverObject::SetPenFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetPenTransparency(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetBrushFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetBrushTransparency(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetExtraFill(const VorelGDI::CFill*) {}
void PopupRolloverObject::SetExtraTransparency(const VorelGDI::CFill*) {}

void PopupRolloverObject::CopyFrom(const DrawObject* other)
{
    if (const auto* rollover = dynamic_cast<const PopupRolloverObject*>(other))
        CopyPopupRollover(*rollover);
    else
        DrawObject::CopyFrom(other);
}

int PopupRolloverObject::Render(VorelGDI::CRenderContextStack& context)
{
    if (!m_bShowImage)
        return 0;
    const CRect box = GetBBox(true);
    const VorelGDI::CFillNone none;
    const VorelGDI::CFill* brush = GetBrushFill();
    context.PushBrush(brush ? *brush : static_cast<const VorelGDI::CFill&>(none));
    DrawResource(context, m_Picture.GetImage(), box);
    context.PopBrush();
    RenderFormMarker(context);
    return 0;
}

const CRuntimeClass* PopupRolloverObject::GetEditToolClass() const
{
    return ToolClasses::Find(ToolClasses::WebObjectEditTool);
}

DrawObject* PopupRolloverObject::Clone() const
{
    return new PopupRolloverObject(*this);
}

void PopupRolloverObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        PositionPopupsRelative();
    VCFF::SerializeSchema(ar, 0, kSchema);
    DrawObject::Serialize(ar);
    m_Picture.Serialize(ar);
    m_pPopupDrawObject->Serialize(ar);
    m_pPopupTextObject->Serialize(ar);
    VCFF::SerializeAsBool(ar, m_bIsInitialised);
    VCFF::SerializeAsBool(ar, m_bIsPositionRelative);
    if (ar.IsLoading())
        RecalcWrapOutline();
}

bool PopupRolloverObject::ExchangeProperties(PropertyExchange& ex)
{
    if (ex.IsStoring())
        PositionPopupsRelative();
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        m_Picture.WriteProperties(node);
        WriteEmbeddedProperties(node, m_pPopupDrawObject.get(), u"PopupDrawObject");
        WriteEmbeddedProperties(node, m_pPopupTextObject.get(), u"PopupTextObject");
        Exchange(ex, u"IsInitialised", m_bIsInitialised, false);
        Exchange(ex, u"IsPositionRelative", m_bIsPositionRelative, false);
        return true;
    }
    m_Picture.ReadProperties(node);
    m_pPopupDrawObject = std::make_unique<PopupRolloverDrawObject>();
    m_pPopupTextObject = std::make_unique<PopupRolloverTextObject>();
    if (node->FindChild(u"PopupDrawObject") &&
        !ReadEmbeddedProperties(node, m_pPopupDrawObject.get(), u"PopupDrawObject"))
        return false;
    if (node->FindChild(u"PopupTextObject") &&
        !ReadEmbeddedProperties(node, m_pPopupTextObject.get(), u"PopupTextObject"))
        return false;
    Exchange(ex, u"IsInitialised", m_bIsInitialised, false);
    Exchange(ex, u"IsPositionRelative", m_bIsPositionRelative, false);
    RecalcWrapOutline();
    RebuildPorts();
    return true;
}
