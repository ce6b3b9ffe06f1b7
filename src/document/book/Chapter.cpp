/*
 * Keeps a book's record of one chapter file: where it is, when it last changed, how many pages it
 * has and how they are numbered. Page data comes from the cheapest source that reads: a document
 * already open, the summary of a package, the summary of a compound file, and last the whole
 * document loaded. Writing goes back into the two summary forms only. The attribute table at the
 * end serves both the archive and the property form, and it stores the path relative to the base
 * folder when one is set. After reading, ResolveAgainst has to run before the path is used,
 * because the path may still be relative.
 */
#include "document/book/Chapter.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/DornelSummaryInfo.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFFStorage.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "model/AttributeRows.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"

IMPLEMENT_SERIAL(Chapter, VCObject, VERSIONABLE_SCHEMA | 0)

namespace {

// Serialize passes this number through the archive ahead of the table's fields.
constexpr int kSchema = 1;

// Times go into the package as whole seconds written out in decimal.
void WriteTime(IClassProperty* node, const char16_t* key, qint64 time)
{
    // The decimal text keeps all 64 bits: a time of 1700000000 is stored as the ten characters
    // "1700000000".
    node->SetValue(key, CVariant(CString(QString::number(time))));
}

// Leaves the time as it was when the key is missing, unless the node fills defaults, and then it
// becomes 0. Text that is not a whole number, such as "12ab", also leaves the old value standing.
void ReadTime(IClassProperty* node, const char16_t* key, qint64& time)
{
    CVariant stored;
    if (!node->GetValue(key, stored)) {
        if (node->FillsDefaults())
            time = 0;
        return;
    }
    CString text;
    bool ok = stored.ToString(text);
    // The one flag covers both failures: a value that gives no text, and text that toLongLong
    // refuses or that does not fit 64 bits.
    const qint64 read = ok ? text.ToQString().toLongLong(&ok) : 0;
    if (ok)
        time = read;
}

} // namespace

Chapter::Chapter()
{
    // The first number starts at -1, like the page count, until a summary or a document supplies
    // one.
    m_PageNumberFormat.m_nFirst = -1;
}

// Delegates first, so the start values are in place even when no summary can be read. The result
// of ReadSummary is dropped on purpose here: a chapter whose file is missing is still a chapter,
// with a page count of -1.
Chapter::Chapter(const CString& path) : Chapter()
{
    // Made absolute at once, so a later change of the working directory does not move the chapter.
    m_strPath = CString(QFileInfo(path.ToQString()).absoluteFilePath());
    // The time is taken before the summary is read. A file that changes in between then differs
    // from the recorded time, and CheckModifiedExternally notices it.
    m_ModifiedTime = GetFileTime();
    ReadSummary();
}

// The fields are copied by the assignment below, so a new field needs adding in operator= alone.
Chapter::Chapter(const Chapter& other) : VCObject(), PropertyExchangeHandler(other)
{
    *this = other;
}

// Copies the chapter's own fields and leaves the base classes alone. Both ways of copying depend
// on this list being complete.
Chapter& Chapter::operator=(const Chapter& other)
{
    if (this != &other) {
        m_PageNumberFormat = other.m_PageNumberFormat;
        m_strPath = other.m_strPath;
        m_ModifiedTime = other.m_ModifiedTime;
        m_bModifiedExternally = other.m_bModifiedExternally;
        m_SynchronizedTime = other.m_SynchronizedTime;
        m_nPageCount = other.m_nPageCount;
        m_strBaseFolder = other.m_strBaseFolder;
    }
    return *this;
}

Chapter::~Chapter() = default;

CString Chapter::GetTitle() const
{
    return CString(QFileInfo(m_strPath.ToQString()).fileName());
}

bool Chapter::IsMissing() const
{
    return !VCFileName::Exists(m_strPath);
}

qint64 Chapter::GetFileTime() const
{
    // Starts at 0, which is what the caller gets when no time is filled in.
    qint64 time = 0;
    VCFileName::GetModificationTime(m_strPath, time);
    return time;
}

// Tries the sources from cheap to dear and stops at the first that reads. The recorded file time
// is left alone, so reading the summary does not hide a change made from outside.
bool Chapter::ReadSummary()
{
    if (!IsPlainFile())
        return false;
    // Each reader answers false for a file that is not of its kind, so the order only matters for
    // speed. A package whose summary does not read falls through to the full load below.
    if (ReadPackageSummary() || ReadCompoundSummary())
        return true;
    const std::unique_ptr<DornelDoc> document = LoadDocument();
    if (!document)
        return false;
    TakeFromDocument(*document);
    return true;
}

// An open document wins over its file because it may hold edits that have not been saved yet.
bool Chapter::Refresh()
{
    if (DornelDoc* open = FindOpenDocument()) {
        TakeFromDocument(*open);
        return true;
    }
    return ReadSummary();
}

// Takes the same two values that the summary readers take, so a chapter ends up alike whichever
// source served it.
void Chapter::TakeFromDocument(DornelDoc& document)
{
    m_nPageCount = document.GetPageCount();
    m_PageNumberFormat = document.GetSummary().GetPageNumberFormat();
}

// Looks through the documents of every template for one saved under this chapter's path. The
// pointer is borrowed: the caller must not delete it, and it is good only while that document
// stays open.
DornelDoc* Chapter::FindOpenDocument() const
{
    CWinApp* app = CWinApp::Get();
    // The application's own manager is preferred; the global one serves when there is no
    // application object or it has no manager.
    CDocManager* manager = app && app->GetDocManager() ? app->GetDocManager() : CDocManager::Get();
    if (m_strPath.IsEmpty() || !manager)
        return nullptr;
    for (const auto& docTemplate : manager->GetTemplates())
        for (CDocument* document : docTemplate->GetDocuments())
            if (auto* site = dynamic_cast<DornelDoc*>(document);
                site && !site->GetPathName().IsEmpty() && VCFileName::IsSameFile(site->GetPathName(), m_strPath))
                return site;
    return nullptr;
}

std::unique_ptr<DornelDoc> Chapter::LoadDocument() const
{
    if (!IsPlainFile())
        return nullptr;
    auto document = std::make_unique<DornelDoc>();
    // Set before opening, so that it already holds while the file is being read.
    document->SetQuiet(true);
    if (!document->OnOpenDocument(m_strPath))
        return nullptr;
    return document;
}

// Unlike ReadSummary this has no last resort: a file with neither kind of summary answers false
// and is not loaded and saved again to carry the numbers.
bool Chapter::WriteSummary() const
{
    return IsPlainFile() && (WritePackageSummary() || WriteCompoundSummary());
}

bool Chapter::IsPlainFile() const
{
    // A book from elsewhere may name a pipe or a device, where reading
    // would wait for ever.
    return QFileInfo(m_strPath.ToQString()).isFile();
}

// The members are set only after the whole summary has been read, so a failure leaves the
// chapter's earlier values standing.
bool Chapter::ReadCompoundSummary()
{
    if (!VCFFStorage::IsStorageFile(m_strPath))
        return false;
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(m_strPath);
    DornelSummaryInfo info;
    if (!storage || !info.Read(*storage))
        return false;
    m_nPageCount = info.m_nPages;
    m_PageNumberFormat.m_nFirst = info.m_nFirst;
    m_PageNumberFormat.m_nFormat = info.m_nFormat;
    // The stored flag is -1 for true and 0 for false; WriteCompoundSummary writes the same two
    // values.
    m_PageNumberFormat.m_bContinue = info.m_nContinue == -1;
    return true;
}

bool Chapter::WriteCompoundSummary() const
{
    if (!VCFFStorage::IsStorageFile(m_strPath))
        return false;
    std::unique_ptr<VCFFStorage> storage = VCFFStorage::OpenFile(m_strPath);
    if (!storage)
        return false;
    DornelSummaryInfo info;
    info.m_nPages = m_nPageCount;
    info.m_nFirst = m_PageNumberFormat.m_nFirst;
    info.m_nFormat = m_PageNumberFormat.m_nFormat;
    info.m_nContinue = m_PageNumberFormat.m_bContinue ? -1 : 0;
    // The storage replaces its file only once the whole file is written.
    return info.Write(*storage) && storage->Commit(1);
}

// Reads just the summary part of the package into a property store, without loading the document.
// Failures of any step, thrown ones included, become false so that ReadSummary can go on to its
// next source.
bool Chapter::ReadPackageSummary()
{
    if (!VCFileName::IsCompressionArchiveFile(m_strPath))
        return false;
    try {
        VCCompressionArchive archive;
        if (archive.OpenArchive(m_strPath) != VCCompressionArchive::kOk)
            return false;
        VCClassPropertySession session(nullptr, false, false);
        VCPropertyForkStore store(&session);
        if (!GetFromXMLInArchive(store, u"summary", archive, true))
            return false;
        VCClassProperty* fork = store.FindFork(u"summary");
        VCFFSummaryInfo summary;
        if (!fork || !summary.SetProperties(fork))
            return false;
        // This child is optional. Without it the page count is still taken and the page-number
        // format stays as it was.
        if (IClassProperty* child = fork->FindChild(u"DNSummary")) {
            bool found = false;
            if (auto format = Kernel::Props::ReadOwnedObject<PageNumberFormat>(child, u"PageNumberFormat", found))
                m_PageNumberFormat = *format;
        }
        m_nPageCount = summary.GetNumPages();
        return true;
    } catch (const CException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the summary part, changes the values in that tree and saves the tree back, so that
// properties this class knows nothing of survive.
bool Chapter::WritePackageSummary() const
{
    if (!VCFileName::IsCompressionArchiveFile(m_strPath))
        return false;
    try {
        VCCompressionArchive archive;
        if (archive.OpenArchive(m_strPath, true) != VCCompressionArchive::kOk)
            return false;
        VCClassPropertySession session;
        VCPropertyForkStore store(&session);
        // Stays null when the summary part does not read, which the test below turns into a
        // failure. A summary is not made up from nothing.
        VCClassProperty* fork = nullptr;
        // Asked for by name, the fork counts as used and is written back.
        if (GetFromXMLInArchive(store, u"summary", archive, true))
            fork = store.GetFork(u"summary");
        if (!fork) {
            // The archive was opened for changing, so it is closed here with the same flag that a
            // failed save passes below.
            archive.CloseArchive(true);
            return false;
        }
        // Only the numbers change: the rest of the summary, the document's
        // signature among it, stays as the file has it.
        fork->SetValue(u"PageCount", CVariant(m_nPageCount));
        IClassProperty* child = fork->FindChild(u"DNSummary");
        if (!child)
            child = fork->AddChild(u"DNSummary");
        if (IClassProperty* format = child->FindChild(u"PageNumberFormat")) {
            format->SetValue(u"First", CVariant(m_PageNumberFormat.m_nFirst));
            format->SetValue(u"Continue", CVariant(m_PageNumberFormat.m_bContinue));
        } else {
            // In a const method the address of the member would be a pointer to const, so a local
            // copy is handed over.
            PageNumberFormat written = m_PageNumberFormat;
            Kernel::Props::WriteObject(child, u"PageNumberFormat", &written);
        }
        // A negative count means that saving failed, and the flag passed to CloseArchive tells it
        // so. Success needs both the save and the close, as either can fail alone.
        const int written = XMLSaveAllUsedForksToArchive(store, archive);
        const bool closed = archive.CloseArchive(written < 0);
        return written >= 0 && closed;
    } catch (const CException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

// The flag is only ever raised here, so it stays set even if the times agree again later. The test
// is for any difference: with 1000 recorded, a file put back from an older copy at 900 counts as
// modified too.
void Chapter::CheckModifiedExternally()
{
    if (!m_bModifiedExternally && GetFileTime() != m_ModifiedTime)
        m_bModifiedExternally = true;
}

// With the base folder "/books/a", the path "/books/a/one.dnd" is stored as "one.dnd" and
// "/books/b/two.dnd" as "../b/two.dnd". Without a base folder the path is stored as it stands.
CString Chapter::StoredPath() const
{
    if (m_strBaseFolder.IsEmpty())
        return m_strPath;
    const QString relative = QDir(m_strBaseFolder.ToQString()).relativeFilePath(m_strPath.ToQString());
    // Another drive or root gives no relative form.
    return relative.startsWith(QLatin1Char('/')) ? m_strPath : CString(relative);
}

void Chapter::ResolveAgainst(const CString& folder)
{
    // Remembered so that StoredPath later forms its relative path from the same folder.
    m_strBaseFolder = folder;
    const QString path = m_strPath.ToQString();
    // A chapter is a file on disk: only a leading slash makes its path
    // absolute (Qt would take ":name" for one of its resources and leave it
    // unjoined). Cleaned, so that the path stored again reads back the same.
    const bool relative = !path.startsWith(QLatin1Char('/'));
    // With the folder "/books/a", "../b/two.dnd" is joined to "/books/a/../b/two.dnd" and cleaned
    // to "/books/b/two.dnd". With an empty folder a relative path is left alone.
    if (relative && !folder.IsEmpty())
        m_strPath = CString(QDir::cleanPath(folder.ToQString() + QLatin1Char('/') + path));
    else if (!relative)
        m_strPath = CString(QDir::cleanPath(path));
    // Has to come last: the file time is looked up through m_strPath, which is only now complete,
    // and compared with the recorded time, which must have been read before.
    CheckModifiedExternally();
}

namespace {

// The path as stored (relative to the book's folder when it can be); the
// book refuses a chapter that names no file.
struct StoredPathText : Attr::PlainValue<CString>
{
    // The default is not used. A missing path leaves the value unchanged and still answers true,
    // since refusing such a chapter is the book's business.
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        IClassProperty* node = ex.GetNode();
        if (ex.IsStoring())
            Kernel::Props::WriteString(node, key, value);
        else if (CString stored; Kernel::Props::ReadString(node, key, stored))
            value = stored;
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    CString Other(const CString&, int seed) const { return Attr::OtherText(CString(u"chapter.dnd"), seed); }
};

// A time in whole seconds: 64 bits in the archive, decimal text in the
// package.
struct Seconds : Attr::PlainValue<qint64>
{
    // Goes through the same two helpers in both directions, so the text form is settled in one
    // place.
    bool Exchange(PropertyExchange& ex, const char16_t* key, qint64& value, const qint64&) const
    {
        if (ex.IsStoring())
            WriteTime(ex.GetNode(), key, value);
        else
            ReadTime(ex.GetNode(), key, value);
        return true;
    }
    void Serialize(CArchive& ar, qint64& value) const
    {
        // The archive reads into a reference of exactly this type, and qint64 can be a different
        // type of the same 64 bits, so the value passes through a local.
        LONGLONG stored = value;
        if (ar.IsStoring()) {
            ar << stored;
            return;
        }
        ar >> stored;
        value = stored;
    }
    // Differs from the default for any seed from 0 up: default 0 with seed 2 gives 1002.
    qint64 Other(const qint64& def, int seed) const { return def + 1000 + seed; }
};

} // namespace

// Built once, on the first call. The path goes through StoredPath when written and SetPath when
// read, so after reading it is still in its stored form until ResolveAgainst runs. The page count
// and page-number format are not in the table; they are taken from the chapter's file or open
// document instead.
const AttributeTable<Chapter>& Chapter::GetAttributeTable()
{
    using namespace Attr;
    using Self = Chapter;
    static const AttributeTable<Self> table(
        RUNTIME_CLASS(Chapter), nullptr,
        Accessor(&Self::StoredPath, &Self::SetPath, u"RelativePath", StoredPathText{}, CString(), Stored),
        Field(&Self::m_ModifiedTime, u"ModifiedTime", Seconds{}, qint64(0), Stored),
        Field(&Self::m_SynchronizedTime, u"SynchronizedTime", Seconds{}, qint64(0), Stored),
        Field(&Self::m_bModifiedExternally, u"ModifiedExternally", Bool{}, false, Stored));
    return table;
}

void Chapter::Serialize(CArchive& ar)
{
    int schema = kSchema;
    // The schema number goes first in both directions, before any field; changing this order would
    // make existing archives unreadable.
    VCFF::SerializeSchema(ar, schema);
    Attributes::SerializeWhole(GetAttributeTable(), ar, *this);
}

bool Chapter::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}
