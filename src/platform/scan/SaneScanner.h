#pragma once

#include <QImage>
#include <QString>

#include <functional>

// One device of the scanner library, open while the object lives: it scans
// a page with the device's own settings. Needs a SaneSession around it.
class SaneScanner
{
public:
    enum class Outcome
    {
        Scanned,
        // The user or the device stopped the scan.
        Cancelled,
        // The device reported an error; the reason names it.
        Failed,
        // The device sent what makes no picture.
        Unreadable,
    };

    struct Page
    {
        QImage image;
        // Dots per inch; 0 when the device does not say.
        int xResolution = 0;
        int yResolution = 0;
    };

    // Told how far the page is, in percent; answers false to cancel.
    using Progress = std::function<bool(int percent)>;

    explicit SaneScanner(const QString& name);
    ~SaneScanner();
    SaneScanner(const SaneScanner&) = delete;
    SaneScanner& operator=(const SaneScanner&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }
    // Why the device did not open.
    const QString& GetOpenError() const { return m_strOpenError; }

    Outcome ScanPage(Page& page, const Progress& progress, QString& reason);

private:
    // The value of a resolution option in dots per inch, 0 when the device
    // has none.
    int ReadResolution(const char* name) const;

    void* m_handle = nullptr;
    QString m_strOpenError;
};
