/*
 * Records which program and version wrote a document, and decides from that whether the document
 * may be opened or saved over. The record is stored in two forms, a binary stream through
 * Serialize and a property tree through ExchangeProperties. After a load, CanOpen is the gate;
 * GetRefusalReason and ReportLoadFailure word a refusal, while WarnIfNewer and
 * ConfirmSaveOverOtherVersion deal with files of other versions. A binary save refreshes the
 * record itself, but ExchangeProperties writes the fields as they stand, so RefreshForSave has to
 * come before it when current values are wanted.
 */
#include "document/DocSignature.h"
#include "document/LoadFailureReason.h"

#include "document/IDocumentHost.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/strings/VCFormatString.h"
#include "platform/common/VCVersionString.h"
#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/DialogResults.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(DocSignature, VCObject)

namespace {

constexpr int kCurrentSchema = 4;
constexpr UINT kUnsupportedDornelText = 4641;
constexpr UINT kLoadFailedText = 2083;
constexpr UINT kNotADocumentText = 2081;
constexpr UINT kNewerVersionText = 2084;
constexpr int kSaveToNewFile = 26571;
// As a minimum version, 0 passes the first test of CanOpen for any current version.
constexpr int kCompatibleWithAll = 0;
const char16_t* const kAllApps = u"AllApps";
const char16_t* const kOldProduct = u"Vorel Dornel";
const char16_t* const kThisProduct = u"Vorel Tessary";

bool Contains(const CString& text, const char16_t* part)
{
    return text.Find(CString(part)) >= 0;
}

} // namespace

DocSignature::DocSignature()
{
    SetToCurrent();
}

CString DocSignature::GetProductId()
{
    return VCVersionString(u"%=ShortCompanyName% %=ShortProductName%");
}

CString DocSignature::GetProductVersionName()
{
    return VCVersionString(u"%=ShortCompanyName% %=ShortProductName% %=FileVersion%");
}

CString DocSignature::GetProductNameOfVersion(int version)
{
    switch (version) {
    case 800:
    case 806:
    case 900:
    case 901:
    case 1000:
    case 1299:
    case 1399:
        return kOldProduct;
    case 902:
    case 1101:
    case 1102:
    case 1250:
    case 1350:
        return kThisProduct;
    default:
        // Versions from 1 to 799 belong to the old product as a range; above that only the listed
        // numbers are known, so 850 and 1100 give an empty name. Callers take empty as unknown:
        // Serialize then keeps the stored product and SetProductFromName goes by the name's text.
        return version >= 1 && version <= 799 ? CString(kOldProduct) : CString();
    }
}

void DocSignature::SetToCurrent()
{
    // The save history and the compatible products are left alone, which is why RefreshForSave can
    // call this without losing earlier names.
    m_nSignature = kMagic;
    m_nVersion = kCurrentVersion;
    m_nMinVersion = kCompatibleWithAll;
    m_strProductId = GetProductId();
    m_strCompileTime = CString::FromUtf8(__DATE__ " " __TIME__);
    m_strLastKnownChange = VCVersionString(u"%=LastKnownChange%");
}

void DocSignature::Clear()
{
    m_nSignature = 0;
    m_nVersion = 0;
    m_nMinVersion = 0;
    m_strProductId.Empty();
    m_strCompileTime.Empty();
    m_strLastKnownChange.Empty();
    m_SaveHistory.clear();
}

bool DocSignature::IsOldDornelDocument() const
{
    // Together with IsUnsupportedDornelDocument this splits the Dornel files at 1000: version 999
    // is old and can open, version 1000 is unsupported.
    return Contains(m_strProductId, u"Dornel") && m_nVersion < 1000;
}

bool DocSignature::IsUnsupportedDornelDocument() const
{
    return Contains(m_strProductId, u"Dornel") && m_nVersion >= 1000;
}

bool DocSignature::CanOpen() const
{
    // The minimum version comes first, so no product match can open a file that needs more: a
    // minimum of 1351 is refused at 1350.
    if (m_nMinVersion > kCurrentVersion)
        return false;
    const CString product = GetProductId();
    if (m_strProductId == product || IsOldDornelDocument())
        return true;
    // Both searches look for a part of the text, so the list needs no particular separator.
    return m_strCompatibleProductIds.Find(product) >= 0 || Contains(m_strCompatibleProductIds, kAllApps);
}

CString DocSignature::GetLastSavedBy() const
{
    return m_SaveHistory.empty() ? CString() : m_SaveHistory.back();
}

void DocSignature::AddToHistory(const CString& name)
{
    std::erase(m_SaveHistory, name);
    m_SaveHistory.push_back(name);
}

void DocSignature::CopyHistoryFrom(const DocSignature& other)
{
    m_SaveHistory = other.m_SaveHistory;
    AddToHistory(GetProductVersionName());
}

void DocSignature::RefreshForSave()
{
    SetToCurrent();
    AddToHistory(GetProductVersionName());
}

void DocSignature::SetProductFromName(const CString& name)
{
    // The name decides the product only when the version table does not know the version: 1234
    // with a name containing "Tessary" sets this product, while 1350 leaves the product as it is.
    // The name joins the history either way.
    if (GetProductNameOfVersion(m_nVersion).IsEmpty()) {
        if (Contains(name, u"Tessary"))
            m_strProductId = kThisProduct;
        else if (Contains(name, u"Dornel"))
            m_strProductId = kOldProduct;
    }
    AddToHistory(name);
}

void DocSignature::ResetForImport(const CString& name)
{
    m_SaveHistory.clear();
    // Goes in before the import name, so GetLastSavedBy gives the import name when there is one
    // and "Unknown" otherwise.
    AddToHistory(u"Unknown");
    if (!name.IsEmpty())
        SetProductFromName(name);
}

void DocSignature::SetImportedVersion(int version)
{
    m_SaveHistory.clear();
    m_nVersion = version;
    SetProductFromName(GetProductNameOfVersion(version));
}

int DocSignature::ConfirmSaveOverOtherVersion() const
{
    // The product is compared before the version, since version numbers are only weighed within
    // one product. An equal version needs no question; otherwise the host asks, and is told
    // whether the file is the older one.
    if (m_strProductId != GetProductId())
        return kSaveToNewFile;
    if (m_nVersion == kCurrentVersion)
        return IDOK;
    return IDocumentHost::SaveOverOtherVersion(m_nVersion < kCurrentVersion);
}

CString DocSignature::GetRefusalReason() const
{
    if (!IsValid())
        return CString(u"it is not a site document: it carries no document signature");
    // Follows the order of tests in CanOpen, so a failure of CanOpen further down can only be
    // about the product.
    if (m_nMinVersion > kCurrentVersion)
        return CString(QStringLiteral("it was made by a newer version of the program: it needs version %1, this is version %2")
                           .arg(m_nMinVersion)
                           .arg(kCurrentVersion));
    if (!CanOpen()) {
        if (m_strProductId.IsEmpty())
            return CString(u"it is not a site document: it names no program that made it");
        return CString(QStringLiteral("it was made by another program (%1)").arg(m_strProductId.ToQString()));
    }
    return CString();
}

void DocSignature::ReportLoadFailure(const CString& path, const CString& reason) const
{
    const CString lastSavedBy = GetLastSavedBy();
    // A name in the history counts only when the signature is valid. The unsupported Dornel
    // message still goes before the other two.
    const bool named = !lastSavedBy.IsEmpty() && IsValid();
    const UINT id = IsUnsupportedDornelDocument() ? kUnsupportedDornelText
                    : named                       ? kLoadFailedText
                                                  : kNotADocumentText;
    CString text = VCFormatString(VCVersionString(LoadResString(id)), {path, lastSavedBy});
    if (IDocumentHost::WizardMode() && named && !m_strCompileTime.IsEmpty())
        text += u"\nCompiled: " + m_strCompileTime + u"\n" + m_strLastKnownChange;
    IResourcePrompts::Show(id, LoadFailureReason::AddTo(text, reason), MB_ICONWARNING | MB_OK);
}

void DocSignature::WarnIfNewer() const
{
    // Mostly concerns the property form, where the minimum version is stored separately: version
    // 1400 with minimum 1300 opens at 1350 and is warned about. Serialize makes the minimum equal
    // to the version, so CanOpen refuses such a file there.
    if (!IsValid() || m_strProductId != GetProductId() || m_nVersion <= kCurrentVersion)
        return;
    const CString text = VCFormatString(VCVersionString(LoadResString(kNewerVersionText)), {GetLastSavedBy()});
    IResourcePrompts::Show(kNewerVersionText, text, MB_ICONINFORMATION | MB_OK);
}

void DocSignature::Serialize(CArchive& ar)
{
    // Preset for storing; loading overwrites it with the value read. On a mismatch the rest of the
    // stream stays unread and the other fields keep their values, so callers have to test IsValid.
    m_nSignature = kMagic;
    VCFF::SerializeAsDWord(ar, m_nSignature);
    if (m_nSignature != kMagic)
        return;
    // Must come before the fields are written, so that the stream carries this program's values.
    // The history it updates is not part of this form, nor are the compatible products.
    if (ar.IsStoring())
        RefreshForSave();
    const int schema = VCFF::SerializeSchema(ar, 0, kCurrentSchema);
    m_nVersion = kCurrentVersion;
    VCFF::SerializeAsDWord(ar, m_nVersion);
    // Reserved fields: written as zero values, read and ignored.
    int reserved = 0;
    VCFF::SerializeAsDWord(ar, reserved);
    // Fields follow in the order the schemas added them: 2 brought the time and the product, 3 a
    // flag, 4 the two build texts. Dropping or moving one, even a reserved one, would shift
    // everything read after it. Texts that an older schema lacks are emptied on loading.
    if (schema >= 2) {
        LONGLONG zeroTime = 0;
        if (ar.IsStoring())
            ar << zeroTime;
        else
            ar >> zeroTime;
        VCFF::Serialize(ar, m_strProductId);
    } else if (ar.IsLoading()) {
        m_strProductId.Empty();
    }
    if (schema >= 3) {
        bool reservedFlag = false;
        VCFF::SerializeAsBool(ar, reservedFlag);
    }
    if (schema >= 4) {
        VCFF::Serialize(ar, m_strCompileTime);
        VCFF::Serialize(ar, m_strLastKnownChange);
    } else {
        m_strCompileTime.Empty();
        m_strLastKnownChange.Empty();
    }
    if (ar.IsLoading()) {
        // The version table outranks the stored product: version 1299 becomes "Vorel Dornel"
        // whatever the text said. An unlisted version such as 1400 keeps the stored text.
        const CString product = GetProductNameOfVersion(m_nVersion);
        if (!product.IsEmpty())
            m_strProductId = product;
    }
    // This form stores no minimum, so the version itself serves as one. It replaces the 0 from
    // RefreshForSave after a store as well.
    m_nMinVersion = m_nVersion;
}

bool DocSignature::ExchangeProperties(PropertyExchange& ex)
{
    namespace Props = Kernel::Props;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        node->SetValue(u"Signature", CVariant(m_nSignature));
        Props::WriteInt(node, u"Version", m_nVersion, 0);
        Props::WriteInt(node, u"MinVersion", m_nMinVersion, 0);
        for (const auto& [key, value] : {std::pair{u"ProductId", &m_strProductId},
                                         {u"CompileTime", &m_strCompileTime},
                                         {u"LastKnownChange", &m_strLastKnownChange},
                                         {u"CompatibleProductIds", &m_strCompatibleProductIds}}) {
            // An empty text may be left out because a missing key reads back as empty.
            if (!value->IsEmpty() || node->WritesAllValues())
                node->SetValue(key, CVariant(*value));
        }
        IClassProperty* history = node->AddChild(u"SaveHistory");
        for (const CString& entry : m_SaveHistory)
            history->AddChild(u"_item")->SetValue(u"Value", CVariant(entry));
        return true;
    }
    // A missing key reads as its empty value whatever the pass, and a
    // refused node leaves the record as it was.
    DocSignature read(*this);
    // Clear keeps the compatible products, so they are emptied separately; otherwise a file
    // without that key would inherit the old list.
    read.Clear();
    read.m_strCompatibleProductIds.Empty();
    if (!Props::ReadInt(node, u"Signature", read.m_nSignature, 0) ||
        !Props::ReadInt(node, u"Version", read.m_nVersion, 0) ||
        !Props::ReadInt(node, u"MinVersion", read.m_nMinVersion, 0) ||
        !Props::ReadString(node, u"ProductId", read.m_strProductId) ||
        !Props::ReadString(node, u"CompileTime", read.m_strCompileTime) ||
        !Props::ReadString(node, u"LastKnownChange", read.m_strLastKnownChange) ||
        !Props::ReadString(node, u"CompatibleProductIds", read.m_strCompatibleProductIds))
        return false;
    // A missing history is no failure and loads as empty, but one unreadable entry refuses the
    // whole record.
    if (IClassProperty* history = node->FindChild(u"SaveHistory")) {
        QVector<IClassProperty*> items;
        history->GetChildren(u"_item", items);
        // A repeated name keeps its first place here, whereas AddToHistory moves it to the end: A,
        // B, A loads as A, B.
        for (IClassProperty* item : items) {
            CString entry;
            if (!Props::ReadString(item, u"Value", entry))
                return false;
            // The history never holds a name twice, whatever the file says.
            if (std::find(read.m_SaveHistory.begin(), read.m_SaveHistory.end(), entry) == read.m_SaveHistory.end())
                read.m_SaveHistory.push_back(entry);
        }
    }
    *this = read;
    return true;
}

bool DocSignature::ProbeSignature(VCFFStorage& storage, int mode)
{
    DocSignature probe;
    probe.Clear();
    CArchive* ar = storage.OpenArchive(LoadResString(5519), nullptr, mode);
    if (!ar)
        return false;
    try {
        probe.Serialize(*ar);
        storage.CloseArchive(ar);
    } catch (...) {
        // An exception from reading or closing ends here: the archive is aborted and the answer is
        // false.
        storage.AbortArchive(ar);
        return false;
    }
    // A wrong signature does not throw; Serialize returns early, the archive is closed normally
    // and this test gives the answer.
    return probe.IsValid();
}
