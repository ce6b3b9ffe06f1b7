/*
 * Holds a text style in which a flag word says which fields are set, and turns those fields into
 * CSS values and display text. Each setter changes a field and its flag together, and the CSS
 * getters return an empty string while the flag is clear. Assign and IsEqual look only at flagged
 * fields, so they are written out by hand, while property exchange uses the attribute table. A new
 * field therefore needs a flag, a table row and its own lines in Reset or Clear, Assign and
 * IsEqual.
 */
#include "web/navbars/values/ScriptNavBarTextStyle.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/links/ScriptText.h"
#include "platform/common/ResourceStrings.h"
#include "platform/kernel/AttributeTable.h"
#include "web/navbars/options/NavBarScriptText.h"
#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionRows.h"
#include "web/navbars/values/NavBarValueEnums.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

IMPLEMENT_SERIAL(ScriptNavBarTextStyle, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
// The default of the stored Flags row has the low sixteen bits on, unlike Reset, which leaves no
// flag set.
constexpr DWORD kStoredFlagsDefault = 0xFFFF;

// An index outside the table falls back to entry 0, so entry 0 must be a sensible default: an
// alignment of 7 gives "left".
template <size_t N> CString Pick(const char16_t* const (&table)[N], int value)
{
    return CString(table[value >= 0 && value < static_cast<int>(N) ? value : 0]);
}

// The same fallback to entry 0, for tables of string resource ids.
template <size_t N> CString PickString(const UINT (&table)[N], int value)
{
    return LoadResString(table[value >= 0 && value < static_cast<int>(N) ? value : 0]);
}

// A font name as a CSS family name: plain letters, digits and hyphens stay
// bare; anything else is quoted, with what could end the string, the rule
// or the element escaped.
CString CssFamilyName(const CString& name)
{
    const QString& text = name.ToQString();
    // An empty name does not count as plain, so it would come out as a pair of quotes.
    bool plain = !text.isEmpty();
    for (const QChar ch : text) {
        if (!(ch.isLetterOrNumber() || ch == u'-' || ch == u'_'))
            plain = false;
    }
    if (plain)
        return name;
    QString out(u'"');
    // Other characters become a CSS hex escape. The space after the digits ends the escape: a
    // double quote followed by b becomes \22 b, whereas \22b would be read as one code point.
    for (const QChar ch : text) {
        if (ch.isLetterOrNumber() || QStringLiteral(" -_.,").contains(ch))
            out += ch;
        else
            out += QStringLiteral("\\%1 ").arg(ch.unicode(), 0, 16);
    }
    out += u'"';
    return CString(out);
}
} // namespace

// Appends a generic family as a fallback for readers without the font. An empty name gives an
// empty string, not a lone generic family.
CString MakeCssFontFamily(const CString& fontName)
{
    if (fontName.IsEmpty())
        return CString();
    return CssFamilyName(fontName) + u"," + CString(CssGenericFamily(fontName));
}

// Only the exact value 1 means "none"; together with other bits it is ignored. For example, 10 is
// 2 + 8 and gives "underline line-through", and 0 gives an empty string.
CString MakeCssTextDecoration(int bits)
{
    if (bits == 1)
        return CString(u"none");
    CString text;
    if (bits & 2)
        text += u"underline ";
    if (bits & 4)
        text += u"overline ";
    if (bits & 8)
        text += u"line-through ";
    // Each word brings its own trailing space, and the last one is removed here.
    text.Trim();
    return text;
}

// Reads the same bits as MakeCssTextDecoration, but the value 1 gives no text at all. Each part
// ends in a semicolon, so parts can be appended directly in GetDisplayText.
CString MakeDecorationDisplayText(int bits)
{
    CString text;
    if (bits & 2)
        text += LoadResString(5388) + u";";
    if (bits & 4)
        text += LoadResString(5387) + u";";
    if (bits & 8)
        text += LoadResString(5386) + u";";
    return text;
}

ScriptNavBarTextStyle::ScriptNavBarTextStyle(const ScriptNavBarTextStyle& other) : VCObject(other)
{
    Assign(other);
}

ScriptNavBarTextStyle& ScriptNavBarTextStyle::operator=(const ScriptNavBarTextStyle& other)
{
    Assign(other);
    return *this;
}

ScriptNavBarTextStyle::~ScriptNavBarTextStyle() = default;

// Leaves the colour and font in place, though with the flags at 0 they no longer show in CSS or
// display text. Decoration goes to 1, its "none" value, not to 0.
void ScriptNavBarTextStyle::Reset()
{
    m_dwFlags = 0;
    m_nSize = 15;
    m_nWeight = 0;
    m_nDecoration = 1;
    m_nAlign = 0;
    m_nVariant = 0;
    m_nTransform = 0;
    m_nSlant = 0;
    m_nSpacingKind = 0;
    m_dSpacingAmount = 0.0;
}

// Used by Assign to start from a known state before flagged fields are copied.
void ScriptNavBarTextStyle::Clear()
{
    m_pColour.reset();
    m_strFont = CString();
    Reset();
}

// Copy and equality stay the style's own: they take only the fields its
// flags set, so only the flags are copied rows.
const AttributeTable<ScriptNavBarTextStyle>& ScriptNavBarTextStyle::GetAttributeTable()
{
    using namespace Attr;
    using Self = ScriptNavBarTextStyle;
    using ScriptNavBarRows::kOption;
    using ScriptNavBarRows::Named;
    // Stored, but copied and compared by the style itself, by its flags.
    constexpr unsigned kStoredOnly = Attr::Property;
    // Only the Flags row carries kOption; the rest are marked as stored only, which leaves copying
    // and comparing them to Assign and IsEqual.
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(ScriptNavBarTextStyle), nullptr,
        Field(&Self::m_dwFlags, u"Flags", Dword{}, kStoredFlagsDefault, kOption),
        Field(&Self::m_pColour, u"Colour", ScriptNavBarRows::HeldColour(), nullptr, kStoredOnly),
        Field(&Self::m_strFont, u"Font", String{}, CString(), kStoredOnly),
        Field(&Self::m_nSize, u"Height", AlwaysInt{}, 0, kStoredOnly),
        Field(&Self::m_nWeight, u"Weight", Named{{}, NavBarValueNames::kWeight}, 0, kStoredOnly),
        Field(&Self::m_nDecoration, u"Decoration", Int{}, 1, kStoredOnly),
        Field(&Self::m_nAlign, u"TextAlign", Named{{}, NavBarValueNames::kTextAlign}, 0, kStoredOnly),
        Field(&Self::m_nVariant, u"Variant", Named{{}, NavBarValueNames::kVariant}, 0, kStoredOnly),
        Field(&Self::m_nTransform, u"Transform", Named{{}, NavBarValueNames::kTransform}, 0, kStoredOnly),
        Field(&Self::m_nSlant, u"Style", Named{{}, NavBarValueNames::kSlant}, 0, kStoredOnly),
        Field(&Self::m_nSpacingKind, u"SpacingType", Named{{}, NavBarValueNames::kSpacing}, 0, kStoredOnly),
        Field(&Self::m_dSpacingAmount, u"SpacingValue", Double{}, 0.0, kStoredOnly));
    return table;
}

void ScriptNavBarTextStyle::Assign(const ScriptNavBarTextStyle& other)
{
    // Without this test, Clear would wipe the source before anything was copied.
    if (&other == this)
        return;
    Clear();
    // The flags come first, because the IsSet tests below read this object's own flags. A field
    // whose flag is clear keeps the value from Clear: a source size of 20 without SizeFlag arrives
    // as 15.
    m_dwFlags = other.m_dwFlags;
    if (IsSet(ColourFlag))
        m_pColour = CloneOrNull(other.m_pColour.get());
    if (IsSet(FontFlag))
        m_strFont = other.m_strFont;
    if (IsSet(SizeFlag))
        m_nSize = other.m_nSize;
    if (IsSet(WeightFlag))
        m_nWeight = other.m_nWeight;
    if (IsSet(DecorationFlag))
        m_nDecoration = other.m_nDecoration;
    if (IsSet(AlignFlag))
        m_nAlign = other.m_nAlign;
    if (IsSet(VariantFlag))
        m_nVariant = other.m_nVariant;
    if (IsSet(TransformFlag))
        m_nTransform = other.m_nTransform;
    if (IsSet(SlantFlag))
        m_nSlant = other.m_nSlant;
    // One flag covers both the kind and the amount, so they are copied together.
    if (IsSet(SpacingFlag)) {
        m_nSpacingKind = other.m_nSpacingKind;
        m_dSpacingAmount = other.m_dSpacingAmount;
    }
}

// Changes only the bits in the mask and leaves the other flags alone.
void ScriptNavBarTextStyle::SetFlag(DWORD mask, bool on)
{
    m_dwFlags = on ? (m_dwFlags | mask) : (m_dwFlags & ~mask);
}

// Set with a null colour is a state of its own: the flag is on, so GetColourCss still formats a
// value, while the display text shows no colour.
void ScriptNavBarTextStyle::SetColour(bool set, const VorelGDI::CColour* colour)
{
    SetFlag(ColourFlag, set);
    // Clearing drops the colour whatever pointer was passed. When setting, the colour already held
    // is kept rather than cloned again.
    if (!set)
        m_pColour.reset();
    else if (colour != m_pColour.get())
        m_pColour = CloneOrNull(colour);
}

void ScriptNavBarTextStyle::SetFont(bool set, const CString& font)
{
    SetFlag(FontFlag, set);
    m_strFont = set ? font : CString();
}

// The size is in points and is written with "pt".
void ScriptNavBarTextStyle::SetSize(bool set, int points)
{
    SetFlag(SizeFlag, set);
    m_nSize = set ? points : 0;
}

void ScriptNavBarTextStyle::SetWeight(bool set, int weight)
{
    SetFlag(WeightFlag, set);
    m_nWeight = set ? weight : 0;
}

void ScriptNavBarTextStyle::SetDecoration(bool set, int bits)
{
    SetFlag(DecorationFlag, set);
    // An unset decoration returns to 1, the "none" value, where the other numeric setters fall
    // back to 0.
    m_nDecoration = set ? bits : 1;
}

void ScriptNavBarTextStyle::SetAlign(bool set, int align)
{
    SetFlag(AlignFlag, set);
    m_nAlign = set ? align : 0;
}

void ScriptNavBarTextStyle::SetVariant(bool set, int variant)
{
    SetFlag(VariantFlag, set);
    m_nVariant = set ? variant : 0;
}

void ScriptNavBarTextStyle::SetTransform(bool set, int transform)
{
    SetFlag(TransformFlag, set);
    m_nTransform = set ? transform : 0;
}

void ScriptNavBarTextStyle::SetSlant(bool set, int slant)
{
    SetFlag(SlantFlag, set);
    m_nSlant = set ? slant : 0;
}

// The amount is stored as given; GetLetterSpacingCss applies the sign that the kind calls for.
void ScriptNavBarTextStyle::SetSpacing(bool set, int kind, double amount)
{
    SetFlag(SpacingFlag, set);
    m_nSpacingKind = set ? kind : 0;
    m_dSpacingAmount = set ? amount : 0.0;
}

CString ScriptNavBarTextStyle::GetColourCss() const
{
    return IsSet(ColourFlag) ? FormatHtmlColourOrTransparent(m_pColour.get()) : CString();
}

CString ScriptNavBarTextStyle::GetFontFamilyCss() const
{
    return IsSet(FontFlag) ? MakeCssFontFamily(m_strFont) : CString();
}

CString ScriptNavBarTextStyle::GetFontSizeCss() const
{
    return IsSet(SizeFlag) ? FormatNavBarText(u"%dpt", m_nSize) : CString();
}

// Only 1 is bold; every other weight is written as "normal".
CString ScriptNavBarTextStyle::GetFontWeightCss() const
{
    return IsSet(WeightFlag) ? CString(m_nWeight == 1 ? u"bold" : u"normal") : CString();
}

CString ScriptNavBarTextStyle::GetTextDecorationCss() const
{
    return IsSet(DecorationFlag) ? MakeCssTextDecoration(m_nDecoration) : CString();
}

CString ScriptNavBarTextStyle::GetTextAlignCss() const
{
    // The order fixes what the stored numbers mean, and the ids in GetDisplayText are indexed the
    // same way.
    static const char16_t* const css[] = {u"left", u"center", u"right", u"justify"};
    return IsSet(AlignFlag) ? Pick(css, m_nAlign) : CString();
}

CString ScriptNavBarTextStyle::GetFontVariantCss() const
{
    return IsSet(VariantFlag) ? CString(m_nVariant == 1 ? u"small-caps" : u"normal") : CString();
}

CString ScriptNavBarTextStyle::GetTextTransformCss() const
{
    static const char16_t* const css[] = {u"none", u"capitalize", u"uppercase", u"lowercase"};
    return IsSet(TransformFlag) ? Pick(css, m_nTransform) : CString();
}

CString ScriptNavBarTextStyle::GetFontStyleCss() const
{
    static const char16_t* const css[] = {u"normal", u"italic", u"oblique"};
    return IsSet(SlantFlag) ? Pick(css, m_nSlant) : CString();
}

// A condensed amount is negated, so 1.5 gives "-1.50" when condensed and "1.50" when expanded. Any
// other kind gives "normal" and the amount is ignored.
CString ScriptNavBarTextStyle::GetLetterSpacingCss() const
{
    if (!IsSet(SpacingFlag))
        return CString();
    if (m_nSpacingKind != NavBarSpacing_expanded && m_nSpacingKind != NavBarSpacing_condensed)
        return CString(u"normal");
    const double amount = m_nSpacingKind == NavBarSpacing_condensed ? -m_dSpacingAmount : m_dSpacingAmount;
    return FormatNavBarText(u"%.2f", amount);
}

// Joins the flagged fields that have something to show, in a fixed order. Plain values such as
// normal weight or variant add nothing, and the size is not included.
CString ScriptNavBarTextStyle::GetDisplayText() const
{
    CString text;
    if (IsSet(FontFlag) && !m_strFont.IsEmpty())
        text += m_strFont + u";";
    if (IsSet(ColourFlag) && m_pColour)
        text += m_pColour->GetName() + u";";
    if (IsSet(WeightFlag) && m_nWeight == 1)
        text += LoadResString(3920) + u";";
    if (IsSet(DecorationFlag))
        text += MakeDecorationDisplayText(m_nDecoration);
    if (IsSet(AlignFlag)) {
        static constexpr UINT ids[] = {3909, 3907, 3910, 3908};
        text += PickString(ids, m_nAlign) + u";";
    }
    if (IsSet(VariantFlag) && m_nVariant == 1)
        text += LoadResString(3919) + u";";
    // Entry 0 of the table is only a filler: the range test lets through 1 to 3, so "none" adds no
    // text.
    if (IsSet(TransformFlag) && m_nTransform >= 1 && m_nTransform <= 3) {
        static constexpr UINT ids[] = {3914, 3914, 3917, 3915};
        text += PickString(ids, m_nTransform) + u";";
    }
    if (IsSet(SlantFlag) && (m_nSlant == 1 || m_nSlant == 2))
        text += LoadResString(m_nSlant == 1 ? 3911 : 3913) + u";";
    // Here the amount keeps its stored sign, since the loaded string tells the kind. Being the
    // last part, it has no semicolon after it.
    if (IsSet(SpacingFlag) && (m_nSpacingKind == 1 || m_nSpacingKind == 2))
        text += FormatNavBarText(u"%s %.2f", LoadResString(m_nSpacingKind == 1 ? 7096 : 7097), m_dSpacingAmount);
    return text;
}

// Compares the fields flagged in this style and skips the rest. The flag words themselves are not
// compared here, so a style with no flags set matches any other.
bool ScriptNavBarTextStyle::IsEqual(const ScriptNavBarTextStyle& other) const
{
    if (IsSet(ColourFlag) && !SameColour(m_pColour.get(), other.m_pColour.get()))
        return false;
    if (IsSet(FontFlag) && m_strFont != other.m_strFont)
        return false;
    if (IsSet(SizeFlag) && m_nSize != other.m_nSize)
        return false;
    if (IsSet(WeightFlag) && m_nWeight != other.m_nWeight)
        return false;
    if (IsSet(DecorationFlag) && m_nDecoration != other.m_nDecoration)
        return false;
    if (IsSet(AlignFlag) && m_nAlign != other.m_nAlign)
        return false;
    if (IsSet(VariantFlag) && m_nVariant != other.m_nVariant)
        return false;
    if (IsSet(TransformFlag) && m_nTransform != other.m_nTransform)
        return false;
    if (IsSet(SlantFlag) && m_nSlant != other.m_nSlant)
        return false;
    // With kind 0 on both sides the amounts have no effect on the CSS, so a difference between
    // them is ignored.
    if (IsSet(SpacingFlag) &&
        (m_nSpacingKind != other.m_nSpacingKind || (m_nSpacingKind != 0 && m_dSpacingAmount != other.m_dSpacingAmount)))
        return false;
    return true;
}

void ScriptNavBarTextStyle::Serialize(CArchive&)
{
}

// Goes through every row of the table, including fields whose flag is clear.
bool ScriptNavBarTextStyle::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
