/*
 * Draws a one-month calendar as a picture: a background, a month title, a row of day names and up
 * to six weeks of dates, all computed from the object's rectangle at each drawing. The look comes
 * from a style, while month, year, first weekday and name length are the object's own. Applying a
 * style sets the brush and the background metafile, whose colours fill the object's colour mapper;
 * RenderContent pushes both before RenderPicture lays out the cells. The archive and the property
 * form store the same state, and both end a load by repairing a broken link to the background
 * file.
 */
#include "model/pictures/CalendarObject.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/Border.h"
#include "model/DrawingDefaultAttribute.h"
#include "model/IDornelDoc.h"
#include "model/kinds/KindCapabilities.h"
#include "model/pictures/PictureResourceParts.h"
#include "model/shapes/ShapeParts.h"
#include "model/shapes/ToolClasses.h"
#include "model/tables/CalendarDates.h"
#include "model/visitors/VisitAccept.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CColourMapper.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/CTransparency.h"
#include "platform/gdi/fonts/LOGFONT.h"
#include "platform/gdi/lines/CLineStyle.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/metafiles/CGDIMetafile.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(CalendarObject, PictureObject, VERSIONABLE_SCHEMA | 10)

TESSARY_VISIT_ACCEPT(CalendarObject)

namespace {

// Must rise whenever Serialize gains a field, with a new "from" constant guarding the read. A file
// of schema 1 has neither the background colour nor the metafile fill, schema 2 has the colour
// only, and schema 3 has both.
constexpr int kSchema = 3;
constexpr int kBkColourFrom = 2;
constexpr int kMetafileFillFrom = 3;
constexpr UINT kKindName = 3850;
constexpr UINT kDescription = 1941;
constexpr UINT kExportPrefix = 3220;
constexpr UINT kDirectoriesKey = 4865;
constexpr UINT kImagesValue = 4885;
// Texts stand centred at the top of their rectangles.
constexpr int kTopCentre = VorelGDI::CRenderContextStack::AlignCentre | VorelGDI::CRenderContextStack::AlignTop;
// A Windows LOGFONT face name has 32 characters with the closing null, which leaves 31 for the
// text.
constexpr int kFaceLength = 31;
// Limits the shrinking in FitDayNameHeight, so that a cell too small for its font still ends the
// loop.
constexpr int kDayNameTries = 10;

// The folder of the calendar pictures; empty when the registry has none.
CString CalendarPicturesFolder()
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return CString();
    const CString value = registry->GetString(LoadResString(kDirectoriesKey), LoadResString(kImagesValue));
    if (value.IsEmpty())
        return CString();
    // An absolute path is taken as it stands; a relative one is resolved through the
    // installation's registry path.
    return QFileInfo(value.ToQString()).isAbsolute() ? value : ResolveInstallRegistryPath(value);
}

CString InFolder(const CString& folder, const CString& file)
{
    return CString(QDir(folder.ToQString()).filePath(file.ToQString()));
}

LOGFONT MakeFont(const CString& face, int height)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfFaceName = face.Left(kFaceLength);
    return font;
}

// Only the middle of the top edge is used, so the text is neither wrapped nor clipped to the
// rectangle. A rectangle from 0 to 80 across with its top at 150 puts the text at (40, 150).
void DrawInRect(VorelGDI::CRenderContextStack& context, const CRect& rect, const CString& text)
{
    context.TextOutW(CPoint(rect.CenterPoint().x, rect.top), text, kTopCentre);
}

// The setter runs only when a colour was read, so a key that is absent keeps the colour held
// before. Storing writes a clone because the held colour is const.
void ExchangeColour(PropertyExchange& ex, const char16_t* key, const VorelGDI::CColour& held,
                    const std::function<void(const VorelGDI::CColour&)>& set)
{
    if (ex.IsStoring()) {
        std::unique_ptr<VorelGDI::CColour> copy(held.Clone());
        Kernel::Props::WriteObject(ex.GetNode(), key, copy.get());
        return;
    }
    bool found = false;
    if (auto colour = Kernel::Props::ReadOwnedObject<VorelGDI::CColour>(ex.GetNode(), key, found))
        set(*colour);
}

void ExchangeStyleText(PropertyExchange& ex, const char16_t* key, const CString& held,
                       const std::function<void(const CString&)>& set)
{
    // An empty text is left out unless the node wants all values. On loading, a text that could
    // not be read leaves the held one in place.
    if (ex.IsStoring()) {
        if (!held.IsEmpty() || ex.GetNode()->WritesAllValues())
            Kernel::Props::WriteString(ex.GetNode(), key, held);
        return;
    }
    CString read = held;
    if (Kernel::Props::ReadString(ex.GetNode(), key, read))
        set(read);
}

// Written whatever its default.
void ExchangeAlways(PropertyExchange& ex, const char16_t* key, int& value)
{
    // The default handed over is chosen to differ from the value, so the value never equals it:
    // month 0 is written with default 1, month 5 with default 0.
    if (ex.IsStoring())
        Kernel::Props::WriteInt(ex.GetNode(), key, value, value == 0 ? 1 : 0);
    else
        Kernel::Props::ReadInt(ex.GetNode(), key, value, value);
}

} // namespace

TESSARY_KIND_CAPABILITIES(CalendarObject, .CapabilityE = Yes, .ExportPrefixId = kExportPrefix);

CalendarObject::CalendarObject()
{
    const QDate today = QDate::currentDate();
    // QDate counts months from 1, while the name tables and checks here count from 0, so March is
    // held as 2.
    m_nMonth = today.month() - 1;
    m_nYear = today.year();
    SetBrushTransparency(&VorelGDI::CTransparency::GetNull());
}

// The base starts out empty and CopyFromCalendar fills in the picture part as well, so the copying
// is kept in one place.
CalendarObject::CalendarObject(const CalendarObject& other) : PictureObject()
{
    CopyFromCalendar(other);
}

CalendarObject::~CalendarObject() = default;

// Copies the fields directly and not through SetBackground, which would refill the colour mapper
// from the metafile and lose the colours the other calendar was given. A new member has to be
// added here, or clones and copies will lack it.
void CalendarObject::CopyFromCalendar(const CalendarObject& other)
{
    if (&other == this)
        return;
    CopyFromPicture(&other);
    SetColourMapper(other.GetColourMapper());
    m_style = other.m_style;
    m_pBackground = other.m_pBackground;
    m_nYear = other.m_nYear;
    m_nMonth = other.m_nMonth;
    m_nDayLength = other.m_nDayLength;
    m_bRoomForText = other.m_bRoomForText;
    m_nStartDay = other.m_nStartDay;
}

void CalendarObject::CopyFrom(const DrawObject* other)
{
    // From an object of another kind only the picture part is copied; month, year and style stay
    // as they are.
    if (const auto* calendar = dynamic_cast<const CalendarObject*>(other))
        CopyFromCalendar(*calendar);
    else
        PictureObject::CopyFrom(other);
}

DrawObject* CalendarObject::Clone() const
{
    return new CalendarObject(*this);
}

// ---------------------------------------------------------------- style

void CalendarObject::SetBackground(VorelGDI::MetafileResource* resource)
{
    m_pBackground = resource;
    if (!resource)
        return;
    // The metafile must be loaded before its colours can be gathered for the mapper. The mapper
    // starts out empty, so it holds colours of this background alone and replaces the one the
    // object had.
    resource->LoadResource(nullptr);
    VorelGDI::CColourMapper mapper;
    PictureResourceParts::FillMapperFromMetafile(resource->GetMetafile(), mapper);
    SetColourMapper(&mapper);
}

void CalendarObject::ApplyStyle(const CalendarData& style)
{
    m_style = style;
    // Background style 0 means no fill; other values fill the calendar with the style's background
    // colour. The brush is set here because DrawBackground paints with whatever brush the object
    // has.
    if (m_style.GetBackgroundStyle() != 0) {
        const VorelGDI::CFillSolid solid(m_style.GetBkColour());
        SetBrushFill(&solid);
    } else {
        PictureResourceParts::SetNoBrushFill(*this);
    }
    if (!m_style.HasBackgroundFile()) {
        SetBackground(nullptr);
        return;
    }
    const CString folder = CalendarPicturesFolder();
    if (folder.IsEmpty())
        return;
    Kernel::CPtr<VorelGDI::MetafileResource> picture(new VorelGDI::MetafileResource);
    // A picture the installation lacks leaves the calendar without one
    // rather than holding a link to nothing.
    if (!picture->Create(InFolder(folder, m_style.GetBackgroundFile()), false, nullptr)) {
        SetBackground(nullptr);
        return;
    }
    SetBackground(picture.get());
}

// Points a linked background at the calendar pictures folder when its stored path no longer works,
// as with a document from another computer. Embedded pictures and valid links are left alone. It
// needs both the style's file name and the background, so the loaders call it last.
void CalendarObject::RepairBackgroundFile()
{
    if (!m_style.HasBackgroundFile() || !m_pBackground || m_pBackground->IsEmbedded() ||
        m_pBackground->ValidateLink(false))
        return;
    const CString folder = CalendarPicturesFolder();
    if (folder.IsEmpty())
        return;
    const CString path = InFolder(folder, m_style.GetBackgroundFile());
    // The link is changed only when the file is really there; otherwise the old path is kept.
    if (QFileInfo::exists(path.ToQString()))
        m_pBackground->SetFileName(path);
}

bool CalendarObject::TakeResource(VorelGDI::DocResource* resource)
{
    // Goes through SetBackground so that the colour mapper follows the new picture.
    return PictureResourceParts::TakeAs<VorelGDI::MetafileResource>(
        resource, [this](VorelGDI::MetafileResource* taken) { SetBackground(taken); });
}

VorelGDI::DocResource* CalendarObject::GetResource() const
{
    return m_pBackground.get();
}

// ---------------------------------------------------------------- kind

CString CalendarObject::GetTypeName() const
{
    return LoadResString(kKindName);
}

CString CalendarObject::GetDescription() const
{
    CString text;
    text.Format(LoadResString(kDescription), m_style.GetStyleName().GetString());
    return text;
}

const CRuntimeClass* CalendarObject::GetEditToolClass() const
{
    return ToolClasses::Find("CalendarObjectTool");
}

void CalendarObject::FitToRect(const CRect& rect, bool applyDefaults)
{
    // Defaults need the document's attributes, so an object without a document gets just its size
    // and place.
    if (applyDefaults)
        if (IDornelDoc* document = GetDocument())
            ApplyDefaultAttributes(document->GetAttributesMgr(), rect);
    SetSize(CSize(rect.Width(), rect.Height()));
    // The new transform is a plain shift to the rectangle's corner, so a rotation or skew the
    // object had is gone.
    SetTransform(V2DLtGeneral(V2DLtTranslate(rect.left, rect.top)));
    InvalidateBounds(250);
}

void CalendarObject::StoreDefaultAttributes(VCAttributesMgr* attributes)
{
    if (!attributes)
        return;
    ShapeParts::StoreWrapDefaults(*this, *attributes);
    Attributes::StoreNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::ControlFrame(*this));
}

void CalendarObject::ApplyDefaultAttributes(VCAttributesMgr* attributes, const CRect& rect)
{
    if (!attributes)
        return;
    m_WrapOutline.LoadWrapDefaults(*attributes, WrapOutline::ShapeDefaults);
    // A calendar's cells carry its colours: it has no brush whatever the defaults.
    PictureResourceParts::SetNoBrushFill(*this);
    SetBrushTransparency(&VorelGDI::CTransparency::GetNull());
    Attributes::LoadNewObjectDefaults(GetAttributeTable(), *this, *attributes, ShapeParts::DefaultsFrame(*this, rect));
}

// The table is built once, at the first call, and shared by all calendars. It extends the table of
// DrawObject with the line style and the pen.
const AttributeTable<CalendarObject>& CalendarObject::GetAttributeTable()
{
    using namespace DrawingDefaults;
    using Self = CalendarObject;
    // The pen is taken only under the line the defaults gave.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CalendarObject), &DrawObject::GetAttributeTable(), LineStyle<Self>(kShapeKeys.lineStyle),
        PenFill<Self>(kShapeKeys.penFill, WhenLined<Self, VorelGDI::CFill>),
        PenTransparency<Self>(kShapeKeys.penTransparency, WhenLined<Self, VorelGDI::CFill>));
    return table;
}

// ---------------------------------------------------------------- stored forms

void CalendarObject::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    PictureResourceParts::SerializeResource(ar, m_pBackground);
    VCFF::SerializeAsBool(ar, m_bRoomForText);
    // Writes the held colour or reads one and hands it to the given setter. Any other class in
    // that place, or none, ends the load with badClass.
    auto colour = [&](const VorelGDI::CColour& held, void (CalendarData::*set)(const VorelGDI::CColour&)) {
        if (ar.IsStoring()) {
            ar.WriteObject(&held);
            return;
        }
        std::unique_ptr<CObject> read(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CColour)));
        auto* typed = dynamic_cast<VorelGDI::CColour*>(read.get());
        if (!typed)
            throw CArchiveException(CArchiveException::badClass);
        (m_style.*set)(*typed);
    };
    colour(m_style.GetDayColour(), &CalendarData::SetDayColour);
    colour(m_style.GetMonthColour(), &CalendarData::SetMonthColour);
    colour(m_style.GetDatesColour(), &CalendarData::SetDatesColour);
    colour(m_style.GetLineColour(), &CalendarData::SetLineColour);
    if (schema >= kBkColourFrom)
        colour(m_style.GetBkColour(), &CalendarData::SetBkColour);
    if (schema >= kMetafileFillFrom) {
        if (ar.IsStoring()) {
            ar.WriteObject(m_style.GetMetafileFill());
        } else {
            // A calendar may have no metafile fill, so null is accepted here, unlike for the
            // colours. The fill read is destroyed at the end of this block, so the style must not
            // keep this pointer.
            std::unique_ptr<CObject> read(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CFill)));
            m_style.SetMetafileFill(dynamic_cast<VorelGDI::CFill*>(read.get()));
        }
    }
    bool lines = m_style.GetWantLines();
    VCFF::SerializeAsBool(ar, lines);
    // The positions in this array are the order in the archive and are used again by the setters
    // below; both have to change together.
    CString texts[5] = {m_style.GetBackgroundFile(), m_style.GetMonthFont(), m_style.GetDayFont(),
                        m_style.GetDatesFont(), m_style.GetStyleName()};
    for (CString& text : texts)
        VCFF::Serialize(ar, text);
    int month = m_nMonth, year = m_nYear, startDay = m_nStartDay, dayLength = m_nDayLength,
        background = m_style.GetBackgroundStyle();
    for (int* value : {&month, &year, &startDay, &dayLength, &background})
        VCFF::SerializeAsDWord(ar, *value);
    if (ar.IsStoring())
        return;
    // Months and weekdays index the name tables when drawn.
    if (month < 0 || month >= CalendarDates::kMonthCount || startDay < 0 || startDay >= CalendarDates::kWeekdayCount)
        throw CArchiveException(CArchiveException::badIndex);
    m_style.SetWantLines(lines);
    m_style.SetBackgroundFile(texts[0]);
    m_style.SetMonthFont(texts[1]);
    m_style.SetDayFont(texts[2]);
    m_style.SetDatesFont(texts[3]);
    m_style.SetStyleName(texts[4]);
    m_nMonth = month;
    m_nYear = year;
    m_nStartDay = startDay;
    m_nDayLength = dayLength;
    m_style.SetBackgroundStyle(background);
    RepairBackgroundFile();
}

bool CalendarObject::ExchangeProperties(PropertyExchange& ex)
{
    // The shared picture properties and the background come first; when they fail nothing of the
    // calendar is exchanged.
    if (!PictureResourceParts::ExchangePictureProperties(*this, ex, m_pBackground))
        return false;
    IClassProperty* node = ex.GetNode();
    const bool storing = ex.IsStoring();
    Kernel::Props::Exchange(ex, u"RoomForText", m_bRoomForText, true);
    ExchangeColour(ex, u"DayColour", m_style.GetDayColour(),
                   [this](const VorelGDI::CColour& c) { m_style.SetDayColour(c); });
    ExchangeColour(ex, u"MonthColour", m_style.GetMonthColour(),
                   [this](const VorelGDI::CColour& c) { m_style.SetMonthColour(c); });
    ExchangeColour(ex, u"DatesColour", m_style.GetDatesColour(),
                   [this](const VorelGDI::CColour& c) { m_style.SetDatesColour(c); });
    ExchangeColour(ex, u"LineColour", m_style.GetLineColour(),
                   [this](const VorelGDI::CColour& c) { m_style.SetLineColour(c); });
    ExchangeColour(ex, u"BkColour", m_style.GetBkColour(),
                   [this](const VorelGDI::CColour& c) { m_style.SetBkColour(c); });
    if (storing) {
        if (const VorelGDI::CFill* fill = m_style.GetMetafileFill()) {
            std::unique_ptr<VorelGDI::CFill> copy(fill->Clone());
            Kernel::Props::WriteObject(node, u"MetafileFill", copy.get());
        }
    } else {
        // A document without this property leaves the style's fill unchanged.
        bool found = false;
        if (auto fill = Kernel::Props::ReadOwnedObject<VorelGDI::CFill>(node, u"MetafileFill", found))
            m_style.SetMetafileFill(fill.get());
    }
    bool lines = m_style.GetWantLines();
    if (Kernel::Props::Exchange(ex, u"WantLines", lines, true) && !storing)
        m_style.SetWantLines(lines);
    ExchangeStyleText(ex, u"BackgroundFile", m_style.GetBackgroundFile(),
                      [this](const CString& s) { m_style.SetBackgroundFile(s); });
    ExchangeStyleText(ex, u"MonthFont", m_style.GetMonthFont(), [this](const CString& s) { m_style.SetMonthFont(s); });
    ExchangeStyleText(ex, u"DayFont", m_style.GetDayFont(), [this](const CString& s) { m_style.SetDayFont(s); });
    ExchangeStyleText(ex, u"DatesFont", m_style.GetDatesFont(), [this](const CString& s) { m_style.SetDatesFont(s); });
    ExchangeStyleText(ex, u"StyleName", m_style.GetStyleName(), [this](const CString& s) { m_style.SetStyleName(s); });
    // Out of range a month or start day keeps what it had.
    int month = m_nMonth, startDay = m_nStartDay;
    ExchangeAlways(ex, u"Month", month);
    ExchangeAlways(ex, u"Year", m_nYear);
    Kernel::Props::Exchange(ex, u"StartDay", startDay, 0);
    if (!storing) {
        if (month >= 0 && month < CalendarDates::kMonthCount)
            m_nMonth = month;
        if (startDay >= 0 && startDay < CalendarDates::kWeekdayCount)
            m_nStartDay = startDay;
    }
    Kernel::Props::Exchange(ex, u"DayLength", m_nDayLength, 1);
    int background = m_style.GetBackgroundStyle();
    ExchangeAlways(ex, u"BackgroundStyle", background);
    if (storing)
        return true;
    m_style.SetBackgroundStyle(background);
    RepairBackgroundFile();
    return true;
}

// ---------------------------------------------------------------- drawing

int CalendarObject::Render(VorelGDI::CRenderContextStack& context)
{
    RenderContent(context);
    RenderFormMarker(context);
    return 0;
}

// Sets up the drawing state for RenderPicture. The pops mirror the pushes in reverse order and
// repeat the same conditions, so the stack is balanced only if nothing changes these attributes in
// between. The border is drawn outside all of it, so the colour mapper and the clip area do not
// touch it.
int CalendarObject::RenderContent(VorelGDI::CRenderContextStack& context)
{
    const Border* border = GetBorder();
    if (border && border->IsDrawnBeforeFill())
        border->Render(context, GetPathBBox(true));
    const VorelGDI::CFill& noTransparency = VorelGDI::CTransparency::GetNull();
    // The pushes take references, so a missing fill is replaced by the null object.
    const VorelGDI::CFill& brushFill = GetBrushFill() ? *GetBrushFill() : VorelGDI::CFill::GetNull();
    const VorelGDI::CFill& brushTransparency = GetBrushTransparency() ? *GetBrushTransparency() : noTransparency;
    if (GetColourMapper())
        context.PushColourMapper(*GetColourMapper());
    context.PushBrush(brushFill, brushTransparency);
    if (GetTransparencyAttributes())
        context.PushTransparencyAttributes(*GetTransparencyAttributes());
    const bool clipped = HasClipArea();
    if (clipped)
        context.PushClipCurveAreaFeather(GetClipArea(), GetClipFeather());
    RenderPicture(context, GetContentRect());
    if (clipped)
        context.PopClipArea();
    if (GetTransparencyAttributes())
        context.PopTransparencyAttributes();
    context.PopBrush();
    if (GetColourMapper())
        context.PopColourMapper();
    if (border && !border->IsDrawnBeforeFill())
        border->Render(context, GetPathBBox(true));
    return 0;
}

// Relies on the brush pushed by RenderContent. The null pen keeps the rectangle from getting an
// outline.
void CalendarObject::DrawBackground(VorelGDI::CRenderContextStack& context, const CRect& box)
{
    // The brush is the calendar's background colour (none for a
    // transparent style).
    context.PushPen(VorelGDI::CFill::GetNull(), VorelGDI::CTransparency::GetNull(), VorelGDI::CLineStyle::GetNull());
    context.Rectangle(box);
    context.PopPen();
    if (!m_pBackground)
        return;
    m_pBackground->LoadResource(nullptr);
    const VorelGDI::CGDIMetafile* metafile = m_pBackground->GetMetafile();
    if (!metafile)
        return;
    // Only a solid fill recolours the metafile; with another fill or none it plays in its own
    // colours.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_style.GetMetafileFill());
    if (solid)
        context.PushReColour(solid->GetColour().GetTintedRGB());
    PictureResourceParts::PlayThroughColourPasses(context, *metafile, box);
    if (solid)
        context.PopReColour();
}

// Length 0 gives one letter, 1 gives three and any other value the whole name: "W", "Wed" or
// "Wednesday".
CString CalendarObject::GetShownDayName(int weekday) const
{
    const CString name = CalendarDates::GetDayName(weekday);
    if (m_nDayLength == 0)
        return name.Left(1);
    if (m_nDayLength == 1)
        return name.Left(3);
    return name;
}

// Finds one height for all seven names, so that the row looks even. Ten heights at most are
// measured, and the next smaller one is then returned without measuring. With ch at 60 short names
// try 30, then 18, 16, 14 and so on; whole names start at 20.
int CalendarObject::FitDayNameHeight(VorelGDI::CRenderContextStack& context, int cw, int ch) const
{
    // The longest name (the first of equal ones from Monday on) decides.
    int longest = 0;
    // Lengths are compared on the whole names, even when shortened ones are drawn.
    for (int day = 1; day < CalendarDates::kWeekdayCount; ++day)
        if (CalendarDates::GetDayName(day).GetLength() > CalendarDates::GetDayName(longest).GetLength())
            longest = day;
    const CString name = GetShownDayName(longest);
    int height = m_nDayLength == 2 ? ch / 3 : ch / 2;
    int trial = ch / 3;
    for (int tries = 0;; ++tries) {
        context.PushFont(MakeFont(m_style.GetDayFont(), height));
        const CSize extent = context.GetTextExtent(name);
        context.PopFont();
        // The cell has to be more than a fifth larger than the text both ways: a text 50 wide
        // needs a cell wider than 60.
        if (cw > 1.2 * extent.cx && ch > 1.2 * extent.cy)
            return height;
        if (tries == kDayNameTries)
            return height;
        trial = int(trial * 0.9);
        height = trial;
        if (tries + 1 == kDayNameTries)
            return height;
    }
}

// Lays out everything from the rectangle's size. With W 700 and H 640 and no background picture,
// the box is 560 by 560, which gives cells of 80 by 70. An empty rectangle draws nothing.
void CalendarObject::RenderPicture(VorelGDI::CRenderContextStack& context, const CRect& rect)
{
    const int W = rect.Width(), H = rect.Height();
    if (W <= 0 || H <= 0)
        return;
    context.PushWorldTransform(V2DLtTranslate(rect.left, rect.top));
    DrawBackground(context, CRect(0, 0, W, H));

    context.PushWorldTransform(V2DLtTranslate(0, H / 16));
    CRect box(0, 0, W, H);
    box.DeflateRect(W / 10, H / 16);
    // A background picture takes some height from the cells: 60 of 640, so ch falls from 70 to 62.
    if (m_pBackground)
        box.bottom -= 3 * H / 32;
    // The height is shared by eight rows: the title, the day names and six weeks. At least 1 keeps
    // a tiny calendar from getting cells of no size.
    const int cw = std::max(1, box.Width() / 7), ch = std::max(1, box.Height() / 8);

    // The month title.
    const int titleHeight = std::min(cw, ch);
    context.PushFont(MakeFont(m_style.GetMonthFont(), titleHeight));
    context.PushBrush(VorelGDI::CFillSolid(m_style.GetMonthColour()), VorelGDI::CTransparency::GetNull());
    const CString month = CalendarDates::GetMonthName(m_nMonth);
    DrawInRect(context, CRect(0, m_pBackground ? H / 40 : 0, W, H), month);
    context.PopBrush();
    context.PopFont();

    // Centres the seven columns, since the division by 7 may leave a remainder, and moves the grid
    // a quarter of the title's height down.
    context.PushWorldTransform(V2DLtTranslate((W - 7 * cw) / 2, titleHeight / 4));
    if (m_style.GetWantLines()) {
        // The grid takes the object's line style; an object without a line
        // still draws its grid, solid.
        const VorelGDI::CLineStyle& own = GetEffectiveLineStyle();
        // The object's own style is const and its width must not change, so a clone gets the
        // grid's width: a two-hundredth of the box's shorter side, but at least 1.
        std::unique_ptr<VorelGDI::CLineStyle> line(own.IsNone() ? new VorelGDI::CLineStyleSolid : own.Clone());
        line->SetWidth(std::max(1, std::min(box.Width(), box.Height()) / 200));
        context.PushPen(VorelGDI::CFillSolid(m_style.GetLineColour()), VorelGDI::CTransparency::GetNull(), *line);
        std::vector<POINT> points;
        std::vector<int> counts;
        // Eight horizontal lines bound seven rows, from ch to 8 * ch; the title row above them has
        // no lines. Each line adds two points and one count of 2, which PolyPolyline needs to tell
        // them apart.
        for (int k = 1; k <= 8; ++k) {
            points.push_back({0, k * ch});
            points.push_back({7 * cw, k * ch});
            counts.push_back(2);
        }
        for (int k = 0; k <= 7; ++k) {
            points.push_back({k * cw, ch});
            points.push_back({k * cw, 8 * ch});
            counts.push_back(2);
        }
        context.PolyPolyline(points.data(), counts.data(), int(counts.size()));
        context.PopPen();
    }

    // Texts start an eighth of a cell width below the grid line above them: with cells of 80 by
    // 70, y0 is 80.
    const int y0 = cw / 8 + ch;
    // The height is measured before this font is pushed, and the measuring pops each font it
    // tries.
    context.PushFont(MakeFont(m_style.GetDayFont(), FitDayNameHeight(context, cw, ch)));
    context.PushBrush(VorelGDI::CFillSolid(m_style.GetDayColour()), VorelGDI::CTransparency::GetNull());
    for (int i = 0; i < 7; ++i)
        DrawInRect(context, CRect(i * cw, y0, (i + 1) * cw, y0 + ch), GetShownDayName((m_nStartDay + i) % 7));
    context.PopBrush();
    context.PopFont();

    // Smaller dates leave space in each cell for text.
    context.PushFont(MakeFont(m_style.GetDatesFont(), m_bRoomForText ? ch / 3 : ch / 2));
    context.PushBrush(VorelGDI::CFillSolid(m_style.GetDatesColour()), VorelGDI::CTransparency::GetNull());
    // The first weekday is counted from the same start day as the names, which keeps the dates
    // under the right columns.
    const int f = CalendarDates::GetFirstWeekday(m_nYear, m_nMonth, m_nStartDay);
    const int n = CalendarDates::GetDaysInMonth(m_nYear, m_nMonth);
    for (int k = f; k < f + n; ++k) {
        // k is the cell's number counted from the first week's left column. With f at 2, the 15th
        // is k 16: third week, third column, so left is 160 and top is 80 + 3 * 70 = 290. The
        // added 1 skips the row of day names.
        const int top = y0 + (k / 7 + 1) * ch, left = (k % 7) * cw;
        DrawInRect(context, CRect(left, top, left + cw, top + ch), CString(QString::number(k + 1 - f)));
    }
    context.PopBrush();
    context.PopFont();

    // Undoes the three shifts in turn: the grid, the sixteenth of the height and the rectangle's
    // corner.
    context.PopWorldTransform();
    context.PopWorldTransform();
    context.PopWorldTransform();
}
