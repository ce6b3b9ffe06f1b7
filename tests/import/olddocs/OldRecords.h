#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/oldimport/OldRecord.h"

class DornelDoc;
class QString;
class Spread;

// Records as an old document's reader hands them over, laid out at the
// offsets the reader's interface gives, with plain defaults.
namespace OldRecords {

constexpr int kNoGuide = -32767;

// A document record: scale 0 (the default), a page of the old size, a
// normal publication of paper code 14.
OldRecord Document(int width = 12240, int height = 15840);
// Four margin lines (old page coordinates) and the columns.
OldRecord Pages(int count, int left = 0, int top = 0, int right = 0, int bottom = 0, int columns = 1,
                int gap = 0);
struct PaletteColour
{
    QByteArray name;
    std::uint32_t key = 0;
    std::uint32_t cmyk = 0;
    std::int16_t pantone1 = 0;
    std::int16_t pantone3 = 0;
    std::int16_t model = 3;
};
OldRecord Palette(const std::vector<PaletteColour>& colours);
// A page information record without name, file name, hints or guides.
OldRecord PageInfo();
OldRecord WebSettings(int flags = 0);

// The spread's dump without its column gap: a gap of 0 is not written and
// reads back as the default, so imported spreads compare without it.
std::string SpreadDump(const Spread& spread);
// Saves the document as a site package in the folder, opens it again and
// expects its first spread to dump as before; that dump, empty when the
// save or the open failed.
std::string ReopenedFirstSpread(DornelDoc& document, const QString& folder);

} // namespace OldRecords
