#pragma once

#include <QImage>

#include <future>
#include <optional>

#include "platform/common/VCObject.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

// A document's summary: title, authors, revision, page count, times, the
// writing application and a thumbnail, readable without loading the rest
// of the document.
class VCFFSummaryInfo : public VCObject
{
    DECLARE_DYNCREATE(VCFFSummaryInfo)

public:
    // A stored thumbnail larger than this is refused before it is decoded.
    static constexpr int kMaxThumbnailSide = 4096;

    VCFFSummaryInfo() = default;
    ~VCFFSummaryInfo() override = default;

    void SetTitle(const CString& title) { m_strTitle = title; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetAuthor(const CString& author) { m_strAuthor = author; }
    const CString& GetAuthor() const { return m_strAuthor; }
    void SetLastAuthor(const CString& author) { m_strLastAuthor = author; }
    const CString& GetLastAuthor() const { return m_strLastAuthor; }
    void SetApplicationName(const CString& name) { m_strApplicationName = name; }
    const CString& GetApplicationName() const { return m_strApplicationName; }
    void SetRevisionNumber(int revision) { m_nRevisionNumber = revision; }
    int GetRevisionNumber() const { return m_nRevisionNumber; }
    void SetNumPages(int pages) { m_nNumPages = pages; }
    int GetNumPages() const { return m_nNumPages; }
    void SetCreateTime(const COleDateTime& time) { m_CreateTime = time; }
    const COleDateTime& GetCreateTime() const { return m_CreateTime; }
    void SetLastSaveTime(const COleDateTime& time) { m_LastSaveTime = time; }
    const COleDateTime& GetLastSaveTime() const { return m_LastSaveTime; }
    // When the site was last published; held while the document is open.
    void SetPublishTime(const COleDateTime& time) { m_PublishTime = time; }
    const COleDateTime& GetPublishTime() const { return m_PublishTime; }
    // When the site was last printed; stored with the summary.
    void SetPrintTime(const COleDateTime& time) { m_PrintTime = time; }
    const COleDateTime& GetPrintTime() const { return m_PrintTime; }
    void SetThumbnail(const QImage& thumbnail)
    {
        m_PendingDecode = {};
        m_Thumbnail = thumbnail;
    }
    // Starts the stored (PNG) form of the thumbnail on a thread of its own;
    // GetProperties takes it while the thumbnail is still the same image,
    // and otherwise makes it then.
    void EncodeThumbnailAlongside();
    // Waits for a thumbnail still being decoded (null if it could not be).
    const QImage& GetThumbnail() const;

    bool GetProperties(IClassProperty* node) override;
    // A refused node leaves the summary as it was.
    bool SetProperties(IClassProperty* node) override;
    // As SetProperties, but only the thumbnail's header is checked here: its
    // pixels are decoded on a thread of their own while the caller goes on,
    // and FinishThumbnail answers whether they could be (false leaves a null
    // thumbnail).
    bool SetPropertiesDecodingAlongside(IClassProperty* node);
    bool FinishThumbnail();

private:
    bool ReadProperties(IClassProperty* node, bool decodeAlongside);
    bool ExchangeProperties(PropertyExchange& ex, bool decodeAlongside = false);

    CString m_strTitle;
    CString m_strAuthor;
    CString m_strLastAuthor;
    CString m_strApplicationName;
    int m_nRevisionNumber = 0;
    int m_nNumPages = 0;
    COleDateTime m_CreateTime;
    COleDateTime m_LastSaveTime;
    COleDateTime m_PublishTime;
    COleDateTime m_PrintTime;
    QImage m_Thumbnail;
    std::shared_future<CString> m_PendingThumbnail;
    qint64 m_nPendingThumbnailKey = 0;
    std::shared_future<std::optional<QImage>> m_PendingDecode;
};
