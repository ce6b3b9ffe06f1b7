/*
 * Holds a named cell style, applies it to cells and exchanges it with properties. The structs at
 * the top are value kinds: each tells the attribute table how one sort of member is read, written
 * and compared, and GetAttributeTable ties the members to their keys and defaults.
 * ExchangeProperties runs that table, while ApplyTo and Matches use the members directly. Text
 * attribute sets are frozen before they are kept, by the setters and by a read alike, because
 * copied styles may share them.
 */
#include "platform/table/CellFormat.h"

#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace Table {

IMPLEMENT_DYNCREATE(CellFormat, VCObject)

namespace {

constexpr const char16_t* kSides[4] = {u"Left", u"Top", u"Right", u"Bottom"};

// The brush fill as an object in a child of the key.
struct BrushFill : Attr::PlainValue<Kernel::ClonePtr<VorelGDI::CFill>>
{
    using Fill = Kernel::ClonePtr<VorelGDI::CFill>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Fill& value, const Fill&) const
    {
        // The object is read into a local first, so a failed exchange leaves the value alone.
        std::unique_ptr<VorelGDI::CFill> read;
        if (!Kernel::Props::ExchangeObject(ex, CString(key), value.get(), read, [] { return nullptr; }))
            return false;
        // Goes through CopyFill as the setters do, so a fill that paints nothing is not kept after
        // a read either.
        if (ex.IsLoading())
            value.reset(CopyFill(read.get()).release());
        return true;
    }
    bool Equal(const Fill& a, const Fill& b) const { return SameFill(a.get(), b.get()); }
    Fill Other(const Fill&, int seed) const { return Fill(new VorelGDI::CFillSolid(0x102030 + seed)); }
};

// The key goes unused, because ExchangeNumberFormat has its own three keys for the pattern and
// places.
struct NumberFormat : Attr::PlainValue<Kernel::ClonePtr<CTableFormat>>
{
    using Format = Kernel::ClonePtr<CTableFormat>;
    bool Exchange(PropertyExchange& ex, const char16_t*, Format& value, const Format&) const
    {
        // Storing works on a clone, since the exchange takes a replaceable pointer and the value
        // here is const in spirit; loading starts from null, so a format from before is not
        // carried over.
        std::unique_ptr<CTableFormat> format(ex.IsStoring() && value ? value->Clone() : nullptr);
        if (!ExchangeNumberFormat(ex, format))
            return false;
        if (ex.IsLoading())
            value.reset(format.release());
        return true;
    }
    // Two missing formats are equal; a missing one never equals a present one.
    bool Equal(const Format& a, const Format& b) const { return a && b ? *a == *b : !a && !b; }
    Format Other(const Format&, int seed) const
    {
        return Format(new CTableFormat(CTableFormat::Number, 1 + seed % 4));
    }
};

// Four ints, the key followed by each side's name; a margin out of the
// cell's range refuses the read.
struct Margins : Attr::PlainValue<CRect>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CRect& value, const CRect&) const
    {
        // Works on a copy in the order of kSides, which is also the order CRect takes them in
        // below.
        int margins[4] = {value.left, value.top, value.right, value.bottom};
        for (int side = 0; side < 4; ++side)
            if (!Kernel::Props::Exchange(ex, CString(key) + kSides[side], margins[side], 0))
                return false;
        if (ex.IsStoring())
            return true;
        // Zero and kMaxMargin are both accepted. All four are checked before the value changes, so
        // one bad side cannot leave a half-read margin.
        for (int margin : margins)
            if (margin < 0 || margin > CCell::kMaxMargin)
                return false;
        value = CRect(margins[0], margins[1], margins[2], margins[3]);
        return true;
    }
    CRect Other(const CRect&, int seed) const { return CRect(10 + seed, 20, 30, 40); }
};

// Each side's border in a child named by the side and the key.
struct Borders : Attr::PlainValue<std::array<CCellBorder, 4>>
{
    // Sides are read straight into the value, so a failure at a later side leaves the earlier ones
    // changed. ExchangeProperties loads into a separate style, which keeps that from reaching the
    // real one.
    bool Exchange(PropertyExchange& ex, const char16_t* key, std::array<CCellBorder, 4>& value,
                  const std::array<CCellBorder, 4>&) const
    {
        for (int side = 0; side < 4; ++side)
            if (!value[side].ExchangeProperties(ex, CString(kSides[side]) + key))
                return false;
        return true;
    }
    std::array<CCellBorder, 4> Other(const std::array<CCellBorder, 4>&, int seed) const
    {
        std::array<CCellBorder, 4> borders;
        const VorelGDI::CLineStyleSolid line(1500 + 10 * seed);
        // The seed picks both side and line: seed 5 puts a line made with 1550 on side 1.
        borders[std::size_t(seed) % 4].SetLineStyle(&line);
        return borders;
    }
};

// A set of text attribute changes as an object in a child of the key; what
// is read is frozen, as the setters keep it.
template <typename Delta> struct TextAtts : Attr::PlainValue<Kernel::CPtr<const Delta>>
{
    using Held = Kernel::CPtr<const Delta>;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Held& value, const Held&) const
    {
        std::unique_ptr<Delta> read;
        // Writing only reads the delta.
        if (!Kernel::Props::ExchangeObject(ex, CString(key), const_cast<Delta*>(value.get()), read,
                                           [] { return static_cast<Delta*>(nullptr); }))
            return false;
        if (ex.IsLoading()) {
            // Frozen while the pointer is still non-const; after this it is held as const and may
            // be shared.
            if (read)
                read->MakeImmutable();
            value = Held(read.release());
        }
        return true;
    }
    bool Equal(const Held& a, const Held& b) const { return a && b ? *a == *b : !a && !b; }
    Held Other(const Held&, int seed) const
    {
        // The attribute set depends on the delta's type: seed 2 gives a glyph size of 11000 or a
        // paragraph alignment of 3.
        auto* delta = new Delta;
        if constexpr (std::is_same_v<Delta, Story::CGlyphAttsDelta>)
            delta->Add(Story::GlyphInt::Size, 9000 + 1000 * seed);
        else
            delta->Add(Story::ParaInt::Alignment, 1 + seed % 3);
        delta->MakeImmutable();
        return Held(delta);
    }
};

// None or one of the cells' vertical alignments.
struct VAlign : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int read = value;
        if (!Kernel::Props::Exchange(ex, CString(key), read, def))
            return false;
        if (ex.IsStoring())
            return true;
        // Accepts -1, for none, up to 4. The number sits in a local until it has passed, so a
        // refused one does not touch the value.
        if (read < CellFormat::kNoVAlign || read > CellFormat::kMaxVAlign)
            return false;
        value = read;
        return true;
    }
    // Seeds from 0 up give 0 to 4 in turn, never kNoVAlign.
    int Other(const int&, int seed) const { return seed % (CellFormat::kMaxVAlign + 1); }
};

// Returns a set nobody can change any more. One that is already immutable is held as it is,
// without a copy; a mutable one is copied first, so the caller can go on editing its own without
// altering the style.
template <typename Delta> Kernel::CPtr<const Delta> FrozenCopy(const Delta* atts)
{
    if (!atts)
        return nullptr;
    if (atts->IsImmutable())
        return Kernel::CPtr<const Delta>(atts);
    auto* copy = new Delta(*atts);
    copy->MakeImmutable();
    return Kernel::CPtr<const Delta>(copy);
}

} // namespace

const AttributeTable<CellFormat>& CellFormat::GetAttributeTable()
{
    using namespace Attr;
    using Self = CellFormat;
    // Built once, on the first call. A member missing here would be neither stored nor loaded, and
    // the keys are part of the stored form, so renaming one cuts off styles saved under the old
    // name.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(CellFormat), nullptr,
        Field(&Self::m_strName, u"Name", CheckedText{}, CString(), Property | Copied),
        Field(&Self::m_brushFill, u"Fill", BrushFill{}, nullptr, Property | Copied),
        Field(&Self::m_brushTransparency, u"Transparency", BrushFill{}, nullptr, Property | Copied),
        Field(&Self::m_numberFormat, u"NumberFormat", NumberFormat{}, nullptr, Property | Copied),
        Field(&Self::m_margins, u"Margin", Margins{}, CRect(), Property | Copied),
        Field(&Self::m_borders, u"Border", Borders{}, std::array<CCellBorder, 4>(), Property | Copied),
        Field(&Self::m_glyphAtts, u"GlyphAtts", TextAtts<Story::CGlyphAttsDelta>{}, nullptr,
              Property | Copied),
        Field(&Self::m_paraAtts, u"ParaAtts", TextAtts<Story::CParaAttsDelta>{}, nullptr, Property | Copied),
        Field(&Self::m_nVAlign, u"VAlign", VAlign{}, int(kNoVAlign), Property | Copied));
    return table;
}

void CellFormat::SetNumberFormat(const CTableFormat* format)
{
    m_numberFormat.CopyFrom(format);
}

void CellFormat::SetGlyphAtts(const Story::CGlyphAttsDelta* atts)
{
    m_glyphAtts = FrozenCopy(atts);
}

void CellFormat::SetParaAtts(const Story::CParaAttsDelta* atts)
{
    m_paraAtts = FrozenCopy(atts);
}

bool CellFormat::GetVAlign(int& align) const
{
    // `align` is left untouched when the style has no alignment, so a caller's default survives.
    if (m_nVAlign == kNoVAlign)
        return false;
    align = m_nVAlign;
    return true;
}

void CellFormat::ApplyTo(CCell& cell) const
{
    // Fills, borders and margins are handed over whatever they are, null fills included. The
    // number format and the vertical alignment are set only when the style has one, so the cell
    // otherwise keeps its own.
    cell.SetBrushFill(m_brushFill.get());
    cell.SetBrushTransparency(m_brushTransparency.get());
    cell.GetBorder(0) = m_borders[0];
    cell.GetBorder(1) = m_borders[1];
    cell.GetBorder(2) = m_borders[2];
    cell.GetBorder(3) = m_borders[3];
    if (m_numberFormat)
        cell.SetFormat(m_numberFormat.get());
    cell.SetMargin(m_margins);
    if (m_nVAlign != kNoVAlign)
        cell.SetVAlignType(m_nVAlign);
    // The story is asked for only when there is a non-empty set to give, and a cell without one is
    // passed over. SetDeltas takes the paragraph set first, and either may be null.
    if ((m_glyphAtts && !m_glyphAtts->IsEmpty()) || (m_paraAtts && !m_paraAtts->IsEmpty()))
        if (Story::CStory* story = cell.GetStory())
            story->SetDeltas(m_paraAtts.get(), m_glyphAtts.get());
}

bool CellFormat::Matches(const CCell& cell) const
{
    // Answers from the fills, the margins and borders 0 and 1 alone.
    if (!SameFill(cell.GetBrushFill(), m_brushFill.get()) ||
        !SameFill(cell.GetBrushTransparency(), m_brushTransparency.get()) || cell.GetMargin() != m_margins)
        return false;
    // The right and bottom lines are the neighbours' and follow their styles.
    return cell.GetBorder(0) == m_borders[0] && cell.GetBorder(1) == m_borders[1];
}

bool CellFormat::ExchangeProperties(PropertyExchange& ex)
{
    const auto& table = GetAttributeTable();
    // Storing has nothing to protect and runs on this style directly; only loading needs the
    // separate copy.
    if (ex.IsStoring())
        return Attributes::Exchange(table, ex, *this);
    return Attributes::ReadWhole(*this, true, [&](CellFormat& read) {
        // The style being read starts without this one's margins, so they are put in first: sides
        // that the source does not name then keep their present values.
        read.m_margins = m_margins;
        return Attributes::Exchange(table, ex, read);
    });
}

} // namespace Table
