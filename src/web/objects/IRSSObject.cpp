/*
 * Keeps the settings of a hosted feed reader, turns them into the address of a render page and
 * shows a picture of that page in the design. UpdatePreview passes the address from GetRenderURL
 * to HostedPreviews, and Render draws the picture it gets back, or an orange box while there is
 * none. One attribute table drives copying, the archive and the property form. The picture is not
 * copied with the settings; the archive and the property form carry it through code of their own.
 */
#include "web/objects/IRSSObject.h"

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/ModelClock.h"
#include "model/PropertyFunctions.h"
#include "model/kinds/KindCapabilities.h"
#include "model/visitors/VisitAccept.h"
#include "model/visitors/VisitorObject.h"
#include "model/webinfo/WebObjectPreviewDrawing.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"
#include "web/objects/EscapeQueryValue.h"
#include "web/objects/HostedPreviews.h"

IMPLEMENT_SERIAL(IRSSObject, IFrameObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr UINT kDescription = 1977;
constexpr UINT kExportPrefix = 5139;
// Page units to one pixel of the rendered picture: a box 300000 units wide is asked for at 400
// pixels.
constexpr int kUnitsPerPixel = 750;
const CString kVerdana(u"Verdana");

// A style number the archive holds as a word.
struct WordInt : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

// A colour reference as "rrggbb".
QString HexColour(DWORD colour)
{
    // Padding keeps two digits to a channel, so a channel of 5 gives "05" and the text has six
    // characters whatever the colour.
    return QStringLiteral("%1%2%3")
        .arg(VorelGDI::GetRedOf(colour), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetGreenOf(colour), 2, 16, QLatin1Char('0'))
        .arg(VorelGDI::GetBlueOf(colour), 2, 16, QLatin1Char('0'));
}

// Fits SerializePreview to the function form a table step takes. The schema argument goes unused
// because the step's own row already names the schema it begins with.
void ArchivePreview(CArchive& ar, IRSSObject& reader, int)
{
    reader.SerializePreview(ar);
}

} // namespace

TESSARY_KIND_CAPABILITIES(IRSSObject, .ExportPrefixId = kExportPrefix);

TESSARY_VISIT_ACCEPT(IRSSObject)

DWORD IRSSObject::PackRule(const TransitionRule& rule)
{
    // The hour takes bits 0 to 5, the week bits 6 to 11, the month bits 12 to 15 and the weekday
    // the bits from 16 up. Month 3, week 5, weekday 1, hour 2 gives 65536 + 12288 + 320 + 2 =
    // 78146. The masks keep a value from spilling into its neighbour's bits.
    return ((DWORD(rule.dayOfWeek) << 16) | (DWORD(rule.month & 0xF) << 12) | (DWORD(rule.week & 0x3F) << 6) |
            DWORD(rule.hour & 0x3F));
}

IRSSObject::TransitionRule IRSSObject::UnpackRule(DWORD packed)
{
    // Must mirror the shifts and masks of PackRule. 78146 gives hour 2, week 5, month 3 and
    // weekday 1; the weekday needs no mask because nothing lies above it.
    TransitionRule rule;
    rule.hour = int(packed & 0x3F);
    rule.week = int((packed >> 6) & 0x3F);
    rule.month = int((packed >> 12) & 0xF);
    rule.dayOfWeek = int(packed >> 16);
    return rule;
}

IRSSObject::IRSSObject() : m_strTitleFace(kVerdana), m_strHeadlineFace(kVerdana), m_strSummaryFace(kVerdana)
{
    // Both settings are private to the frame class, so they go through its setters here rather
    // than through the initialiser list.
    SetTransparent(true);
    SetBorder(false);
}

// Starts as a new reader and then takes the settings. Assign leaves out the preview, so a copy or
// clone has no picture until UpdatePreview makes one.
IRSSObject::IRSSObject(const IRSSObject& other) : IRSSObject()
{
    Assign(other);
}

IRSSObject::~IRSSObject() = default;

// ArchivedAt numbers the archive places 0 to 18 without a gap, apart from the order of the rows:
// the three colours lie at 1, 2 and 3 though they stand apart here. Stored documents are read by
// these places, so a changed number changes how they are read.
const AttributeTable<IRSSObject>& IRSSObject::GetAttributeTable()
{
    using namespace Attr;
    using Self = IRSSObject;
    // In the order of the property form, whose defaults they are (a new
    // reader has no zone: 32767). The archive holds the colours, faces,
    // sizes and styles in groups, the preview, then the zone; the date
    // format only the property form keeps.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(IRSSObject), &IFrameObject::GetAttributeTable(), ArchiveByPlace{},
        Field(&Self::m_strTarget, u"Target", String{}, CString(), Stored).Stored(1).ArchivedAt(0),
        Field(&Self::m_nTitleColour, u"TitleColour", Dword{}, DWORD(0), Stored).Stored(1).ArchivedAt(1),
        Field(&Self::m_strTitleFace, u"TitleFace", String{}, kVerdana, Stored).Stored(1).ArchivedAt(4),
        Field(&Self::m_dTitleSize, u"TitleSize", FiniteReal{}, 10.0, Stored).Stored(1).ArchivedAt(7),
        Field(&Self::m_nTitleStyle, u"TitleStyle", WordInt{}, 0, Stored).Stored(1).ArchivedAt(10),
        Field(&Self::m_nHeadlineColour, u"HeadlineColour", Dword{}, DWORD(0x00FF0000), Stored)
            .Stored(1)
            .ArchivedAt(2),
        Field(&Self::m_strHeadlineFace, u"HeadlineFace", String{}, kVerdana, Stored).Stored(1).ArchivedAt(5),
        Field(&Self::m_dHeadlineSize, u"HeadlineSize", FiniteReal{}, 10.0, Stored).Stored(1).ArchivedAt(8),
        Field(&Self::m_nHeadlineStyle, u"HeadlineStyle", WordInt{}, 0, Stored).Stored(1).ArchivedAt(11),
        Field(&Self::m_nSummaryColour, u"SummaryColour", Dword{}, DWORD(0), Stored).Stored(1).ArchivedAt(3),
        Field(&Self::m_strSummaryFace, u"SummaryFace", String{}, kVerdana, Stored).Stored(1).ArchivedAt(6),
        Field(&Self::m_dSummarySize, u"SummarySize", FiniteReal{}, 10.0, Stored).Stored(1).ArchivedAt(9),
        Field(&Self::m_nSummaryStyle, u"SummaryStyle", WordInt{}, 0, Stored).Stored(1).ArchivedAt(12),
        Step<Self>(u"PreviewArchive", 2, &ArchivePreview).ArchivedAt(13),
        Field(&Self::m_nStandardBias, u"TZStdBias", Int{}, 0, Stored).Stored(3).ArchivedAt(14),
        Field(&Self::m_nDaylightBias, u"TZDltBias", Int{}, 0, Stored).Stored(3).ArchivedAt(15),
        Field(&Self::m_nStandardDate, u"TZStdDate", Dword{}, DWORD(0), Stored).Stored(3).ArchivedAt(16),
        Field(&Self::m_nDaylightDate, u"TZDltDate", Dword{}, DWORD(0), Stored).Stored(3).ArchivedAt(17),
        Field(&Self::m_nTimeZoneIndex, u"TimeZoneIndex", AlwaysInt{}, 0, Stored).Stored(3).ArchivedAt(18),
        Field(&Self::m_nDateFormat, u"DateFormat", AlwaysInt{}, 0, Property | Copied));
    return table;
}

CString IRSSObject::GetRenderHost()
{
    // A missing application object or registry gives an empty host rather than a failure.
    if (VCAppRegistry* app = VCAppRegistry::Instance())
        if (VCRegistry* install = app->GetRegistry(2))
            return install->GetString(CString(u"Misc"), CString(u"VwrUri"), CString());
    return CString();
}

CString IRSSObject::GetRenderURL() const
{
    // Sizes go out in the "%f" form, so 10 points reads "10.000000".
    const auto size = [](double points) {
        CString text;
        text.Format(u"%f", points);
        return text.ToQString();
    };
    // The first group is filled in a single arg call, so a "%20" in an escaped face name is not
    // taken for a place marker, as could happen in a chain of calls. The second group may be
    // chained because it holds only numbers and hex colours. The target is joined on last, outside
    // the markers, since it can carry escapes of its own.
    const QString url =
        QStringLiteral("http://%1/rss/render.php?titlefamily=%2&headlinefamily=%3&summaryfamily=%4&titlesize=%5"
                       "&headlinesize=%6&summarysize=%7&titlecolor=%8&headlinecolor=%9")
            .arg(GetRenderHost().ToQString(), EscapeQueryValue(m_strTitleFace), EscapeQueryValue(m_strHeadlineFace),
                 EscapeQueryValue(m_strSummaryFace), size(m_dTitleSize), size(m_dHeadlineSize), size(m_dSummarySize),
                 HexColour(m_nTitleColour), HexColour(m_nHeadlineColour)) +
        QStringLiteral("&summarycolor=%1&titlestyle=%2&headlinestyle=%3&summarystyle=%4&sbias=%5&dbias=%6&sdate=%7"
                       "&ddate=%8&datefmt=%9")
            .arg(HexColour(m_nSummaryColour))
            .arg(m_nTitleStyle)
            .arg(m_nHeadlineStyle)
            .arg(m_nSummaryStyle)
            .arg(m_nStandardBias)
            .arg(m_nDaylightBias)
            .arg(static_cast<int>(m_nStandardDate))
            .arg(static_cast<int>(m_nDaylightDate))
            .arg(m_nDateFormat) +
        QStringLiteral("&src=") + EscapeQueryValue(m_strTarget);
    return CString(url);
}

// Leaves m_nTimeZoneIndex and the preview as they are. The caller sets the index itself, and a
// picture already made shows the former zone until InvalidatePreview drops it.
void IRSSObject::SetTimeZone(int standardBias, int daylightBias, const TransitionRule& standardDate,
                             const TransitionRule& daylightDate)
{
    m_nStandardBias = standardBias;
    m_nDaylightBias = daylightBias;
    m_nStandardDate = PackRule(standardDate);
    m_nDaylightDate = PackRule(daylightDate);
}

// The two dates come back packed; UnpackRule splits them.
void IRSSObject::GetTimeZone(int& standardBias, int& daylightBias, DWORD& standardDate, DWORD& daylightDate) const
{
    standardBias = m_nStandardBias;
    daylightBias = m_nDaylightBias;
    standardDate = m_nStandardDate;
    daylightDate = m_nDaylightDate;
}

void IRSSObject::Assign(const IRSSObject& other)
{
    if (&other == this)
        return;
    // The class name in the call matters: CopyIFrame is virtual and this class's version calls
    // Assign, so an unqualified call would recurse without end.
    IFrameObject::CopyIFrame(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
}

CString IRSSObject::GetDescription() const
{
    return LoadResString(kDescription);
}

void IRSSObject::InvalidatePreview(int delay)
{
    // UpdatePreview makes a picture only while none is held, so the old one must go before a new
    // one can come.
    m_pPreview = nullptr;
    IFrameObject::InvalidatePreview(delay);
}

DrawObject* IRSSObject::UpdatePreview(int resolution, bool force)
{
    const std::uint64_t notBefore = GetPreviewNotBefore();
    // A time of 0 means there is nothing to wait for. With a time of 5000 and the clock at 4200
    // the preview is not due, unless forced.
    const bool due = force || notBefore == 0 || ModelClock::Now() >= notBefore;
    // force lifts the waiting time alone. Disabled previews, a busy tool or a picture already held
    // still prevent rendering, so a forced refresh needs InvalidatePreview first.
    if (due && HostedPreviews::AreEnabled() && !WebObjectPreviewDrawing::IsCurrentToolBusy() && !m_pPreview) {
        const VCRect box = GetBaseBBox(true);
        m_pPreview = HostedPreviews::Render(GetRenderURL().ToQString(), box.Width() / kUnitsPerPixel,
                                            box.Height() / kUnitsPerPixel, true);
        // A failed rendering leaves the pointer null and a later call tries again. The views are
        // redrawn only for a new picture, and a reader outside a document has none to redraw.
        if (m_pPreview)
            if (IDornelDoc* document = GetDocument())
                document->UpdateAllViews(nullptr, 0, nullptr);
    }
    return IFrameObject::UpdatePreview(resolution, force);
}

void IRSSObject::CopyIFrame(const IFrameObject& other)
{
    // A frame of another kind has no feed settings to give, so only its frame part is taken and
    // this reader's own fields stay.
    if (const auto* reader = dynamic_cast<const IRSSObject*>(&other))
        Assign(*reader);
    else
        IFrameObject::CopyIFrame(other);
}

void IRSSObject::CopyFrom(const DrawObject* other)
{
    if (const auto* reader = dynamic_cast<const IRSSObject*>(other))
        Assign(*reader);
    else
        IFrameObject::CopyFrom(other);
}

int IRSSObject::Render(VorelGDI::CRenderContextStack& context)
{
    // A picture read from a document is not shown while previews are disabled; the box stands in
    // for it.
    if (m_pPreview && HostedPreviews::AreEnabled()) {
        WebObjectPreviewDrawing::DrawPreviewResource(context, *this, m_pPreview);
    } else {
        const DWORD orange = VorelGDI::MakeColourWord(255, 152, 0);
        WebObjectPreviewDrawing::DrawWebPlaceholder(*this, context, orange, orange,
                                                    GetDescription() + CString(u"\r\n(") + m_strTarget +
                                                        CString(u")"));
    }
    RenderFormMarker(context);
    return 0;
}

DrawObject* IRSSObject::Clone() const
{
    return new IRSSObject(*this);
}

void IRSSObject::SerializePreview(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(m_pPreview.get());
        return;
    }
    // A null tag, or an object that is no bitmap, leaves the reader without a preview.
    CObject* read = ar.ReadObject(RUNTIME_CLASS(VorelGDI::BitmapResource));
    m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(dynamic_cast<VorelGDI::BitmapResource*>(read));
}

void IRSSObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // The frame's part lies between the schema number and the reader's rows, and the archive is
    // read in sequence, so these steps must keep their order.
    SerializeFrame(ar);
    if (ar.IsLoading()) {
        // What the schema lacks keeps a new reader's values.
        const IRSSObject fresh;
        // The table's default for the zone rows is 0, but a new reader has kNoZone, so the values
        // come from a fresh object and not from the table. An archive of schema 2 therefore loads
        // with its zone fields at 32767.
        Attributes::Copy(GetAttributeTable(), *this, fresh);
        // Archives from before the preview step would otherwise leave this object's former picture
        // in place.
        m_pPreview = nullptr;
    }
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool IRSSObject::ExchangeProperties(PropertyExchange& ex)
{
    if (!IFrameObject::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsStoring()) {
        if (m_pPreview)
            WriteObjectProperty(node, u"Preview", m_pPreview.get());
        return true;
    }
    // Cleared before the lookup, so a node without a "Preview" property leaves no picture from the
    // earlier settings.
    m_pPreview = nullptr;
    VorelGDI::BitmapResource* preview = nullptr;
    if (ReadObjectProperty(node, u"Preview", preview) && preview)
        m_pPreview = Kernel::CPtr<VorelGDI::BitmapResource>(preview);
    return true;
}
