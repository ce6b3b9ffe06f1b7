#include "web/objects/RSSFeedObject.h"

#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(RSSFeedObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr UINT kDescription = 1976;
constexpr UINT kExportPrefix = 5162;
} // namespace

TESSARY_KIND_CAPABILITIES(RSSFeedObject, .CanHaveLayerEffects = No, .SuitsFixedGraphic = No,
                          .CapabilityC = No, .CanHaveFill = No, .CanHaveTransparency = No, .CanRotate = No,
                          .CapabilityI = No, .CanHaveLineAndBorder = No, .CanHaveBorder = No,
                          .CanHaveLineStyle = No, .CapabilityN = No, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(RSSFeedObject)

RSSFeedObject::RSSFeedObject() = default;

RSSFeedObject::RSSFeedObject(const RSSFeedObject& other) : DrawObject()
{
    DrawObject::CopyFrom(&other);
    AssignFeedData(other);
}

RSSFeedObject::~RSSFeedObject() = default;

void RSSFeedObject::SetFeedData(const CString& hash, int type, int agent)
{
    m_strFeedHash = hash;
    m_nFeedType = type;
    m_nPodcastAgent = agent;
}

void RSSFeedObject::AssignFeedData(const RSSFeedObject& other)
{
    SetFeedData(other.m_strFeedHash, other.m_nFeedType, other.m_nPodcastAgent);
}

void RSSFeedObject::FitToRect(const CRect& rect, bool)
{
    SetTransform(V2DLtGeneral());
    ResetScale();
    CRect target = rect;
    target.NormalizeRect();
    ApplyTransform(V2DLtGeneral(target, CRect(0, 0, kSide, kSide)), 0);
    RecalcWrapOutline();
}

CSize RSSFeedObject::GetDefaultSize() const
{
    return CSize(kSide, kSide);
}

CSize RSSFeedObject::GetNaturalSize() const
{
    return CSize(kSide, kSide);
}

bool RSSFeedObject::CanResizeFreely()
{
    return false;
}

CString RSSFeedObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void RSSFeedObject::CopyFrom(const DrawObject* other)
{
    // Only the subscribe data: an edited button keeps its place, layer and
    // web settings.
    if (const auto* button = dynamic_cast<const RSSFeedObject*>(other))
        AssignFeedData(*button);
}

void RSSFeedObject::ApplyTransform(const V2DLtGeneral& transform, int flags)
{
    V2DLtGeneral kept = transform;
    if (kept.GetM11() != 1.0) {
        kept.SetM11(1.0);
        if (flags)
            kept.SetDx(0.0);
    }
    if (kept.GetM22() != 1.0) {
        kept.SetM22(1.0);
        if (flags)
            kept.SetDy(0.0);
    }
    DrawObject::ApplyTransform(kept, flags);
}

void RSSFeedObject::Transform(const V2DLtGeneral&)
{
    RecalcWrapOutline();
}

int RSSFeedObject::Render(VorelGDI::CRenderContextStack& context)
{
    const Kernel::CPtr<VorelGDI::BitmapResource> picture = GetSubscribeButtonBitmap(m_nFeedType);
    DrawResource(context, picture.get(), GetBBox(true));
    RenderFormMarker(context);
    return 0;
}

DrawObject* RSSFeedObject::Clone() const
{
    return new RSSFeedObject(*this);
}

void RSSFeedObject::RecalcBoundingBoxes()
{
    DrawObject::RecalcBoundingBoxes();
    m_rcBBox = m_rcBaseBBox = m_rcVisibleBBox = BaseSquare::MappedBox(*this, kSide);
    m_bBoundsValid = true;
}

void RSSFeedObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    DrawObject::Serialize(ar);
    VCFF::Serialize(ar, m_strFeedHash);
    if (ar.IsLoading()) {
        m_nFeedType = PlainFeed;
        m_nPodcastAgent = 0;
    }
    if (schema >= 2) {
        VCFF::SerializeAsDWord(ar, m_nFeedType);
        VCFF::SerializeAsDWord(ar, m_nPodcastAgent);
    }
}

bool RSSFeedObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Exchange(ex, u"FeedHash", m_strFeedHash, CString());
    Exchange(ex, u"FeedType", m_nFeedType, PlainFeed);
    Exchange(ex, u"PodcastAgent", m_nPodcastAgent, 0);
    if (ex.IsLoading())
        RebuildPorts();
    return true;
}
