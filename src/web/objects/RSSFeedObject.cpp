#include "web/objects/RSSFeedObject.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/resources/ResourceHelpers.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "web/objects/BaseSquare.h"

IMPLEMENT_SERIAL(RSSFeedObject, DrawObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kDescription = 1976;
constexpr UINT kExportPrefix = 5162;
constexpr int kFirstFeedKindSchema = 2;

// The feed's reference: a text property, always compared with the empty
// one, and a string in the archive.
struct FeedText : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        ::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const { VCFF::Serialize(ar, value); }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// A plain feed or a podcast.
struct FeedKind : Attr::DWordInt
{
    int Other(const int& def, int) const
    {
        return def == RSSFeedObject::PlainFeed ? RSSFeedObject::PodCast : RSSFeedObject::PlainFeed;
    }
};

// A button of the first schema is a plain feed for no agent.
void OlderFeedKind(CArchive& ar, RSSFeedObject& button, int)
{
    if (ar.IsLoading())
        button.SetFeedData(button.GetFeedHash(), RSSFeedObject::PlainFeed, 0);
}

} // namespace

// The subscribe data; the drawable's own state is not among them, as a
// button copies only its subscribe data from another.
const AttributeTable<RSSFeedObject>& RSSFeedObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = RSSFeedObject;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(RSSFeedObject), nullptr, Field(&Self::m_strFeedHash, u"FeedHash", FeedText{}, CString(), Stored),
        Step<Self>(u"OlderFeedKind", 0, kFirstFeedKindSchema, &OlderFeedKind),
        Field(&Self::m_nFeedType, u"FeedType", FeedKind{}, int(PlainFeed), Stored).Stored(kFirstFeedKindSchema),
        Field(&Self::m_nPodcastAgent, u"PodcastAgent", DWordInt{}, 0, Stored).Stored(kFirstFeedKindSchema));
    return table;
}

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
    Attributes::Copy(GetAttributeTable(), *this, other);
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
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool RSSFeedObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!DrawObject::ExchangeProperties(ex))
        return false;
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        RebuildPorts();
    return true;
}
