#include "web/objects/IFrameObject.h"

#include "model/Hyperlink.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/links/ILinkDocument.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(IFrameObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1963;
constexpr UINT kTypeName = 3859;
constexpr UINT kExportPrefix = 3262;

constexpr Kernel::EnumName kScrollingNames[] = {
    {IFrameObject::ScrollAuto, u"Auto"},
    {IFrameObject::ScrollYes, u"Yes"},
    {IFrameObject::ScrollNo, u"No"},
};
} // namespace

TESSARY_KIND_CAPABILITIES(IFrameObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No, .CapabilityC = No,
                          .CanHaveFill = No, .CanHaveTransparency = No, .CanHaveHyperlink = No,
                          .CanRotate = No, .CapabilityI = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(IFrameObject)

IFrameObject::IFrameObject() = default;

IFrameObject::IFrameObject(const IFrameObject& other) : DrawObject()
{
    CopyIFrame(other);
}

IFrameObject::~IFrameObject() = default;

void IFrameObject::CopyIFrame(const IFrameObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(&other);
    m_bBorder = other.m_bBorder;
    m_bTransparent = other.m_bTransparent;
    m_nScrollingType = other.m_nScrollingType;
    m_bActive = other.m_bActive;
}

CString IFrameObject::GetCaption()
{
    CString caption = GetDescription();
    caption += u"\r\n";
    caption += GetObjectID();
    const Hyperlink* link = GetHyperlink();
    if (const auto* document = dynamic_cast<const ILinkDocument*>(GetDocument()); document && link) {
        CString text;
        link->GetDescription(text, document, false);
        caption += u"\r\n";
        caption += text;
    }
    return caption;
}

void IFrameObject::FitToRect(const CRect& rect, bool)
{
    BaseSquare::FitToRect(*this, rect);
}

CString IFrameObject::GetDescription() const
{
    return LoadResString(kDescription);
}

CString IFrameObject::GetTypeName() const
{
    return LoadResString(kTypeName);
}

void IFrameObject::CopyFrom(const DrawObject* other)
{
    if (const auto* frame = dynamic_cast<const IFrameObject*>(other))
        CopyIFrame(*frame);
    else
        DrawObject::CopyFrom(other);
}

void IFrameObject::Transform(const V2DLtGeneral& transform)
{
    BaseSquare::Scale(*this, transform);
}

int IFrameObject::Render(VorelGDI::CRenderContextStack& context)
{
    WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, VorelGDI::MakeColourWord(0, 0, 0),
                                                VorelGDI::MakeColourWord(255, 255, 255), GetCaption());
    RenderFormMarker(context);
    return 0;
}

DrawObject* IFrameObject::Clone() const
{
    return new IFrameObject(*this);
}

void IFrameObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this);
    m_bBoundsValid = true;
}

void IFrameObject::SerializeFrame(CArchive& ar)
{
    DrawObject::Serialize(ar);
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsLoading()) {
        m_nScrollingType = ScrollAuto;
        m_bBorder = true;
        m_bTransparent = false;
        m_bActive = false;
    }
    if (schema >= 1) {
        VCFF::SerializeAsWord(ar, m_nScrollingType);
        VCFF::Serialize(ar, m_bBorder);
    }
    if (schema >= 2)
        VCFF::Serialize(ar, m_bTransparent);
    if (schema >= 3)
        VCFF::Serialize(ar, m_bActive);
}

void IFrameObject::Serialize(CArchive& ar)
{
    SerializeFrame(ar);
}

void IFrameObject::ExchangeFrameProperties(PropertyExchange& ex)
{
    ExchangeEnumOrDefault(ex, u"ScrollingType", m_nScrollingType, ScrollAuto, kScrollingNames);
    Exchange(ex, u"Border", m_bBorder, true);
    Exchange(ex, u"Transparent", m_bTransparent, false);
    Exchange(ex, u"Active", m_bActive, false);
}

bool IFrameObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    if (ex.IsStoring()) {
        ExchangeFrameProperties(ex);
        return true;
    }
    ExchangeFrameProperties(ex);
    RebuildPorts();
    return true;
}
