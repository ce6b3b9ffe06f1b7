#include "model/webinfo/WebPictureOptions.h"

#include "model/PropertyFunctions.h"
#include "model/webinfo/ResampleFilterType.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(WebPictureOptions, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr int kSchema = 3;
// The property form's defaults where they differ from a new record's.
constexpr int kPropertyJpegDefault = 10;
constexpr bool kPropertyTransparentDefault = false;

void SerializeGuid(CArchive& ar, QUuid& id)
{
    if (ar.IsStoring()) {
        ar << static_cast<DWORD>(id.data1) << static_cast<WORD>(id.data2) << static_cast<WORD>(id.data3);
        for (const uchar byte : id.data4)
            ar << static_cast<BYTE>(byte);
        return;
    }
    DWORD data1 = 0;
    WORD data2 = 0;
    WORD data3 = 0;
    BYTE data4[8] = {};
    ar >> data1 >> data2 >> data3;
    for (BYTE& byte : data4)
        ar >> byte;
    id = QUuid(data1, data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5], data4[6], data4[7]);
}

bool ExchangeGuid(PropertyExchange& ex, const char16_t* key, QUuid& id, const QUuid& def)
{
    CString text(id.toString(QUuid::WithBraces));
    const CString defText(def.toString(QUuid::WithBraces));
    const bool found = Exchange(ex, key, text, defText);
    if (ex.IsLoading()) {
        const QUuid read(text.ToQString());
        // A text that is no GUID leaves the format as it was.
        if (!read.isNull() || text == CString(QUuid().toString(QUuid::WithBraces)))
            id = read;
    }
    return found;
}

} // namespace

const QUuid WebPictureOptions::kGifFormat(QStringLiteral("{1f8a5601-7d4d-4cbd-9c82-1bc8d4eeb9a5}"));
const QUuid WebPictureOptions::kJpegFormat(QStringLiteral("{19e4a5aa-5662-4fc5-a0c0-1758028e1057}"));
const QUuid WebPictureOptions::kPngFormat(QStringLiteral("{1b7cfaf4-713f-473c-bbcd-6137425faeaf}"));

WebPictureOptions::WebPictureOptions(int version)
    : m_nVersion(version), m_nResampleFilterType(kDefaultResampleFilter)
{
}

WebPictureOptions::WebPictureOptions(const WebPictureOptions& other) : VCObject(other), m_nVersion(other.m_nVersion)
{
    *this = other;
}

WebPictureOptions& WebPictureOptions::operator=(const WebPictureOptions& other)
{
    if (this == &other)
        return *this;
    m_nVersion = other.m_nVersion;
    m_TransparentColour = other.m_TransparentColour;
    m_ExportFormat = other.m_ExportFormat;
    m_nJpegCompression = other.m_nJpegCompression;
    m_bExportTransparentPNGs = other.m_bExportTransparentPNGs;
    m_bUseTransparentPNGHack = other.m_bUseTransparentPNGHack;
    for (int i = 0; i < kArchiveOnlyFlagCount; ++i)
        m_ArchiveOnlyFlags[i] = other.m_ArchiveOnlyFlags[i];
    m_nResampleFilterType = other.m_nResampleFilterType;
    m_bDontResampleIfSimilarSize = other.m_bDontResampleIfSimilarSize;
    m_bUseOriginalNames = other.m_bUseOriginalNames;
    return *this;
}

bool WebPictureOptions::IsEqual(const WebPictureOptions& other) const
{
    for (int i = 0; i < kArchiveOnlyFlagCount; ++i)
        if (m_ArchiveOnlyFlags[i] != other.m_ArchiveOnlyFlags[i])
            return false;
    return m_TransparentColour == other.m_TransparentColour && m_ExportFormat == other.m_ExportFormat &&
           m_nJpegCompression == other.m_nJpegCompression &&
           m_bExportTransparentPNGs == other.m_bExportTransparentPNGs &&
           m_bUseTransparentPNGHack == other.m_bUseTransparentPNGHack &&
           m_nResampleFilterType == other.m_nResampleFilterType &&
           m_bDontResampleIfSimilarSize == other.m_bDontResampleIfSimilarSize &&
           m_bUseOriginalNames == other.m_bUseOriginalNames;
}

QUuid WebPictureOptions::FormatFromImageType(int type)
{
    switch (type) {
    case 1:
        return kGifFormat;
    case 2:
        return kJpegFormat;
    case 3:
        return kPngFormat;
    default:
        return QUuid();
    }
}

void WebPictureOptions::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    VCFF::Serialize(ar, m_TransparentColour);
    for (bool& flag : m_ArchiveOnlyFlags)
        VCFF::Serialize(ar, flag);
    if (schema >= 2) {
        SerializeGuid(ar, m_ExportFormat);
    } else {
        int type = 0;
        VCFF::SerializeAsDWord(ar, type);
        m_ExportFormat = FormatFromImageType(type);
    }
    // The archive keeps the older 2..255 scale.
    if (ar.IsStoring()) {
        int stored = WebExportInfo::ToOldJpegScale(m_nJpegCompression);
        VCFF::SerializeAsDWord(ar, stored);
    } else {
        int stored = 0;
        VCFF::SerializeAsDWord(ar, stored);
        m_nJpegCompression = WebExportInfo::ConvertOldJpegCompression(stored);
    }
    VCFF::Serialize(ar, m_bExportTransparentPNGs);
    if (schema >= 1)
        VCFF::Serialize(ar, m_bUseTransparentPNGHack);
    if (schema >= 3)
        VCFF::Serialize(ar, m_bUseOriginalNames);
}

bool WebPictureOptions::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    Exchange(ex, u"TransparentColour", m_TransparentColour, kDefaultTransparentColour);
    ExchangeGuid(ex, u"ExportFormat", m_ExportFormat, kPngFormat);
    // Older documents store the compression on the other scale.
    int oldCompression = 27;
    if (ex.IsLoading() && CP_GetInt(node, u"ExportJpegCompression", oldCompression))
        m_nJpegCompression = WebExportInfo::ConvertOldJpegCompression(oldCompression);
    else
        ExchangeAlways(ex, u"ExportJpeg100Compression", m_nJpegCompression, kPropertyJpegDefault);
    // Both always written: a new record's values are not the stored
    // defaults, so a value equal to the stored default would read back as
    // the new record's.
    ExchangeAlways(ex, u"ExportTransparentPNGs", m_bExportTransparentPNGs, kPropertyTransparentDefault);
    Exchange(ex, u"UseTransparentPNGHack", m_bUseTransparentPNGHack, true);
    Exchange(ex, u"DontResampleIfSimilarSize", m_bDontResampleIfSimilarSize, true);
    ExchangeEnumOrDefault(ex, u"ResampleFilterType2", m_nResampleFilterType, kDefaultResampleFilter,
                          Kernel::EnumTraits<ResampleFilterType>::c_names);
    Exchange(ex, u"UseOriginalNames", m_bUseOriginalNames, false);
    return true;
}
