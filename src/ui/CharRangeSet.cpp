/*
 * Holds a set of 16-bit characters as a list of ranges and converts between a character and its
 * place in the set. FromFont probes the font for each character and falls back to FromCharSet,
 * which decodes the bytes of a code page and lets FromCharacters join them into ranges. The
 * queries walk the ranges in stored order, and GetIndex needs them ascending and without overlap.
 * The total is cached in m_nCount, where -1 means unknown, so code that changes m_ranges must
 * reset it.
 */
#include "ui/CharRangeSet.h"

#include <QFont>
#include <QRawFont>

#include <algorithm>

#include "platform/common/strings/VCCodePage.h"
#include "ui/FontListItem.h"

namespace {

// Not sorted by range: "Extended Bopomofo" comes before "Hangul
// Compatibility Jamo", and a character belongs to the first row holding it.
constexpr CharRangeSet::Subset kSubsets[CharRangeSet::kSubsetCount] = {
    {0x0020, 0x007E, u"Basic Latin"},
    {0x00A0, 0x00FF, u"Latin-1 Supplement"},
    {0x0100, 0x017F, u"Latin Extended-A"},
    {0x0180, 0x024F, u"Latin Extended-B"},
    {0x0250, 0x02AF, u"IPA Extensions"},
    {0x02B0, 0x02FF, u"Spacing Modifier Letters"},
    {0x0300, 0x036F, u"Combining Diacritical Marks"},
    {0x0370, 0x03FF, u"Basic Greek"},
    {0x0400, 0x04FF, u"Cyrillic"},
    {0x0530, 0x058F, u"Armenian"},
    {0x0590, 0x05FF, u"Basic Hebrew"},
    {0x0600, 0x06FF, u"Basic Arabic"},
    {0x0700, 0x074F, u"Syriac"},
    {0x0780, 0x07BF, u"Thaana"},
    {0x0900, 0x097F, u"Devanagari"},
    {0x0980, 0x09FF, u"Bengali"},
    {0x0A00, 0x0A7F, u"Gurmukhi"},
    {0x0A80, 0x0AFF, u"Gujarati"},
    {0x0B00, 0x0B7F, u"Oriya"},
    {0x0B80, 0x0BFF, u"Tamil"},
    {0x0C00, 0x0C7F, u"Telugu"},
    {0x0C80, 0x0CFF, u"Kannada"},
    {0x0D00, 0x0D7F, u"Malayalam"},
    {0x0D80, 0x0DFF, u"Sinhala"},
    {0x0E00, 0x0E7F, u"Thai"},
    {0x0E80, 0x0EFF, u"Lao"},
    {0x0F00, 0x0FCF, u"Tibetan"},
    {0x1000, 0x109F, u"Myanmar"},
    {0x10A0, 0x10FF, u"Basic Georgian"},
    {0x1100, 0x11FF, u"Hangul Jamo"},
    {0x1200, 0x12BF, u"Ethiopic"},
    {0x13A0, 0x13FF, u"Cherokee"},
    {0x1400, 0x14DF, u"Canadian Aboriginal Syllabics"},
    {0x1680, 0x169F, u"Ogham"},
    {0x16A0, 0x16FF, u"Runic"},
    {0x1780, 0x17FF, u"Khmer"},
    {0x1800, 0x18AF, u"Mongolian"},
    {0x1E00, 0x1EFF, u"Latin Extended Additional"},
    {0x1F00, 0x1FFF, u"Greek Extended"},
    {0x2000, 0x206F, u"General Punctuation"},
    {0x2070, 0x209F, u"Subscripts and Superscripts"},
    {0x20A0, 0x20CF, u"Currency Symbols"},
    {0x20D0, 0x20FF, u"Combining Diacritical Marks for Symbols"},
    {0x2100, 0x214F, u"Letter-like Symbols"},
    {0x2150, 0x218F, u"Number Forms"},
    {0x2190, 0x21FF, u"Arrows"},
    {0x2200, 0x22FF, u"Mathematical Operators"},
    {0x2300, 0x23FF, u"Miscellaneous Technical"},
    {0x2400, 0x243F, u"Control Pictures"},
    {0x2440, 0x245F, u"Optical Character Recognition"},
    {0x2460, 0x24FF, u"Enclosed Alphanumerics"},
    {0x2500, 0x257F, u"Box Drawing"},
    {0x2580, 0x259F, u"Block Elements"},
    {0x25A0, 0x25FF, u"Geometric Shapes"},
    {0x2600, 0x26FF, u"Miscellaneous Symbols"},
    {0x2700, 0x27BF, u"Dingbats"},
    {0x2800, 0x28FF, u"Braille"},
    {0x2E80, 0x2EFF, u"CJK Radicals Supplement"},
    {0x2F00, 0x2FDF, u"Kangxi Radicals"},
    {0x2FF0, 0x2FFF, u"Ideographic Description"},
    {0x3000, 0x303F, u"CJK Symbols and Punctuation"},
    {0x3040, 0x309F, u"Hiragana"},
    {0x30A0, 0x30FF, u"Katakana"},
    {0x3100, 0x312F, u"Bopomofo"},
    {0x31A0, 0x31BF, u"Extended Bopomofo"},
    {0x3130, 0x318F, u"Hangul Compatibility Jamo"},
    {0x3190, 0x319F, u"CJK Miscellaneous"},
    {0x3200, 0x32FF, u"Enclosed CJK Letters and Months"},
    {0x3300, 0x33FF, u"CJK Compatibility"},
    {0x3400, 0x4DBF, u"CJK Unified Ideograph Extension A"},
    {0x4E00, 0x9FFF, u"CJK Unified Ideographs"},
    {0xA000, 0xA48C, u"Yi, Yi Radicals"},
    {0xAC00, 0xD7A3, u"Hangul"},
    {0xD800, 0xDFFF, u"Surrogates"},
    {0xE000, 0xF8FF, u"Private Use Area"},
    {0xF900, 0xFAFF, u"CJK Compatibility Ideographs"},
    {0xFB00, 0xFB4F, u"Alphabetic Presentation Forms"},
    {0xFB50, 0xFDFF, u"Arabic Presentation Forms-A"},
    {0xFE20, 0xFE2F, u"Combining Half Marks"},
    {0xFE30, 0xFE4F, u"CJK Compatibility Forms"},
    {0xFE50, 0xFE6F, u"Small Form Variants"},
    {0xFE70, 0xFEFE, u"Arabic Presentation Forms-B"},
    {0xFF00, 0xFFEF, u"Halfwidth and Fullwidth Forms"},
    {0xFFF0, 0xFFFD, u"Specials"},
};

constexpr char16_t kFirstShown = 0x20;
constexpr char16_t kLastShown = 0xFFFD;
constexpr char16_t kLastAscii = 0x7E;
// The gap from 0x7F to 0x9F holds DEL and the C1 control characters. kLastAscii and kFirstLatin1
// are its direct neighbours, and Normalise relies on the four values fitting together.
constexpr char16_t kFirstControl = 0x7F;
constexpr char16_t kLastControl = 0x9F;
constexpr char16_t kFirstLatin1 = 0xA0;

// Both ends count, so 0x20 to 0x7E gives 95. The result is an int because a full range of 65536
// would not fit in 16 bits.
int Size(const CharRangeSet::Range& range)
{
    return int(range.last) - int(range.first) + 1;
}

// The single-byte code page of a font's character set.
UINT CodePageOf(unsigned char charSet)
{
    // The cases are Windows character set numbers as found in lfCharSet: 204, Russian, gives 1251.
    // A number not listed is treated as Western, 1252.
    switch (charSet) {
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 1252;
    }
}

} // namespace

// An index out of range is clamped, not refused, so the -1 of FindSubset would give the first row.
// Callers must check for it beforehand.
const CharRangeSet::Subset& CharRangeSet::GetSubset(int index)
{
    return kSubsets[std::clamp(index, 0, kSubsetCount - 1)];
}

// A plain scan from the top, since the table's order rules out a binary search. The rows leave
// gaps: 0x7F lies between the first two and gives -1.
int CharRangeSet::FindSubset(char16_t character)
{
    for (int i = 0; i < kSubsetCount; ++i)
        if (character >= kSubsets[i].first && character <= kSubsets[i].last)
            return i;
    return -1;
}

// Appends the range as it stands, without sorting or merging, so callers must add in ascending
// order. A reversed range is dropped.
void CharRangeSet::AddRange(char16_t first, char16_t last)
{
    if (first == 0xFFFF || last < first)
        return;
    m_ranges.push_back({first, last});
    m_nCount = -1;
}

void CharRangeSet::Clear()
{
    m_ranges.clear();
    m_nCount = -1;
}

int CharRangeSet::GetCount() const
{
    if (m_nCount < 0) {
        // The sum must start from 0, not from the -1 marker.
        m_nCount = 0;
        for (const Range& range : m_ranges)
            m_nCount += Size(range);
    }
    return m_nCount;
}

char16_t CharRangeSet::GetChar(int index) const
{
    // A negative index would pass the size test below and give a character from before the first
    // range.
    if (index < 0)
        return 0;
    for (const Range& range : m_ranges) {
        if (index < Size(range))
            return char16_t(range.first + index);
        // What remains is the place within the later ranges. With 0x20-0x7E and 0xA0-0xFF, index
        // 95 becomes 0 here and gives 0xA0.
        index -= Size(range);
    }
    return 0;
}

int CharRangeSet::GetIndex(char16_t character) const
{
    int before = 0;
    for (const Range& range : m_ranges) {
        // The character lies in the gap before this range, so the range's first character is the
        // next one: with 0x20-0x7E and 0xA0-0xFF, 0x90 gives 95, the place of 0xA0.
        if (character < range.first)
            return before;
        if (character <= range.last)
            return before + (character - range.first);
        before += Size(range);
    }
    // For an empty set this is -1.
    return GetCount() - 1;
}

int CharRangeSet::GetSubsetCount(int subset) const
{
    if (subset < 0)
        return GetCount();
    if (subset >= kSubsetCount)
        return 0;
    const Subset& row = kSubsets[subset];
    int count = 0;
    for (const Range& range : m_ranges) {
        // Counts the overlap of the range with the row: 0xA0-0x120 against 0x100-0x17F leaves
        // 0x100-0x120, which is 33 characters. Without overlap, first exceeds last and nothing is
        // added.
        const int first = std::max<int>(range.first, row.first);
        const int last = std::min<int>(range.last, row.last);
        if (first <= last)
            count += last - first + 1;
    }
    return count;
}

CharRangeSet CharRangeSet::FromFont(const FontListItem& font)
{
    // The character set goes along just for the fallback.
    return FromFont(font.CreateFont(0), font.GetLogFont().lfCharSet);
}

CharRangeSet CharRangeSet::FromFont(const QFont& font, unsigned char charSet)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return FromCharSet(charSet);
    CharRangeSet set;
    // The start of the run being collected, or -1 while no run is open.
    int start = -1;
    // The loop goes one step past kLastShown, where has is forced to false, so that a run reaching
    // 0xFFFD is still closed and added.
    for (int c = kFirstShown; c <= kLastShown + 1; ++c) {
        const bool has = c <= kLastShown && raw.supportsCharacter(char32_t(c));
        if (has && start < 0)
            start = c;
        else if (!has && start >= 0) {
            set.AddRange(char16_t(start), char16_t(c - 1));
            start = -1;
        }
    }
    // A font that reports none of these characters is treated like one that cannot be read.
    if (set.m_ranges.empty())
        return FromCharSet(charSet);
    set.Normalise();
    return set;
}

CharRangeSet CharRangeSet::FromCharSet(unsigned char charSet)
{
    const UINT codePage = CodePageOf(charSet);
    std::vector<char16_t> characters;
    for (int byte = 0; byte < 256; ++byte) {
        // Each byte is decoded alone, and those that do not give exactly one character are
        // skipped. For a double-byte page such as 932, the characters that need two bytes are
        // therefore absent.
        const CString text = VCCodePage::Decode(codePage, QByteArray(1, char(byte)));
        if (text.GetLength() == 1)
            characters.push_back(char16_t(text[0]));
    }
    CharRangeSet set = FromCharacters(std::move(characters));
    set.Normalise();
    return set;
}

CharRangeSet CharRangeSet::FromCharacters(std::vector<char16_t> characters)
{
    std::sort(characters.begin(), characters.end());
    // unique removes only neighbouring duplicates, so the sort must come first. A duplicate left
    // in would also split a run, as it is not one above its predecessor.
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    CharRangeSet set;
    for (std::size_t i = 0; i < characters.size();) {
        std::size_t j = i;
        // The addition is done in int, so 0xFFFF + 1 does not wrap round to 0. The sorted values
        // A, B, C, E give the ranges A-C and E-E.
        while (j + 1 < characters.size() && characters[j + 1] == characters[j] + 1)
            ++j;
        set.AddRange(characters[i], characters[j]);
        i = j + 1;
    }
    return set;
}

void CharRangeSet::Normalise()
{
    std::vector<Range> kept;
    // Works on a copy of each range and collects the results in order, since one range can become
    // two.
    for (Range range : m_ranges) {
        range.first = std::max(range.first, kFirstShown);
        range.last = std::min(range.last, kLastShown);
        // The range spans the whole gap and is split: 0x00-0xFF is first cut to 0x20-0xFF, then
        // kept as 0x20-0x7E and 0xA0-0xFF.
        if (range.first <= kLastAscii && range.last >= kFirstLatin1) {
            kept.push_back({range.first, kLastAscii});
            range.first = kFirstLatin1;
        }
        // An end inside the gap moves out of it. For 0x80-0x90 both ends move, giving 0xA0-0x7E,
        // which the order test below drops, as it does a range wholly below 0x20 or above 0xFFFD.
        if (range.first >= kFirstControl && range.first <= kLastControl)
            range.first = kFirstLatin1;
        if (range.last >= kFirstControl && range.last <= kLastControl)
            range.last = kLastAscii;
        if (range.first <= range.last)
            kept.push_back(range);
    }
    m_ranges = std::move(kept);
    m_nCount = -1;
}
