#include "web/export/navbars/WebNavMenuProperties.h"

#include <cmath>
#include <vector>

#include "model/PropertyFunctions.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fonts/VCFont.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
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

constexpr const char16_t* kColourKeys[WebNavMenuProperties::ColourCount] = {
    u"BorderColour", u"FontColour", u"FontHiColour", u"MenuColour", u"MenuHiColour", u"ArrowColour",
    u"ArrowHiColour"};

int DefaultFontSize()
{
    return int(std::lround(VCUnit(kDefaultFontPoints, VCUnit::Points).GetValue(VCUnit::DocumentUnits)));
}

CString FontOfOldWord(int word)
{
    if (word < kFirstInstalledFont)
        return GetGenericFontFamily(word);
    const std::vector<VCFont> installed = VCInstalledFonts::GetAll();
    const std::size_t index = std::size_t(word - kFirstInstalledFont);
    return index < installed.size() ? installed[index].GetFaceName() : CString(u"Times New Roman");
}

} // namespace

WebNavMenuProperties::WebNavMenuProperties() : m_nFontSize(DefaultFontSize()) {}

WebNavMenuProperties::WebNavMenuProperties(const ColourScheme* scheme) : WebNavMenuProperties()
{
    SetSchemeColours(scheme);
}

WebNavMenuProperties::WebNavMenuProperties(const WebNavMenuProperties& other)
    : VCObject(other), PropertyExchangeHandler(other), m_nFontSize(other.m_nFontSize)
{
    *this = other;
}

WebNavMenuProperties& WebNavMenuProperties::operator=(const WebNavMenuProperties& other)
{
    if (this == &other)
        return *this;
    m_bEnabled = other.m_bEnabled;
    m_bLinesBetweenItems = other.m_bLinesBetweenItems;
    m_bIsShowBottom = other.m_bIsShowBottom;
    m_bIsShowRight = other.m_bIsShowRight;
    m_nBorderSize = other.m_nBorderSize;
    m_nFontSize = other.m_nFontSize;
    m_nOpacity = other.m_nOpacity;
    m_nWidth = other.m_nWidth;
    m_nGap = other.m_nGap;
    m_nTextAlignment = other.m_nTextAlignment;
    m_nFirstPopup = other.m_nFirstPopup;
    m_nTextStyle = other.m_nTextStyle;
    m_strFontName = other.GetFontName();
    for (int i = 0; i < ColourCount; ++i)
        m_Colours[i].reset(other.m_Colours[i] ? other.m_Colours[i]->Clone() : nullptr);
    return *this;
}

WebNavMenuProperties::~WebNavMenuProperties() = default;

CString WebNavMenuProperties::GetFontName() const
{
    return m_strFontName.IsEmpty() ? LoadResString(kDefaultFont) : m_strFontName;
}

double WebNavMenuProperties::GetFontSize(int unit) const
{
    return VCUnit(double(m_nFontSize), VCUnit::DocumentUnits).GetValue(unit);
}

void WebNavMenuProperties::SetColour(Colour which, const VorelGDI::CColour* colour)
{
    if (!colour && which != MenuColour && which != MenuHiColour)
        return;
    m_Colours[which].reset(colour ? colour->Clone() : nullptr);
}

void WebNavMenuProperties::SetSchemeColours(const ColourScheme* scheme)
{
    auto* shared = const_cast<ColourScheme*>(scheme);
    const SchemeColour first(0, shared);
    const SchemeColour fourth(3, shared);
    for (Colour which : {BorderColour, FontColour, MenuHiColour, ArrowColour})
        m_Colours[which].reset(first.Clone());
    for (Colour which : {FontHiColour, MenuColour, ArrowHiColour})
        m_Colours[which].reset(fourth.Clone());
}

void WebNavMenuProperties::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    const bool loading = ar.IsLoading();
    if (schema >= 3) {
        LONG opacity = m_nOpacity;
        VCFF::Serialize(ar, opacity);
        m_nOpacity = opacity;
    }
    if (schema >= 2)
        VCFF::Serialize(ar, m_bEnabled);
    VCFF::SerializeAsWord(ar, m_nBorderSize);
    VCFF::SerializeAsWord(ar, m_nFontSize);
    if (schema >= 4) {
        VCFF::Serialize(ar, m_strFontName);
    } else {
        int word = 0;
        VCFF::SerializeAsWord(ar, word);
        m_strFontName = FontOfOldWord(word);
    }
    if (schema >= 5) {
        VCFF::Serialize(ar, m_bLinesBetweenItems);
        VCFF::SerializeAsWord(ar, m_nWidth);
    }
    if (schema >= 6) {
        VCFF::Serialize(ar, m_bIsShowBottom);
        VCFF::Serialize(ar, m_bIsShowRight);
        VCFF::SerializeAsWord(ar, m_nGap);
    }
    if (schema >= 7)
        VCFF::SerializeAsWord(ar, m_nTextAlignment);
    if (schema >= 8)
        VCFF::SerializeAsWord(ar, m_nFirstPopup);
    if (schema >= 9)
        VCFF::Serialize(ar, m_nTextStyle);
    for (auto& colour : m_Colours) {
        if (loading) {
            colour.reset();
            colour.reset(static_cast<VorelGDI::CColour*>(ar.ReadNewObject(RUNTIME_CLASS(VorelGDI::CColour))));
        } else {
            ar.WriteObject(colour.get());
        }
    }
}

bool WebNavMenuProperties::ExchangeProperties(PropertyExchange& ex)
{
    // A missing key keeps its default.
    Exchange(ex, u"Enabled", m_bEnabled, true);
    Exchange(ex, u"Opacity", m_nOpacity, 100);
    Exchange(ex, u"BorderSize", m_nBorderSize, 1);
    if (ex.IsStoring())
        WriteIntProperty(ex.GetNode(), u"FontSize", m_nFontSize);
    else
        CP_GetInt(ex.GetNode(), u"FontSize", m_nFontSize);
    Exchange(ex, u"FontName", m_strFontName);
    Exchange(ex, u"LinesBetweenItems", m_bLinesBetweenItems, false);
    Exchange(ex, u"Width", m_nWidth, 0);
    Exchange(ex, u"IsShowBottom", m_bIsShowBottom, true);
    Exchange(ex, u"IsShowRight", m_bIsShowRight, true);
    Exchange(ex, u"Gap", m_nGap, 1);
    Exchange(ex, u"TextAlignment", m_nTextAlignment, 0);
    Exchange(ex, u"FirstPopup", m_nFirstPopup, 0);
    Exchange(ex, u"TextStyle", m_nTextStyle, DWORD(0));
    // A colour that does not read leaves the one held; an absent one is no
    // failure.
    for (int i = 0; i < ColourCount; ++i)
        ExchangeObject(ex, kColourKeys[i], m_Colours[i]);
    return true;
}
