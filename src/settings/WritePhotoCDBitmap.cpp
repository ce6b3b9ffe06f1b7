/*
 * Decodes a Photo CD image band by band through the toolkit's function pointers and writes it out
 * as a Windows bitmap. The toolkit first loads a bitmap header and colour table, which are patched
 * to the wanted rectangle and written behind a 14-byte file header; the pixel rows follow. While
 * bands are read, BandCallback stands in for the caller's progress callback and turns each band's
 * progress into that of the whole image, through variables shared at file level.
 */
#include "settings/WritePhotoCDBitmap.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <new>
#include <vector>

namespace {

constexpr PhotoCDLibrary::Status kCannotCreate = 2;
constexpr PhotoCDLibrary::Status kWriteFailed = 5;
constexpr PhotoCDLibrary::Status kOutOfMemory = 12;
constexpr int kInfoHeaderSize = 40;
constexpr int kFileHeaderSize = 14;

// How far the band callback has come: the image's rows plus 10, the rows
// of the band being read, the rows done.
struct BandProgress
{
    uint16_t total = 0;
    uint16_t bandRows = 0;
    uint16_t done = 0;
};

// One import runs at a time, on the user-interface thread.
BandProgress g_band;
// BandCallback gets a single data value, which carries g_band, so the caller's own callback and
// its data wait here.
PhotoCDLibrary::Progress g_savedCallback = nullptr;
intptr_t g_savedData = 0;
int16_t g_lastPercent = -1;

// Reports the whole image's percentage, only when it grows.
int16_t BandCallback(int16_t done, int16_t total, intptr_t data)
{
    const auto* band = reinterpret_cast<const BandProgress*>(data);
    if (!band || total == 0)
        return 0;
    // With 90 rows the total is 100; 20 rows done and half of a 20-row band read give 20 + 10 =
    // 30, so 30 percent.
    const int d = band->done + band->bandRows * done / total;
    const int percent = band->total ? d * 100 / band->total : 0;
    if (percent <= g_lastPercent)
        return int16_t(percent);
    g_lastPercent = int16_t(percent);
    // The cap matters for the closing call, where the last band's rows are added to rows already
    // counted: 90 done plus a band of 20 gives 110, reported as 100 of 100.
    if (g_savedCallback)
        g_savedCallback(int16_t(std::min<int>(band->total, d)), int16_t(band->total), g_savedData);
    return int16_t(percent);
}

bool WriteAll(QFile& file, const void* bytes, qint64 size)
{
    return file.write(static_cast<const char*>(bytes), size) == size;
}

} // namespace

PhotoCDLibrary::Status WritePhotoCDBitmap(PhotoCDLibrary& library, PhotoCDLibrary::Handle image,
                                          const int16_t* rect, const QString&, const QString& path)
{
    const PhotoCDLibrary& toolkit = library;
    // Checked before the file is opened, because opening truncates whatever stands at the path.
    if (!toolkit.PCDgetSize || !toolkit.PCDgetFormat || !toolkit.PCDgetTransform || !toolkit.PCDsetTransform ||
        !toolkit.PCDloadImage || !toolkit.PCDgetAllowance || !toolkit.PCDgetBlock || !toolkit.PCDgetProgress ||
        !toolkit.PCDsetProgress || !toolkit.PCDfreeBitmap)
        return kCannotCreate;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return errno ? PhotoCDLibrary::Status(errno) : kCannotCreate;

    int16_t size[4] = {};
    toolkit.PCDgetSize(image, size);
    // Two corners, the whole image unless rect replaces them: the width is r[3] - r[1] and the
    // height r[2] - r[0].
    int16_t r[4] = {size[0], size[1], size[2], size[3]};
    if (rect)
        std::copy(rect, rect + 4, r);
    int16_t format = 0;
    toolkit.PCDgetFormat(image, &format);
    int16_t kept = 0;
    const bool transformRead = toolkit.PCDgetTransform(image, &kept) == 0;
    // The partner in (0, 1), (2, 3), (4, 5), (6, 7); anything else 7.
    toolkit.PCDsetTransform(image, kept >= 0 && kept <= 7 ? int16_t(kept ^ 1) : int16_t(7));

    PhotoCDLibrary::Status status = 0;
    uint8_t* memory = nullptr;
    PhotoCDLibrary::Progress savedCallback = nullptr;
    intptr_t savedData = 0;
    bool progressRead = false;
    std::vector<uint8_t> band;
    std::vector<uint8_t> row;
    static int32_t s_flags = 0;
    s_flags = 0;
    status = toolkit.PCDloadImage(image, &s_flags, &memory);
    if (status == 0 && memory) {
        const int width = r[3] - r[1];
        const int height = r[2] - r[0];
        const int bits = qFromLittleEndian<quint16>(memory + 14);
        const quint32 used = qFromLittleEndian<quint32>(memory + 32);
        // With no count given, the depth decides: 8 bits give 256 colours and a table of 1024
        // bytes, 24 bits give none.
        const quint32 colours = used ? used : (bits < 16 ? (quint32(1) << bits) : 0);
        // A width of 5 at 24 bits gives 15 bytes of pixels, stored with a stride of 16.
        const qint64 rowLength = qint64(bits) * std::max(width, 0) / 8;
        // Rows of a bitmap file are padded to whole 32-bit words.
        const qint64 stride = (rowLength + 3) / 4 * 4;
        const qint64 imageSize = stride * std::max(height, 0);
        qToLittleEndian<qint32>(width, memory + 4);
        qToLittleEndian<qint32>(height, memory + 8);
        qToLittleEndian<quint32>(quint32(imageSize), memory + 20);
        const quint32 headerSize = qFromLittleEndian<quint32>(memory);
        const quint32 tableSize = colours * 4;
        uint8_t header[kFileHeaderSize] = {'B', 'M'};
        qToLittleEndian<quint32>(quint32(imageSize + headerSize + tableSize + kFileHeaderSize), header + 2);
        // Where the pixels start: 40 + 1024 + 14 = 1078 for a 40-byte header and 256 colours.
        qToLittleEndian<quint32>(headerSize + tableSize + kFileHeaderSize, header + 10);
        if (!WriteAll(file, header, kFileHeaderSize) || !WriteAll(file, memory, headerSize + tableSize))
            status = kWriteFailed;

        int32_t allowance = 0;
        toolkit.PCDgetAllowance(&allowance);
        qint64 rowsPerBand = rowLength > 0 ? std::min<qint64>(allowance / rowLength, height) : 0;
        // Halves the band until it can be allocated: 64 rows, then 32, down to 1. Reaching 0 rows,
        // as an empty rectangle does at once, ends in kOutOfMemory.
        while (status == 0 && rowsPerBand >= 1) {
            try {
                band.assign(size_t(rowsPerBand * rowLength), 0);
                break;
            } catch (const std::bad_alloc&) {
                rowsPerBand /= 2;
            }
        }
        if (status == 0 && rowsPerBand < 1)
            status = kOutOfMemory;
        if (status == 0) {
            try {
                row.assign(size_t(stride * 8), 0);
            } catch (const std::bad_alloc&) {
                status = kOutOfMemory;
            }
        }

        if (status == 0) {
            g_band = {uint16_t(height + 10), 0, 0};
            progressRead = toolkit.PCDgetProgress(&savedCallback, &savedData) == 0;
            if (progressRead && savedCallback) {
                g_savedCallback = savedCallback;
                g_savedData = savedData;
                toolkit.PCDsetProgress(image, &BandCallback, reinterpret_cast<intptr_t>(&g_band));
                // Starting below 0 lets a first report of 0 percent through.
                g_lastPercent = -1;
            }
            // The first axis runs the other way in the bitmap's rows.
            const int16_t first = int16_t((size[2] - size[0]) - r[2]);
            const int16_t last = int16_t((size[2] - size[0]) - r[0]);
            r[0] = first;
            r[2] = last;
            int done = 0;
            while (status == 0 && done < height) {
                const int start = r[0] + done;
                // Bands before the last end on multiples of rowsPerBand: with 16 rows per band and
                // a start at 10, the first has 6 rows and the next starts at 16. The last takes
                // what is left, which is at most rowsPerBand and so fits the buffer.
                const int n = done + rowsPerBand >= height ? height - done
                                                           : int(rowsPerBand - (start % rowsPerBand));
                g_band.bandRows = uint16_t(n);
                const int16_t block[4] = {int16_t(start), r[1], int16_t(start + n), r[3]};
                status = toolkit.PCDgetBlock(image, block, band.data(), int32_t(rowLength));
                if (status != 0)
                    break;
                done += n;
                g_band.done = uint16_t(g_band.done + n);
                for (int i = n - 1; i >= 0 && status == 0; --i) {
                    std::copy_n(band.data() + qint64(i) * rowLength, rowLength, row.data());
                    std::fill(row.begin() + rowLength, row.begin() + stride, 0);
                    if (!WriteAll(file, row.data(), stride))
                        status = kWriteFailed;
                }
            }
            if (g_savedCallback && g_band.done != g_band.total)
                BandCallback(int16_t(g_band.total), int16_t(g_band.total), reinterpret_cast<intptr_t>(&g_band));
        }
    }
    // Failures above only set status, so control comes through here whatever the outcome. A
    // callback or transform that could not be read is not set back.
    if (progressRead)
        toolkit.PCDsetProgress(image, savedCallback, savedData);
    g_savedCallback = nullptr;
    g_savedData = 0;
    if (transformRead)
        toolkit.PCDsetTransform(image, kept);
    if (memory)
        toolkit.PCDfreeBitmap(memory);
    file.close();
    return status;
}
