// Units, coordinates, page references, colours, fills and line styles of
// old documents.
#include "import/olddocs/COldDocuments.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/DocFillTableSolid.h"
#include "document/DornelDoc.h"
#include "import/olddocs/COldPortfolio.h"
#include "model/ColourScheme.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/colour/CCMYKColour.h"
#include "platform/gdi/colour/CPantoneColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/colour/CRefColour.h"
#include "platform/gdi/colour/CRegistrationColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "settings/SchemeColour.h"

namespace {

// Special references that FillFromRef tests before it looks into the palette. The scheme values
// step through the top byte with the low 24 bits zero.
constexpr std::int32_t kRegistration = 0x40000000;
constexpr std::int32_t kRedirect = 0x60000000;
constexpr std::int32_t kSchemeFirst = 0x01000000;
constexpr std::int32_t kSchemeLast = 0x05000000;
// Values of a palette entry's model field. Entries with another model are read as RGB.
constexpr int kModelCmyk = 2;
constexpr int kModelPantone = 4;

// Converting a double outside the int range, or one that is not a number, is undefined in C++. The
// limits are therefore tested before the cast, and NaN becomes 0.
int Saturate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// Lengths and places stay where rectangles built from them (widths, halves,
// offsets) cannot overflow.
int ToCoordinate(double value)
{
    const double limit = COldDocuments::kMaxCoordinate;
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, -limit, limit));
}

// Holds the value at the 16-bit limits instead of letting it wrap: 40000 becomes 32767.
std::int16_t Clamp16(int value)
{
    return std::int16_t(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                        std::numeric_limits<std::int16_t>::max()));
}

// Swaps the byte order, so 0x11223344 becomes 0x44332211. FillFromRef needs this for the CMYK
// values of the palette.
std::uint32_t ReverseBytes(std::uint32_t value)
{
    return ((value & 0xFF) << 24) | ((value & 0xFF00) << 8) | ((value >> 8) & 0xFF00) | (value >> 24);
}

} // namespace

// Old units become half as many new ones at scale 1: 2880 gives 1440. Fractions are cut towards
// zero, so 3 gives 1 and -3 gives -1.
int COldDocuments::ConvertLength(double value) const
{
    return ToCoordinate(std::trunc(value * 1000.0 * double(m_fScale) / 2000.0));
}

// Works in up to three steps: shift the origin, convert the units, add the page's place on its
// spread. Page -100 gets the conversion alone. Callers with several points can pass the spread to
// save repeated lookups; null makes the function find it.
CPoint COldDocuments::ConvertPoint(CPoint point, int page, Spread* spread) const
{
    double x = point.x;
    double y = point.y;
    if (page != -100) {
        // Stored coordinates count from the centre of the page. On a page 12000 wide, x = -6000
        // becomes 0, the left edge. The shift is in old units and so must come before the
        // conversion.
        x += m_nPageWidth / 2;
        y += m_nPageHeight / 2;
        if (m_pPortfolio) {
            x += m_pPortfolio->GetItemOrigin().x;
            y += m_pPortfolio->GetItemOrigin().y;
        }
    }
    CPoint converted(ConvertLength(x), ConvertLength(y));
    if (page == -100 || page == -200 || page == -3 || m_pPortfolio)
        return converted;
    if (!spread)
        spread = PageSpread(page);
    if (!spread)
        return converted;
    // Finds the page's place within its spread. Master pages -1 and -2 give 0 and 1. Ordinary
    // pages count from 1 but the model from 0: if the spread starts at index 1, pages 2 and 3 give
    // 0 and 1.
    int index = 0;
    if (page == -1 || page == -2)
        index = -page - 1;
    else if (DocModel* model = m_document.GetDocModel())
        index = page - model->GetFirstPageIndex(spread) - 1;
    const CRect rect = spread->GetPageRectChecked(index);
    // Added as doubles, so the sum cannot overflow before it is limited.
    return CPoint(ToCoordinate(double(converted.x) + rect.left), ToCoordinate(double(converted.y) + rect.top));
}

// Reads left, top, right and bottom from four consecutive fields. The spread is looked up once for
// both corners. The edges are not sorted, so a record with swapped corners gives a rectangle with
// negative width or height.
CRect COldDocuments::ConvertRect(const OldRecord& record, int offset, int page) const
{
    Spread* spread = PageSpread(page);
    const CPoint topLeft = ConvertPoint(CPoint(record.Int32(offset), record.Int32(offset + 4)), page, spread);
    const CPoint bottomRight =
        ConvertPoint(CPoint(record.Int32(offset + 8), record.Int32(offset + 12)), page, spread);
    return CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Maps a page reference to its spread. Within a portfolio each reference leads to page 1. Page -1
// exists only with double master pages. Zero and other negative values, such as -100, give null,
// which callers must expect.
Spread* COldDocuments::PageSpread(int page) const
{
    if (m_pPortfolio)
        page = 1;
    if (page == -3)
        return m_document.GetSpecialSpread(0);
    if (page == -2)
        return m_document.GetMasterSpreadCount() > 0 ? m_document.GetMasterSpread(0) : nullptr;
    if (page == -1)
        return m_bDoubleMasterPages && m_document.GetMasterSpreadCount() > 0 ? m_document.GetMasterSpread(0)
                                                                              : nullptr;
    DocModel* model = m_document.GetDocModel();
    if (page < 1 || !model)
        return nullptr;
    return model->GetSpreadOfPage(page - 1, false);
}

// Returns a copy of the document's table entry for the colour and adds one if there is none, so a
// call may enlarge the table. Without a table the fill stands alone.
std::unique_ptr<VorelGDI::CFill> COldDocuments::PaletteFill(const VorelGDI::CColour& colour)
{
    DocFillTableSolid* table = m_document.GetColourTable();
    if (!table)
        return std::make_unique<VorelGDI::CFillSolid>(colour);
    int found = table->FindColour(colour, true);
    // A spot colour has no screen value of its own here, so its value
    // matches black: only a colour of the same kind is the same colour.
    if (found >= 0) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(table->GetFill(found));
        if (!solid || solid->GetColour().GetRuntimeClass() != colour.GetRuntimeClass())
            found = table->IndexOfColour(colour);
    }
    if (found >= 0)
        return std::unique_ptr<VorelGDI::CFill>(table->GetFill(found)->Clone());
    VorelGDI::CFillSolid fill(colour);
    table->Add(fill);
    return std::unique_ptr<VorelGDI::CFill>(fill.Clone());
}

// Resolves a stored reference in a fixed order: registration, scheme, redirect, no fill, white,
// and then the palette or a plain RGB value. The caller owns the result.
std::unique_ptr<VorelGDI::CFill> COldDocuments::FillFromRef(std::int32_t ref)
{
    if (ref == kRegistration)
        return std::make_unique<VorelGDI::CFillSolid>(VorelGDI::CRegistrationColour());
    if (ref >= kSchemeFirst && ref <= kSchemeLast && (ref & 0x00FFFFFF) == 0) {
        // The top byte counts from 1, so 0x03000000 means slot 2.
        const int index = (ref >> 24) - 1;
        return std::make_unique<VorelGDI::CFillSolid>(SchemeColour(index, m_document.GetColourScheme()));
    }
    // Replaced only after the registration and scheme tests, so those do not apply to the redirect
    // colour. The tests below do: a redirect colour of -1 gives no fill.
    if (ref == kRedirect)
        ref = m_nRedirectColour;
    if (ref == -1 || ref == -3)
        return std::make_unique<VorelGDI::CFillNone>();
    if (ref == -2)
        ref = 0xFFFFFF;
    const std::uint32_t key = std::uint32_t(ref);
    auto entry = std::find_if(m_palette.begin(), m_palette.end(),
                              [key](const PaletteEntry& e) { return e.key == key; });
    std::unique_ptr<VorelGDI::CColour> colour;
    if (entry == m_palette.end())
        colour = std::make_unique<VorelGDI::CRGBColour>(DWORD(key));
    else if (entry->model == kModelCmyk)
        colour = std::make_unique<VorelGDI::CCMYKColour>(DWORD(ReverseBytes(entry->cmyk)), entry->name);
    else if (entry->model == kModelPantone)
        colour = std::make_unique<VorelGDI::CPantoneColour>(WORD(entry->pantone1), WORD(entry->pantone2),
                                                            WORD(entry->pantone3), 0, entry->name);
    else
        colour = std::make_unique<VorelGDI::CRGBColour>(DWORD(key & 0xFFFFFF), entry->name, 0, 255);
    DocFillTableSolid* table = m_document.GetColourTable();
    if (!table)
        return PaletteFill(*colour);
    // Remembers where in the table a key was last found, sparing the search. A remembered colour
    // implies an index of at least 0.
    FoundColour& found = m_FoundColours[key];
    // The table or the palette may have changed since, so the entry counts only if the colour is
    // equal, the index still exists and the fill there has a colour of the same class. Otherwise
    // it is looked up again and refreshed.
    if (found.colour && *found.colour == *colour && found.index < table->GetCount()) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(table->GetFill(found.index));
        if (solid && solid->GetColour().GetRuntimeClass() == colour->GetRuntimeClass())
            return std::unique_ptr<VorelGDI::CFill>(solid->Clone());
    }
    std::unique_ptr<VorelGDI::CFill> fill = PaletteFill(*colour);
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill.get());
    found.index = solid ? table->IndexOfColour(solid->GetColour()) : -1;
    found.colour = found.index >= 0 ? std::move(colour) : nullptr;
    return fill;
}

// For callers that need a colour in any case: no fill becomes black.
std::unique_ptr<VorelGDI::CColour> COldDocuments::ColourFromRef(std::int32_t ref)
{
    std::unique_ptr<VorelGDI::CFill> fill = FillFromRef(ref);
    if (auto* solid = dynamic_cast<VorelGDI::CFillSolid*>(fill.get()))
        return std::unique_ptr<VorelGDI::CColour>(solid->GetColour().Clone());
    return std::make_unique<VorelGDI::CRGBColour>(DWORD(0));
}

// Gives a colour that does not itself refer to another. One step is followed; a reference that
// leads to nothing or to a further reference becomes black.
std::unique_ptr<VorelGDI::CColour> COldDocuments::SchemeSlotColour(std::int32_t ref)
{
    std::unique_ptr<VorelGDI::CColour> colour = ColourFromRef(ref);
    if (const auto* reference = dynamic_cast<const VorelGDI::CRefColour*>(colour.get())) {
        const VorelGDI::CColour* denoted = reference->GetRefColour();
        if (denoted && !dynamic_cast<const VorelGDI::CRefColour*>(denoted))
            return std::unique_ptr<VorelGDI::CColour>(denoted->Clone());
        return std::make_unique<VorelGDI::CRGBColour>(DWORD(0));
    }
    return colour;
}

// Patterns 100 to 600 replace the record's shade, 700 means no fill, and 800 means white. Other
// values keep both the reference and the shade.
std::unique_ptr<VorelGDI::CFill> COldDocuments::FillFromPattern(int pattern, std::int32_t ref, int shade)
{
    switch (pattern) {
    case 100:
    case 200:
        shade = 25;
        break;
    case 300:
    case 400:
        shade = 30;
        break;
    case 500:
    case 600:
        shade = 40;
        break;
    case 800:
        ref = 0xFFFFFF;
        break;
    default:
        break;
    }
    std::unique_ptr<VorelGDI::CFill> fill;
    if (pattern == 700)
        fill = std::make_unique<VorelGDI::CFillNone>();
    else
        fill = FillFromRef(ref);
    // The record's shade runs the opposite way to the fill's: pattern 100 gives 100 - 25 = 75. A
    // missing fill gets its shade too, which AddCalendar uses as a tint.
    fill->SetShade(std::clamp(100 - shade, VorelGDI::CFill::MinShade, VorelGDI::CFill::MaxShade));
    return fill;
}

// Reads the width, the dash flag, the dash and the gap at 12, 16, 20 and 24 from the given offset.
// Only a stored width of 0 means no line; a thin one that converts to 0 still gets a style.
std::unique_ptr<VorelGDI::CLineStyle> COldDocuments::LineStyleFromRecord(const OldRecord& record, int offset)
{
    const std::int32_t width = record.Int32(offset + 12);
    if (width == 0)
        return std::make_unique<VorelGDI::CLineStyleNone>();
    const int converted = ConvertLength(width);
    // A hairline that converts to nothing still divides.
    const double divisor = std::max(converted, 1);
    // Dashes are stored as lengths but set as percentages of the line width. At scale 1, a width
    // of 40 and a dash of 80 convert to 20 and 40, which makes 200.
    const double dash = double(ConvertLength(record.Int32(offset + 20))) * 100.0 / divisor;
    const double gap = double(ConvertLength(record.Int32(offset + 24))) * 100.0 / divisor;
    std::unique_ptr<VorelGDI::CLineStyle> style;
    if (record.Int32(offset + 16) == 1) {
        auto dashed = std::make_unique<VorelGDI::CLineStyleDashed>();
        dashed->SetSegmentSpacing({Clamp16(Saturate(dash)), Clamp16(Saturate(gap))});
        style = std::move(dashed);
    } else {
        style = std::make_unique<VorelGDI::CLineStyleSolid>();
    }
    style->SetWidth(converted);
    return style;
}

// Gives Windows language identifiers. The flag bits pick the regional form for a few codes: 16
// alone is US English, 0x10 makes it Australian, and 0x20 or 0x40 makes it British and wins over
// 0x10. Unknown codes give 1024, the default language.
int COldDocuments::LanguageFromCode(int code, int flags)
{
    const bool bit4 = flags & 0x10;
    const bool bit5 = flags & 0x20;
    const bool bit6 = flags & 0x40;
    switch (code) {
    case 1: return 1029;
    case 2: return 1049;
    case 3: return 1027;
    case 4: return 1038;
    case 5: return 1036;
    case 6: return bit6 ? 2055 : 1031;
    case 7: return 1053;
    case 8: return 1034;
    case 9: return 1040;
    case 10: return 1030;
    case 11: return 1043;
    case 12: return bit6 ? 1046 : 2070;
    case 13: return bit6 || bit4 ? 2068 : 1044;
    case 14: return 1035;
    case 15: return 1032;
    case 16: return bit5 || bit6 ? 2057 : bit4 ? 3081 : 1033;
    case 17: return 1078;
    case 18: return 1045;
    default: return 1024;
    }
}

// Codes 13 to 20 are portrait and 23 to 30 the same papers in landscape: 14 and 24 both give 9,
// which is A4. Anything else gives 0.
int COldDocuments::PaperFromCode(int code, bool& portrait)
{
    // Windows paper codes of A3, A4, A5, B5, Legal, Tabloid and Letter.
    static constexpr int kPapers[] = {8, 9, 11, 13, 5, 3, 0, 1};
    portrait = true;
    int index = -1;
    if (code >= 13 && code <= 20)
        index = code - 13;
    else if (code >= 23 && code <= 30) {
        index = code - 23;
        portrait = false;
    }
    // The empty slot, reached by 19 and 29, counts as unknown, and the orientation goes back to
    // portrait even for 29.
    if (index < 0 || kPapers[index] == 0) {
        portrait = true;
        return 0;
    }
    return kPapers[index];
}

CString COldDocuments::FileTitleOf(const CString& path)
{
    const QString text = path.ToQString();
    // Either kind of slash may come last. With neither, both searches give -1 and the whole text
    // is kept; the extension stays in any case.
    const int cut = int(std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/')));
    return CString(text.mid(cut + 1));
}
