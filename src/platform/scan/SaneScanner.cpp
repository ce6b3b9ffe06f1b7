/*
 * Opens one scanner through the SANE library and reads pages from it. The constructor keeps either
 * the device handle or the text of the error, and ScanPage hands that text on when there is no
 * handle. For each frame ScanPage starts the device, asks for the frame's parameters and reads
 * until end of file, passing the bytes to one SaneImageAssembler, which tells when the last frame
 * is in and then makes the picture. Each return after sane_start is preceded by sane_cancel, so
 * the device is left idle for the next call.
 */
#include "platform/scan/SaneScanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/scan/SaneImageAssembler.h"

namespace {

QString StatusText(SANE_Status status)
{
    return QString::fromUtf8(sane_strstatus(status));
}

} // namespace

SaneScanner::SaneScanner(const QString& name)
{
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_open(name.toUtf8().constData(), &handle);
    if (status == SANE_STATUS_GOOD)
        m_handle = handle;
    else
        m_strOpenError = StatusText(status);
}

SaneScanner::~SaneScanner()
{
    if (m_handle)
        sane_close(m_handle);
}

int SaneScanner::ReadResolution(const char* name) const
{
    // Option 0 holds the number of options, itself included, so the search starts at 1.
    SANE_Int count = 0;
    if (sane_control_option(m_handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return 0;
    for (SANE_Int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(m_handle, i);
        if (!option || !option->name || std::strcmp(option->name, name) != 0 || !SANE_OPTION_IS_ACTIVE(option->cap) ||
            option->size < SANE_Int(sizeof(SANE_Word)))
            continue;
        SANE_Word value = 0;
        // Only a single word is read, since value has room for one; an option holding an array
        // falls through to 0.
        if (option->type == SANE_TYPE_INT && option->size == SANE_Int(sizeof(SANE_Word)) &&
            sane_control_option(m_handle, i, SANE_ACTION_GET_VALUE, &value, nullptr) == SANE_STATUS_GOOD)
            return value > 0 ? value : 0;
        if (option->type == SANE_TYPE_FIXED && option->size == SANE_Int(sizeof(SANE_Word)) &&
            sane_control_option(m_handle, i, SANE_ACTION_GET_VALUE, &value, nullptr) == SANE_STATUS_GOOD) {
            // Fixed-point words carry 16 fraction bits: 19660800 is 300.0. The range test comes
            // before rounding, so the result fits an int.
            const double dpi = SANE_UNFIX(value);
            return dpi >= 1 && dpi < 1e6 ? static_cast<int>(std::lround(dpi)) : 0;
        }
        return 0;
    }
    return 0;
}

SaneScanner::Outcome SaneScanner::ScanPage(Page& page, const Progress& progress, QString& reason)
{
    page = Page();
    reason.clear();
    if (!m_handle) {
        reason = m_strOpenError;
        return Outcome::Failed;
    }
    // One assembler serves all frames, as a three-pass page is complete only when its colours are
    // together.
    SaneImageAssembler assembler;
    std::vector<SANE_Byte> buffer(64 * 1024);
    // A colour page sent a colour at a time counts each frame a third.
    int frame = 0;
    do {
        SANE_Status status = sane_start(m_handle);
        if (status != SANE_STATUS_GOOD) {
            sane_cancel(m_handle);
            reason = StatusText(status);
            return status == SANE_STATUS_CANCELLED ? Outcome::Cancelled : Outcome::Failed;
        }
        SANE_Parameters parameters;
        status = sane_get_parameters(m_handle, &parameters);
        if (status != SANE_STATUS_GOOD) {
            sane_cancel(m_handle);
            reason = StatusText(status);
            return Outcome::Failed;
        }
        SaneImageAssembler::FrameParameters described;
        described.format = parameters.format;
        described.lastFrame = parameters.last_frame != SANE_FALSE;
        described.bytesPerLine = parameters.bytes_per_line;
        described.pixelsPerLine = parameters.pixels_per_line;
        described.lines = parameters.lines;
        described.depth = parameters.depth;
        if (!assembler.BeginFrame(described)) {
            sane_cancel(m_handle);
            return Outcome::Unreadable;
        }
        // Gray and RGB frames hold the whole page; the other formats count as one of three passes.
        const int frames = parameters.format == SANE_FRAME_GRAY || parameters.format == SANE_FRAME_RGB ? 1 : 3;
        // Computed in double so that a large page cannot overflow an int. A device that does not
        // know the height in advance gives no positive line count, and progress then stays at the
        // frame's start.
        const double expected =
            parameters.lines > 0 ? double(parameters.bytes_per_line) * double(parameters.lines) : 0.0;
        double read = 0;
        for (;;) {
            SANE_Int length = 0;
            status = sane_read(m_handle, buffer.data(), SANE_Int(buffer.size()), &length);
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD) {
                sane_cancel(m_handle);
                reason = StatusText(status);
                return status == SANE_STATUS_CANCELLED ? Outcome::Cancelled : Outcome::Failed;
            }
            // A good read may bring no bytes; nothing is appended then, but progress is still
            // asked, so the user can cancel.
            if (length < 0 || length > SANE_Int(buffer.size()) ||
                (length > 0 && !assembler.Append(buffer.data(), std::size_t(length)))) {
                sane_cancel(m_handle);
                return Outcome::Unreadable;
            }
            read += length;
            const double done = expected > 0 ? std::min(1.0, read / expected) : 0.0;
            // With the second of three frames half read, frame is 1 and done 0.5, which gives 100
            // * 1.5 / 3 = 50.
            const int percent = static_cast<int>((100.0 * (frame + done)) / frames);
            if (progress && !progress(percent)) {
                sane_cancel(m_handle);
                return Outcome::Cancelled;
            }
        }
        ++frame;
    } while (!assembler.HasLastFrame());
    // The page is complete: the device is ready for the next one.
    sane_cancel(m_handle);
    page.image = assembler.MakeImage();
    if (page.image.isNull())
        return Outcome::Unreadable;
    const int both = ReadResolution(SANE_NAME_SCAN_RESOLUTION);
    const int x = ReadResolution(SANE_NAME_SCAN_X_RESOLUTION);
    const int y = ReadResolution(SANE_NAME_SCAN_Y_RESOLUTION);
    // A separate axis value wins over the common one: a common 300 with a y value of 600 gives 300
    // by 600.
    page.xResolution = x > 0 ? x : both;
    page.yResolution = y > 0 ? y : (both > 0 ? both : page.xResolution);
    return Outcome::Scanned;
}
