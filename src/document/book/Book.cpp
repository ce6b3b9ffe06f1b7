/*
 * Keeps an ordered list of chapter records that point at separate document files, and numbers,
 * synchronises, prints and stores them as one publication. Edits to the list end in Changed, which
 * marks the book modified and runs UpdatePageNumbers. LoadBookFile chooses between SetProperties
 * and Serialize by the kind of file, while SaveBookFile writes the property form. OnSaveDocument
 * and Synchronize read the file into a separate Book, so that unsaved edits and synchronisation
 * results stay apart. The style source is held as an index, so code that reorders the list has to
 * correct it.
 */
#include "document/book/Book.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "document/DocSummary.h"
#include "document/DocumentSavePrompt.h"
#include "document/DornelDoc.h"
#include "document/book/Chapter.h"
#include "model/resources/ResourcePrompts.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCCompressionArchive.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/common/properties/VCPropertyForkStore.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CDocManager.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT kChapterMissing = 1476;
constexpr UINT kSaveFailed = 2394;
constexpr UINT kSourceMissing = 5542;
constexpr UINT kSyncFailed = 5577;
constexpr UINT kOpenAlready = 2471;
constexpr UINT kReadOnly = 2472;
constexpr LONG kHintPageNumbers = 34;
constexpr int kSchema = 1;
// Both names belong to the file format: saving and loading share the constants, so a changed value
// would no longer match what existing books contain.
const char16_t* const kDocumentFork = u"document";
const char16_t* const kItem = u"_item";

// GetProperties writes these names for the mode, and a name that is not in the table reads back as
// kPrevious.
constexpr Kernel::EnumName kContinueNames[] = {
    {Book::kPrevious, u"Previous"}, {Book::kOdd, u"Odd"}, {Book::kEven, u"Even"}};

void ShowFormatted(UINT id, const CString& argument, UINT type)
{
    IResourcePrompts::Show(id, CString(FormatChecked(LoadResStringWithPlaceholders(id), {argument})), type);
}

} // namespace

Book::Book() = default;

// Defined here, where Chapter and DornelDoc are complete types: the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Book::~Book() = default;

CString Book::GetChapterTitle(int chapter) const
{
    const Chapter* found = GetChapter(chapter);
    return found ? found->GetTitle() : CString();
}

int Book::GetChapterPageCount(int chapter) const
{
    const Chapter* found = GetChapter(chapter);
    // A negative count is given as 0, the same floor UpdatePageNumbers uses, so printing and
    // numbering agree on the totals.
    return found ? std::max(found->m_nPageCount, 0) : 0;
}

DornelDoc* Book::FindOpenChapter(int chapter)
{
    const Chapter* found = GetChapter(chapter);
    return found ? found->FindOpenDocument() : nullptr;
}

DornelDoc* Book::OpenChapter(int chapter)
{
    const Chapter* found = GetChapter(chapter);
    std::unique_ptr<DornelDoc> document = found ? found->LoadDocument() : nullptr;
    if (!document)
        return nullptr;
    // The book owns the loaded document until CloseChapter or its own end. The vector holds
    // pointers, so the address handed out stays valid when the vector grows.
    m_hiddenDocuments.push_back(std::move(document));
    return m_hiddenDocuments.back().get();
}

void Book::CloseChapter(DornelDoc* document)
{
    // A document that the book did not load here, such as one from FindOpenChapter, matches
    // nothing and is left alone.
    std::erase_if(m_hiddenDocuments, [document](const std::unique_ptr<DornelDoc>& held) { return held.get() == document; });
}

Chapter* Book::GetChapter(int index) const
{
    return index >= 0 && index < GetChapterCount() ? m_chapters[index].get() : nullptr;
}

void Book::Changed()
{
    SetModifiedFlag(true);
    // With false, closed chapter files are not rewritten after an edit of the list: new first
    // pages reach the records and the open documents.
    UpdatePageNumbers(false);
}

void Book::AddChapter(std::unique_ptr<Chapter> chapter, int index)
{
    if (!chapter)
        return;
    if (index < 0 || index > GetChapterCount())
        index = GetChapterCount();
    // The count in the test below already includes the new chapter, so it asks whether the old
    // index named a real one. With the source at 2 of four chapters, inserting at 1 moves it to 3.
    // The first chapter put into a new book leaves index 0 alone and so becomes the source.
    m_chapters.insert(m_chapters.begin() + index, std::move(chapter));
    // The style source stays the same chapter.
    if (index <= m_nStyleSourceIndex && m_nStyleSourceIndex < GetChapterCount() - 1)
        ++m_nStyleSourceIndex;
    Changed();
}

void Book::RemoveChapter(int index)
{
    if (!GetChapter(index))
        return;
    m_chapters.erase(m_chapters.begin() + index);
    // Removing the source leaves -1, for which GetStyleSource gives null; the role does not pass
    // to a neighbour. With the source at 3, removing chapter 1 makes it 2.
    if (index == m_nStyleSourceIndex)
        m_nStyleSourceIndex = -1;
    else if (index < m_nStyleSourceIndex)
        --m_nStyleSourceIndex;
    Changed();
}

void Book::ReplaceChapter(int index, std::unique_ptr<Chapter> chapter)
{
    if (!GetChapter(index) || !chapter)
        return;
    // The source is tracked by index, so a chapter put in the source's place becomes the source.
    m_chapters[index] = std::move(chapter);
    Changed();
}

void Book::MoveChapters(const std::vector<int>& indexes, int position)
{
    // Remembered by address, because moving a unique_ptr does not move the chapter it owns;
    // IndexOf finds the new place at the end.
    const Chapter* source = GetStyleSource();
    std::vector<std::unique_ptr<Chapter>> moved;
    std::vector<bool> taken(m_chapters.size(), false);
    for (int index : indexes) {
        // A repeated index would move out of a slot already emptied and bring a null into the
        // list, so taken filters it. The moved chapters keep the order of indexes, not their order
        // in the book.
        if (index < 0 || index >= GetChapterCount() || taken[index])
            continue;
        taken[index] = true;
        moved.push_back(std::move(m_chapters[index]));
    }
    if (moved.empty())
        return;
    // The emptied slots are still in the vector, so old positions hold until the erase. Moving 0
    // and 2 of A B C D to position 3: two taken slots lie before it, insertAt becomes 1, B D
    // remain, and the result is B A C D.
    int insertAt = std::clamp(position, 0, GetChapterCount());
    insertAt -= static_cast<int>(std::count(taken.begin(), taken.begin() + insertAt, true));
    std::erase_if(m_chapters, [](const std::unique_ptr<Chapter>& chapter) { return !chapter; });
    for (auto& chapter : moved)
        m_chapters.insert(m_chapters.begin() + insertAt++, std::move(chapter));
    if (source)
        m_nStyleSourceIndex = IndexOf(source);
    Changed();
}

void Book::SetStyleSource(const Chapter* chapter)
{
    // A null or foreign chapter gives -1 and changes nothing, so the source cannot be cleared this
    // way.
    const int index = IndexOf(chapter);
    if (index < 0)
        return;
    m_nStyleSourceIndex = index;
    SetModifiedFlag(true);
}

Chapter* Book::FindChapter(const CString& path) const
{
    for (const auto& chapter : m_chapters)
        if (VCFileName::IsSameFile(chapter->GetPath(), path))
            return chapter.get();
    return nullptr;
}

int Book::IndexOf(const Chapter* chapter) const
{
    for (int i = 0; i < GetChapterCount(); ++i)
        if (m_chapters[i].get() == chapter)
            return i;
    return -1;
}

void Book::SetContinuePageNumbering(int mode)
{
    // Only the choice is stored; first pages follow it when UpdatePageNumbers next runs.
    m_nContinuePageNumbering = mode;
    SetModifiedFlag(true);
}

void Book::SetSyncChoices(bool allChapters, UINT flags)
{
    m_bSyncAllChapters = allChapters;
    m_nSyncFlags = flags;
    SetModifiedFlag(true);
}

void Book::SetInsertBlankPage(bool insert)
{
    m_bInsertBlankPage = insert;
    SetModifiedFlag(true);
}

bool Book::UpdatePageNumbers(bool writeFiles)
{
    m_bChaptersFound = true;
    int next = m_nContinuePageNumbering == kEven ? 2 : 1;
    for (const auto& chapter : m_chapters) {
        const bool read = chapter->Refresh();
        if (!read) {
            if (m_bChaptersFound)
                ShowFormatted(kChapterMissing, chapter->GetTitle(), MB_ICONWARNING | MB_OK);
            m_bChaptersFound = false;
        }
        PageNumberFormat& format = chapter->m_PageNumberFormat;
        // A chapter that does not continue sets the running number itself. The comparison below
        // then finds no difference, so its own first page is kept and is not moved to an odd or
        // even side.
        if (!format.m_bContinue)
            next = format.m_nFirst;
        if (format.m_nFirst != next) {
            format.m_nFirst = next;
            if (DornelDoc* open = chapter->FindOpenDocument()) {
                // The open document numbers its pages anew; saving it
                // writes its summary.
                open->GetSummary().GetPageNumberFormat().m_nFirst = next;
                open->SetModifiedFlag(true);
                open->UpdateAllViews(nullptr, kHintPageNumbers, nullptr);
            } else if (read && writeFiles) {
                // A chapter whose file could not be read is not written to, though its record in
                // memory has the new number.
                chapter->WriteSummary();
            }
        }
        // A chapter that could not be read still takes up the page count its record holds, so the
        // later chapters are numbered past it.
        next += std::max(chapter->m_nPageCount, 0);
        // Skips one number when the next chapter would start on the wrong side. In kOdd mode, 5
        // pages from 1 lead to 6, raised to 7; in kEven mode, 3 pages from 2 lead to 5, raised to
        // 6.
        if ((m_nContinuePageNumbering == kEven && next % 2 != 0) ||
            (m_nContinuePageNumbering == kOdd && next % 2 == 0))
            ++next;
    }
    m_LastRenumberTime = QDateTime::currentSecsSinceEpoch();
    return m_bChaptersFound;
}

CString Book::GetTitleWithMark() const
{
    CString title = GetTitle();
    if (IsModified())
        title += u" *";
    return title;
}

CString Book::BookFolder() const
{
    // During a load m_strPathName can be empty or name another file, so the path being read comes
    // first.
    const CString& path = m_strLoadingPath.IsEmpty() ? m_strPathName : m_strLoadingPath;
    return path.IsEmpty() ? CString() : CString(QFileInfo(path.ToQString()).absolutePath());
}

void Book::SetChaptersBaseFolder(const CString& bookPath) const
{
    const CString folder =
        bookPath.IsEmpty() ? CString() : CString(QFileInfo(bookPath.ToQString()).absolutePath());
    for (const auto& chapter : m_chapters)
        chapter->SetBaseFolder(folder);
}

void Book::RefreshChapters()
{
    // The results are dropped, so a missing chapter file does not fail a load; UpdatePageNumbers
    // is the one that reports it.
    for (const auto& chapter : m_chapters)
        chapter->Refresh();
}

void Book::Serialize(CArchive& ar)
{
    int schema = kSchema;
    // The stream carries no field names: the loading branch has to take the values in the same
    // order and widths as the storing branch writes them.
    VCFF::SerializeSchema(ar, schema);
    DWORD flags = m_nSyncFlags;
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(GetChapterCount());
        for (const auto& chapter : m_chapters)
            ar.WriteObject(chapter.get());
        VCFF::SerializeAsDWord(ar, m_nStyleSourceIndex);
        VCFF::Serialize(ar, m_bSyncAllChapters);
        VCFF::Serialize(ar, flags);
        int mode = m_nContinuePageNumbering;
        VCFF::SerializeAsWord(ar, mode);
        VCFF::Serialize(ar, m_bInsertBlankPage);
        return;
    }
    m_chapters.clear();
    LONG count = 0;
    ar >> count;
    // A negative count, or a missing object below, ends the read with an exception. LoadBookFile
    // catches it and drops the chapters read so far.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex);
    for (LONG i = 0; i < count; ++i) {
        std::unique_ptr<Chapter> chapter(static_cast<Chapter*>(ar.ReadNewObject(RUNTIME_CLASS(Chapter))));
        if (!chapter)
            throw CArchiveException(CArchiveException::badIndex);
        // Has to come before RefreshChapters at the end, which reads the chapter files through
        // these paths.
        chapter->ResolveAgainst(BookFolder());
        m_chapters.push_back(std::move(chapter));
    }
    VCFF::SerializeAsDWord(ar, m_nStyleSourceIndex);
    VCFF::Serialize(ar, m_bSyncAllChapters);
    VCFF::Serialize(ar, flags);
    m_nSyncFlags = flags;
    int mode = kPrevious;
    VCFF::SerializeAsWord(ar, mode);
    // A stored mode outside 0 to 2, such as 7, becomes kPrevious, so the numbering and the name
    // table meet only modes they know.
    m_nContinuePageNumbering = mode >= kPrevious && mode <= kEven ? mode : kPrevious;
    VCFF::Serialize(ar, m_bInsertBlankPage);
    RefreshChapters();
}

void Book::GetProperties(IClassProperty* node) const
{
    using namespace Kernel::Props;
    if (!m_chapters.empty()) {
        IClassProperty* list = node->AddChild(u"chapters");
        for (const auto& chapter : m_chapters)
            list->AddChild(kItem)->PutObject(chapter->GetRuntimeClass()->m_lpszClassName, chapter.get());
    }
    // The defaults passed here and below are the ones SetProperties passes for the same names; the
    // pairs have to stay equal.
    WriteInt(node, u"styleSourceIndex", m_nStyleSourceIndex, 0);
    WriteBool(node, u"syncAllChapters", m_bSyncAllChapters, true);
    WriteULong(node, u"syncFlags", m_nSyncFlags, kAllSyncFlags);
    // kPrevious is left out unless the node wants all values, which works because SetProperties
    // takes a missing name as kPrevious.
    if (m_nContinuePageNumbering != kPrevious || node->WritesAllValues())
        WriteString(node, u"continuePageNumbering", Kernel::GetEnumName(kContinueNames, m_nContinuePageNumbering));
    WriteBool(node, u"insertBlankPage", m_bInsertBlankPage, true);
}

bool Book::SetProperties(IClassProperty* node)
{
    using namespace Kernel::Props;
    // A bad item does not stop the others from being read, but the false it leaves here makes
    // LoadBookFile reject the file and empty the book.
    bool complete = true;
    m_chapters.clear();
    if (IClassProperty* list = node->FindChild(u"chapters")) {
        QVector<IClassProperty*> items;
        list->GetChildren(kItem, items);
        for (IClassProperty* item : items) {
            IPropHandler* object = nullptr;
            if (!item->TakeObject(object, RUNTIME_CLASS(Chapter))) {
                complete = false;
                continue;
            }
            auto* read = dynamic_cast<Chapter*>(object);
            // A chapter names its file.
            if (!read || read->GetPath().IsEmpty()) {
                // A taken object has to be disposed of when it is not kept; an accepted one passes
                // to the unique_ptr in m_chapters.
                item->DiscardObject(object);
                complete = false;
                continue;
            }
            read->ResolveAgainst(BookFolder());
            m_chapters.emplace_back(read);
        }
    }
    ReadInt(node, u"styleSourceIndex", m_nStyleSourceIndex, 0);
    ReadBool(node, u"syncAllChapters", m_bSyncAllChapters, true);
    DWORD flags = m_nSyncFlags;
    ReadULong(node, u"syncFlags", flags, kAllSyncFlags);
    m_nSyncFlags = flags;
    CString mode;
    m_nContinuePageNumbering = ReadString(node, u"continuePageNumbering", mode)
                                   ? Kernel::GetEnumFromName(kContinueNames, mode, kPrevious)
                                   : kPrevious;
    ReadBool(node, u"insertBlankPage", m_bInsertBlankPage, true);
    RefreshChapters();
    return complete;
}

bool Book::SaveBookFile(const CString& path)
{
    // Done before GetProperties runs, because the chapter paths are stored relative to the folder
    // of the file being written, which can differ from the book's present one.
    SetChaptersBaseFolder(path);
    const QFileInfo target(path.ToQString());
    // A name of our own beside the file: the rename below then replaces it
    // in one step on the same file system.
    const QString temporary =
        target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".saving-") + QString::number(QDateTime::currentMSecsSinceEpoch());
    bool saved = false;
    {
        VCCompressionArchive archive;
        if (archive.CreateArchive(CString(temporary)) == VCCompressionArchive::kOk) {
            VCClassPropertySession session;
            VCPropertyForkStore store(&session);
            int written = -1;
            try {
                GetProperties(store.GetFork(kDocumentFork));
                written = XMLSaveAllUsedForksToArchive(store, archive);
            } catch (const std::exception&) {
                written = -1;
            }
            // The archive is closed before the rename, and the result counts, so that an
            // incomplete file never takes the target's name. Zero forks written still passes here;
            // a negative result discards the archive.
            const bool closed = archive.CloseArchive(written < 0);
            saved = written >= 0 && closed;
        }
    }
    // On POSIX systems std::rename replaces an existing target, whereas QFile::rename refuses when
    // the new name exists.
    if (saved)
        saved = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) == 0;
    if (!saved) {
        QFile::remove(temporary);
        ShowFormatted(kSaveFailed, CString(), MB_ICONWARNING | MB_OK);
    }
    return saved;
}

bool Book::LoadBookFile(const CString& path)
{
    DeleteContents();
    m_strLoadingPath = CString(QFileInfo(path.ToQString()).absoluteFilePath());
    bool loaded = false;
    try {
        if (VCFileName::IsCompressionArchiveFile(path)) {
            VCCompressionArchive archive;
            if (archive.OpenArchive(path) == VCCompressionArchive::kOk) {
                VCClassPropertySession session(nullptr, false, true);
                VCPropertyForkStore store(&session);
                if (GetFromXMLInArchive(store, kDocumentFork, archive, true))
                    if (VCClassProperty* fork = store.FindFork(kDocumentFork))
                        loaded = SetProperties(fork);
            }
        } else {
            CFile file;
            if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
                CArchive ar(&file, CArchive::load, this);
                Serialize(ar);
                ar.Close();
                loaded = true;
            }
        }
    } catch (const CException&) {
        loaded = false;
    } catch (const std::exception&) {
        loaded = false;
    }
    // Cleared after success and failure alike, or BookFolder would go on answering with this
    // file's folder.
    m_strLoadingPath.Empty();
    if (!loaded)
        DeleteContents();
    return loaded;
}

bool Book::OnOpenDocument(const CString& path)
{
    if (!LoadBookFile(path))
        return false;
    // Renumbering does not mark the book itself, so it stays unmodified after opening; open
    // chapter documents whose first page changes are marked.
    SetModifiedFlag(false);
    UpdatePageNumbers(false);
    return true;
}

bool Book::OnSaveDocument(const CString& path)
{
    // A save keeps the chapter records the file holds: they change only
    // through synchronisation.
    Book saved;
    // When there is no former file, or it cannot be loaded, saved has no chapters and the whole
    // list is written as new.
    if (!m_strPathName.IsEmpty() && VCFileName::Exists(m_strPathName))
        saved.LoadBookFile(m_strPathName);
    Book written;
    for (const auto& chapter : m_chapters) {
        const Chapter* record = saved.FindChapter(chapter->GetPath());
        // A copy, so that SaveBookFile can set the base folder for the new path without touching
        // this book's own chapters.
        auto copy = std::make_unique<Chapter>(record ? *record : *chapter);
        if (!record) {
            // A chapter new to the file starts with its file's present time and as never
            // synchronised.
            copy->m_ModifiedTime = chapter->GetFileTime();
            copy->m_SynchronizedTime = 0;
            copy->m_bModifiedExternally = false;
        }
        written.m_chapters.push_back(std::move(copy));
    }
    // The settings come from this book and not from the file, so unsaved changes to them are
    // stored here.
    written.m_nStyleSourceIndex = m_nStyleSourceIndex;
    written.m_bSyncAllChapters = m_bSyncAllChapters;
    written.m_nSyncFlags = m_nSyncFlags;
    written.m_nContinuePageNumbering = m_nContinuePageNumbering;
    written.m_bInsertBlankPage = m_bInsertBlankPage;
    if (!written.SaveBookFile(path))
        return false;
    SetModifiedFlag(false);
    return true;
}

void Book::DeleteContents()
{
    // Only the chapters go: the settings and the documents in m_hiddenDocuments are left as they
    // are.
    m_chapters.clear();
}

bool Book::SaveModified()
{
    return DocumentSavePrompt::AskToSaveModified(*this);
}

bool Book::DoSave(const CString* path, bool replace)
{
    CString target = path ? *path : CString();
    if (target.IsEmpty()) {
        target = m_strPathName;
        if (target.IsEmpty()) {
            // The title up to the first character a file name cannot hold.
            QString title = m_strTitle.ToQString();
            // The dot is in the set too, so "Report v1.2" is cut to "Report v1" before the
            // template's extension is added.
            const qsizetype cut = title.indexOf(QRegularExpression(QStringLiteral("[\"<>?:*|/\\\\.]")));
            if (cut >= 0)
                title.truncate(cut);
            CString extension;
            if (CDocTemplate* docTemplate = GetDocTemplate())
                docTemplate->GetDocString(extension, CDocTemplate::filterExt);
            target = CString(title + extension.ToQString());
        }
        CDocManager* manager = CDocManager::Get();
        if (!manager || !manager->PromptSaveFileName(target, replace ? kTitleSave : kTitleSaveCopy,
                                                     kSavePromptFlags, false, GetDocTemplate()))
            return false;
    }
    const QFileInfo info(target.ToQString());
    if (info.exists() && !info.isWritable()) {
        IResourcePrompts::Show(kReadOnly, LoadResStringWithPlaceholders(kReadOnly), MB_OK | MB_ICONWARNING);
        return false;
    }
    // Absolute paths are compared, so a relative and a full spelling of the same path count as one
    // file.
    if (CDocTemplate* docTemplate = GetDocTemplate())
        for (CDocument* other : docTemplate->GetDocuments())
            if (other != this && !other->GetPathName().IsEmpty() &&
                QFileInfo(other->GetPathName().ToQString()).absoluteFilePath() == info.absoluteFilePath()) {
                IResourcePrompts::Show(kOpenAlready, LoadResStringWithPlaceholders(kOpenAlready),
                                       MB_OK | MB_ICONWARNING);
                return false;
            }
    // Both answers are taken before the save, which can create the target. After a failure the
    // target is removed only if it was absent before and is not the book's own path.
    const bool existed = info.exists();
    const bool newPath = info.absoluteFilePath() != QFileInfo(m_strPathName.ToQString()).absoluteFilePath();
    if (!OnSaveDocument(target)) {
        if (newPath && !existed)
            QFile::remove(info.absoluteFilePath());
        return false;
    }
    // Without replace the book keeps its own path, as when a copy is saved.
    if (replace) {
        SetPathName(target);
        SetModifiedFlag(false);
    }
    return true;
}

bool Book::Synchronize(const std::vector<int>* chapters, bool textStyles, bool objectStyles, bool colourScheme,
                       bool palette, const SyncRunner& run)
{
    std::vector<int> listed;
    if (chapters)
        listed = *chapters;
    else
        for (int i = 0; i < GetChapterCount(); ++i)
            listed.push_back(i);
    UINT flags = 0;
    flags |= textStyles ? 0x1u : 0u;
    flags |= objectStyles ? 0x2u : 0u;
    flags |= colourScheme ? 0x4u : 0u;
    flags |= palette ? 0x8u : 0u;
    // Stored before the source is looked up, so the choices are remembered and the book is marked
    // modified even without a style source. Text styles and colour scheme alone give 0x1 | 0x4 =
    // 0x5.
    SetSyncChoices(chapters == nullptr, flags);
    Chapter* source = GetStyleSource();
    if (!source)
        return true;
    // Keeps a source loaded here alive through the whole loop. An open document is preferred, so
    // its unsaved styles are the ones passed on.
    std::unique_ptr<DornelDoc> loadedSource;
    DornelDoc* sourceDocument = source->FindOpenDocument();
    if (!sourceDocument) {
        loadedSource = source->LoadDocument();
        sourceDocument = loadedSource.get();
    }
    if (!sourceDocument) {
        ShowFormatted(kSourceMissing, source->GetTitle(), MB_OK | MB_ICONWARNING);
        return false;
    }
    // The file's own records, so that only the synchronisation reaches it.
    Book saved;
    // Without a file that loads, the new times stay in this book's chapters only.
    const bool hasFile = !m_strPathName.IsEmpty() && saved.LoadBookFile(m_strPathName);
    bool any = false;
    for (int index : listed) {
        Chapter* chapter = GetChapter(index);
        // The source is not synchronised with itself; a list that names only the source leaves any
        // false and the file unwritten.
        if (!chapter || chapter == source)
            continue;
        any = true;
        // A chapter that cannot be read does not stop the others. GetFileTime is asked after this
        // call, because the call can save the chapter's file and the record needs the time that
        // results.
        SynchronizeFrom(*chapter, *sourceDocument, flags, run);
        if (Chapter* record = hasFile ? saved.FindChapter(chapter->GetPath()) : nullptr) {
            record->m_ModifiedTime = chapter->GetFileTime();
            record->m_bModifiedExternally = chapter->m_bModifiedExternally;
            record->m_SynchronizedTime = chapter->m_SynchronizedTime;
        }
    }
    if (any && hasFile)
        saved.SaveBookFile(m_strPathName);
    return true;
}

bool Book::SynchronizeFrom(Chapter& chapter, DornelDoc& source, UINT flags, const SyncRunner& run)
{
    std::unique_ptr<DornelDoc> loaded;
    DornelDoc* document = chapter.FindOpenDocument();
    if (!document) {
        loaded = chapter.LoadDocument();
        document = loaded.get();
    }
    if (!document) {
        ShowFormatted(kSyncFailed, chapter.GetTitle(), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (run)
        run(*document, source, flags);
    // Stamped even when run is empty and nothing was applied.
    chapter.m_SynchronizedTime = QDateTime::currentSecsSinceEpoch();
    // Only a document loaded here is saved, since it closes on return; one that was already open
    // keeps its changes unsaved.
    if (loaded && loaded->IsModified()) {
        // Put back after the save, so that the book's own write does not change whether the
        // chapter counts as modified from outside.
        const bool external = chapter.m_bModifiedExternally;
        loaded->OnSaveDocument(chapter.GetPath());
        chapter.m_bModifiedExternally = external;
    }
    return true;
}
