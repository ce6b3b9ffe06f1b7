#pragma once

#include <QtGlobal>

#include <memory>

#include "document/PageNumberFormat.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class CArchive;
class DornelDoc;
class PropertyExchange;

// One site-document file of a book, with what the book needs of it: its
// page count and page-number format, and when it was last changed and
// synchronised.
template <typename Owner> class AttributeTable;

class Chapter : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(Chapter)

public:
    Chapter();
    // Records the path and the file's time, then reads the file's summary.
    explicit Chapter(const CString& path);
    Chapter(const Chapter& other);
    Chapter& operator=(const Chapter& other);
    ~Chapter() override;

    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }
    // The file name with extension, without the folder.
    CString GetTitle() const;
    bool IsMissing() const;
    qint64 GetFileTime() const;

    // Page count and page-number format from the file's summary (a
    // package's or a compound file's), else from the document loaded
    // hidden; false when none of them reads.
    bool ReadSummary();
    // From the open document when there is one, else ReadSummary.
    bool Refresh();
    void TakeFromDocument(DornelDoc& document);
    // The chapter's document among the open ones; null when it is not open.
    DornelDoc* FindOpenDocument() const;
    // The file loaded into a new document no window shows; null when it
    // does not exist or does not open.
    std::unique_ptr<DornelDoc> LoadDocument() const;
    // The page count and page-number format back into the file's summary.
    bool WriteSummary() const;
    void CheckModifiedExternally();

    // Stored paths are relative to this folder when one can be formed.
    void SetBaseFolder(const CString& folder) { m_strBaseFolder = folder; }

    // A path read relative is taken against the book file's folder, then
    // the file's time is checked against the one recorded.
    void ResolveAgainst(const CString& folder);

    static const AttributeTable<Chapter>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    PageNumberFormat m_PageNumberFormat;
    qint64 m_ModifiedTime = 0;
    bool m_bModifiedExternally = false;
    qint64 m_SynchronizedTime = 0;
    int m_nPageCount = -1;

private:
    CString StoredPath() const;
    bool IsPlainFile() const;
    bool ReadPackageSummary();
    bool ReadCompoundSummary();
    bool WritePackageSummary() const;
    bool WriteCompoundSummary() const;

    CString m_strPath;
    CString m_strBaseFolder;
};
