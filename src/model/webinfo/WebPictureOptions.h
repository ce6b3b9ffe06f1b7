#pragma once

#include <QUuid>

#include <array>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/Types.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// The site's defaults for publishing pictures: format, JPEG compression,
// PNG transparency, resampling, keeping source file names, and the colour
// painted behind pictures written with GIF transparency.
//
// Stored forms: docs/formats.md "Site picture options".
class WebPictureOptions : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebPictureOptions)

public:
    // The picture formats, by their container-format GUIDs; the null GUID
    // means no format chosen.
    static const QUuid kGifFormat;
    static const QUuid kJpegFormat;
    static const QUuid kPngFormat;
    static constexpr DWORD kDefaultTransparentColour = 0xF7F7FF;
    static constexpr int kDefaultJpegCompression = 5;
    static constexpr int kArchiveOnlyFlagCount = 5;

    static const AttributeTable<WebPictureOptions>& GetAttributeTable();

    // The version given is the form its settings are kept in; a reset
    // returns to a new record of that version.
    explicit WebPictureOptions(int version = 1);
    WebPictureOptions(const WebPictureOptions& other);
    WebPictureOptions& operator=(const WebPictureOptions& other);
    ~WebPictureOptions() override = default;

    int GetVersion() const { return m_nVersion; }
    void Reset() { *this = WebPictureOptions(m_nVersion); }

    // Every field, the archive-only flags included; formats byte for byte.
    bool IsEqual(const WebPictureOptions& other) const;

    DWORD GetTransparentColour() const { return m_TransparentColour; }
    void SetTransparentColour(DWORD colour) { m_TransparentColour = colour; }
    const QUuid& GetExportFormat() const { return m_ExportFormat; }
    void SetExportFormat(const QUuid& format) { m_ExportFormat = format; }
    // 1 the highest quality, 100 the highest compression.
    int GetJpegCompression() const { return m_nJpegCompression; }
    void SetJpegCompression(int compression) { m_nJpegCompression = compression; }
    bool GetExportTransparentPNGs() const { return m_bExportTransparentPNGs; }
    void SetExportTransparentPNGs(bool on) { m_bExportTransparentPNGs = on; }
    bool GetUseTransparentPNGHack() const { return m_bUseTransparentPNGHack; }
    void SetUseTransparentPNGHack(bool on) { m_bUseTransparentPNGHack = on; }
    bool GetArchiveOnlyFlag(int index) const { return m_ArchiveOnlyFlags[index]; }
    void SetArchiveOnlyFlag(int index, bool on) { m_ArchiveOnlyFlags[index] = on; }
    int GetResampleFilterType() const { return m_nResampleFilterType; }
    void SetResampleFilterType(int filter) { m_nResampleFilterType = filter; }
    bool GetDontResampleIfSimilarSize() const { return m_bDontResampleIfSimilarSize; }
    void SetDontResampleIfSimilarSize(bool on) { m_bDontResampleIfSimilarSize = on; }
    bool GetUseOriginalNames() const { return m_bUseOriginalNames; }
    void SetUseOriginalNames(bool on) { m_bUseOriginalNames = on; }

    // Schema 3; schemas 0 to 3 are read.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // The format of the older stored image-type numbers (1 GIF, 2 JPEG,
    // 3 PNG); the null GUID for any other.
    static QUuid FormatFromImageType(int type);

private:
    int m_nVersion;
    DWORD m_TransparentColour = kDefaultTransparentColour;
    QUuid m_ExportFormat = kPngFormat;
    int m_nJpegCompression = kDefaultJpegCompression;
    bool m_bExportTransparentPNGs = true;
    bool m_bUseTransparentPNGHack = true;
    std::array<bool, kArchiveOnlyFlagCount> m_ArchiveOnlyFlags = {true, true, true, false, true};
    int m_nResampleFilterType;
    bool m_bDontResampleIfSimilarSize = true;
    bool m_bUseOriginalNames = false;
};
