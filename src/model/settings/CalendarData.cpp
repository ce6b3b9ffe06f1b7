/*
 * Turns one comma-separated style text into the fields of a calendar style, and owns the style's
 * colours and optional picture fill as separate heap objects. The constructors fill all five
 * colour pointers, and each setter puts a new object or a clone in place of the old one, so the
 * getters dereference without a check. Parse hands its colour columns to these setters after
 * converting them to colour words. Copying clones every colour and the fill instead of sharing
 * pointers.
 */
#include "model/settings/CalendarData.h"

#include <vector>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/colour/CRGBColour.h"

namespace {

constexpr UINT kDefaultFont = 1237;

// The leading decimal number of a text, as the old tables were read: "12x"
// is 12, a text without digits 0.
int LeadingInt(const CString& text)
{
    // Blanks around the text go first, so " 12" still reads as 12.
    const QString s = text.ToQString().trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    long long value = 0;
    // The test comes before the multiplication, so the value stops growing once it reaches
    // 2147483647. The largest result of a step is 21474836469, which a long long holds; any digits
    // after that are passed over.
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
        if (value < 0x7fffffff)
            value = value * 10 + (s[i].unicode() - u'0');
    if (value > 0x7fffffff)
        value = 0x7fffffff;
    // The clamp keeps the negated value at -2147483647 or above, so it fits an int. "-5x" gives
    // -5.
    return int(negative ? -value : value);
}

std::unique_ptr<VorelGDI::CColour> Cloned(const VorelGDI::CColour& colour)
{
    return std::unique_ptr<VorelGDI::CColour>(colour.Clone());
}

} // namespace

// The day and dates fonts copy m_strMonthFont, which works because the class declares that member
// before them: members are initialised in declaration order, not in the order of this list.
CalendarData::CalendarData()
    : m_strMonthFont(LoadResString(kDefaultFont)), m_strDayFont(m_strMonthFont), m_strDatesFont(m_strMonthFont),
      m_pDayColour(new VorelGDI::CRGBColour(0)), m_pMonthColour(new VorelGDI::CRGBColour(0)),
      m_pDatesColour(new VorelGDI::CMonoColour(0)), m_pLineColour(new VorelGDI::CMonoColour(0)),
      m_pBkColour(new VorelGDI::CMonoColour(255))
{
}

CalendarData::CalendarData(const CalendarData& other) : CalendarData()
{
    *this = other;
}

CalendarData& CalendarData::operator=(const CalendarData& other)
{
    if (this == &other)
        return *this;
    m_bWantLines = other.m_bWantLines;
    m_nBackgroundStyle = other.m_nBackgroundStyle;
    m_strBackgroundFile = other.m_strBackgroundFile;
    m_strMonthFont = other.m_strMonthFont;
    m_strDayFont = other.m_strDayFont;
    m_strDatesFont = other.m_strDatesFont;
    m_strStyleName = other.m_strStyleName;
    // The source's pointers are dereferenced unchecked. That holds because the class declares only
    // copy operations, so no implicit move can leave a style with empty colour pointers.
    m_pDayColour = Cloned(*other.m_pDayColour);
    m_pMonthColour = Cloned(*other.m_pMonthColour);
    m_pDatesColour = Cloned(*other.m_pDatesColour);
    m_pLineColour = Cloned(*other.m_pLineColour);
    m_pBkColour = Cloned(*other.m_pBkColour);
    // Going through the setter also clears this style's fill when the source has none.
    SetMetafileFill(other.m_pMetafileFill.get());
    return *this;
}

// Defined here rather than in the header, because unique_ptr needs the complete colour and fill
// classes to delete them and the header only declares their names.
CalendarData::~CalendarData() = default;

bool CalendarData::HasBackgroundFile() const
{
    // Parse drops empty columns, so an empty picture name in the text would move all later columns
    // one place to the left. The dash fills the column and still means no picture.
    return !m_strBackgroundFile.IsEmpty() && m_strBackgroundFile != CString(u"-");
}

DWORD CalendarData::ParseHexColour(const CString& text)
{
    static const QString kDigits = QStringLiteral("0123456789abcdef");
    const QString s = text.ToQString();
    quint32 value = 0, weight = 1;
    // The weight wraps to 0 after eight digits, so characters further left add nothing; the
    // unsigned type makes that wrap well defined.
    for (int i = s.size() - 1; i >= 0; --i) {
        // indexOf gives -1 for a character outside the list, which max raises to 0. The character
        // still takes up a digit position.
        const int digit = std::max<int>(0, int(kDigits.indexOf(s[i])));
        value += quint32(digit) * weight;
        weight *= 16;
    }
    // Only the low 24 bits count, so digits before the last six have no effect. "ff8000" splits
    // into red 0xFF, green 0x80 and blue 0, and returns 0x000080FF.
    const DWORD red = (value >> 16) & 0xFF, green = (value >> 8) & 0xFF, blue = value & 0xFF;
    return red | (green << 8) | (blue << 16);
}

void CalendarData::Parse(const CString& text)
{
    // Consecutive commas count as one separator, as the tokeniser reads.
    std::vector<CString> fields;
    int start = 0;
    // Tokenize sets start to -1 when it finds no further token, so the test after each call still
    // keeps the last column. An empty text gives no fields.
    for (CString field = text.Tokenize(CString(u","), start); start >= 0;
         field = text.Tokenize(CString(u","), start))
        fields.push_back(field);
    // A missing column gives null and its member keeps its value: "1,a.png" changes the background
    // kind and the picture and nothing else.
    auto at = [&](size_t i) -> const CString* { return i < fields.size() ? &fields[i] : nullptr; };
    if (const CString* f = at(0))
        m_nBackgroundStyle = LeadingInt(*f);
    if (const CString* f = at(1))
        m_strBackgroundFile = *f;
    if (const CString* f = at(2))
        m_strMonthFont = *f;
    if (const CString* f = at(3))
        m_strDayFont = *f;
    if (const CString* f = at(4))
        m_strDatesFont = *f;
    if (const CString* f = at(5))
        SetMonthColour(ParseHexColour(*f));
    if (const CString* f = at(6))
        SetDayColour(ParseHexColour(*f));
    if (const CString* f = at(7))
        SetDatesColour(ParseHexColour(*f));
    if (const CString* f = at(8))
        SetLineColour(ParseHexColour(*f));
    if (const CString* f = at(9))
        SetBkColour(ParseHexColour(*f));
    if (const CString* f = at(10))
        m_bWantLines = LeadingInt(*f) != 0;
}

// Each colour setter destroys the previous object, so a reference taken earlier from the matching
// getter must not be used after the call.
void CalendarData::SetDayColour(DWORD word) { m_pDayColour = std::make_unique<VorelGDI::CRGBColour>(word); }
void CalendarData::SetMonthColour(DWORD word) { m_pMonthColour = std::make_unique<VorelGDI::CRGBColour>(word); }
void CalendarData::SetDatesColour(DWORD word) { m_pDatesColour = std::make_unique<VorelGDI::CRGBColour>(word); }
void CalendarData::SetLineColour(DWORD word) { m_pLineColour = std::make_unique<VorelGDI::CRGBColour>(word); }
void CalendarData::SetBkColour(DWORD word) { m_pBkColour = std::make_unique<VorelGDI::CRGBColour>(word); }
// The clone is made before the old colour is destroyed, so a style's own colour may be passed in.
void CalendarData::SetDayColour(const VorelGDI::CColour& colour) { m_pDayColour = Cloned(colour); }
void CalendarData::SetMonthColour(const VorelGDI::CColour& colour) { m_pMonthColour = Cloned(colour); }
void CalendarData::SetDatesColour(const VorelGDI::CColour& colour) { m_pDatesColour = Cloned(colour); }
void CalendarData::SetLineColour(const VorelGDI::CColour& colour) { m_pLineColour = Cloned(colour); }
void CalendarData::SetBkColour(const VorelGDI::CColour& colour) { m_pBkColour = Cloned(colour); }

void CalendarData::SetMetafileFill(const VorelGDI::CFill* fill)
{
    // A no-fill is kept as null, so readers of GetMetafileFill have one case to test for.
    if (!fill || dynamic_cast<const VorelGDI::CFillNone*>(fill))
        m_pMetafileFill.reset();
    else
        m_pMetafileFill.reset(fill->Clone());
}
