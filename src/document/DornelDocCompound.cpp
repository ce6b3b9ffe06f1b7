// The compound-file form of the site document: the streams of the storage
// and the document archive of "contents", field by field, with what older
// schemas hold.
#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/BrevantPrintInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "document/web/CRSSFeeds.h"
#include "document/print/DNDocPrintInfo.h"

#include <QByteArray>
#include <QRegularExpression>

#include "document/DocSignature.h"
#include "document/DocSummary.h"
#include "document/DornelSummaryInfo.h"
#include "document/ole/OleObject.h"
#include "document/IDocumentHost.h"
#include "document/text/StoryRoot.h"
#include "model/BookmarkManager.h"
#include "model/ColourScheme.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/FileResource.h"
#include "model/resources/FileResourceList.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/gdi/DocResource.h"
#include "model/resources/ResourceOutputPairList.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/site/WebSiteProperties.h"
#include "model/styles/ObStyleSheet.h"
#include "model/styles/ObjectStyleSheet.h"
#include "model/visitors/ObjectStyleArchiveVisitor.h"
#include "model/visitors/ObjectStyleIdResolver.h"
#include "model/visitors/BorderToDecorationVisitor.h"
#include "model/visitors/ConnectorValidateVisitor.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPictureOptions.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "document/web/SiteFolderTree.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFDocBase.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/VCVersionString.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "settings/DocAttributesMgr.h"
#include "settings/SettingsArchive.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace {

// The scheme state in which the pages are drawn in the site's scheme: a
// site that holds a scheme (read with it, or given one) has it in force.
constexpr int kColourSchemeInForce = 1;

// Schema 54 adds one field this program reads but never writes.
constexpr int kNewestReadableSchema = 54;
constexpr UINT kSignatureStreamName = 5519;
constexpr UINT kContentsStreamName = 3988;
constexpr UINT kWizardStreamName = 3994;
constexpr UINT kApplicationNameText = 4694;
constexpr UINT kFailedToOpenText = 61697;
const char16_t* const kResourcesStream = u"Resources";
const char16_t* const kResourceStorage = u"ResourceStorage";

void ExchangeInt32(CArchive& ar, int& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(value);
        return;
    }
    LONG stored = 0;
    ar >> stored;
    value = stored;
}

void ExchangeWord16(CArchive& ar, int& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(value);
        return;
    }
    WORD stored = 0;
    ar >> stored;
    value = stored;
}

void ExchangeLong(CArchive& ar, int& value)
{
    LONG stored = value;
    VCFF::Serialize(ar, stored);
    value = stored;
}

// The two boolean forms of the archive (each field uses the one it always
// used).
void ExchangeBoolA(CArchive& ar, bool& value)
{
    VCFF::SerializeAsBool(ar, value);
}

void ExchangeBoolB(CArchive& ar, bool& value)
{
    VCFF::Serialize(ar, value);
}

void ExchangeString(CArchive& ar, CString& value)
{
    VCFF::Serialize(ar, value);
}

// A value stored as another value when writing (wizard mode writes blanks),
// read into the member when loading.
template <typename T, typename Exchange>
void ExchangeStoredAs(CArchive& ar, T& member, const T& stored, Exchange exchange)
{
    T value = ar.IsStoring() ? stored : member;
    exchange(ar, value);
    if (ar.IsLoading())
        member = value;
}

// A member this program does not keep yet stands as an empty record (a zero
// long). A file holding content there is refused rather than read with
// that content dropped.
void ExchangeAbsentRecord(CArchive& ar)
{
    LONG marker = 0;
    VCFF::Serialize(ar, marker);
    if (marker != 0)
        throw CArchiveException(CArchiveException::badClass);
}

// Stands for the class of a member this program does not keep: no stored
// class derives from it, so the archive refuses any object in its place
// before creating one.
class AbsentMember : public CObject
{
    DECLARE_DYNAMIC(AbsentMember)
};
IMPLEMENT_DYNAMIC(AbsentMember, CObject)

// The same for an object member: the null object.
void ExchangeAbsentObject(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteObject(nullptr);
        return;
    }
    if (ar.ReadNewObject(RUNTIME_CLASS(AbsentMember)))
        throw CArchiveException(CArchiveException::badClass);
}

template <typename T>
std::unique_ptr<T> ReadOwnedObject(CArchive& ar)
{
    return std::unique_ptr<T>(static_cast<T*>(ar.ReadNewObject(RUNTIME_CLASS(T))));
}

// An owned object member: written by class, read as a new object that
// replaces the member's (null keeps none when allowed).
template <typename T>
void ExchangeOwnedObject(CArchive& ar, std::unique_ptr<T>& member, bool allowNull)
{
    if (ar.IsStoring()) {
        ar.WriteObject(member.get());
        return;
    }
    std::unique_ptr<T> read = ReadOwnedObject<T>(ar);
    if (!read && !allowNull)
        throw CArchiveException(CArchiveException::badClass);
    if (read)
        member = std::move(read);
}

struct KeptOlderStyleSheet : CArchiveKeeper
{
    std::unique_ptr<ObjectStyleSheet> sheet;
};

struct KeptResources : CArchiveKeeper
{
    std::vector<Kernel::CPtr<VorelGDI::DocResource>> resources;
};

// The language of files older than schema 25, by its language id.
struct LanguageId
{
    int id;
    const char16_t* name;
};
constexpr LanguageId kLanguages[] = {
    {0x0409, u"English (US)"}, {0x0809, u"English (UK)"}, {0x0407, u"German"}, {0x040C, u"French"},
    {0x0C0A, u"Spanish"},      {0x0410, u"Italian"},      {0x0413, u"Dutch"},
};

CString LanguageName(int language)
{
    for (const LanguageId& entry : kLanguages)
        if (entry.id == language)
            return entry.name;
    return CString();
}

int LanguageOfName(const CString& name)
{
    for (const LanguageId& entry : kLanguages)
        if (name == CString(entry.name))
            return entry.id;
    return 0;
}

// The code page of files from schema 32 to 37, stored as a selector.
int CodePageOfSelector(int selector)
{
    switch (selector) {
    case 1:
        return 1252;
    case 2:
        return 28591;
    default:
        return 65001;
    }
}

// The site list of files before the pair form: the file resources alone.
void StoreOldSiteList(CArchive& ar, const ResourceOutputPairList& pairs)
{
    FileResourceList resources;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i)
        if (auto* resource = dynamic_cast<FileResource*>(pairs[i]->GetResource().get()))
            resources.Add(Kernel::CPtr<FileResource>(resource));
    resources.Serialize(ar);
}

// Deletes the objects below the node that hold nothing (a group emptied by
// a damaged file or an older version, an OLE object stored without its
// item), innermost first.
void RemoveEmptyObjects(Tree& node)
{
    Tree* child = node.GetFirstChild();
    while (child) {
        Tree* next = child->GetNextSibling();
        RemoveEmptyObjects(*child);
        auto* object = dynamic_cast<DrawObject*>(child);
        const auto* ole = dynamic_cast<const OleObject*>(child);
        if (object && ((object->IsGroup() && !object->GetFirstChild()) || (ole && !ole->GetItem()))) {
            object->Unlink();
            delete object;
        }
        child = next;
    }
}

void RemoveEmptyObjects(SpreadArray& spreads)
{
    for (INT_PTR i = 0; i < spreads.GetSize(); ++i)
        if (Spread* spread = spreads.GetAt(i))
            RemoveEmptyObjects(*spread);
}

} // namespace

void DornelDoc::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        LoadArchive(ar);
    else
        StoreArchive(ar);
}

void DornelDoc::StoreArchive(CArchive& ar)
{
    GetTextRoot().PurgeOrphanStories();
    MarkEmbeddedFontsUsed();
    ObjectStyleArchiveVisitor(&GetObjectStyleSheet()).VisitDocument(this);
    ExchangeCompoundFields(ar);
}

void DornelDoc::LoadArchive(CArchive& ar)
{
    m_bLoading = true;
    try {
        ExchangeCompoundFields(ar);
    } catch (...) {
        m_bLoading = false;
        m_pResources->SetLoading(false);
        throw;
    }
    m_bLoading = false;
    m_pResources->SetLoading(false);
    // Objects named their styles by id; files before schema 42 kept the
    // fill of closed curves in the style.
    ObjectStyleIdResolver(&GetObjectStyleSheet(), m_nArchiveSchema >= 42).VisitDocument(this);
}

int DornelDoc::ExchangeCompoundHead(CArchive& ar)
{
    const bool loading = ar.IsLoading();
    int schema = m_nWriteSchema;
    VCFF::SerializeSchema(ar, schema);
    if (loading && (schema < 1 || schema > kNewestReadableSchema))
        throw CArchiveException(CArchiveException::badSchema);
    m_nArchiveSchema = schema;
    // References read later resolve to the resources a "Resources" stream
    // brought in; the archive keeps them alive for as long as it can refer
    // back to them, also once the manager lets go of its hold.
    if (loading && m_pResources->IsLoading()) {
        auto kept = std::make_unique<KeptResources>();
        for (int i = 0; i < m_pResources->GetCount(); ++i)
            kept->resources.emplace_back(m_pResources->GetAt(i));
        ar.Keep(std::move(kept));
        m_pResources->MapObjects(ar);
    }

    int objectCount = 0;
    if (!loading) {
        InfoVisitor counter(this, true, false);
        counter.VisitDocument(this);
        objectCount = counter.ObjectCount + counter.SpreadCount + counter.PasteboardCount;
    }
    ExchangeInt32(ar, objectCount);
    ExchangeInt32(ar, m_KeyValues.m_nModelType);
    ExchangeInt32(ar, m_KeyValues.m_nModelSubType);
    std::unique_ptr<DocModel> model;
    // A file without a page model cannot be read back, so none is written.
    if (!loading && !m_pDocModel)
        throw CArchiveException(CArchiveException::badClass);
    if (!loading)
        ar.WriteObject(m_pDocModel.get());
    else if (!(model = ReadOwnedObject<DocModel>(ar)))
        throw CArchiveException(CArchiveException::badClass);
    if (model)
        SetDocModel(std::move(model));

    // The colour table.
    ExchangeAbsentRecord(ar);
    if (loading && m_pSignature->IsUnsupportedDornelDocument())
        throw CArchiveException(CArchiveException::badSchema);
    GetTextRoot().SerializeContents(ar);
    if (loading && schema < 20)
        ClearUntitledStoryNames();
    return schema;
}

void DornelDoc::ReadMetadataPart(CArchive& ar)
{
    int schema = 0;
    VCFF::SerializeSchema(ar, schema);
    if (schema < 1 || schema > kNewestReadableSchema)
        throw CArchiveException(CArchiveException::badSchema);
    m_nArchiveSchema = schema;
    int objectCount = 0;
    ExchangeInt32(ar, objectCount);
    ExchangeInt32(ar, m_KeyValues.m_nModelType);
    ExchangeInt32(ar, m_KeyValues.m_nModelSubType);
}

void DornelDoc::ClearUntitledStoryNames()
{
    static const QRegularExpression untitled(QStringLiteral("^([0-9]+-)?[Uu]ntitled$"));
    for (Story::CStory* story : m_pStoryRoot->GetPermanentStories())
        if (untitled.match(story->GetName().ToQString()).hasMatch())
            story->SetName(CString());
}

void DornelDoc::LoadTextOnly(CArchive& ar)
{
    m_bLoading = true;
    try {
        ExchangeCompoundHead(ar);
    } catch (...) {
        m_bLoading = false;
        throw;
    }
    m_bLoading = false;
}

void DornelDoc::ExchangeCompoundFields(CArchive& ar)
{
    const bool loading = ar.IsLoading();
    const int schema = ExchangeCompoundHead(ar);
    // The theme-graphic store is written only by documents that have one.
    // Masters go first: the pages' layers refer back to them, and a layer
    // takes a master only as one read before.
    m_pMasterSpreads->Serialize(ar);
    m_pSpreads->Serialize(ar);
    m_pSpecialSpreads->Serialize(ar);
    // The document settings as one property object behind a length; read
    // once the document's scheme is, so that scheme colours among them
    // follow it.
    QByteArray storedDefaults;
    if (loading)
        storedDefaults = SettingsArchive::ReadBlob(ar);
    else
        m_pAttributes->Serialize(ar);

    DocumentKeyValues& site = m_KeyValues;
    ExchangeString(ar, site.m_strWebSiteDescription);
    ExchangeString(ar, site.m_strWebSiteSearchWords);
    ExchangeString(ar, m_strPageFileExtension);
    VCFF::SerializeAsWord(ar, site.m_nDocMode);
    if (!loading) {
        ar.WriteObject(m_pColourScheme.get());
    } else {
        // Scheme colours on the pages wrote the scheme first: the slot is then
        // a reference back to the one they share.
        Kernel::CPtr<ColourScheme> scheme(static_cast<ColourScheme*>(ar.ReadObject(RUNTIME_CLASS(ColourScheme))));
        SetColourScheme(scheme.get(), scheme ? kColourSchemeInForce : 0);
        if (auto* defaults = dynamic_cast<DocAttributesMgr*>(m_pAttributes.get()))
            defaults->LoadStored(storedDefaults);
        else
            throw CArchiveException(CArchiveException::genericException);
    }
    // Print settings (the older base form below schema 13 is not read: it
    // stands as an empty record), then the table-of-contents and index
    // attributes.
    if (schema >= 13) {
        m_pPrintInfo->SerializeRecord(ar, GetNumPages());
    } else {
        ExchangeAbsentRecord(ar);
        if (loading)
            m_pPrintInfo->Reinit(GetNumPages());
    }
    ExchangeAbsentRecord(ar);
    ExchangeAbsentRecord(ar);
    // Rows that only older files hold are written too when a test asks
    // for such a file.
    if (schema < 25) {
        CVariant defaultLanguage;
        CString languageName;
        int language = 0;
        if (!loading && m_pAttributes->Get(CString(u"DefaultLanguage"), defaultLanguage) &&
            defaultLanguage.ToString(languageName))
            language = LanguageOfName(languageName);
        ExchangeWord16(ar, language);
        if (const CString name = LanguageName(language); loading && !name.IsEmpty())
            m_pAttributes->Set(CString(u"DefaultLanguage"), CVariant(name));
    }
    if (schema >= 12)
        ExchangeWord16(ar, m_nTableNameId);
    else if (loading)
        m_nTableNameId = 0;
    // The snap grid.
    ExchangeAbsentRecord(ar);
    const bool wizardMode = IDocumentHost::WizardMode();
    ExchangeStoredAs(ar, site.m_bWizardSavedPrevious, !wizardMode || site.m_bWizardSavedPrevious, ExchangeBoolA);
    if (schema < 25) {
        int reserved = 0;
        ExchangeInt32(ar, reserved);
        ExchangeInt32(ar, reserved);
    }
    PageNumberFormat& numbers = m_pSummary->GetPageNumberFormat();
    ExchangeLong(ar, numbers.m_nFirst);
    VCFF::SerializeAsWord(ar, numbers.m_nFormat);
    if (!loading) {
        if (!wizardMode) {
            site.m_bIsWizardDocument = true;
            site.m_bIsTemplateDocument = false;
        }
        if (IDocumentHost::TemplateMode()) {
            site.m_bIsTemplateDocument = true;
            site.m_bIsWizardDocument = false;
        }
    }
    if (schema >= 9)
        ExchangeBoolA(ar, site.m_bIsTemplateDocument);
    if (schema >= 26)
        ExchangeBoolA(ar, site.m_bIsWizardDocument);
    ExchangeCompoundObjects(ar, schema);
    if (schema >= 17)
        ExchangeString(ar, site.m_strPalette);
    if (schema >= 18)
        ExchangeBoolA(ar, numbers.m_bContinue);
    ExchangeCompoundWebFields(ar, schema);
    if (loading)
        site.m_nDocMode = 1;
}

void DornelDoc::ExchangeCompoundObjects(CArchive& ar, int schema)
{
    // The older style sheet, read and dropped (none is written). It stays
    // with the archive until the read ends: later objects may refer back
    // to what it holds.
    if (schema >= 11 && schema <= 14) {
        if (ar.IsStoring()) {
            ar.WriteObject(nullptr);
        } else {
            auto kept = std::make_unique<KeptOlderStyleSheet>();
            kept->sheet = ReadOwnedObject<ObjectStyleSheet>(ar);
            ar.Keep(std::move(kept));
        }
    }
    if (schema >= 14)
        ExchangeOwnedObject(ar, m_pBookmarks, false);
    if (schema >= 15) {
        GetObjectStyleSheet();
        ExchangeOwnedObject(ar, m_pObjectStyleSheet, true);
    }
    // The print-service profile; files written before it was kept hold the
    // null object, which leaves a new document's.
    if (schema >= 16)
        ExchangeOwnedObject(ar, m_pPrintServiceInfo, true);
}

void DornelDoc::ExchangeCompoundWebFields(CArchive& ar, int schema)
{
    const bool loading = ar.IsLoading();
    DocumentKeyValues& site = m_KeyValues;
    if (schema >= 20)
        ExchangeOwnedObject(ar, m_pWebSiteProperties, true);
    else if (loading)
        m_pWebSiteProperties = std::make_unique<WebSiteProperties>();
    // Web picture options (files written without them hold none there and
    // keep a new site's); after them references no longer resolve to the
    // resources of a "Resources" stream.
    if (schema >= 22)
        ExchangeOwnedObject(ar, m_pWebPictureOptions, true);
    m_pResources->SetLoading(false);
    // The merge provider.
    if (schema >= 23)
        ExchangeAbsentObject(ar);
    if (loading && schema < 16)
        m_pAttributes->Set(CString(u"WebSiteCentre"), false);
    if (schema >= 24) {
        // The root with its tree, then the generated-files and script
        // folders as references back into it; files that hold none keep
        // the folders a new site has.
        if (!loading) {
            ar.WriteObject(m_pWebRootDir.get());
            ar.WriteObject(m_pWebGeneratedDir.get());
            ar.WriteObject(m_pWebScriptsDir.get());
        } else {
            std::unique_ptr<WebSiteDirectory> root(
                static_cast<WebSiteDirectory*>(ar.ReadNewObject(RUNTIME_CLASS(WebSiteDirectory))));
            const auto* generated =
                static_cast<const WebSiteDirectory*>(ar.ReadBackReference(RUNTIME_CLASS(WebSiteDirectory)));
            const auto* scripts =
                static_cast<const WebSiteDirectory*>(ar.ReadBackReference(RUNTIME_CLASS(WebSiteDirectory)));
            TakeSiteFolderTree(m_pWebRootDir, m_pWebGeneratedDir, m_pWebScriptsDir, std::move(root), generated,
                               scripts);
        }
        if (!loading && schema < ResourceOutputPair::kFirstPairFormat)
            StoreOldSiteList(ar, *m_pSiteResources);
        else
            m_pSiteResources->SerializeSiteList(ar, schema);
    }
    // Files from schema 24 to 52 carry the export settings of the scheme's
    // picture background here; later files do not.
    if (schema >= 24 && schema <= 52) {
        WebExportInfo exportInfo;
        if (!loading && m_pColourScheme)
            exportInfo = m_pColourScheme->GetPictureBackgroundInfo().GetExportInfo();
        exportInfo.Serialize(ar);
        if (loading && m_pColourScheme)
            m_pColourScheme->GetPictureBackgroundInfo().GetExportInfo() = exportInfo;
    }
    if (schema >= 24 && !loading && schema < ResourceOutputPair::kFirstPairFormat)
        ar.WriteObject(m_pFavIcon->GetResource().get());
    else if (schema >= 24)
        m_pFavIcon->SerializeSiteIcon(ar, schema);
    // E-commerce settings.
    if (schema >= 28)
        m_pECommConfig->Serialize(ar);
    const bool wizardMode = IDocumentHost::WizardMode();
    const auto publishing = [&](CString& value) { ExchangeStoredAs(ar, value, wizardMode ? CString() : value, ExchangeString); };
    if (schema >= 29) {
        publishing(site.m_strLastPublishFolder);
        publishing(site.m_strLastFTPAccount);
        publishing(site.m_strWebSiteURL);
        ExchangeStoredAs(ar, site.m_bBackupDocument, wizardMode || site.m_bBackupDocument, ExchangeBoolB);
    }
    if (schema >= 30) {
        ExchangeString(ar, site.m_strWebAuthor);
        ExchangeString(ar, site.m_strWebCopyright);
        ExchangeBoolB(ar, site.m_bWebDateExport);
        int reserved = 0;
        ExchangeLong(ar, reserved);
        ExchangeString(ar, site.m_strWebLanguage);
    }
    if (schema >= 31)
        publishing(site.m_strLocalWebUrl);
    if (schema >= 32) {
        int codePage = static_cast<int>(site.m_nCodePage);
        ExchangeLong(ar, codePage);
        if (loading && schema <= 37)
            codePage = CodePageOfSelector(codePage);
        site.m_nCodePage = static_cast<DWORD>(codePage);
    } else if (loading) {
        site.m_nCodePage = 65001;
    }
    if (schema >= 33) {
        ExchangeBoolB(ar, site.m_bWriteIdObject);
        ExchangeBoolB(ar, site.m_bWriteIdColumn);
        ExchangeBoolB(ar, site.m_bWriteIdRow);
        ExchangeBoolB(ar, site.m_bWriteIdCell);
    }
    if (schema >= 34) {
        int version = DocSignature::kCurrentVersion / 100;
        ExchangeInt32(ar, version);
    }
    // The slide show; older files, and ours that kept an empty record
    // here, give every page a slide.
    if (schema >= 41 && m_pPDFPageSettings->Serialize(ar) == 0 && loading)
        m_pPDFPageSettings->Reset(GetNumPages());
    else if (schema < 41 && loading)
        m_pPDFPageSettings->Reset(GetNumPages());
    if (loading) {
        RemoveEmptyObjects(*m_pSpreads);
        RemoveEmptyObjects(*m_pMasterSpreads);
    }
    if (schema >= 35)
        m_pRSSFeeds->Serialize(ar, schema);
    if (schema >= 37)
        ExchangeBoolB(ar, site.m_bRemoveSpacesFromResFileNames);
    if (schema >= 39)
        ExchangeBoolB(ar, site.m_bWriteWBRtag);
    if (schema >= 43) {
        ExchangeLong(ar, site.m_nWebSearchEngineFlags);
        ExchangeLong(ar, site.m_nSitemapFrequencyOption);
        ExchangeLong(ar, site.m_nSitemapPriorityOption);
    }
    if (schema >= 44)
        m_pSitemapFile->Serialize(ar);
    if (schema >= 46)
        ExchangeString(ar, site.m_strSiteBaseUrl);
    if (schema >= 48)
        ExchangeBoolB(ar, site.m_bForceAbsoluteLinks);
    if (schema >= 49) {
        // The document keeps no colour schemes of its own yet: none are
        // written, and a file that lists some is refused.
        ULONGLONG schemes = 0;
        if (loading)
            schemes = ar.ReadCount(2);
        else
            ar.WriteCount(schemes);
        if (schemes != 0)
            throw CArchiveException(CArchiveException::badClass);
    }
    if (schema >= 50) {
        ExchangeBoolA(ar, site.m_bWebSiteAnalytics);
        ExchangeString(ar, site.m_strWebSiteAnalyticsName);
        ExchangeString(ar, site.m_strWebSiteAnalyticsHash);
    }
    if (schema >= 51)
        ExchangeBoolB(ar, site.m_bMakeResFileNamesLowerCase);
    if (schema >= 52)
        ExchangeString(ar, site.m_strLastInitTemplate);
    if (schema >= 53)
        ExchangeBoolB(ar, site.m_bRemoveSymbolsFromResFileNames);
    if (schema >= 54)
        ExchangeBoolB(ar, site.m_bInitFromTemplate);
}

void DornelDoc::SerializeStorage(VCFFStorage& storage, int mode)
{
    const bool loading = (mode & 1) != 0;
    VCFFSummaryInfo& summary = m_pSummary->GetSummaryInfo();
    if (loading) {
        summary.SetApplicationName(CString());
        m_pSignature->Clear();
    } else {
        summary.SetApplicationName(VCVersionString(LoadResString(kApplicationNameText)));
        if (m_nDocumentMode != 1 && m_nDocumentMode != 2)
            m_pSummary->UpdateThumbnails();
    }
    VCFFDocBase::StorageSummaryInfo(storage, mode, summary);
    SerializeSignatureStream(storage, mode);
    SerializeResources(storage, mode);
    if (VCFFBitmapPreview* preview = m_pSummary->GetPreview())
        VCFFDocBase::StoragePreview(storage, mode, *preview);
    SerializeContents(storage, mode);
    SerializeDornelSummary(storage, mode);
}

void DornelDoc::SerializeSignatureStream(VCFFStorage& storage, int mode)
{
    CArchive* ar = storage.OpenArchive(LoadResString(kSignatureStreamName), this, mode);
    if (!ar)
        throw CArchiveException(CArchiveException::badSchema);
    try {
        SerializeSignature(*ar);
    } catch (...) {
        storage.AbortArchive(ar);
        throw;
    }
    storage.CloseArchive(ar);
}

void DornelDoc::SerializeResources(VCFFStorage& storage, int mode)
{
    if ((mode & 1) == 0)
        return;
    CArchive* ar = storage.OpenArchive(kResourcesStream, this, mode);
    if (!ar)
        return;
    try {
        m_pResources->Serialize(*ar);
    } catch (...) {
        storage.AbortArchive(ar);
        throw;
    }
    storage.CloseArchive(ar);
}

void DornelDoc::SerializeContents(VCFFStorage& storage, int mode)
{
    CArchive* ar = storage.OpenArchive(LoadResString(kContentsStreamName), this, mode);
    if (!ar)
        throw CArchiveException(CArchiveException::endOfFile);
    try {
        Serialize(*ar);
    } catch (...) {
        storage.AbortArchive(ar);
        throw;
    }
    storage.CloseArchive(ar);
    if ((mode & 1) == 0 && !storage.Commit(1))
        throw CFileException(CFileException::genericException);
    // The site tree is always there; a file that stored none gets an empty one.
    if (!m_pWebSiteProperties)
        m_pWebSiteProperties = std::make_unique<WebSiteProperties>();
}

void DornelDoc::SerializeDornelSummary(VCFFStorage& storage, int mode)
{
    PageNumberFormat& numbers = m_pSummary->GetPageNumberFormat();
    DornelSummaryInfo info;
    if ((mode & 1) != 0) {
        if (!info.Read(storage))
            return;
        numbers.m_nFirst = info.m_nFirst;
        numbers.m_nFormat = info.m_nFormat;
        numbers.m_bContinue = info.m_nContinue == -1;
        return;
    }
    info.m_nPages = GetNumPages();
    info.m_nFirst = numbers.m_nFirst;
    info.m_nFormat = numbers.m_nFormat;
    info.m_nContinue = numbers.m_bContinue ? -1 : 0;
    info.Write(storage);
}

bool DornelDoc::SaveToNewCompoundFile(const CString& path, int schema)
{
    if (schema < 1 || schema > kCompoundSchema)
        return false;
    auto storage = std::make_unique<VCFFStorage>();
    // The resources kept in the previous file travel on, and so does a
    // design-template sub-document, which this program keeps as it read it.
    if (m_pRootStorage) {
        if (const VCFFStorage* resources = m_pRootStorage->OpenStorage(kResourceStorage, false))
            resources->CopyTo(*storage->OpenStorage(kResourceStorage, true));
        if (const CString wizard = LoadResString(kWizardStreamName); m_pRootStorage->HasStream(wizard))
            storage->SetStreamData(wizard, m_pRootStorage->GetStreamData(wizard));
    }
    const bool remember = m_bRememberSavedPath;
    m_bRememberSavedPath = true;
    const int previousSchema = m_nWriteSchema;
    m_nWriteSchema = schema;
    bool written = false;
    try {
        SerializeStorage(*storage, VCFFStorage::kModeWrite);
        written = storage->SaveToFile(path);
    } catch (...) {
        written = false;
    }
    m_nWriteSchema = previousSchema;
    m_pResources->SetLoading(false);
    if (!written)
        return false;
    m_bInTempStorage = false;
    if (remember) {
        storage->SetPath(path);
        m_pRootStorage = std::move(storage);
    }
    return true;
}

bool DornelDoc::LoadFromCompoundFile(const CString& path)
{
    CString reason;
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(path, &reason);
    if (!storage) {
        ReportSaveLoadException(path, nullptr, false, kFailedToOpenText, reason);
        return false;
    }
    try {
        SerializeStorage(*storage, VCFFStorage::kModeRead);
        // Links are not stored, and older files drew borders that
        // decorations now draw.
        ConnectorValidateVisitor().VisitDocument(this);
        BorderToDecorationVisitor().VisitDocument(this);
    } catch (const CException& exception) {
        ReportSaveLoadException(path, &exception, false, kFailedToOpenText);
        return false;
    } catch (...) {
        ReportSaveLoadException(path, nullptr, false, kFailedToOpenText);
        return false;
    }
    m_pRootStorage = std::move(storage);
    RememberSavedCmdPosition();
    return true;
}

std::unique_ptr<DornelDoc> DornelDoc::LoadCompoundFile(const CString& path, const VCAttributesMgr* settings)
{
    // Read into a document of its own, so a file refused half-way leaves
    // no half-read document anywhere.
    auto document = std::make_unique<DornelDoc>(settings);
    if (!document->LoadFromCompoundFile(path))
        return nullptr;
    return document;
}

bool DornelDoc::MoveStorageToTemporaryFile()
{
    m_bInTempStorage = true;
    auto temporary = std::make_unique<VCFFStorage>();
    if (m_pRootStorage)
        m_pRootStorage->CopyTo(*temporary);
    m_pRootStorage = std::move(temporary);
    return true;
}
