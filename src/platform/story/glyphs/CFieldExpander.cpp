/*
 * Turns glyph states into the glyphs layout shows, and writes the dates and times that fields
 * contain. ExpandParagraph calls Expand for each state, and Expand collects in the sink what a
 * plain glyph, a field or a merge field adds through BaseAdd, then takes it out as the result.
 * Position, attributes and the in-field flag are state of the expander, so it handles one glyph at
 * a time and does not nest. The FieldDateTime functions hold no state: Format picks a picture by
 * code and FormatPicture fills it in.
 */
#include "platform/story/glyphs/CFieldExpander.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/common/ResourceStrings.h"
#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CFrame.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNCREATE(CFieldExpander, CObject)

namespace {

constexpr UINT IDS_AM = 5734;
constexpr UINT IDS_PM = 5735;

// Sets a flag for a scope and clears it when the scope ends, however it ends.
struct FlagScope
{
    bool& flag;
    // The flag ends as false whatever it was before, so scopes on the same flag must not be
    // nested.
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

} // namespace

// The column, the position and the three working flags are not taken over; they start at their
// defaults, so a clone made during an expansion is not itself inside a field.
CFieldExpander::CFieldExpander(const CFieldExpander& other)
    : CObject(), CGlyphSink(), Kernel::CRefCount(), m_pLayout(other.m_pLayout),
      m_bShowDescriptions(other.m_bShowDescriptions), m_clock(other.m_clock), m_locale(other.m_locale)
{
}

Kernel::CPtr<CFieldExpander> CFieldExpander::BaseClone() const
{
    return Kernel::CPtr<CFieldExpander>(new CFieldExpander(*this));
}

std::vector<CLogGlyphState> CFieldExpander::Expand(const CLogGlyphState& state, const CLogPos& pos)
{
    // A field whose result holds a field would never end.
    if (m_bInField)
        throw std::logic_error("glyph expanded inside a field");
    CGlyph* glyph = const_cast<CGlyph*>(state.GetGlyph());
    if (!glyph)
        return {};
    auto* field = dynamic_cast<CGlyphField*>(glyph);
    auto* merge = dynamic_cast<CGlyphMerge*>(glyph);
    // Empties the sink of anything added earlier, so that the returned states come from this glyph
    // alone.
    TakeGlyphs();
    m_pos = pos;
    m_bHideTrailingBreak = false;
    try {
        // Set before anything is added, so that a field's result starts from the attributes of the
        // field itself.
        SetGlyphAtts(state.GetAttsPtr());
        if (!field && !merge) {
            Add(state.GetGlyphPtr());
        } else {
            const FlagScope inField(m_bInField);
            if (m_bShowDescriptions)
                AddGenerated(glyph->GetDescription());
            else if (field)
                field->ExpandResult(*this);
            else
                ExpandMerge(*merge);
            // A description is shown, so the break after it is too.
            m_bHideTrailingBreak = field && !m_bShowDescriptions && field->IsHideTrailingBreak(m_pLayout);
        }
    } catch (...) {
        // A failed expansion leaves neither half a result nor a position behind. The in-field flag
        // is already cleared here, because FlagScope was unwound before the handler runs, so the
        // expander can be used again.
        TakeGlyphs();
        m_pos = CLogPos();
        throw;
    }
    m_pos = CLogPos();
    return TakeGlyphs();
}

std::vector<CLogGlyphState> CFieldExpander::ExpandParagraph(CParagraph& paragraph, int first, int last)
{
    std::vector<CLogGlyphState> out;
    CStory* story = paragraph.GetStory();
    // Found only once a glyph that may look at its position needs it.
    int index = -1;
    // Used for its destructor, which clears the flag even when Expand throws. It also sets the
    // flag to true for a moment, so an override of IsHiddenEop sees IsHiddenEopState as true; the
    // next line stores the real answer.
    const FlagScope hidden(m_bHiddenEop);
    m_bHiddenEop = IsHiddenEop(paragraph);
    bool skipBreak = false;
    for (int i = std::max(first, 0); i < std::min(last, paragraph.size()); ++i) {
        const CLogGlyphState& state = paragraph[i];
        // The exchange uses the flag up on the very next glyph, whatever that is. With a hiding
        // field followed by two line breaks, the first break is dropped and the second is shown; a
        // column or page break is kept.
        if (std::exchange(skipBreak, false) && state.GetGlyph()->GetBreakType() == Break::Line)
            continue;
        // The index is looked up at most once per call while it is valid. Glyphs before the first
        // mutable one are expanded without a position, and those after it get one too.
        if (story && index < 0 && state.GetGlyph()->IsMutable())
            index = paragraph.GetIndex();
        std::vector<CLogGlyphState> shown = Expand(state, index >= 0 ? CLogPos(story, index, i) : CLogPos());
        out.insert(out.end(), shown.begin(), shown.end());
        skipBreak = m_bHideTrailingBreak;
    }
    return out;
}

void CFieldExpander::ExpandMerge(const CGlyphMerge& merge)
{
    // The provider is reached through the story of the current position. A merge field expanded
    // without a position therefore finds none and shows its description.
    CMailMergeProvider* provider = GetMergeProvider();
    if (!provider || !provider->IsOpen()) {
        AddGenerated(merge.GetDescription());
        return;
    }
    // Pictures and other data have no text.
    if (CMailMergeProvider::IsBinaryFieldType(provider->GetFieldType(merge.GetFieldName())))
        return;
    AddGenerated(provider->GetFieldValue(merge.GetFieldName()));
}

void CFieldExpander::BaseAdd(const Kernel::CPtr<const CGlyph>& glyph,
                             const Kernel::CPtr<const CGlyphAtts>& atts)
{
    // Tested before the hidden end below, so a paragraph end inside a field's result throws even
    // in a paragraph whose end is hidden.
    if (glyph && m_bInField && (glyph->IsEop() || glyph->IsMutable()))
        throw std::invalid_argument("a field's result holds only characters, tabs and breaks");
    if (glyph && glyph->IsEop() && m_bHiddenEop)
        return;
    CGlyphSink::BaseAdd(glyph, atts);
}

void CFieldExpander::AddGenerated(const CString& text)
{
    CSinkAttsSession session(*this);
    CGlyphAttsDelta generated;
    generated.Add(GlyphBool::Generated, true);
    // Must come before Add, since text takes the attributes in force when it is added.
    session.ApplyDelta(generated);
    Add(text);
}

CRoot* CFieldExpander::GetRoot() const
{
    CStory* story = GetStory();
    if (!story)
        return nullptr;
    // The story may be owned by another one, so the root is asked of the outermost owner. Either
    // step can give null, which callers must expect.
    story = story->GetFinalOwningStory();
    return story ? story->GetRoot() : nullptr;
}

QDateTime CFieldExpander::GetCurrentDateTime() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

CMailMergeProvider* CFieldExpander::GetMergeProvider() const
{
    CRoot* root = GetRoot();
    return root ? root->GetMergeProvider() : nullptr;
}

void CGlyphField::ExpandTempString(CFieldExpander& expander, const CString& text) const
{
    expander.AddGenerated(text);
}

Kernel::CPtr<CFieldExpander> CGlyphFactory::NewFieldExpander()
{
    std::unique_ptr<CObject> object(CClassRegistry::Create("Story::CFieldExpander"));
    // Ownership moves to the CPtr only once the cast has succeeded. An object of another class is
    // deleted by the unique_ptr, and then, as when the registry gives null, a plain CFieldExpander
    // is made.
    if (auto* expander = dynamic_cast<CFieldExpander*>(object.get())) {
        object.release();
        return Kernel::CPtr<CFieldExpander>(expander);
    }
    return Kernel::CPtr<CFieldExpander>(new CFieldExpander);
}

namespace FieldDateTime {

CString GetPicture(int code)
{
    static const char16_t* const times[] = {u"HH:mm:ss", u"HH:mm", u"h:mm tt", u"h:mm:ss tt"};
    static const char16_t* const dates[] = {
        u"d/M/yy",   u"dd MMMM yyyy", u"M/d/yy", u"dddd, MMMM d, yyyy", u"d MMMM, yyyy", u"MMMM d, yyyy",
        u"d-MMM-yy", u"MMMM, yy",     u"MMM yy"};
    // The code is the index itself because times start at 0, while dates subtract 100: code 105
    // gives dates[5], "MMMM d, yyyy". The order of both arrays is thus fixed by the codes, and the
    // two user codes have no entry.
    if (code >= FirstTime && code < UserTime)
        return CString(times[code]);
    if (code >= FirstDate && code < UserDate)
        return CString(dates[code - FirstDate]);
    return CString();
}

CString FormatPicture(const CString& pictureText, const QDateTime& time, const QLocale& locale)
{
    const QString picture = pictureText.ToQString();
    const QDate date = time.date();
    const QTime clock = time.time();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = clock.hour() % 12 == 0 ? 12 : clock.hour() % 12;
    const QString designator = clock.hour() < 12 ? locale.amText() : locale.pmText();
    auto number = [](int n, int width) { return QString::number(n).rightJustified(width, u'0'); };
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture[i];
        // A quoted part moves i past its closing quote itself, hence the continue. At three
        // o'clock, "h 'o''clock'" gives "3 o'clock". Without a closing quote the rest of the
        // picture is taken as text.
        if (c == u'\'') {
            // Quoted text as it is; two quotes stand for one.
            for (++i; i < picture.size(); ++i) {
                if (picture[i] == u'\'') {
                    if (i + 1 < picture.size() && picture[i + 1] == u'\'') {
                        out += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += picture[i];
            }
            continue;
        }
        // The length of a run of one letter picks the form. For 5 March 2007, "d" gives 5, "dd"
        // 05, "ddd" the short day name and four or more the long one; "y" gives 7, "yy" 07 and
        // longer runs 2007.
        qsizetype n = 1;
        while (i + n < picture.size() && picture[i + n] == c)
            ++n;
        switch (c.unicode()) {
        case u'd':
            out += n == 1   ? QString::number(date.day())
                   : n == 2 ? number(date.day(), 2)
                            : locale.dayName(date.dayOfWeek(),
                                             n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'M':
            out += n == 1 ? QString::number(date.month())
                   : n == 2
                       ? number(date.month(), 2)
                       : locale.monthName(date.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        case u'y':
            out += n == 1   ? QString::number(date.year() % 100)
                   : n == 2 ? number(date.year() % 100, 2)
                            : QString::number(date.year());
            break;
        case u'h':
            out += n == 1 ? QString::number(hour12) : number(hour12, 2);
            break;
        case u'H':
            out += n == 1 ? QString::number(clock.hour()) : number(clock.hour(), 2);
            break;
        case u'm':
            out += n == 1 ? QString::number(clock.minute()) : number(clock.minute(), 2);
            break;
        case u's':
            out += n == 1 ? QString::number(clock.second()) : number(clock.second(), 2);
            break;
        case u't':
            out += n == 1 ? designator.left(1) : designator;
            break;
        default:
            // Separators and unknown letters are copied, the whole run at once.
            out += QString(n, c);
            break;
        }
        i += n;
    }
    return CString(out);
}

namespace {

// A time format of the locale without its time zone: the unquoted runs of
// "t" and the spaces before them.
QString WithoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // A doubled quote flips the state twice and so leaves it as it was.
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            // Removes the space that stood before the zone, so "HH:mm:ss t" becomes "HH:mm:ss". A
            // space after a leading zone is left to the final trim.
            while (out.endsWith(u' '))
                out.chop(1);
            continue;
        }
        out += c;
    }
    return out.trimmed();
}

} // namespace

CString Format(int code, const QDateTime& time, const QLocale& locale)
{
    // Both user codes are handled before GetPicture, which answers them with an empty picture,
    // just as it does an unknown code.
    if (code == UserTime) {
        // The locale's long time, without the time zone.
        return CString(locale.toString(time.time(), WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))));
    }
    if (code == UserDate)
        return CString(locale.toString(time.date(), QLocale::ShortFormat));
    const CString picture = GetPicture(code);
    if (picture.IsEmpty())
        return CString();
    const QString designator = time.time().hour() < 12 ? locale.amText() : locale.pmText();
    // Codes 2 and 3 are the two pictures with "tt". A designator of a single character counts as
    // missing here.
    if ((code == 2 || code == 3) && designator.size() <= 1) {
        // No designator to tell morning from afternoon: say it in words.
        QString bare = picture.ToQString();
        // The space goes with the letters, because one is put back before the word. At 15:05:09,
        // code 3 becomes "h:mm:ss", gives "3:05:09", and then takes a space and the IDS_PM text.
        bare.remove(QStringLiteral(" tt"));
        const QString text = FormatPicture(CString(bare), time, locale).ToQString();
        const int hour = FormatPicture(CString(u"HH"), time, locale).ToQString().toInt();
        return CString(text + u' ' + LoadResString(hour <= 11 ? IDS_AM : IDS_PM).ToQString());
    }
    return FormatPicture(picture, time, locale);
}

} // namespace FieldDateTime

void CFieldExpander::AddPageNumber(CGlyphString& out)
{
    // Without a column that has a frame, out stays as the caller passed it.
    if (m_pColumn && m_pColumn->GetFrame())
        m_pColumn->GetFrame()->AddPageNumber(out, *m_pColumn);
}

void CFieldExpander::AddWebPageInfo(int type, CGlyphString& out)
{
    if (m_pColumn && m_pColumn->GetFrame())
        m_pColumn->GetFrame()->AddWebPageInfo(type, out, *m_pColumn);
}

} // namespace Story
