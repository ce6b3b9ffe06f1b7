/*
 * Keeps an object's web publishing choices and moves them between memory, the binary archive and
 * the property form. One attribute table drives copying, archiving and the property exchange, so a
 * field missing from it would be left out of all three, while IsEqual lists its fields by hand and
 * has to be extended separately. Small row types handle the values whose stored shape has changed:
 * the picture option, the JPEG compression and the output file. The getters that take a document
 * fall back on its settings when the record makes no choice of its own.
 */
#include "model/webinfo/WebExportInfo.h"

#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "model/AttributeRows.h"
#include "model/IDornelDoc.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/WebPictureOptions.h"
#include "platform/common/VCAttributesMgr.h"
#include "model/webinfo/ResampleFilterType.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

// The number equals kSchema, which Serialize writes and checks for itself. As in MFC, the flag
// lets the class accept objects stored under other schema numbers.
IMPLEMENT_SERIAL(WebExportInfo, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {

// The schema written, and the highest one accepted on reading.
constexpr int kSchema = 10;
// The property form's default JPEG compression (a new record writes its 5).
constexpr int kPropertyJpegDefault = 100;

// In these tables the numbers are the values of the enums in the header and the strings are what
// the property form holds. Changing a string would leave forms already written with a name that is
// no longer found.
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
    // With floor, the fraction is in 0..1 for negative numbers too. So 2.5 gives 2, 3.5 gives 4
    // and -0.79 gives -1.
    const double floor = std::floor(x);
    const double diff = x - floor;
    long long n = static_cast<long long>(floor);
    // The test is against 0 and not 1, because the remainder of a negative odd number is -1.
    if (diff > 0.5 || (diff == 0.5 && (n % 2 != 0)))
        ++n;
    return n;
}

// Half of v, rounded down. Plain division rounds towards zero and would make 0 of -1, where this
// gives -((1 + 1) / 2) = -1.
long long FloorHalf(long long v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

} // namespace

// The output file is created with the record and is there for its whole life, since the getters,
// IsEqual and the table's row dereference it without a test.
WebExportInfo::WebExportInfo() : m_pUserOutputFile(new WebOutputFile)
{
}

// The file has to exist before the assignment, which copies contents into it and does not create
// one.
WebExportInfo::WebExportInfo(const WebExportInfo& other)
    : VCObject(other), m_pUserOutputFile(new WebOutputFile)
{
    *this = other;
}

// Defined here because the header only declares WebOutputFile, and the unique_ptr needs the
// complete type to delete it.
WebExportInfo::~WebExportInfo() = default;

WebExportInfo* WebExportInfo::Clone() const
{
    return new WebExportInfo(*this);
}

// Goes through the attribute table, so a new field is copied once it has a row marked as copied.
WebExportInfo& WebExportInfo::operator=(const WebExportInfo& other)
{
    if (this == &other)
        return *this;
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// Equal records can still hold different values: with the override off in both, own compressions
// of 5 and 40 count as equal. The error action is compared even when both records are error free,
// and the output file even when the picture option doesn't use it.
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

// When the result is false, the caller's variable is left as it was.
bool WebExportInfo::GetErrorAction(int& action) const
{
    if (m_bErrorFree)
        return false;
    action = m_nErrorAction;
    return true;
}

void WebExportInfo::SetErrorAction(int action)
{
    // Without this, GetErrorAction would go on returning false and hide the new action.
    m_bErrorFree = false;
    m_nErrorAction = action;
}

// The document may be null, and so may its picture options; both cases end at the default of 5.
int WebExportInfo::GetJpegCompression(const IDornelDoc* document) const
{
    if (m_bOverrideJpegCompression)
        return m_nJpegCompression;
    const WebPictureOptions* site = document ? document->GetWebPictureOptions() : nullptr;
    return site ? site->GetJpegCompression() : WebPictureOptions::kDefaultJpegCompression;
}

// The result can be TreeDefault only if the document's setting holds that number, since a record
// with TreeDefault is passed over here.
int WebExportInfo::EffectiveTreeOutputType(IDornelDoc* document, const WebExportInfo* info)
{
    if (info && info->m_nTreeOutputType != TreeDefault)
        return info->m_nTreeOutputType;
    // Preset so that a document without an attributes manager, or no document, gives TreeOptimise.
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

// Turning the override off keeps the previous filter, which IsEqual then ignores.
void WebExportInfo::SetOverrideResampler(bool overrideResampler, int filterType)
{
    m_bOverrideResampler = overrideResampler;
    if (overrideResampler)
        m_nResampleFilterType = filterType;
}

// Maps 0..100 onto 2..255: 100 gives 255, and 5 gives 2 + 12.65 = 14.65, so 15.
// ConvertOldJpegCompression turns 15 back into 5.
int WebExportInfo::ToOldJpegScale(int compression)
{
    // The product is taken in double, so a large compression can't overflow an int; the tests
    // below then clamp it to the range of LONG before the cast.
    const double v = std::round(2.0 + compression * 253.0 / 100.0);
    if (v >= std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (v <= std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return static_cast<LONG>(v);
}

// Rounds to the nearest integer with exact halves going up. Away from a half the two roundings are
// n and n + 1, and half of 2n + 1 rounded down is n: 15 gives x = 5.14, then (5 + 6) / 2 = 5. At a
// half both are even: x = 2.5 gives (2 + 4) / 2 = 3, and 1.5 gives (2 + 2) / 2 = 2. Values outside
// 2..255 are not clamped, so 0 gives -1.
int WebExportInfo::ConvertOldJpegCompression(long long value)
{
    const double x = static_cast<double>(value - 2) / 253.0 * 100.0;
    return static_cast<int>(FloorHalf(RoundHalfEven(x) + RoundHalfEven(x + 1.0)));
}

namespace {

// The choice of picture names: a form without it, or with an unknown one,
// falls back on the older flag of a user's output file.
struct PictureOptionRow : Attr::Enum
{
    // Reading sets the value in every case, whatever it held before. The older flag knows two
    // states, so PictureUserFormat can come from the name alone.
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring()) {
            CP_PutEnum(node, key, value, def, names);
            return true;
        }
        CString optionName;
        // Lies outside the table's 0..2, so an unknown name can be told from a real option.
        constexpr int kUnknown = -1;
        const int option =
            ReadStringValue(node, key, optionName) ? Kernel::GetEnumFromName(names, optionName, kUnknown) : kUnknown;
        if (option != kUnknown) {
            value = option;
        } else {
            bool userOutputFile = false;
            ReadBoolValue(node, u"UserOutputFile", userOutputFile);
            value = userOutputFile ? WebExportInfo::PictureUserName : WebExportInfo::PictureDefault;
        }
        return true;
    }
};

// The own JPEG compression, 0..100, always in the property form: a new
// record's 5 is not the form's default of 100, so a value equal to that
// default would read back as 5. Older documents and the archive keep the
// 2..255 scale; writing converts to it, so that reading gives back the
// value written.
struct JpegCompressionRow : Attr::Int
{
    // When loading, the older key is tried first and wins if present; its value is on the 2..255
    // scale and is converted. Writing uses the newer key alone, with the value as it is.
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int&) const
    {
        int oldCompression = 255;
        if (ex.IsLoading() && CP_GetInt(ex.GetNode(), u"JpegCompression", oldCompression))
            value = WebExportInfo::ConvertOldJpegCompression(oldCompression);
        else
            ExchangeAlways(ex, key, value, kPropertyJpegDefault);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const
    {
        if (ar.IsStoring()) {
            ar << static_cast<LONG>(WebExportInfo::ToOldJpegScale(value));
        } else {
            // Read into a LONG first because the archive holds the older scale, while the field
            // must receive the converted value.
            LONG stored = 0;
            ar >> stored;
            value = WebExportInfo::ConvertOldJpegCompression(stored);
        }
    }
    int Other(const int& def, int seed) const { return def + 7 + seed; }
};

// The user's output file, held by the record and always in the property
// form; copies and comparisons go by its contents.
struct OutputFileRow
{
    using Value = std::unique_ptr<WebOutputFile>;
    // The remaining operations dereference the pointers they are given, so a record must hold a
    // file before it is read, compared or copied.
    bool Exchange(PropertyExchange& ex, const char16_t* key, Value& value, const Value&) const
    {
        ExchangeObject(ex, key, value, kWriteObjectAlways);
        return true;
    }
    void Serialize(CArchive& ar, Value& value) const { value->Serialize(ar); }
    bool Equal(const Value& a, const Value& b) const { return a->IsEqual(*b); }
    Value Clone(const Value& value) const { return std::make_unique<WebOutputFile>(*value); }
    // Copies into the existing file and keeps the pointer, so a reference obtained from
    // GetUserOutputFile still refers to this record's file after an assignment.
    void Assign(Value& to, const Value& from) const { *to = *from; }
    Value Other(const Value&, int seed) const
    {
        auto file = std::make_unique<WebOutputFile>();
        // The seed makes the names differ: 3 gives "picture3".
        file->SetExplicitName(CString(u"picture") + CString(QString::number(seed)));
        return file;
    }
};

// The row keeps a view of the names and not a copy, so the array passed in has to outlive the
// table; the arrays used here are static.
Attr::Enum Names(std::span<const Kernel::EnumName> names, Attr::Enum::ArchiveForm form = Attr::Enum::AsLong)
{
    Attr::Enum row;
    row.names = names;
    row.missingIsDefault = true;
    row.form = form;
    return row;
}

} // namespace

// Built on the first call and shared by all records. ArchivedAt gives a value's place in the
// archive, 0 to 16 without gaps, and Stored(n) the schema that brought it in. An archive of schema
// 2, for example, has the title text at place 7 but no JPEG compression, which came with 4. A
// place must not be changed once archives have been written with it; a new value takes the next
// place and a raised kSchema.
const AttributeTable<WebExportInfo>& WebExportInfo::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebExportInfo;
    // In the order of the property form; the archive keeps its own, each
    // schema's values after the older ones' but the choice of default alt
    // text before the text. The transparency and resampler choices are in
    // the property form alone.
    constexpr unsigned kPropertyOnly = Property | Copied;
    PictureOptionRow pictureOption;
    pictureOption.names = kWebPictureOptionNames;
    pictureOption.form = Enum::AsDWord;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(WebExportInfo), nullptr, ArchiveByPlace{},
        Field(&Self::m_bErrorFree, u"ErrorFree", Bool{}, true, Stored).ArchivedAt(1),
        Field(&Self::m_bUseDefaultAltText, u"UseDefaultAltText", Bool{}, true, Stored).Stored(8).ArchivedAt(3),
        Field(&Self::m_strAltText, u"AltText", String{}, CString(), Stored).ArchivedAt(4),
        // Before the choice was stored, a text of its own was the choice.
        Step<Self>(u"AltTextChosen", 0, 8,
                   [](CArchive& ar, Self& info, int) {
                       // Has to run after the text at place 4 has been read. An archive of that
                       // age with the text "Logo" gets the choice false; with an empty text the
                       // choice stays as it was.
                       if (ar.IsLoading() && !info.m_strAltText.IsEmpty())
                           info.m_bUseDefaultAltText = false;
                   })
            .ArchivedAt(5),
        Field(&Self::m_strTitleText, u"TitleText", String{}, CString(), Stored).Stored(2).ArchivedAt(7),
        Field(&Self::m_nWebPictureOption, u"WebPictureOption", pictureOption, int(PictureDefault), Stored)
            .Stored(10)
            .ArchivedAt(16),
        // Until the choice was stored, a flag said whether the user named the file.
        Step<Self>(u"UserOutputFile", 3, 10,
                   [](CArchive& ar, Self& info, int) {
                       // The flag starts from the current option and, on loading, is replaced by
                       // the stored one. It can't express PictureUserFormat, so the option ends as
                       // one of two values. It comes just before the output file in the archive.
                       bool userFile = info.m_nWebPictureOption == PictureUserName;
                       VCFF::Serialize(ar, userFile);
                       info.m_nWebPictureOption = userFile ? PictureUserName : PictureDefault;
                   })
            .ArchivedAt(8),
        Field(&Self::m_bOverrideJpegCompression, u"OverrideJpegCompression", Bool{}, false, Stored)
            .Stored(4)
            .ArchivedAt(10),
        Field(&Self::m_nJpegCompression, u"Jpeg100Compression", JpegCompressionRow{}, int(kDefaultJpegCompression),
              Stored)
            .Stored(4)
            .ArchivedAt(11),
        Field(&Self::m_nPictureResampleOption, u"PictureResampleOption", Names(kResampleOptionNames),
              int(ResampleDefault), Stored)
            .Stored(5)
            .ArchivedAt(12),
        Field(&Self::m_nTextExportOption, u"TextExportOption", Names(kTextExportOptionNames), int(TextOptimise),
              Stored)
            .Stored(6)
            .ArchivedAt(13),
        Field(&Self::m_bExcludeFromOptimisation, u"ExcludeFromOptimisation", Bool{}, false, Stored)
            .Stored(7)
            .ArchivedAt(14),
        Field(&Self::m_dwWebErrorAction, u"WebErrorAction", Dword{}, DWORD(0), Stored).Stored(9).ArchivedAt(15),
        Field(&Self::m_nWebPicType, u"WebPicType", Names(kWebPicTypeNames, Enum::AsDWord), int(PicAuto), Stored)
            .ArchivedAt(2),
        Field(&Self::m_nErrorAction, u"ErrorAction", Names(kErrorActionNames, Enum::AsDWord), int(Ignore), Stored)
            .ArchivedAt(0),
        Field(&Self::m_nTreeOutputType, u"TreeOutputType", Names(kTreeOutputTypeNames, Enum::AsDWord),
              int(TreeDefault), Stored)
            .Stored(1)
            .ArchivedAt(6),
        Field(&Self::m_pUserOutputFile, u"WebOutputFile", OutputFileRow{}, std::make_unique<WebOutputFile>(), Stored)
            .Stored(3)
            .ArchivedAt(9),
        Field(&Self::m_nExportTransparentPNG, u"ExportTransparentPNG", Names(kTriStateNames), int(TriSiteDefault),
              kPropertyOnly),
        Field(&Self::m_nUseTransparentPNGHack, u"UseTransparentPNGHack", Names(kTriStateNames), int(TriSiteDefault),
              kPropertyOnly),
        Field(&Self::m_bOverrideResampler, u"OverrideResampler", Bool{}, false, kPropertyOnly),
        Field(&Self::m_nResampleFilterType, u"ResampleFilterType",
              Names(Kernel::EnumTraits<ResampleFilterType>::c_names), int(kDefaultResampleFilterType),
              kPropertyOnly));
    return table;
}

// The schema goes first, as it decides which rows of the table take part.
void WebExportInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    // Refused before any field is read, since the layout of an unknown schema can't be followed
    // and the record would be filled from the wrong bytes.
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
}

// The form carries no schema number; differences in older forms are settled by the rows, from the
// keys they find.
bool WebExportInfo::ExchangeProperties(PropertyExchange& ex)
{
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
