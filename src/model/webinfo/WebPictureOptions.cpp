#include "model/webinfo/WebPictureOptions.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/ResampleFilterType.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeElementRows.h"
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

// The format in the property form: its GUID as a text.
struct FormatGuid : Attr::PlainValue<QUuid>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, QUuid& value, const QUuid& def) const
    {
        ExchangeGuid(ex, key, value, def);
        return true;
    }
    QUuid Other(const QUuid& def, int seed) const
    {
        return seed % 2 == 0 && def != WebPictureOptions::kGifFormat ? WebPictureOptions::kGifFormat
                                                                      : WebPictureOptions::kJpegFormat;
    }
};

// The JPEG compression, 0 to 100 here; the archive keeps the older 2..255
// scale, and older property forms stored that scale under a key of their
// own, read when it is there.
struct JpegCompression : Attr::AlwaysInt
{
    static constexpr const char16_t* kOlderKey = u"ExportJpegCompression";
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        int older = 27;
        if (ex.IsLoading() && CP_GetInt(ex.GetNode(), kOlderKey, older))
            value = WebExportInfo::ConvertOldJpegCompression(older);
        else
            ExchangeAlways(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        int stored = ar.IsStoring() ? WebExportInfo::ToOldJpegScale(value) : 0;
        VCFF::SerializeAsDWord(ar, stored);
        if (ar.IsLoading())
            value = WebExportInfo::ConvertOldJpegCompression(stored);
    }
    int Other(const int& def, int seed) const { return def < 50 ? 60 + seed : 20 + seed; }
};

struct ArchiveOnlyFlag : Attr::Plain<bool>
{
};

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
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// In the order of the property form; the archive holds the colour, the
// flags it alone keeps, the format, the compression and the PNG settings
// (the hack from schema 1, the original names from schema 3). The format is
// archived by a step: before schema 2 it was an image-type number. Both PNG
// transparency settings are always written to the property form: a new
// record's values are not the stored defaults, so a value equal to the
// stored default would read back as the new record's.
const AttributeTable<WebPictureOptions>& WebPictureOptions::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebPictureOptions;
    constexpr unsigned kPropertyOnly = Property | Copied;
    constexpr unsigned kArchiveOnly = Archive | Copied;
    static constexpr ArchiveStepAttribute<Self>::Routine format = [](CArchive& ar, Self& options, int schema) {
        if (ar.IsStoring() || schema >= 2) {
            SerializeGuid(ar, options.m_ExportFormat);
            return;
        }
        int type = 0;
        VCFF::SerializeAsDWord(ar, type);
        options.m_ExportFormat = FormatFromImageType(type);
    };
    Enum filter;
    filter.names = Kernel::EnumTraits<ResampleFilterType>::c_names;
    filter.missingIsDefault = true;
    const auto flag = [](int index, const char16_t* key) {
        return Element(&Self::m_ArchiveOnlyFlags, std::size_t(index), key, ArchiveOnlyFlag{},
                       index == 3 ? false : true, kArchiveOnly)
            .ArchivedAt(1 + index);
    };
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebPictureOptions), nullptr, ArchiveByPlace{},
        Field(&Self::m_TransparentColour, u"TransparentColour", Dword{}, kDefaultTransparentColour, Stored)
            .ArchivedAt(0),
        Field(&Self::m_ExportFormat, u"ExportFormat", FormatGuid{}, kPngFormat, kPropertyOnly),
        Step<Self>(u"ExportFormatArchived", 0, format).ArchivedAt(6),
        Field(&Self::m_nJpegCompression, u"ExportJpeg100Compression", JpegCompression{}, kPropertyJpegDefault,
              Stored)
            .ArchivedAt(7),
        Field(&Self::m_bExportTransparentPNGs, u"ExportTransparentPNGs", Always<bool>{},
              kPropertyTransparentDefault, Stored)
            .ArchivedAt(8),
        Field(&Self::m_bUseTransparentPNGHack, u"UseTransparentPNGHack", Plain<bool>{}, true, Stored)
            .Stored(1)
            .ArchivedAt(9),
        Field(&Self::m_bDontResampleIfSimilarSize, u"DontResampleIfSimilarSize", Plain<bool>{}, true,
              kPropertyOnly),
        Field(&Self::m_nResampleFilterType, u"ResampleFilterType2", filter, kDefaultResampleFilter, kPropertyOnly),
        Field(&Self::m_bUseOriginalNames, u"UseOriginalNames", Plain<bool>{}, false, Stored)
            .Stored(3)
            .ArchivedAt(10),
        flag(0, u"ArchiveOnlyFlag1"), flag(1, u"ArchiveOnlyFlag2"), flag(2, u"ArchiveOnlyFlag3"),
        flag(3, u"ArchiveOnlyFlag4"), flag(4, u"ArchiveOnlyFlag5"));
    return table;
}

bool WebPictureOptions::IsEqual(const WebPictureOptions& other) const
{
    return Attributes::Equal(GetAttributeTable(), *this, other);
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
    Attributes::Serialize(GetAttributeTable(), ar, *this, ar.IsStoring() ? kSchema : schema);
}

bool WebPictureOptions::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
