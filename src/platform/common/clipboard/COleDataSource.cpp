/*
 * Keeps one entry for each offered format and shows the entries to the desktop through QMimeData
 * wrappers that read them live. A request goes from retrieveData to GetData, which answers from
 * the entry's cache or calls OnRenderData, and the base version of that tries OnRenderGlobalData
 * before OnRenderFileData. The result stays in the entry for later requests. Wrappers and source
 * share one Link, which the source's destructor clears; only a wrapper made by SetClipboard
 * deletes the source.
 */
#include "platform/common/clipboard/COleDataSource.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include "platform/mfc/CMemFile.h"

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)

namespace {

// The desktop's view of a data source: the types it offers, rendered when
// asked and kept, since a drop target and a paste may ask more than once.
// It reaches the source through the source's link, which is empty once the
// source is gone.
class DataSourceMimeData : public QMimeData
{
public:
    DataSourceMimeData(std::shared_ptr<COleDataSource::Link> link, bool owns) : m_pLink(std::move(link)), m_bOwns(owns)
    {
    }
    ~DataSourceMimeData() override
    {
        // The shared link outlives the source, so a source already destroyed reads as null here
        // and the delete does nothing.
        if (m_bOwns)
            delete m_pLink->source;
    }

    COleDataSource* GetSource() const { return m_pLink->source; }

    QStringList formats() const override
    {
        QStringList types;
        const COleDataSource* source = GetSource();
        if (!source)
            return types;
        for (CLIPFORMAT format : source->GetFormats()) {
            // CF_TEXT and CF_UNICODETEXT give the same two text types, so offering both lists two
            // types, not four.
            for (const QString& type : COleDataSource::MimeTypesOf(format)) {
                if (!types.contains(type))
                    types.append(type);
            }
        }
        return types;
    }

    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        COleDataSource* source = GetSource();
        if (!source)
            return QVariant();
        // Formats can share a type, so when one fails to render, the next that maps to it is
        // tried. The loop runs over a copy of the list, which lets rendering add entries
        // meanwhile.
        for (CLIPFORMAT format : source->GetFormats()) {
            if (!COleDataSource::MimeTypesOf(format).contains(mimeType))
                continue;
            QByteArray data;
            if (source->GetData(format, data))
                return data;
        }
        return QVariant();
    }

private:
    std::shared_ptr<COleDataSource::Link> m_pLink;
    bool m_bOwns;
};

} // namespace

COleDataSource::COleDataSource() : m_pLink(std::make_shared<Link>(Link{this})) {}

COleDataSource::~COleDataSource()
{
    m_pLink->source = nullptr;
}

COleDataSource::Entry* COleDataSource::Find(CLIPFORMAT format)
{
    for (Entry& entry : m_entries) {
        if (entry.format == format)
            return &entry;
    }
    return nullptr;
}

const COleDataSource::Entry* COleDataSource::Find(CLIPFORMAT format) const
{
    return const_cast<COleDataSource*>(this)->Find(format);
}

void COleDataSource::Offer(CLIPFORMAT format, bool cached, bool asFile, const QByteArray& data)
{
    // A format already listed is overwritten in place and keeps its position: offering 13, 1 and
    // 13 again leaves the order 13, 1.
    Entry* entry = Find(format);
    if (!entry) {
        m_entries.push_back(Entry{format});
        entry = &m_entries.back();
    }
    entry->cached = cached;
    entry->asFile = asFile;
    entry->data = data;
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, const QByteArray& data)
{
    Offer(format, true, false, data);
}

void COleDataSource::DelayRenderData(CLIPFORMAT format)
{
    Offer(format, false, false, QByteArray());
}

void COleDataSource::DelayRenderFileData(CLIPFORMAT format)
{
    Offer(format, false, true, QByteArray());
}

void COleDataSource::Empty()
{
    m_entries.clear();
}

std::vector<CLIPFORMAT> COleDataSource::GetFormats() const
{
    std::vector<CLIPFORMAT> formats;
    formats.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        formats.push_back(entry.format);
    return formats;
}

bool COleDataSource::IsOffered(CLIPFORMAT format) const
{
    return Find(format) != nullptr;
}

bool COleDataSource::GetData(CLIPFORMAT format, QByteArray& data)
{
    Entry* entry = Find(format);
    if (!entry)
        return false;
    if (!entry->cached) {
        // A separate buffer, so a failed rendering leaves the caller's data unchanged and the
        // entry still delayed, to be tried again on the next request.
        QByteArray rendered;
        if (!OnRenderData(format, rendered))
            return false;
        // Rendering may have cached other formats; find the entry again.
        entry = Find(format);
        // An OnRenderData override may have called Empty, which removes the entry.
        if (!entry)
            return false;
        entry->data = rendered;
        entry->cached = true;
    }
    data = entry->data;
    return true;
}

bool COleDataSource::OnRenderData(CLIPFORMAT format, QByteArray& data)
{
    if (OnRenderGlobalData(format, data))
        return true;
    // Whatever a failing OnRenderFileData wrote is dropped with this local file.
    CMemFile file(4096);
    if (!OnRenderFileData(format, &file))
        return false;
    data = file.Detach();
    return true;
}

bool COleDataSource::OnRenderGlobalData(CLIPFORMAT, QByteArray&)
{
    return false;
}

bool COleDataSource::OnRenderFileData(CLIPFORMAT, CFile*)
{
    return false;
}

QStringList COleDataSource::MimeTypesOf(CLIPFORMAT format)
{
    const QString type = ClipboardFormats::MimeType(format);
    if (type.isEmpty())
        return {};
    if (type.startsWith(u"text/plain"))
        return {type, QStringLiteral("text/plain")};
    return {type};
}

void COleDataSource::SetClipboard()
{
    // The owning wrapper deletes the source, so the source must come from new and the caller must
    // not delete it afterwards.
    QGuiApplication::clipboard()->setMimeData(new DataSourceMimeData(m_pLink, true));
}

COleDataSource* COleDataSource::GetClipboardOwner()
{
    // The cast gives null for another program's data, and GetSource gives null when our wrapper
    // has outlived its source.
    const auto* ours = dynamic_cast<const DataSourceMimeData*>(QGuiApplication::clipboard()->mimeData());
    return ours ? ours->GetSource() : nullptr;
}

void COleDataSource::FlushClipboard()
{
    COleDataSource* source = GetClipboardOwner();
    if (!source)
        return;
    // The fetched bytes are discarded; the calls are made because GetData caches what it renders.
    // A format that fails to render stays delayed.
    for (CLIPFORMAT format : source->GetFormats()) {
        QByteArray data;
        source->GetData(format, data);
    }
}

QMimeData* COleDataSource::CreateMimeData()
{
    return new DataSourceMimeData(m_pLink, false);
}
