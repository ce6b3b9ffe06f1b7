#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

// Gathers the frames a scanner sends for one page and makes the picture of
// them: one grey or colour frame, or a red, a green and a blue frame one
// after the other. Samples of 1, 8 or 16 bits arrive row by row; a frame
// whose height the device does not know ends where its data end. What the
// device says about a frame is checked before any of its data is taken, and
// a page larger than the limits below is refused.
class SaneImageAssembler
{
public:
    // The largest side and the most bytes of one page's frames.
    static constexpr int kMaxSide = 40000;
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 30;

    // As the device describes a frame (its format codes are SANE's).
    struct FrameParameters
    {
        int format = 0;
        bool lastFrame = true;
        int bytesPerLine = 0;
        int pixelsPerLine = 0;
        // -1 when the device does not know.
        int lines = 0;
        int depth = 8;
    };

    // False when the frame cannot be taken: an unknown format or depth, rows
    // shorter than their pixels need, a page over the limits, a frame that
    // does not belong with those before it, or a frame after the last.
    bool BeginFrame(const FrameParameters& frame);
    // False when the data would go past the frame's rows or the limit; a
    // frame's data may come in pieces of any size.
    bool Append(const unsigned char* data, std::size_t length);
    // True once the last frame has begun.
    bool HasLastFrame() const { return m_bLastFrame; }
    // The picture of the frames so far (complete rows only; the shortest
    // colour frame sets the height); null when no row arrived or a colour
    // page lacks one of its frames.
    QImage MakeImage() const;

private:
    struct Frame
    {
        FrameParameters parameters;
        std::vector<std::uint8_t> data;
    };
    int Rows(const Frame& frame) const;
    std::uint8_t Sample(const Frame& frame, int row, int index) const;

    std::vector<Frame> m_frames;
    std::size_t m_nBytes = 0;
    bool m_bLastFrame = false;
};
