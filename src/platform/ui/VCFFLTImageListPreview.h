#pragma once

#include <QImage>

#include <vector>

// The frames of an animated picture shown one after another: the frame on
// show and the time each one stays.
class VCFFLTImageListPreview
{
public:
    VCFFLTImageListPreview() = default;
    VCFFLTImageListPreview(std::vector<QImage> frames, std::vector<int> delays);

    bool IsEmpty() const { return m_Frames.empty(); }
    int GetFrameCount() const { return static_cast<int>(m_Frames.size()); }
    int GetCurrentIndex() const { return m_nCurrent; }
    const QImage& GetCurrentFrame() const;
    // Milliseconds the current frame stays; a frame without its own time
    // stays 100 ms.
    int GetCurrentDelay() const;
    // The next frame, back to the first after the last.
    void Advance();

private:
    std::vector<QImage> m_Frames;
    std::vector<int> m_Delays;
    int m_nCurrent = 0;
};
