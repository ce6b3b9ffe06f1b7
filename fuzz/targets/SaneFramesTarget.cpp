// The frames a scanner sends for one page, through the page's assembler:
// records of the frame's parameters (format, last frame, bytes per line,
// pixels per line, lines, depth) and its data's length, seven 32-bit
// little-endian integers, each followed by that many bytes of data, which
// go in in pieces of the selector's size.

#include "FuzzSupport.h"

#include <QtEndian>

#include <algorithm>

#include "platform/scan/SaneImageAssembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Fuzz::Input input(data, size);
    const auto* bytes = reinterpret_cast<const unsigned char*>(input.bytes.constData());
    const std::size_t length = std::size_t(input.bytes.size());
    const std::size_t piece = std::size_t(input.selector) + 1;
    SaneImageAssembler assembler;
    std::size_t at = 0;
    while (at + 28 <= length) {
        qint32 field[7];
        for (int i = 0; i < 7; ++i)
            field[i] = qFromLittleEndian<qint32>(bytes + at + 4 * i);
        at += 28;
        SaneImageAssembler::FrameParameters frame;
        frame.format = field[0];
        frame.lastFrame = field[1] != 0;
        frame.bytesPerLine = field[2];
        frame.pixelsPerLine = field[3];
        frame.lines = field[4];
        frame.depth = field[5];
        if (!assembler.BeginFrame(frame)) {
            Fuzz::NoteRefusal("a frame that makes no picture");
            return 0;
        }
        const std::size_t count = std::min<std::size_t>(std::size_t(std::max(field[6], 0)), length - at);
        for (std::size_t done = 0; done < count; done += piece)
            if (!assembler.Append(bytes + at + done, std::min(piece, count - done))) {
                Fuzz::NoteRefusal("data past the frame");
                return 0;
            }
        at += count;
    }
    if (assembler.MakeImage().isNull())
        Fuzz::NoteRefusal("no complete picture");
    return 0;
}
