/*
 * Collects raw scanner frames and converts them to an 8-bit grey or RGB image. BeginFrame checks a
 * description and opens a frame, Append adds bytes to the newest frame, and MakeImage reads them
 * back through Rows and Sample. The later steps rely on the checks in BeginFrame: a positive row
 * size for the divisions, rows long enough for their samples, and colour frames that match.
 */
#include "platform/scan/SaneImageAssembler.h"

#include <sane/sane.h>

#include <algorithm>

namespace {

// Samples in a row of the frame: three for each pixel of an RGB frame.
int SamplesPerRow(const SaneImageAssembler::FrameParameters& frame)
{
    return frame.format == SANE_FRAME_RGB ? 3 * frame.pixelsPerLine : frame.pixelsPerLine;
}

bool IsSingleColour(int format)
{
    return format == SANE_FRAME_RED || format == SANE_FRAME_GREEN || format == SANE_FRAME_BLUE;
}

} // namespace

// A refused frame leaves the assembler unchanged, as nothing is stored until every check has
// passed.
bool SaneImageAssembler::BeginFrame(const FrameParameters& frame)
{
    if (m_bLastFrame)
        return false;
    if (frame.format != SANE_FRAME_GRAY && frame.format != SANE_FRAME_RGB && !IsSingleColour(frame.format))
        return false;
    if (frame.depth != 1 && frame.depth != 8 && frame.depth != 16)
        return false;
    // The width is limited before it is multiplied, so SamplesPerRow cannot overflow. The height
    // must be positive or -1.
    if (frame.pixelsPerLine <= 0 || frame.pixelsPerLine > kMaxSide || frame.bytesPerLine <= 0 ||
        frame.lines > kMaxSide || frame.lines == 0 || frame.lines < -1)
        return false;
    // Rounds up to whole bytes: 10 grey pixels of 1 bit need (10 + 7) / 8 = 2 bytes, and 10 RGB
    // pixels of 8 bits need 30. Longer rows are accepted as padding.
    const long long bits = static_cast<long long>(SamplesPerRow(frame)) * frame.depth;
    if (frame.bytesPerLine < (bits + 7) / 8 || frame.bytesPerLine > 8 * 3 * kMaxSide)
        return false;
    if (frame.lines > 0 && m_nBytes + std::size_t(frame.bytesPerLine) * std::size_t(frame.lines) > kMaxBytes)
        return false;
    // A colour page sent a frame at a time: each colour once, all alike.
    if (!m_frames.empty()) {
        const FrameParameters& first = m_frames.front().parameters;
        if (!IsSingleColour(frame.format) || !IsSingleColour(first.format) ||
            frame.pixelsPerLine != first.pixelsPerLine || frame.depth != first.depth)
            return false;
        for (const Frame& earlier : m_frames)
            if (earlier.parameters.format == frame.format)
                return false;
    } else if (IsSingleColour(frame.format) && frame.lastFrame) {
        return false;
    }
    m_frames.push_back(Frame{frame, {}});
    if (frame.lines > 0)
        m_frames.back().data.reserve(std::size_t(frame.bytesPerLine) * std::size_t(frame.lines));
    m_bLastFrame = frame.lastFrame;
    return true;
}

// Needs an earlier successful BeginFrame. Data that would pass a limit is refused whole, so a
// failed call adds nothing.
bool SaneImageAssembler::Append(const unsigned char* data, std::size_t length)
{
    if (m_frames.empty())
        return false;
    Frame& frame = m_frames.back();
    const FrameParameters& p = frame.parameters;
    if (p.lines > 0 && frame.data.size() + length > std::size_t(p.bytesPerLine) * std::size_t(p.lines))
        return false;
    if (m_nBytes + length > kMaxBytes)
        return false;
    // With no announced height, the complete rows are limited instead, which also keeps the result
    // of Rows within an int.
    if (p.lines < 0 && (frame.data.size() + length) / std::size_t(p.bytesPerLine) > std::size_t(kMaxSide))
        return false;
    frame.data.insert(frame.data.end(), data, data + length);
    m_nBytes += length;
    return true;
}

// An unfinished last row is dropped: 1000 bytes at 300 per row give 3 rows.
int SaneImageAssembler::Rows(const Frame& frame) const
{
    const std::size_t complete = frame.data.size() / std::size_t(frame.parameters.bytesPerLine);
    return static_cast<int>(frame.parameters.lines > 0 ? std::min<std::size_t>(complete, frame.parameters.lines)
                                                       : complete);
}

// The index counts samples, not pixels, so the green of pixel x in an RGB frame is 3 * x + 1.
std::uint8_t SaneImageAssembler::Sample(const Frame& frame, int row, int index) const
{
    const FrameParameters& p = frame.parameters;
    const std::uint8_t* line = frame.data.data() + std::size_t(row) * std::size_t(p.bytesPerLine);
    switch (p.depth) {
    case 1:
        // Line art: a set bit is black.
        return (line[index / 8] & (0x80 >> (index % 8))) ? 0 : 255;
    case 16: {
        // Samples of two bytes in the machine's own order.
        std::uint16_t value;
        // Copied bytewise because the row may not be aligned for 16-bit reads. The high byte is
        // kept, so 0xABCD becomes 0xAB.
        std::copy_n(line + 2 * index, 2, reinterpret_cast<std::uint8_t*>(&value));
        return static_cast<std::uint8_t>(value >> 8);
    }
    default:
        return line[index];
    }
}

QImage SaneImageAssembler::MakeImage() const
{
    if (m_frames.empty())
        return QImage();
    const FrameParameters& first = m_frames.front().parameters;
    const int width = first.pixelsPerLine;
    if (first.format == SANE_FRAME_GRAY || first.format == SANE_FRAME_RGB) {
        const Frame& frame = m_frames.front();
        const int height = Rows(frame);
        if (height == 0)
            return QImage();
        const bool grey = first.format == SANE_FRAME_GRAY;
        QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (image.isNull())
            return QImage();
        for (int y = 0; y < height; ++y) {
            // Each row is fetched by scanLine because QImage pads rows to 4 bytes: 10 RGB pixels
            // fill 30 of 32.
            uchar* out = image.scanLine(y);
            for (int i = 0; i < (grey ? width : 3 * width); ++i)
                out[i] = Sample(frame, y, i);
        }
        return image;
    }
    // One frame for each colour.
    const Frame* colours[3] = {nullptr, nullptr, nullptr};
    // SANE numbers red, green and blue consecutively, so the difference is 0, 1 or 2 whatever
    // order the frames came in.
    for (const Frame& frame : m_frames)
        colours[frame.parameters.format - SANE_FRAME_RED] = &frame;
    if (!colours[0] || !colours[1] || !colours[2])
        return QImage();
    // The shortest frame sets the height, so Sample never reads past the data of a colour that was
    // cut off early.
    const int height = std::min({Rows(*colours[0]), Rows(*colours[1]), Rows(*colours[2])});
    if (height == 0)
        return QImage();
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull())
        return QImage();
    for (int y = 0; y < height; ++y) {
        uchar* out = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = Sample(*colours[c], y, x);
    }
    return image;
}
