/*
 * Holds the look of pop-up menus and moves it through two stored forms. One attribute table drives
 * the archive, the keyed properties and assignment, so a field missing from its rows would be
 * neither saved nor copied. An archive's schema number selects the rows that apply to it, while
 * the property form goes by key. The colours are owned clones that may be null, and the font size
 * is kept as whole document units and converted on request.
 */
#include "web/export/navbars/WebNavMenuProperties.h"

#include <cmath>
#include <vector>

#include "model/ArchivedObjectRows.h"
#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/kernel/AttributeElementRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"
#include "settings/SchemeColour.h"
#include "web/export/text/HtmlTextHelpers.h"

IMPLEMENT_SERIAL(WebNavMenuProperties, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr UINT kDefaultFont = 1237;
constexpr double kDefaultFontPoints = 8.5;
// Font words of the oldest archives: 0 to 4 a generic family, above that
// an installed font by its place in the list.
constexpr int kFirstInstalledFont = 5;

// The field is an int, so 8.5 points are rounded to the nearest document unit; converting back can
// be off by up to half a unit.
int DefaultFontSize()
{
    return int(std::lround(VCUnit(kDefaultFontPoints, VCUnit::Points).GetValue(VCUnit::DocumentUnits)));
}

CString FontOfOldWord(int word)
{
    // Smaller words return here, so the subtraction below cannot go negative and wrap: word 5 is
    // installed font 0, word 7 is font 2. The result depends on the fonts of the machine that
    // reads the archive, and a place past the end of its list gives the fixed name.
    if (word < kFirstInstalledFont)
        return GetGenericFontFamily(word);
    const std::vector<VCFont> installed = VCInstalledFonts::GetAll();
    const std::size_t index = std::size_t(word - kFirstInstalledFont);
    return index < installed.size() ? installed[index].GetFaceName() : CString(u"Times New Roman");
}

// An int the archive holds as a word.
struct Word : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

// Always written, and a missing key keeps the value held: for the font
// size, and for the fields whose property-form default is not what a new
// menu holds (left out at that default, they would come back as the other).
struct AlwaysWrittenWord : Word
{
    // The default is left unnamed because it plays no part in either direction. A new menu holds
    // text alignment 1 while its row says 0: were 0 left out on writing, reading into a new menu
    // would give 1.
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        if (ex.IsStoring())
            WriteIntProperty(ex.GetNode(), key, value);
        else
            CP_GetInt(ex.GetNode(), key, value);
        return true;
    }
};

struct ColourTraits
{
    static bool Equal(const VorelGDI::CColour& a, const VorelGDI::CColour& b) { return a == b; }
    static VorelGDI::CColour* Clone(const VorelGDI::CColour& colour) { return colour.Clone(); }
    static VorelGDI::CColour* Other(int seed) { return new VorelGDI::CRGBColour(DWORD(0x102030 + seed)); }
};

// A colour or none: an object with its class in both forms. A colour that
// does not read leaves the one held; an absent one is no failure.
using HeldColour = Attr::ArchivedObject<VorelGDI::CColour, ColourTraits>;

} // namespace

// The table is built on the first call and shared by all menus. ArchivedAt gives the place in the
// archive, which differs from row order: opacity is at 0 and enabled at 1. Stored gives the schema
// a field came in with, so a schema 5 archive has the width but no gap. Changing a place or schema
// number here would misread existing archives; a new field needs a new schema number, with kSchema
// raised to match.
const AttributeTable<WebNavMenuProperties>& WebNavMenuProperties::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebNavMenuProperties;
    // All field and colour rows carry the three flags together; one without Copied would be lost
    // on assignment.
    constexpr unsigned kRow = Property | Archive | Copied;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebNavMenuProperties), nullptr, ArchiveByPlace{},
        Field(&Self::m_bEnabled, u"Enabled", Bool{}, true, kRow).Stored(2).ArchivedAt(1),
        Field(&Self::m_nOpacity, u"Opacity", Int{}, 100, kRow).Stored(3).ArchivedAt(0),
        Field(&Self::m_nBorderSize, u"BorderSize", Word{}, 1, kRow).ArchivedAt(2),
        Field(&Self::m_nFontSize, u"FontSize", AlwaysWrittenWord{}, DefaultFontSize(), kRow).ArchivedAt(3),
        Field(&Self::m_strFontName, u"FontName", String{}, CString(), kRow).Stored(4).ArchivedAt(4),
        // Before names were stored, a word named a family or an installed font.
        Step<Self>(u"FontWord", 0, 4,
                   [](CArchive& ar, Self& menu, int) {
                       // This step shares place 4 with the font name and covers the schemas before
                       // 4, so an archive supplies either a word or a name, not both. The word is
                       // turned into a name at once, and the rest of the class deals with names
                       // only.
                       int word = 0;
                       VCFF::SerializeAsWord(ar, word);
                       menu.m_strFontName = FontOfOldWord(word);
                   })
            .ArchivedAt(4),
        Field(&Self::m_bLinesBetweenItems, u"LinesBetweenItems", Bool{}, false, kRow).Stored(5).ArchivedAt(5),
        Field(&Self::m_nWidth, u"Width", Word{}, 0, kRow).Stored(5).ArchivedAt(6),
        Field(&Self::m_bIsShowBottom, u"IsShowBottom", Bool{}, true, kRow).Stored(6).ArchivedAt(7),
        Field(&Self::m_bIsShowRight, u"IsShowRight", Bool{}, true, kRow).Stored(6).ArchivedAt(8),
        Field(&Self::m_nGap, u"Gap", Word{}, 1, kRow).Stored(6).ArchivedAt(9),
        // A new menu holds 1, the property form's default is 0.
        Field(&Self::m_nTextAlignment, u"TextAlignment", AlwaysWrittenWord{}, 0, kRow).Stored(7).ArchivedAt(10),
        Field(&Self::m_nFirstPopup, u"FirstPopup", AlwaysWrittenWord{}, 0, kRow).Stored(8).ArchivedAt(11),
        Field(&Self::m_nTextStyle, u"TextStyle", Dword{}, DWORD(0), kRow).Stored(9).ArchivedAt(12),
        Element(&Self::m_Colours, BorderColour, u"BorderColour", HeldColour{}, nullptr, kRow).ArchivedAt(13),
        Element(&Self::m_Colours, FontColour, u"FontColour", HeldColour{}, nullptr, kRow).ArchivedAt(14),
        Element(&Self::m_Colours, FontHiColour, u"FontHiColour", HeldColour{}, nullptr, kRow).ArchivedAt(15),
        Element(&Self::m_Colours, MenuColour, u"MenuColour", HeldColour{}, nullptr, kRow).ArchivedAt(16),
        Element(&Self::m_Colours, MenuHiColour, u"MenuHiColour", HeldColour{}, nullptr, kRow).ArchivedAt(17),
        Element(&Self::m_Colours, ArrowColour, u"ArrowColour", HeldColour{}, nullptr, kRow).ArchivedAt(18),
        Element(&Self::m_Colours, ArrowHiColour, u"ArrowHiColour", HeldColour{}, nullptr, kRow).ArchivedAt(19));
    return table;
}

// The font size has no initialiser in the class because it has to be computed. The colours start
// as none, so GetColour returns null until they are set or read.
WebNavMenuProperties::WebNavMenuProperties() : m_nFontSize(DefaultFontSize()) {}

WebNavMenuProperties::WebNavMenuProperties(const ColourScheme* scheme) : WebNavMenuProperties()
{
    SetSchemeColours(scheme);
}

// The size is initialised here because it would otherwise be indeterminate until the assignment,
// which then copies all the rows.
WebNavMenuProperties::WebNavMenuProperties(const WebNavMenuProperties& other)
    : VCObject(other), PropertyExchangeHandler(other), m_nFontSize(other.m_nFontSize)
{
    *this = other;
}

WebNavMenuProperties& WebNavMenuProperties::operator=(const WebNavMenuProperties& other)
{
    if (this == &other)
        return *this;
    // The table copy must come first, since it brings over the raw name, possibly empty, and would
    // overwrite the resolved one. After this a copy of a menu without a name holds the default's
    // text as its own.
    Attributes::Copy(GetAttributeTable(), *this, other);
    // A copy names the font it shows.
    m_strFontName = other.GetFontName();
    return *this;
}

WebNavMenuProperties::~WebNavMenuProperties() = default;

CString WebNavMenuProperties::GetFontName() const
{
    // An empty name stays empty in the field and is replaced only on reading, so "none set" can
    // still be told from a chosen font.
    return m_strFontName.IsEmpty() ? LoadResString(kDefaultFont) : m_strFontName;
}

double WebNavMenuProperties::GetFontSize(int unit) const
{
    return VCUnit(double(m_nFontSize), VCUnit::DocumentUnits).GetValue(unit);
}

void WebNavMenuProperties::SetColour(Colour which, const VorelGDI::CColour* colour)
{
    // For the other five colours a null is ignored and the colour held stays.
    if (!colour && which != MenuColour && which != MenuHiColour)
        return;
    // The clone is made before reset frees the old colour, so the menu's own colour may be passed
    // in.
    m_Colours[which].reset(colour ? colour->Clone() : nullptr);
}

void WebNavMenuProperties::SetSchemeColours(const ColourScheme* scheme)
{
    // The cast is needed because SchemeColour takes a non-const scheme. Its indexes count from 0,
    // so 3 is the fourth colour.
    auto* shared = const_cast<ColourScheme*>(scheme);
    const SchemeColour first(0, shared);
    const SchemeColour fourth(3, shared);
    // Each slot gets its own clone because each deletes what it holds; one shared object would be
    // freed several times.
    for (Colour which : {BorderColour, FontColour, MenuHiColour, ArrowColour})
        m_Colours[which].reset(first.Clone());
    for (Colour which : {FontHiColour, MenuColour, ArrowHiColour})
        m_Colours[which].reset(fourth.Clone());
}

void WebNavMenuProperties::Serialize(CArchive& ar)
{
    // The schema has to be handled before any field, because it decides which rows of the table
    // apply.
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

bool WebNavMenuProperties::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
