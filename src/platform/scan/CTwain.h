#pragma once

#include <QImage>
#include <QString>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QWidget;

namespace VorelGDI {

// The application's identity as a scanning program gives it.
struct TW_VERSION
{
    int MajorNum = 0;
    int MinorNum = 0;
    int Language = 0;
    int Country = 0;
    CString Info;
};

struct TW_IDENTITY
{
    unsigned Id = 0;
    TW_VERSION Version;
    int ProtocolMajor = 0;
    int ProtocolMinor = 0;
    unsigned SupportedGroups = 0;
    CString Manufacturer;
    CString ProductFamily;
    CString ProductName;
};

// What came with a scanned picture. A resolution of 0 is not known.
struct TW_IMAGEINFO
{
    int XResolution = 0;
    int YResolution = 0;
    int ImageWidth = 0;
    int ImageLength = 0;
    int SamplesPerPixel = 0;
    int BitsPerPixel = 0;
};

// The scanner connection of a window, on SANE: the user chooses a source
// among the devices attached, and an acquisition scans pages from it with
// the device's own settings, each page handed to CopyImage. A scan shows
// its progress with Cancel. When anything fails (no library, no device, a
// device that cannot open or scan, Cancel, a picture that cannot be read)
// the user is told why and nothing is handed over.
class CTwain
{
public:
    // The messages of the connection.
    enum : UINT
    {
        IDS_SCAN_NOT_AVAILABLE = 51650,
        IDS_NO_SCANNER = 51651,
        IDS_SCANNER_MISSING = 51652,
        IDS_SCANNER_NOT_OPENED = 51653,
        IDS_SCAN_FAILED = 51654,
        IDS_SCAN_CANCELLED = 51655,
        IDS_SCAN_UNREADABLE = 51656,
        IDS_SELECT_SOURCE = 51657,
        IDS_SOURCES = 51658,
        IDS_SCANNING = 51659,
        IDS_SCANNING_FROM = 51660,
    };

    // Constructed with no window.
    CTwain();
    virtual ~CTwain();
    CTwain(const CTwain&) = delete;
    CTwain& operator=(const CTwain&) = delete;

    // Binds the connection to its window (messages and the scan's progress
    // sit over it) and takes the application's identity; false when the
    // connection cannot work.
    bool InitTwain(QWidget* window);
    bool IsValidDriver() const { return m_bInitialised; }
    const TW_IDENTITY& GetAppIdentity() const { return m_identity; }

    // The device chosen; empty while none is, and the first attached one
    // is used.
    const QString& GetSourceName() const { return m_strSource; }
    bool HasSource() const { return !m_strSource.isEmpty(); }

    // The source chooser: the attached devices, the chosen one current; OK
    // makes the row chosen the source. False on Cancel or when there is
    // nothing to choose (the user is told).
    virtual bool SelectSource();
    // Scans up to count pages from the source; the number handed to
    // CopyImage.
    int Acquire(int count);

protected:
    // Fills the application's identity.
    virtual void GetIdentity(TW_IDENTITY& identity);
    // One scanned picture with what is known of it.
    virtual void CopyImage(const QImage& image, const TW_IMAGEINFO& info) = 0;

private:
    void ShowMessage(UINT id, const QString& first = {}, const QString& second = {}) const;

    QWidget* m_pWindow = nullptr;
    bool m_bInitialised = false;
    QString m_strSource;
    TW_IDENTITY m_identity;
};

} // namespace VorelGDI
