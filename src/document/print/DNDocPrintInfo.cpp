/*
 * Holds a document's print settings and brings page range, copies, lengths, counts and scale
 * within bounds when they are read. One attribute table drives copying, comparing, resetting, both
 * stored forms and the loading of remembered defaults; the record list, job title and job author
 * stand outside it and are handled by hand. Many setters also write their value to the
 * application's settings at once, where ReadRemembered picks it up for the next set of defaults.
 * SerializeRecord puts a number in front of the full record, so that an absent or a short record
 * can be read as well.
 */
#include "document/print/DNDocPrintInfo.h"

#include <algorithm>
#include <cmath>

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "settings/AppAttributesMgr.h"

IMPLEMENT_SERIAL(DNDocPrintInfo, VCObject, VERSIONABLE_SCHEMA | 0)

namespace {

// The number in front of a record in SerializeRecord: 0 when nothing follows, 1 for version, page
// range and copies alone, 2 for the full settings. It is separate from the schema number that
// Serialize handles itself.
constexpr LONG kNothingStored = 0;
constexpr LONG kRangeSchema = 1;
constexpr LONG kFullSchema = 2;

// The scale, a double in both stored forms.
struct Scale : Attr::Double
{
    void Serialize(CArchive& ar, double& value) const { VCFF::Serialize(ar, value); }
};

} // namespace

DNDocPrintInfo::DNDocPrintInfo(int version)
{
    Init(0);
    // Set after Init, which keeps whatever version the member holds, and before the remembered
    // settings, which have no key for it.
    m_nVersion = version;
    ReadRemembered();
}

DNDocPrintInfo::DNDocPrintInfo(const DNDocPrintInfo& other) : VCObject(), PropertyExchangeHandler(other)
{
    *this = other;
}

DNDocPrintInfo& DNDocPrintInfo::operator=(const DNDocPrintInfo& other)
{
    if (this == &other)
        return *this;
    // The table covers everything but the three members copied below. A new member without a row
    // needs its own line here, and one in the comparison if it should count there.
    Attributes::Copy(GetAttributeTable(), *this, other);
    m_DbEntries = other.m_DbEntries;
    m_strJobTitle = other.m_strJobTitle;
    m_strJobAuthor = other.m_strJobAuthor;
    return *this;
}

DNDocPrintInfo::~DNDocPrintInfo() = default;

// The job title and author are left out, so settings that differ only in those compare equal.
bool DNDocPrintInfo::operator==(const DNDocPrintInfo& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other) && m_DbEntries == other.m_DbEntries;
}

const AttributeTable<DNDocPrintInfo>& DNDocPrintInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = DNDocPrintInfo;
    // The archive carries the rows without names, so their order is part of the file format. The
    // value after the handler is the default that Init restores. A last string, where present, is
    // the key in the application's settings and must match the one the setter passes to Remember:
    // the bleed row and SetBleed both use "Print Bleed Distance".
    static const AttributeTable<Self> table(RUNTIME_CLASS(DNDocPrintInfo), nullptr,
        Field(&Self::m_nVersion, u"Version", Int{}, 1, Stored),
        Field(&Self::m_nFromPage, u"FromPage", Int{}, 1, Stored),
        Field(&Self::m_nToPage, u"ToPage", Int{}, 0, Stored),
        Field(&Self::m_nCopies, u"Copies", Int{}, 1, Stored),
        Field(&Self::m_nPrintMode, u"PrintMode", Int{}, int(ModeFull), Stored),
        Field(&Self::m_nPrintOverride, u"PrintOverride", Int{}, int(OverrideFit), Stored),
        Field(&Self::m_nPrintMulti, u"PrintMulti", Int{}, int(MultiRepeat), Stored, u"Print Multi Style"),
        Field(&Self::m_dScale, u"Scale", Scale{}, 1.0, Stored),
        Field(&Self::m_bFillPage, u"FillPage", Bool{}, false, Stored),
        Field(&Self::m_bWorkAndTurn, u"WorkAndTurn", Bool{}, false, Stored),
        Field(&Self::m_bBestFit, u"BestFit", Bool{}, true, Stored, u"Print Auto-Fit"),
        Field(&Self::m_bAskedBestFit, u"AskedBestFit", Bool{}, false, Stored),
        Field(&Self::m_bAutoMargin, u"AutoMargin", Bool{}, true, Stored, u"Print Auto Margin ON"),
        Field(&Self::m_nMarginLeft, u"MarginLeft", Int{}, 0, Stored),
        Field(&Self::m_nMarginTop, u"MarginTop", Int{}, 0, Stored),
        Field(&Self::m_nMarginRight, u"MarginRight", Int{}, 0, Stored),
        Field(&Self::m_nMarginBottom, u"MarginBottom", Int{}, 0, Stored),
        Field(&Self::m_nGapX, u"GapX", Int{}, 0, Stored),
        Field(&Self::m_nGapY, u"GapY", Int{}, 0, Stored),
        Field(&Self::m_nTileOverlap, u"TileOverlap", Int{}, 0, Stored),
        Field(&Self::m_bTileToPrintableOnly, u"TileToPrintableOnly", Bool{}, true, Stored),
        Field(&Self::m_nNumThumbnails, u"NumThumbnails", Int{}, 4, Stored),
        Field(&Self::m_nUpNumX, u"nUpNumX", Int{}, 2, Stored),
        Field(&Self::m_nUpNumY, u"nUpNumY", Int{}, 2, Stored),
        Field(&Self::m_nInsertedBlanks, u"InsertedBlanks", Int{}, 0, Stored),
        Field(&Self::m_nMMCopies, u"MMCopies", Int{}, 1, Stored),
        Field(&Self::m_nBleed, u"Bleed", Int{}, 0, Stored, u"Print Bleed Distance"),
        Field(&Self::m_bBleedOn, u"BleedOn", Bool{}, false, Stored, u"Print Bleed ON"),
        Field(&Self::m_nCropStyle, u"CropStyle", Int{}, int(CropNone), Stored, u"Print Crop Style"),
        Field(&Self::m_nCropSize, u"CropSize", Int{}, 18000, Stored),
        Field(&Self::m_nCropGap, u"CropGap", Int{}, 4500, Stored),
        Field(&Self::m_bJobInformation, u"JobInformation", Bool{}, false, Stored, u"Print Job Info"),
        Field(&Self::m_bColourBar, u"ColourBar", Bool{}, false, Stored, u"Print Colour Bar ON"),
        Field(&Self::m_bShadeBar, u"ShadeBar", Bool{}, false, Stored, u"Print Shade Bar ON"),
        Field(&Self::m_bRegMarks, u"RegMarks", Bool{}, false, Stored, u"Print Reg Marks"),
        Field(&Self::m_bRegMarksNeg, u"RegMarksNeg", Bool{}, false, Stored, u"Print Reg Marks Negative"),
        Field(&Self::m_nRegMarkStyle, u"RegMarkStyle", Int{}, 0, Stored, u"Print Reg Mark Style"),
        Field(&Self::m_bOPIImages, u"OPIImages", Bool{}, false, Stored, u"Print OPI ON"),
        Field(&Self::m_bSuppressImages, u"SuppressImages", Bool{}, false, Stored, u"Print Suppress Image ON"),
        Field(&Self::m_bAllAsBitmap, u"AllAsBitmap", Bool{}, false, Stored, u"Print All As Bitmap"),
        Field(&Self::m_nTransparentRes, u"TransparentRes", Int{}, 300, Stored, u"Print Transparent Res"),
        Field(&Self::m_bPolyClipTrans, u"PolyClipTrans", Bool{}, false, Stored, u"Print Clip Transparent"),
        Field(&Self::m_nOutputImage, u"OutputImage", Int{}, int(ImageNormal), Stored, u"Print Image Stripping"),
        Field(&Self::m_bAutoRasterise, u"AutoRasterise", Bool{}, false, Stored),
        Field(&Self::m_bEnableSeps, u"EnableSeps", Bool{}, false, Stored),
        Field(&Self::m_bConvertPantone, u"ConvertPantone", Bool{}, false, Stored),
        Field(&Self::m_nColourSeparationType, u"ColourSeparationType", Int{}, 0, Stored),
        Field(&Self::m_strPaperType, u"PaperType", String{}, CString(), Stored, u"Print Seps Paper"),
        Field(&Self::m_bTrappingOn, u"TrappingOn", Bool{}, false, Stored, u"Print Trap ON"),
        Field(&Self::m_nGraphicTrapMax, u"GraphicTrapMax", Int{}, 0, Stored, u"Print Trap Graphic MAX"),
        Field(&Self::m_nTextTrapValue, u"TextTrapValue", Int{}, 0, Stored, u"Print Trap Text Value"),
        Field(&Self::m_nTextThreshold, u"TextThreshold", Int{}, 0, Stored, u"Print Trap Text Thresh"),
        Field(&Self::m_nGraphicTrapPercentage, u"GraphicTrapPercentage", Int{}, 0, Stored,
              u"Print Trap Graphic PC"));
    return table;
}

// Gives the built-in defaults with a range over the whole document: 12 pages give 1 to 12, while 0
// or a negative count gives 1 to 0, the empty range.
void DNDocPrintInfo::Init(int pageCount)
{
    const int version = m_nVersion;
    Attributes::Reset(GetAttributeTable(), *this);
    // The reset has just put the version back to its default of 1, so the saved one is restored.
    m_nVersion = version;
    m_nToPage = std::max(pageCount, 0);
    m_DbEntries.clear();
    m_strJobTitle.Empty();
    m_strJobAuthor.Empty();
}

// Without application settings the values stay as they are, but they are still brought into range.
void DNDocPrintInfo::ReadRemembered()
{
    if (const VCAttributesMgr* settings = GetAppAttributes())
        Attributes::LoadDefaults(GetAttributeTable(), *this, *settings);
    // The settings file is the user's to edit.
    NormaliseRange();
}

// The remembered values go on top of the built-in defaults, so Init has to come first. The page
// range still follows pageCount, because its rows have no settings key.
void DNDocPrintInfo::Reinit(int pageCount)
{
    Init(pageCount);
    ReadRemembered();
}

bool DNDocPrintInfo::Set(int fromPage, int toPage, int copies)
{
    // A last page one below the first is the empty range: 1 to 0 passes, 5 to 3 is refused. The
    // first page is tested before the subtraction, which therefore cannot overflow. A refusal
    // changes nothing, and the document's page count is not consulted.
    if (fromPage < 1 || toPage < fromPage - 1 || copies < 1 || copies > kMaxCopies)
        return false;
    m_nFromPage = fromPage;
    m_nToPage = toPage;
    m_nCopies = copies;
    return true;
}

void DNDocPrintInfo::Serialize(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (!ar.IsStoring()) {
        // Read into a copy: a record cut short changes nothing.
        DNDocPrintInfo read(*this);
        Attributes::Serialize(GetAttributeTable(), ar, read);
        // Bringing the copy into range before the assignment means this object never holds a raw
        // value from the file. The copy began as this object, so the record list, title and author
        // come through unchanged.
        read.NormaliseRange();
        *this = read;
        return;
    }
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

// A negative length becomes 0.
int DNDocPrintInfo::BoundLength(int length)
{
    return std::clamp(length, 0, kMaxLength);
}

double DNDocPrintInfo::BoundScale(double scale)
{
    // NaN has to be caught before the clamp, whose comparisons all fail for it and would hand it
    // back. An infinite scale also becomes 1.0 instead of the nearest limit.
    return std::isfinite(scale) ? std::clamp(scale, kMinScale, kMaxScale) : 1.0;
}

int DNDocPrintInfo::BoundCount(int count)
{
    return std::clamp(count, 1, kMaxCount);
}

int DNDocPrintInfo::BoundGrid(int count)
{
    // At least one each way, so the product of across and down is never 0.
    return std::clamp(count, 1, kMaxGrid);
}

int DNDocPrintInfo::BoundBlanks(int count)
{
    // Unlike the other counts, this one may be 0.
    return std::clamp(count, 0, kMaxBlanks);
}

void DNDocPrintInfo::NormaliseRange()
{
    // The first page is settled before the last, whose lower limit depends on it. A range of 5 to
    // 2 becomes 5 to 4, which is empty, and -3 to -8 becomes 1 to 0.
    m_nFromPage = std::max(m_nFromPage, 1);
    m_nToPage = std::max(m_nToPage, m_nFromPage - 1);
    m_nCopies = std::clamp(m_nCopies, 1, kMaxCopies);
    m_dScale = BoundScale(m_dScale);
    for (int* length : {&m_nMarginLeft, &m_nMarginTop, &m_nMarginRight, &m_nMarginBottom, &m_nGapX, &m_nGapY,
                        &m_nTileOverlap, &m_nBleed, &m_nCropSize, &m_nCropGap})
        *length = BoundLength(*length);
    m_nNumThumbnails = BoundCount(m_nNumThumbnails);
    m_nMMCopies = BoundCount(m_nMMCopies);
    m_nUpNumX = BoundGrid(m_nUpNumX);
    m_nUpNumY = BoundGrid(m_nUpNumY);
    m_nInsertedBlanks = BoundBlanks(m_nInsertedBlanks);
}

// Writes only the full form but reads all three. The page count shows in the result only when
// nothing was stored, since a short record brings its own range.
void DNDocPrintInfo::SerializeRecord(CArchive& ar, int pageCount)
{
    if (ar.IsStoring()) {
        ar << kFullSchema;
        Serialize(ar);
        return;
    }
    LONG schema = 0;
    ar >> schema;
    if (schema == kNothingStored) {
        Reinit(pageCount);
        return;
    }
    if (schema == kFullSchema) {
        Serialize(ar);
        return;
    }
    // An unknown number is refused before anything after it is read.
    if (schema != kRangeSchema)
        throw CArchiveException(CArchiveException::badSchema);
    LONG version = 0, from = 0, to = 0, copies = 0;
    ar >> version >> from >> to >> copies;
    // The short record fills a separate object, so a throw leaves this one untouched. Settings it
    // does not hold come from the defaults and the remembered values, not from this object. The
    // numbers 2, 3, 7, 1 mean version 2, pages 3 to 7, one copy; with 7 and 3 swapped, Set refuses
    // them.
    DNDocPrintInfo read{int(version)};
    read.Reinit(pageCount);
    if (!read.Set(int(from), int(to), int(copies)))
        throw CArchiveException(CArchiveException::badIndex);
    *this = read;
}

// Expects an archive being read, placed at the settings themselves: the number SerializeRecord
// puts in front must not be there.
void DNDocPrintInfo::LoadForPrinting(CArchive& ar)
{
    DNDocPrintInfo stored(m_nVersion);
    stored.Serialize(ar);
    // The page range and copies are the job's own; the rest is taken over.
    const int from = m_nFromPage, to = m_nToPage, copies = m_nCopies, version = m_nVersion;
    // The object just read has an empty record list, so the assignment would wipe this one's
    // unless it were set aside.
    std::vector<int> records = m_DbEntries;
    *this = stored;
    m_nFromPage = from;
    m_nToPage = to;
    m_nCopies = copies;
    m_nVersion = version;
    m_DbEntries = std::move(records);
}

bool DNDocPrintInfo::ExchangeProperties(PropertyExchange& ex)
{
    if (!Attributes::Exchange(GetAttributeTable(), ex, *this))
        return false;
    // The exchange works on this object itself, not on a copy as Serialize does, so the values are
    // brought into range in place.
    NormaliseRange();
    return true;
}

// The value's type picks the overload. A string has to be passed as a CString, because a bare
// character pointer would convert to bool and land here.
void DNDocPrintInfo::Remember(const char16_t* key, bool value) const
{
    if (VCAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

void DNDocPrintInfo::Remember(const char16_t* key, int value) const
{
    if (VCAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

void DNDocPrintInfo::Remember(const char16_t* key, const CString& value) const
{
    if (VCAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(key), value);
}

// The scale has no settings key, so it is not remembered. A scale of 0 becomes kMinScale.
void DNDocPrintInfo::SetScale(double scale)
{
    m_dScale = BoundScale(scale);
}

void DNDocPrintInfo::SetTileOverlap(int overlap)
{
    m_nTileOverlap = BoundLength(overlap);
}

void DNDocPrintInfo::SetNumThumbnails(int count)
{
    m_nNumThumbnails = BoundCount(count);
}

void DNDocPrintInfo::Set_InsertedBlanks(int count)
{
    m_nInsertedBlanks = BoundBlanks(count);
}

void DNDocPrintInfo::Set_MM_Copies(int count)
{
    m_nMMCopies = BoundCount(count);
}

void DNDocPrintInfo::SetCropSize(int size)
{
    m_nCropSize = BoundLength(size);
}

void DNDocPrintInfo::SetCropGap(int gap)
{
    m_nCropGap = BoundLength(gap);
}

void DNDocPrintInfo::SetPrintMulti(int style)
{
    m_nPrintMulti = style;
    Remember(u"Print Multi Style", m_nPrintMulti);
}

// The four distances are kept even when the margins are automatic, so they are still there when
// that is switched off. Only the switch itself is remembered.
void DNDocPrintInfo::SetMargins(bool automatic, int left, int top, int right, int bottom)
{
    m_bAutoMargin = automatic;
    m_nMarginLeft = BoundLength(left);
    m_nMarginTop = BoundLength(top);
    m_nMarginRight = BoundLength(right);
    m_nMarginBottom = BoundLength(bottom);
    Remember(u"Print Auto Margin ON", GetAutoMargin());
}

void DNDocPrintInfo::SetGaps(int horizontal, int vertical)
{
    m_nGapX = BoundLength(horizontal);
    m_nGapY = BoundLength(vertical);
}

// Each direction is bounded by itself: 0 across and 3 down becomes 1 by 3.
void DNDocPrintInfo::Set_nUpPrint(int across, int down)
{
    m_nUpNumX = BoundGrid(across);
    m_nUpNumY = BoundGrid(down);
}

void DNDocPrintInfo::SetBleed(int distance)
{
    m_nBleed = BoundLength(distance);
    // Taken from the getter after the bound is applied, so the raw argument does not reach the
    // settings.
    Remember(u"Print Bleed Distance", GetBleed());
}

void DNDocPrintInfo::SetBleedOn(bool on)
{
    m_bBleedOn = on;
    Remember(u"Print Bleed ON", GetBleedOn());
}

void DNDocPrintInfo::SetCrop(int style)
{
    m_nCropStyle = style;
    Remember(u"Print Crop Style", m_nCropStyle);
}

// Bleed, the style of the registration marks and their negative form do not count here; none of
// them makes a mark by itself.
bool DNDocPrintInfo::HasPageMarks() const
{
    return CropOnAll() || CropOnEdge() || m_bRegMarks || m_bColourBar || m_bShadeBar || m_bJobInformation;
}

CRect DNDocPrintInfo::GetMargin() const
{
    if (!HasPageMarks())
        return CRect(0, 0, 0, 0);
    const int extra = std::max(GetCropExtra(), 0);
    // The rectangle carries four edge widths, not corners: an extra of 22500 gives 22500 on every
    // side. A negative extra has already been raised to 0.
    return CRect(extra, extra, extra, extra);
}

// This setter and the plain ones after it store first and remember second, because the remembered
// value is read back through the getter. The key has to be the one in the member's table row, or
// the next ReadRemembered will not find it.
void DNDocPrintInfo::SetJobInformation(bool on)
{
    m_bJobInformation = on;
    Remember(u"Print Job Info", GetJobInformation());
}

void DNDocPrintInfo::SetColourBar(bool on)
{
    m_bColourBar = on;
    Remember(u"Print Colour Bar ON", GetColourBar());
}

void DNDocPrintInfo::SetShadeBar(bool on)
{
    m_bShadeBar = on;
    Remember(u"Print Shade Bar ON", GetShadeBar());
}

void DNDocPrintInfo::SetRegMarks(bool on)
{
    m_bRegMarks = on;
    Remember(u"Print Reg Marks", GetRegMarks());
}

void DNDocPrintInfo::SetRegMarksNeg(bool on)
{
    m_bRegMarksNeg = on;
    Remember(u"Print Reg Marks Negative", GetRegMarksNeg());
}

void DNDocPrintInfo::SetRegMarkStyle(int style)
{
    m_nRegMarkStyle = style;
    Remember(u"Print Reg Mark Style", GetRegMarkStyle());
}

void DNDocPrintInfo::SetOPIImages(bool on)
{
    m_bOPIImages = on;
    Remember(u"Print OPI ON", GetOPIImages());
}

void DNDocPrintInfo::SetSuppressImages(bool on)
{
    m_bSuppressImages = on;
    Remember(u"Print Suppress Image ON", GetSuppressImages());
}

void DNDocPrintInfo::SetAllAsBitmap(bool on)
{
    m_bAllAsBitmap = on;
    Remember(u"Print All As Bitmap", GetAllAsBitmap());
}

void DNDocPrintInfo::SetTransparentRes(int dpi)
{
    m_nTransparentRes = dpi;
    Remember(u"Print Transparent Res", GetTransparentRes());
}

void DNDocPrintInfo::SetPolyClipTrans(bool on)
{
    m_bPolyClipTrans = on;
    Remember(u"Print Clip Transparent", GetPolyClipTrans());
}

// This setter and the next two share one member and one key, so choosing one treatment of images
// replaces the other.
void DNDocPrintInfo::SetNormalImage()
{
    m_nOutputImage = ImageNormal;
    Remember(u"Print Image Stripping", GetOutputImage());
}

void DNDocPrintInfo::SetStripImage()
{
    m_nOutputImage = ImageStripped;
    Remember(u"Print Image Stripping", GetOutputImage());
}

void DNDocPrintInfo::SetMaskImage()
{
    m_nOutputImage = ImageMasked;
    Remember(u"Print Image Stripping", GetOutputImage());
}

void DNDocPrintInfo::SetPaperType(const CString& paper)
{
    m_strPaperType = paper;
    Remember(u"Print Seps Paper", GetPaperType());
}

void DNDocPrintInfo::SetTrappingOn(bool on)
{
    m_bTrappingOn = on;
    Remember(u"Print Trap ON", GetTrappingOn());
}

void DNDocPrintInfo::SetGraphicTrapMax(int value)
{
    m_nGraphicTrapMax = value;
    Remember(u"Print Trap Graphic MAX", GetGraphicTrapMax());
}

void DNDocPrintInfo::SetTextTrapValue(int value)
{
    m_nTextTrapValue = value;
    Remember(u"Print Trap Text Value", GetTextTrapValue());
}

void DNDocPrintInfo::SetTextThreshold(int value)
{
    m_nTextThreshold = value;
    Remember(u"Print Trap Text Thresh", GetTextThreshold());
}

void DNDocPrintInfo::SetGraphicTrapPercentage(double percentage)
{
    // Kept within the whole numbers an int holds (NaN as 0).
    const double clamped = std::isnan(percentage) ? 0.0 : std::clamp(percentage, -2147483648.0, 2147483647.0);
    // The cast drops the fraction: 12.9 becomes 12 and -0.5 becomes 0. It needs the clamp before
    // it, since converting a double outside the range of int is undefined.
    m_nGraphicTrapPercentage = int(clamped);
    Remember(u"Print Trap Graphic PC", m_nGraphicTrapPercentage);
}

int DNDocPrintInfo::GetDbRecordID(int index) const
{
    // With three entries, 0 to 2 are valid and 3 gives -1. The sign is tested before the cast to
    // an unsigned index, where a negative number would turn into a huge one.
    return index >= 0 && index < int(m_DbEntries.size()) ? m_DbEntries[std::size_t(index)] : -1;
}

// Call this after LoadForPrinting, whose assignment replaces both strings with empty ones. They
// serve the running job only: neither stored form has a row for them, and Init clears them.
void DNDocPrintInfo::InitForPrint(const CString& title, const CString& author)
{
    m_strJobTitle = title;
    m_strJobAuthor = author;
}
