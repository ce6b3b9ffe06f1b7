/*
 * Keeps a pop-up window's settings as four numbers and two sets of flag bits, and turns them into
 * the text window.open takes. The valid bits decide which numbers count, both when records are
 * compared and when the text is built. Copying and the property form run from one attribute table,
 * but the archive is written by hand, so a new field must be added to both.
 */
#include "model/webinfo/WebPopupInfo.h"

#include <QString>

#include <utility>

#include "model/AttributeRows.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebPopupInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Separate from the 10 given to IMPLEMENT_SERIAL: Serialize passes this one on, and SkipOldValue
// tests the schema that comes back.
constexpr int kSchema = 2;

// Older schemas kept one more value after Left and after Top.
void SkipOldValue(CArchive& ar, int schema)
{
    if (ar.IsLoading() && schema < 2) {
        LONG dropped = 0;
        ar >> dropped;
    }
}

} // namespace

// The members start at their defaults and the table's fields are then copied, so a field left out
// of the table would be 0 in the copy.
WebPopupInfo::WebPopupInfo(const WebPopupInfo& other) : VCObject(other), PropertyExchangeHandler(other)
{
    *this = other;
}

WebPopupInfo& WebPopupInfo::operator=(const WebPopupInfo& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

bool WebPopupInfo::IsEqual(const WebPopupInfo& other) const
{
    if (m_nValidFlags != other.m_nValidFlags || m_nChromeFlags != other.m_nChromeFlags)
        return false;
    // The flags already agree here, so testing this side's bit is enough: with LeftValid clear,
    // lefts of 10 and 50 count as equal.
    const auto agrees = [&](int bit, int mine, int theirs) { return !(m_nValidFlags & bit) || mine == theirs; };
    return agrees(WidthValid, m_nWidth, other.m_nWidth) && agrees(HeightValid, m_nHeight, other.m_nHeight) &&
           agrees(LeftValid, m_nLeft, other.m_nLeft) && agrees(TopValid, m_nTop, other.m_nTop);
}

void WebPopupInfo::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    // Storing writes these values; loading overwrites them and copies them back below. A schema 1
    // record holds width, height, left, dropped, top, dropped, valid flags, chrome flags.
    LONG values[6] = {m_nWidth, m_nHeight, m_nLeft, m_nTop, m_nValidFlags, m_nChromeFlags};
    VCFF::Serialize(ar, values[0]);
    VCFF::Serialize(ar, values[1]);
    VCFF::Serialize(ar, values[2]);
    SkipOldValue(ar, schema);
    VCFF::Serialize(ar, values[3]);
    SkipOldValue(ar, schema);
    VCFF::Serialize(ar, values[4]);
    VCFF::Serialize(ar, values[5]);
    if (ar.IsLoading()) {
        m_nWidth = values[0];
        m_nHeight = values[1];
        m_nLeft = values[2];
        m_nTop = values[3];
        m_nValidFlags = values[4];
        m_nChromeFlags = values[5];
    }
}

const AttributeTable<WebPopupInfo>& WebPopupInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebPopupInfo;
    static const AttributeTable<Self> table(RUNTIME_CLASS(WebPopupInfo), nullptr,
        Field(&Self::m_nWidth, u"Width", Int{}, 0, Property | Copied),
        Field(&Self::m_nHeight, u"Height", Int{}, 0, Property | Copied),
        Field(&Self::m_nLeft, u"Left", Int{}, 0, Property | Copied),
        Field(&Self::m_nTop, u"Top", Int{}, 0, Property | Copied),
        Field(&Self::m_nValidFlags, u"ValidFlags", Int{}, 0, Property | Copied),
        Field(&Self::m_nChromeFlags, u"ChromeFlags", Int{}, 0, Property | Copied));
    return table;
}

bool WebPopupInfo::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

CString WebPopupInfo::GetFeatures(const CRect* pictureRect) const
{
    QString features;
    // A given rectangle sets the size whatever the valid bits say.
    if (pictureRect) {
        features += QStringLiteral("width=%1,height=%2,").arg(pictureRect->Width()).arg(pictureRect->Height());
    } else {
        if (m_nValidFlags & WidthValid)
            features += QStringLiteral("width=%1,").arg(m_nWidth);
        if (m_nValidFlags & HeightValid)
            features += QStringLiteral("height=%1,").arg(m_nHeight);
    }
    if (m_nValidFlags & LeftValid)
        features += QStringLiteral("left=%1,").arg(m_nLeft);
    if (m_nValidFlags & TopValid)
        features += QStringLiteral("top=%1,").arg(m_nTop);
    if (m_nChromeFlags & Directories)
        features += QStringLiteral("directories=yes,");
    if (m_nChromeFlags & LocationBar)
        features += QStringLiteral("location=yes,");
    const std::pair<int, const char*> switches[] = {{MenuBar, "menubar"},     {Resizable, "resizable"},
                                                    {ScrollBars, "scrollbars"}, {StatusBar, "status"},
                                                    {ToolBar, "toolbar"}};
    // Unlike directories and location, these five are written even when off. Only Resizable set
    // and no rectangle or valid bits gives
    // "menubar=no,resizable=yes,scrollbars=no,status=no,toolbar=no".
    for (const auto& [bit, name] : switches)
        features += QString::fromLatin1(name) + ((m_nChromeFlags & bit) ? QStringLiteral("=yes,") : QStringLiteral("=no,"));
    // The loop has always added text, so the last character is a comma.
    features.chop(1);
    return CString(features);
}
