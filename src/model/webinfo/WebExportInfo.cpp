#include "model/webinfo/WebExportInfo.h"

#include <cmath>
#include <limits>

#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/VCAttributesMgr.h"
#include "model/webinfo/ResampleFilterType.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(WebExportInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 10;
// The property form's default JPEG compression (a new record writes its 5).
constexpr int kPropertyJpegDefault = 100;

constexpr Kernel::EnumName kErrorActionNames[] = {{0, u"ConvertToGraphic"}, {1, u"Ignore"}};
constexpr Kernel::EnumName kWebPicTypeNames[] = {{0, u"Auto"}, {1, u"Gif"}, {2, u"Jpg"}, {3, u"Png"}};
constexpr Kernel::EnumName kTreeOutputTypeNames[] = {
    {0, u"Objects"}, {1, u"Optimise"}, {2, u"SingleGraphic"}, {3, u"Default"}};
constexpr Kernel::EnumName kWebPictureOptionNames[] = {{0, u"Default"}, {1, u"UserFormat"}, {2, u"UserName"}};
constexpr Kernel::EnumName kResampleOptionNames[] = {{0, u"Default"}, {1, u"Always"}, {2, u"Never"}};
constexpr Kernel::EnumName kTextExportOptionNames[] = {{0, u"Optimise"}, {1, u"Picture"}};
// The stored names of the three-valued options are not their meanings.
constexpr Kernel::EnumName kTriStateNames[] = {{0, u"DocDefault"}, {1, u"False"}, {2, u"True"}};

// Nearest integer, the even one at exact halves.
long long RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double diff = x - floor;
    long long n = static_cast<long long>(floor);
    if (diff > 0.5 || (diff == 0.5 && (n % 2 != 0)))
        ++n;
    return n;
}

long long FloorHalf(long long v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

} // namespace

WebExportInfo::WebExportInfo() : m_pUserOutputFile(new WebOutputFile)
{
}

WebExportInfo::WebExportInfo(const WebExportInfo& other)
    : VCObject(other), m_pUserOutputFile(new WebOutputFile)
{
    *this = other;
}

WebExportInfo::~WebExportInfo() = default;

WebExportInfo* WebExportInfo::Clone() const
{
    return new WebExportInfo(*this);
}

WebExportInfo& WebExportInfo::operator=(const WebExportInfo& other)
{
    if (this == &other)
        return *this;
    m_nErrorAction = other.m_nErrorAction;
    m_bErrorFree = other.m_bErrorFree;
    m_nWebPicType = other.m_nWebPicType;
    m_bUseDefaultAltText = other.m_bUseDefaultAltText;
    m_strAltText = other.m_strAltText;
    m_nTreeOutputType = other.m_nTreeOutputType;
    m_strTitleText = other.m_strTitleText;
    m_nWebPictureOption = other.m_nWebPictureOption;
    *m_pUserOutputFile = *other.m_pUserOutputFile;
    m_bOverrideJpegCompression = other.m_bOverrideJpegCompression;
    m_nJpegCompression = other.m_nJpegCompression;
    m_nPictureResampleOption = other.m_nPictureResampleOption;
    m_nTextExportOption = other.m_nTextExportOption;
    m_bExcludeFromOptimisation = other.m_bExcludeFromOptimisation;
    m_nExportTransparentPNG = other.m_nExportTransparentPNG;
    m_nUseTransparentPNGHack = other.m_nUseTransparentPNGHack;
    m_bOverrideResampler = other.m_bOverrideResampler;
    m_nResampleFilterType = other.m_nResampleFilterType;
    m_dwWebErrorAction = other.m_dwWebErrorAction;
    return *this;
}

bool WebExportInfo::IsEqual(const WebExportInfo& other) const
{
    if (this == &other)
        return true;
    if (m_nErrorAction != other.m_nErrorAction || m_bErrorFree != other.m_bErrorFree ||
        m_nWebPicType != other.m_nWebPicType || m_nTreeOutputType != other.m_nTreeOutputType ||
        m_bUseDefaultAltText != other.m_bUseDefaultAltText)
        return false;
    if (!m_bUseDefaultAltText && m_strAltText != other.m_strAltText)
        return false;
    if (m_strTitleText != other.m_strTitleText || m_nWebPictureOption != other.m_nWebPictureOption)
        return false;
    if (!m_pUserOutputFile->IsEqual(*other.m_pUserOutputFile))
        return false;
    if (m_bOverrideJpegCompression != other.m_bOverrideJpegCompression)
        return false;
    if (m_bOverrideJpegCompression && m_nJpegCompression != other.m_nJpegCompression)
        return false;
    if (m_nPictureResampleOption != other.m_nPictureResampleOption ||
        m_nTextExportOption != other.m_nTextExportOption ||
        m_bExcludeFromOptimisation != other.m_bExcludeFromOptimisation ||
        m_nExportTransparentPNG != other.m_nExportTransparentPNG ||
        m_nUseTransparentPNGHack != other.m_nUseTransparentPNGHack)
        return false;
    if (m_bOverrideResampler != other.m_bOverrideResampler)
        return false;
    if (m_bOverrideResampler && m_nResampleFilterType != other.m_nResampleFilterType)
        return false;
    return m_dwWebErrorAction == other.m_dwWebErrorAction;
}

bool WebExportInfo::GetErrorAction(int& action) const
{
    if (m_bErrorFree)
        return false;
    action = m_nErrorAction;
    return true;
}

void WebExportInfo::SetErrorAction(int action)
{
    m_bErrorFree = false;
    m_nErrorAction = action;
}

int WebExportInfo::GetJpegCompression(const IDornelDoc* document) const
{
    if (m_bOverrideJpegCompression)
        return m_nJpegCompression;
    const WebPictureOptions* site = document ? document->GetWebPictureOptions() : nullptr;
    return site ? site->GetJpegCompression() : WebPictureOptions::kDefaultJpegCompression;
}

int WebExportInfo::EffectiveTreeOutputType(IDornelDoc* document, const WebExportInfo* info)
{
    if (info && info->m_nTreeOutputType != TreeDefault)
        return info->m_nTreeOutputType;
    int optimise = TreeOptimise;
    if (VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr)
        attributes->Get(CString(u"WebSiteOptimise"), optimise);
    return optimise;
}

void WebExportInfo::FixOutputFolder(const WebSiteDirectory* root)
{
    if (m_nWebPictureOption == PictureUserName)
        m_pUserOutputFile->SetDirectory(m_pUserOutputFile->GetDirectory(root));
}

void WebExportInfo::SetOverrideResampler(bool overrideResampler, int filterType)
{
    m_bOverrideResampler = overrideResampler;
    if (overrideResampler)
        m_nResampleFilterType = filterType;
}

int WebExportInfo::ToOldJpegScale(int compression)
{
    const double v = std::round(2.0 + compression * 253.0 / 100.0);
    if (v >= std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (v <= std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(v);
}

int WebExportInfo::ConvertOldJpegCompression(long long value)
{
    const double x = static_cast<double>(value - 2) / 253.0 * 100.0;
    return static_cast<int>(FloorHalf(RoundHalfEven(x) + RoundHalfEven(x + 1.0)));
}

void WebExportInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);

    VCFF::SerializeAsDWord(ar, m_nErrorAction);
    VCFF::Serialize(ar, m_bErrorFree);
    VCFF::SerializeAsDWord(ar, m_nWebPicType);
    if (schema >= 8)
        VCFF::Serialize(ar, m_bUseDefaultAltText);
    VCFF::Serialize(ar, m_strAltText);
    if (ar.IsLoading() && schema < 8 && !m_strAltText.IsEmpty())
        m_bUseDefaultAltText = false;
    if (schema >= 1)
        VCFF::SerializeAsDWord(ar, m_nTreeOutputType);
    if (schema >= 2)
        VCFF::Serialize(ar, m_strTitleText);
    if (schema >= 3 && schema <= 9) {
        bool userFile = m_nWebPictureOption == PictureUserName;
        VCFF::Serialize(ar, userFile);
        m_nWebPictureOption = userFile ? PictureUserName : PictureDefault;
    }
    if (schema >= 3)
        m_pUserOutputFile->Serialize(ar);
    if (schema >= 4) {
        VCFF::Serialize(ar, m_bOverrideJpegCompression);
        // The archive keeps the older 2..255 scale; writing converts to
        // it, so that reading gives back the value written.
        if (ar.IsStoring()) {
            ar << static_cast<LONG>(ToOldJpegScale(m_nJpegCompression));
        } else {
            LONG stored = 0;
            ar >> stored;
            m_nJpegCompression = ConvertOldJpegCompression(stored);
        }
    }
    if (schema >= 5)
        VCFF::Serialize(ar, m_nPictureResampleOption);
    if (schema >= 6)
        VCFF::Serialize(ar, m_nTextExportOption);
    if (schema >= 7)
        VCFF::Serialize(ar, m_bExcludeFromOptimisation);
    if (schema >= 9) {
        if (ar.IsStoring())
            ar << m_dwWebErrorAction;
        else
            ar >> m_dwWebErrorAction;
    }
    if (schema >= 10)
        VCFF::SerializeAsDWord(ar, m_nWebPictureOption);
}

bool WebExportInfo::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    Exchange(ex, u"ErrorFree", m_bErrorFree, true);
    Exchange(ex, u"UseDefaultAltText", m_bUseDefaultAltText, true);
    Exchange(ex, u"AltText", m_strAltText);
    Exchange(ex, u"TitleText", m_strTitleText);
    if (ex.IsStoring()) {
        CP_PutEnum(node, u"WebPictureOption", m_nWebPictureOption, PictureDefault, kWebPictureOptionNames);
    } else {
        // An option missing or unknown falls back on the older flag.
        CString optionName;
        constexpr int kUnknown = -1;
        const int option = ReadStringValue(node, u"WebPictureOption", optionName)
                               ? Kernel::GetEnumFromName(kWebPictureOptionNames, optionName, kUnknown)
                               : kUnknown;
        if (option != kUnknown) {
            m_nWebPictureOption = option;
        } else {
            bool userOutputFile = false;
            ReadBoolValue(node, u"UserOutputFile", userOutputFile);
            m_nWebPictureOption = userOutputFile ? PictureUserName : PictureDefault;
        }
    }
    Exchange(ex, u"OverrideJpegCompression", m_bOverrideJpegCompression, false);
    // Older documents store the compression on the other scale.
    int oldCompression = 255;
    if (ex.IsLoading() && CP_GetInt(node, u"JpegCompression", oldCompression))
        m_nJpegCompression = ConvertOldJpegCompression(oldCompression);
    else
        // Always written: a new record's 5 is not the stored default, so a
        // value equal to that default would read back as 5.
        ExchangeAlways(ex, u"Jpeg100Compression", m_nJpegCompression, kPropertyJpegDefault);
    // An enumeration key whose name is missing or unknown reads as the default.
    ExchangeEnumOrDefault(ex, u"PictureResampleOption", m_nPictureResampleOption, ResampleDefault,
                          kResampleOptionNames);
    ExchangeEnumOrDefault(ex, u"TextExportOption", m_nTextExportOption, TextOptimise, kTextExportOptionNames);
    Exchange(ex, u"ExcludeFromOptimisation", m_bExcludeFromOptimisation, false);
    Exchange(ex, u"WebErrorAction", m_dwWebErrorAction, 0);
    ExchangeEnumOrDefault(ex, u"WebPicType", m_nWebPicType, PicAuto, kWebPicTypeNames);
    ExchangeEnumOrDefault(ex, u"ErrorAction", m_nErrorAction, Ignore, kErrorActionNames);
    ExchangeEnumOrDefault(ex, u"TreeOutputType", m_nTreeOutputType, TreeDefault, kTreeOutputTypeNames);
    ExchangeObject(ex, u"WebOutputFile", m_pUserOutputFile, kWriteObjectAlways);
    ExchangeEnumOrDefault(ex, u"ExportTransparentPNG", m_nExportTransparentPNG, TriSiteDefault,
                          kTriStateNames);
    ExchangeEnumOrDefault(ex, u"UseTransparentPNGHack", m_nUseTransparentPNGHack, TriSiteDefault,
                          kTriStateNames);
    Exchange(ex, u"OverrideResampler", m_bOverrideResampler, false);
    ExchangeEnumOrDefault(ex, u"ResampleFilterType", m_nResampleFilterType, kDefaultResampleFilterType,
                          Kernel::EnumTraits<ResampleFilterType>::c_names);
    return true;
}
