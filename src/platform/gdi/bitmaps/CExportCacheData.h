#pragma once

template <typename Owner> class AttributeTable;

#include <QString>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;

namespace VorelGDI {

// Where a picture's pre-rendered export copy lives in the document's export
// cache, and whether it is still current. The folder comes from the
// document (never stored); the file name comes from stored data, so it is
// one checked name component, and the cache file is only ever looked for
// inside the folder.
//
// Stored forms: docs/formats.md "Export cache data".
class CExportCacheData : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CExportCacheData)

public:
    // Status bits.
    enum : int
    {
        StatusRendered = 1,
        StatusPlainBitmap = 2,
        StatusCopiedFromSource = 4
    };
    static constexpr int MaxNameLength = 128;

    CExportCacheData() = default;
    CExportCacheData(const CExportCacheData& other) = default;
    ~CExportCacheData() override;

    // Told of every record that goes, so that what holds it (an export
    // cache's queue) drops it before it is used again.
    using GoingHandler = void (*)(const CExportCacheData* going);
    static void SetGoingHandler(GoingHandler handler);
    CExportCacheData& operator=(const CExportCacheData& other) = default;
    // Everything but the folder and the load-from-cache flag, which belong
    // to the document the data is in.
    bool operator==(const CExportCacheData& other) const;
    bool operator!=(const CExportCacheData& other) const { return !(*this == other); }

    // A plain name: letters, digits, '-', '_' and '.', not starting with a
    // dot, at most MaxNameLength characters.
    static bool IsValidFileName(const CString& name);
    static bool IsValidExtension(const CString& extension);

    const CString& GetCachePath() const { return m_strCachePath; }
    void SetCachePath(const CString& folder) { m_strCachePath = folder; }
    const CString& GetFileName() const { return m_strFileName; }
    // False, nothing changed, for a name that is not one plain component.
    bool SetFileName(const CString& name);
    const CString& GetExtension() const { return m_strExtension; }
    bool SetExtension(const CString& extension);
    // The cache file's full path (folder, name, extension), or empty when
    // any part is missing.
    CString GetFullPath() const;
    // The cache file when it exists as a plain file (no link) directly in
    // the cache folder; empty otherwise.
    QString GetCheckedCacheFile() const;

    quint32 GetChecksum() const { return m_nChecksum; }
    void SetChecksum(quint32 checksum) { m_nChecksum = checksum; }
    int GetQuality() const { return m_nQuality; }
    void SetQuality(int quality) { m_nQuality = quality; }
    bool IsCurrent() const { return m_bCurrent; }
    void SetCurrent(bool current) { m_bCurrent = current; }
    qint64 GetSourceTime() const { return m_nSourceTime; }
    void SetSourceTime(qint64 time) { m_nSourceTime = time; }
    int GetStatus() const { return m_nStatus; }
    void SetStatus(int status) { m_nStatus = status & 7; }
    // Set when the document was saved with the cache file beside it; a
    // read copy then starts out loading from the cache.
    bool IsPersistedImage() const { return m_bPersisted; }
    void SetPersistedImage(bool persisted) { m_bPersisted = persisted; }
    bool GetLoadFromCache() const { return m_bLoadFromCache; }
    void SetLoadFromCache(bool load) { m_bLoadFromCache = load; }
    // Forgets the cached file (checksum 0, not current).
    void Reset();

    // The file, checksum, quality, state and source time; the folder and
    // where drawing comes from are not stored.
    static const AttributeTable<CExportCacheData>& GetAttributeTable();

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:

    CString m_strCachePath;
    CString m_strFileName;
    CString m_strExtension;
    quint32 m_nChecksum = 0;
    int m_nQuality = -1;
    bool m_bCurrent = false;
    qint64 m_nSourceTime = 0;
    int m_nStatus = 0;
    bool m_bPersisted = false;
    bool m_bLoadFromCache = false;
};

} // namespace VorelGDI
