/*
 * Runs ICU's bidi algorithm over one paragraph and answers for any line of it. The constructor
 * first fills in levels that hold without ICU and replaces them only when every ICU step has
 * succeeded. VisualRuns then cuts lines out of the ICU paragraph kept from there; without one, a
 * line is a single run at the base level. The two static methods need no paragraph.
 */
#include "platform/story/layout/BidiParagraph.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <limits>

namespace Story {

namespace {

// Owns one ICU object and closes it at the end of its scope; copying is off because two owners
// would close it twice.
struct BidiHandle
{
    UBiDi* bidi;
    explicit BidiHandle(UBiDi* b = nullptr) : bidi(b) {}
    BidiHandle(const BidiHandle&) = delete;
    BidiHandle& operator=(const BidiHandle&) = delete;
    ~BidiHandle()
    {
        if (bidi)
            ubidi_close(bidi);
    }
};

} // namespace

struct BidiParagraph::Data
{
    // Null when ICU refused the text; the levels are then all the base's.
    BidiHandle paragraph;
};

BidiParagraph::BidiParagraph(QStringView text, Base base) : m_text(text.toString()), m_data(std::make_unique<Data>())
{
    // ICU counts in int32_t, so units past that limit get no level, and ranges are later cut to
    // the levels, not to the text.
    const int size = int(std::min<qsizetype>(m_text.size(), std::numeric_limits<int32_t>::max()));
    const UBiDiLevel paraLevel = base == Base::LeftToRight   ? 0
                                 : base == Base::RightToLeft ? 1
                                                             : UBIDI_DEFAULT_LTR;
    // These stand on each early return below; Auto falls back to level 0.
    m_levels.assign(size_t(size), base == Base::RightToLeft ? 1 : 0);
    m_nBaseLevel = base == Base::RightToLeft ? 1 : 0;
    if (size == 0)
        return;
    UErrorCode status = U_ZERO_ERROR;
    BidiHandle handle(ubidi_openSized(size, 0, &status));
    if (U_FAILURE(status))
        return;
    ubidi_setPara(handle.bidi, reinterpret_cast<const UChar*>(m_text.utf16()), size, paraLevel, nullptr, &status);
    if (U_FAILURE(status))
        return;
    const UBiDiLevel* levels = ubidi_getLevels(handle.bidi, &status);
    if (U_FAILURE(status))
        return;
    // With Auto the base is known only here, once ICU has looked at the text.
    m_nBaseLevel = ubidi_getParaLevel(handle.bidi);
    m_levels.assign(levels, levels + size);
    // The swap leaves null in the local handle, so its destructor closes nothing and m_data owns
    // the paragraph.
    std::swap(m_data->paragraph.bidi, handle.bidi);
}

// Defined where Data is complete, as unique_ptr cannot delete an incomplete type.
BidiParagraph::~BidiParagraph() = default;

// True only means that the algorithm has to be asked: U+FEFF lies in a tested range yet is no
// right-to-left letter.
bool BidiParagraph::MayHaveRightToLeft(QStringView text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Hebrew to the Arabic extensions, their presentation forms, the
        // right-to-left scripts beyond the first plane (by their lead
        // surrogates), and the marks and controls that open such runs.
        if ((u >= 0x0590 && u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF) ||
            (u >= 0xD802 && u <= 0xD803) || (u >= 0xD83A && u <= 0xD83B) || u == 0x061C || u == 0x200F ||
            u == 0x202B || u == 0x202E || u == 0x2067)
            return true;
    }
    return false;
}

bool BidiParagraph::IsPlainLeftToRight() const
{
    return std::all_of(m_levels.begin(), m_levels.end(), [](std::uint8_t level) { return level == 0; });
}

std::vector<int> BidiParagraph::VisualOrder(const std::vector<std::uint8_t>& levels)
{
    // Levels 0, 1, 1, 0 give the order 0, 2, 1, 3: the two odd ones in the middle are reversed.
    std::vector<int> order(levels.size());
    if (levels.empty())
        return order;
    // Levels above ICU's maximum would make it refuse the line.
    std::vector<UBiDiLevel> clipped(levels.begin(), levels.end());
    for (UBiDiLevel& level : clipped)
        level = std::min<UBiDiLevel>(level, UBIDI_MAX_EXPLICIT_LEVEL + 1);
    ubidi_reorderVisual(clipped.data(), int32_t(clipped.size()), order.data());
    return order;
}

std::vector<BidiRun> BidiParagraph::VisualRuns(int start, int end) const
{
    // The end is clamped against the clamped start, so a reversed range such as 5 to 3 becomes
    // empty.
    start = std::clamp(start, 0, int(m_levels.size()));
    end = std::clamp(end, start, int(m_levels.size()));
    if (start == end)
        return {};
    if (m_data->paragraph.bidi)
    {
        UErrorCode status = U_ZERO_ERROR;
        BidiHandle line(ubidi_openSized(end - start, 0, &status));
        // ICU calls return at once when status already holds a failure, so a failed open needs no
        // check of its own.
        ubidi_setLine(m_data->paragraph.bidi, start, end, line.bidi, &status);
        const int32_t count = U_SUCCESS(status) ? ubidi_countRuns(line.bidi, &status) : 0;
        if (U_SUCCESS(status))
        {
            std::vector<BidiRun> visual;
            for (int32_t i = 0; i < count; ++i)
            {
                int32_t logicalStart = 0, length = 0;
                ubidi_getVisualRun(line.bidi, i, &logicalStart, &length);
                UBiDiLevel level = 0;
                ubidi_getLogicalRun(line.bidi, logicalStart, nullptr, &level);
                // The line object counts from its own start: in the line [10, 15) a run at 2 of
                // length 3 becomes [12, 15).
                visual.push_back({start + logicalStart, start + logicalStart + length, level});
            }
            return visual;
        }
    }
    // ICU refused the text: it is all at the base level.
    return {{start, end, m_nBaseLevel}};
}

} // namespace Story
