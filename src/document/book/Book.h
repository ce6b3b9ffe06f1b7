#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "document/print/IPrintBook.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CString.h"

class CArchive;
class DornelDoc;
class Chapter;
class IClassProperty;

// A publication bound from several site-document files, its chapters, kept
// in a ".dnb" file: the chapters' order is the page order, page numbers run
// on from chapter to chapter, and one chapter is the style source the
// others are synchronised from.
class Book : public CDocument, public IPrintBook
{
public:
    enum ContinueMode { kPrevious = 0, kOdd = 1, kEven = 2 };
    static constexpr UINT kAllSyncFlags = 0xFFFFFFFFu;

    Book();
    ~Book() override;
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    int GetChapterCount() const override { return static_cast<int>(m_chapters.size()); }
    Chapter* GetChapter(int index) const;
    // Index -1 appends, else the chapter goes before index.
    void AddChapter(std::unique_ptr<Chapter> chapter, int index = -1);
    void RemoveChapter(int index);
    void ReplaceChapter(int index, std::unique_ptr<Chapter> chapter);
    // Positions count in the old order.
    void MoveChapters(const std::vector<int>& indexes, int position);
    void SetStyleSource(const Chapter* chapter);
    // Null when the index is out of range: the book has no style source.
    Chapter* GetStyleSource() const { return GetChapter(m_nStyleSourceIndex); }
    int GetStyleSourceIndex() const { return m_nStyleSourceIndex; }
    Chapter* FindChapter(const CString& path) const;
    int IndexOf(const Chapter* chapter) const;

    int GetContinuePageNumbering() const { return m_nContinuePageNumbering; }
    void SetContinuePageNumbering(int mode);
    bool GetInsertBlankPage() const { return m_bInsertBlankPage; }
    void SetInsertBlankPage(bool insert);
    bool GetSyncAllChapters() const { return m_bSyncAllChapters; }
    UINT GetSyncFlags() const { return m_nSyncFlags; }
    // What the last synchronisation covered, offered again the next time.
    void SetSyncChoices(bool allChapters, UINT flags);
    bool GetChaptersFound() const { return m_bChaptersFound; }

    // Runs the synchronisation command (flags 0x1 text styles, 0x2 object
    // styles, 0x4 colour scheme, 0x8 palette) on the target inside an
    // undoable step; the commands layer supplies it.
    using SyncRunner = std::function<void(DornelDoc& target, DornelDoc& source, UINT flags)>;
    // The style source's settings into the listed chapters (null: all);
    // their synchronisation times reach the book file without the book's
    // other unsaved changes. False when the style source cannot be read
    // (5542).
    bool Synchronize(const std::vector<int>* chapters, bool textStyles, bool objectStyles, bool colourScheme,
                     bool palette, const SyncRunner& run);
    qint64 GetLastRenumberTime() const { return m_LastRenumberTime; }

    // Works out every chapter's first page number; false when a chapter
    // could not be read (said once per run).
    bool UpdatePageNumbers(bool writeFiles);

    // The title followed by " *" while the book is modified.
    CString GetTitleWithMark() const;

    void Serialize(CArchive& ar);
    void GetProperties(IClassProperty* node) const;
    // False when an item was not a chapter (it is skipped).
    bool SetProperties(IClassProperty* node);
    // Writes beside the file and replaces it only when the new one is
    // complete; on failure the old file stays and 2394 is shown.
    bool SaveBookFile(const CString& path);
    // Either form; false with the book emptied on failure.
    bool LoadBookFile(const CString& path);

    // What printing reads: the chapters in book order and their documents.
    int GetCurrentChapter() const override { return m_nCurrentChapter; }
    void SetCurrentChapter(int chapter) { m_nCurrentChapter = chapter; }
    CString GetChapterTitle(int chapter) const override;
    int GetChapterPageCount(int chapter) const override;
    int GetStartSide() const override { return m_nContinuePageNumbering; }
    bool GetAddBlankPages() const override { return m_bInsertBlankPage; }
    DornelDoc* FindOpenChapter(int chapter) override;
    DornelDoc* OpenChapter(int chapter) override;
    void CloseChapter(DornelDoc* document) override;

    bool OnOpenDocument(const CString& path) override;
    bool OnSaveDocument(const CString& path) override;
    void DeleteContents() override;
    // A modified book asks 61699: Yes saves, No lets it go, Cancel keeps it.
    bool SaveModified() override;
    // Refuses, with 2472 or 2471, a file that cannot be written or that
    // another open book has; a file newly written on failure is removed.
    bool DoSave(const CString* path, bool replace = true) override;

private:
    // One chapter from the source document; false, having said 5577, when
    // its document cannot be read. A document loaded here is saved when
    // changed and closed.
    bool SynchronizeFrom(Chapter& chapter, DornelDoc& source, UINT flags, const SyncRunner& run);
    // Stored chapter paths are relative to the book file's folder.
    void SetChaptersBaseFolder(const CString& bookPath) const;
    CString BookFolder() const;
    void RefreshChapters();
    void Changed();

    int m_nStyleSourceIndex = 0;
    std::vector<std::unique_ptr<Chapter>> m_chapters;
    bool m_bSyncAllChapters = true;
    UINT m_nSyncFlags = kAllSyncFlags;
    bool m_bChaptersFound = true;
    bool m_bInsertBlankPage = true;
    int m_nContinuePageNumbering = kPrevious;
    qint64 m_LastRenumberTime = 0;
    int m_nCurrentChapter = 0;
    // Chapter documents loaded for printing, until they are closed.
    std::vector<std::unique_ptr<DornelDoc>> m_hiddenDocuments;
    // The file being read, before it is the book's own.
    CString m_strLoadingPath;
};
