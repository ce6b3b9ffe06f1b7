#pragma once

#include <QByteArray>
#include <QString>

// The header of a Flash movie file: its version, stage size, frame rate and
// frame count. Reads plain ("FWS") and zlib-compressed ("CWS") files; the
// stage size comes from the frame rectangle, in twentieths of a pixel.
class VCSWFHeader
{
public:
    VCSWFHeader() = default;

    // False, with the header cleared, when the file cannot be read or is no
    // Flash movie of a kind this reader knows.
    bool ParseFile(const QString& path);
    // The same for the file's bytes.
    bool Parse(const QByteArray& bytes);

    int GetVersion() const { return m_nVersion; }
    bool IsCompressed() const { return m_bCompressed; }
    // The length of the uncompressed movie as the file states it.
    quint32 GetFileLength() const { return m_nFileLength; }
    // Stage size in pixels (the frame rectangle's twips / 20).
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    // Frames per second times 256 (8.8 fixed point).
    int GetFPS256() const { return m_nFps256; }
    int GetFrameCount() const { return m_nFrameCount; }

private:
    void Clear();

    int m_nVersion = 0;
    bool m_bCompressed = false;
    quint32 m_nFileLength = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFps256 = 0;
    int m_nFrameCount = 0;
};
