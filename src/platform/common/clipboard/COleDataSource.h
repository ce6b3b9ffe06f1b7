#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "platform/common/clipboard/ClipboardFormats.h"
#include "platform/mfc/CCmdTarget.h"

class CFile;
class QMimeData;

// Data offered to the clipboard or to a drag, format by format: bytes given
// now, or rendered only when someone asks for them (delayed rendering),
// into memory or into a file. The desktop sees it as QMimeData whose
// retrieveData renders on demand.
class COleDataSource : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDataSource)

public:
    COleDataSource();
    ~COleDataSource() override;
    // Each source has a link of its own.
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // What the QMimeData made over this source reach it through; cleared
    // when the source goes, so that none of them reaches it afterwards.
    struct Link
    {
        COleDataSource* source;
    };

    // A format given again replaces what it had.
    void CacheGlobalData(CLIPFORMAT format, const QByteArray& data);
    void DelayRenderData(CLIPFORMAT format);
    void DelayRenderFileData(CLIPFORMAT format);
    void Empty();

    // The formats offered, in the order they were given.
    std::vector<CLIPFORMAT> GetFormats() const;
    bool IsOffered(CLIPFORMAT format) const;
    // The format's bytes: cached, else rendered now. False when it is not
    // offered or its rendering failed.
    bool GetData(CLIPFORMAT format, QByteArray& data);

    // Puts this source on the desktop's clipboard, which owns it from now
    // on and deletes it when other data replaces it.
    void SetClipboard();
    // The source our process has on the clipboard now, or null.
    static COleDataSource* GetClipboardOwner();
    // Renders every delayed format now, so that the data outlives us.
    static void FlushClipboard();

    // A QMimeData over this source for a drag; it renders through the
    // source while the source lives and offers nothing once it is gone (a
    // drag may outlive the call that started it). The caller owns it.
    QMimeData* CreateMimeData();

    // The MIME types a format is offered as (text also as plain
    // "text/plain", which older programs ask for).
    static QStringList MimeTypesOf(CLIPFORMAT format);

protected:
    // Delayed rendering; each answers false when it cannot render. The base
    // OnRenderData tries global memory, then a file.
    virtual bool OnRenderData(CLIPFORMAT format, QByteArray& data);
    virtual bool OnRenderGlobalData(CLIPFORMAT format, QByteArray& data);
    virtual bool OnRenderFileData(CLIPFORMAT format, CFile* file);

private:
    struct Entry
    {
        CLIPFORMAT format = 0;
        bool cached = false;
        bool asFile = false;
        QByteArray data;
    };
    // The format's entry, added at the end when it is new.
    void Offer(CLIPFORMAT format, bool cached, bool asFile, const QByteArray& data);
    Entry* Find(CLIPFORMAT format);
    const Entry* Find(CLIPFORMAT format) const;

    std::vector<Entry> m_entries;
    std::shared_ptr<Link> m_pLink;
};
