/*
 * Expands field glyphs into the text they stand for and checks the resulting glyphs and
 * attributes. An expander is the sink: it calls a field's ExpandResult, the field adds text or
 * glyphs back to it, and the collected states are returned. Clock, locale and the switch for
 * showing descriptions are settings of the expander, so fixing them makes the results repeatable.
 * Small fields, expanders, and a root with a data source stand in for those of a program. The
 * tests go from date and time pictures through page numbers and merge fields to whole paragraphs
 * and failed expansions.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

#include "platform/story/CClassRegistry.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/glyphs/CGlyphFactory.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CGlyphString.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/story/visitors/CVGlyphToCString.h"

using namespace Story;
using Kernel::CPtr;

namespace {

// An hour past noon and single digits for month, day, minute and second make 24-hour, 12-hour,
// padded and unpadded forms all look different: 14 against 2, 05 against 5.
const QDateTime Afternoon(QDate(2026, 3, 5), QTime(14, 5, 9));
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);

// A date and time field as the program makes them: the text of a format
// code at the expander's time.
class DateField : public CGlyphField
{
public:
    explicit DateField(int code) : m_nCode(code) {}
    DateField(const DateField&) = default;
    CString GetDescription() const override { return CString(u"{Date Modified}"); }
    CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new DateField(*this)); }
    // Time and locale come from the expander and not from the system, which is what lets a test
    // fix them.
    void ExpandResult(CFieldExpander& e) override
    {
        ExpandTempString(e, FieldDateTime::Format(m_nCode, e.GetCurrentDateTime(), e.GetLocale()));
    }

private:
    int m_nCode;
};

// A page number field: glyphs from the expander's hook, marked generated.
class PageField : public CGlyphField
{
public:
    PageField() = default;
    PageField(const PageField&) = default;
    CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new PageField(*this)); }
    void ExpandResult(CFieldExpander& e) override
    {
        CGlyphString glyphs;
        // The hook may add nothing; the field then yields just the full stop.
        e.AddPageNumber(glyphs);
        {
            // The inner block sets the lifetime of the session. It has to end before the full stop
            // is added, or that would be italic too.
            CSinkAttsSession session(e);
            CGlyphAttsDelta delta;
            delta.Add(GlyphBool::Italic, true);
            session.ApplyDelta(delta);
            e.Add(glyphs);
        }
        // The session has ended: the sink is back to the field's own set.
        e.Add(CString(u"."));
    }
};

// The program's expander knows the page a field lies on.
class PageExpander : public CFieldExpander
{
    // These macros give the class the runtime class that is later registered in place of
    // CFieldExpander.
    DECLARE_DYNCREATE(PageExpander)
public:
    void AddPageNumber(CGlyphString& out) override { out.Add(CString(u"7")); }
};
IMPLEMENT_DYNCREATE(PageExpander, CFieldExpander)

// A data source of one record.
class RecordSource : public CMailMergeProvider
{
public:
    bool open = true;
    QMap<QString, QString> fields{{QStringLiteral("Name"), QStringLiteral("Ada")}};
    bool IsOpen() const override { return open; }
    // A name missing from the map gives an empty string, not an error.
    CString GetFieldValue(const CString& name) override { return CString(fields.value(name.ToQString())); }
    DWORD GetFieldType(const CString& name) override
    {
        // Photo is reported as binary, which makes a merge field show no text for it, whatever its
        // value is.
        return name == CString(u"Photo") ? DWORD(FieldTypeBinary | FieldTypeByReference) : DWORD(FieldTypeText);
    }
};

class MergeRoot : public CRoot
{
public:
    RecordSource source;
    // The method is const but must return a provider that can be changed, hence the cast.
    CMailMergeProvider* GetMergeProvider() const override { return const_cast<RecordSource*>(&source); }
};

QString TextOf(const std::vector<CLogGlyphState>& states)
{
    QString text;
    for (const CLogGlyphState& s : states)
        text += s.GetGlyph()->GetText().ToQString();
    return text;
}

CFieldExpander FixedExpander()
{
    CFieldExpander e;
    e.SetClock([] { return Afternoon; });
    e.SetLocale(UnitedStates);
    return e;
}

// The new field goes straight into a CPtr that takes it over, so callers pass the result of new
// and do not delete it.
QString Expand(CFieldExpander& e, CGlyphField* field)
{
    return TextOf(e.Expand(CLogGlyphState(CPtr<const CGlyph>(field), CGlyphAtts::GetDefault())));
}

} // namespace

TEST(FieldExpansionTest, EveryDateAndTimeCodeAtAFixedClock)
{
    struct Case
    {
        int code;
        const char16_t* text;
    };
    // Times have the codes 0 to 4 and dates 100 to 109; other codes give empty text. Codes 100 and
    // 102 are easily confused: the first puts the day first, 5/3/26, and the second the month,
    // 3/5/26, for the same 5 March.
    const Case cases[] = {
        {0, u"14:05:09"},       {1, u"14:05"},          {2, u"2:05 PM"},
        {3, u"2:05:09 PM"},     {100, u"5/3/26"},       {101, u"05 March 2026"},
        {102, u"3/5/26"},       {103, u"Thursday, March 5, 2026"},
        {104, u"5 March, 2026"}, {105, u"March 5, 2026"}, {106, u"5-Mar-26"},
        {107, u"March, 26"},    {108, u"Mar 26"},
        // Outside both ranges: nothing.
        {5, u""}, {99, u""}, {110, u""}, {-1, u""},
    };
    CFieldExpander e = FixedExpander();
    for (const Case& c : cases)
        EXPECT_EQ(Expand(e, new DateField(c.code)), QString::fromUtf16(c.text)) << c.code;
    // The user's defaults: the locale's own short date and long time.
    EXPECT_EQ(Expand(e, new DateField(109)), UnitedStates.toString(Afternoon.date(), QLocale::ShortFormat));
    // The long time of a locale can hold more than the digits, so just the part that is certain is
    // checked.
    EXPECT_TRUE(Expand(e, new DateField(4)).contains(QStringLiteral("2:05:09")));
    EXPECT_TRUE(FieldDateTime::IsTimeFormat(4) && !FieldDateTime::IsTimeFormat(5));
    EXPECT_TRUE(FieldDateTime::IsDateFormat(100) && FieldDateTime::IsDateFormat(109) && !FieldDateTime::IsDateFormat(110));
}

TEST(FieldExpansionTest, TwelveHourPicturesAroundMidnightAndNoonAndQuotedText)
{
    const QDate day(2026, 3, 5);
    struct Case
    {
        QTime time;
        const char16_t* picture;
        const char16_t* text;
    };
    // In 12-hour form midnight and noon both show 12, and AM or PM tells them apart. A single t
    // gives the first letter, as in "12:30 P". Quoted text is copied as it stands, with two quotes
    // inside it giving one apostrophe, so 'o''clock' becomes o'clock.
    const Case cases[] = {
        {QTime(0, 0), u"h:mm tt", u"12:00 AM"},
        {QTime(12, 30), u"hh:mm t", u"12:30 P"},
        {QTime(9, 3, 4), u"h:m:s", u"9:3:4"},
        {QTime(9, 3), u"'at' H 'o''clock'", u"at 9 o'clock"},
        {QTime(9, 3), u"ddd d, yyyy", u"Thu 5, 2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldDateTime::FormatPicture(CString(c.picture), QDateTime(day, c.time), UnitedStates).ToQString(),
                  QString::fromUtf16(c.text))
            << QString::fromUtf16(c.picture).toStdString();
}

TEST(FieldExpansionTest, WithoutAmPmDesignatorsTwelveHourTimesSayAmOrPm)
{
    // Any locale whose designators are at most one character will do.
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Which locales exist depends on the Qt library in use, so a suitable one is searched for, and
    // the test is skipped if there is none.
    const auto it = std::find_if(all.begin(), all.end(), [](const QLocale& l) { return l.pmText().size() <= 1 && l.amText().size() <= 1; });
    if (it == all.end())
        GTEST_SKIP() << "every locale here has AM/PM designators";
    // The expected text is built with the same locale, because its digits or separators may differ
    // from the English ones; the lower-case " pm" is then appended.
    const QString bare = FieldDateTime::FormatPicture(CString(u"h:mm"), Afternoon, *it).ToQString();
    EXPECT_EQ(FieldDateTime::Format(2, Afternoon, *it).ToQString(), bare + QStringLiteral(" pm"));
    // 11:59 is the last minute that still counts as morning.
    const QDateTime morning(Afternoon.date(), QTime(11, 59));
    EXPECT_TRUE(FieldDateTime::Format(3, morning, *it).ToQString().endsWith(QStringLiteral(" am")));
}

TEST(FieldExpansionTest, ExpandedTextKeepsTheFieldsAttributesMarkedAsGenerated)
{
    CFieldExpander e = FixedExpander();
    CGlyphAttsDelta bold;
    bold.Add(GlyphBool::Bold, true);
    const auto atts = CGlyphAtts::GetDefault()->ApplyToCopy(bold);
    const auto out = e.Expand(CLogGlyphState(CPtr<const CGlyph>(new DateField(1)), atts));
    // The text is "14:05", one state for each of its five characters.
    ASSERT_EQ(out.size(), 5u);
    for (const CLogGlyphState& s : out) {
        EXPECT_TRUE(s.GetAtts()->Get(GlyphBool::Bold));
        // The field was given bold alone; the Generated mark is added during the expansion.
        EXPECT_TRUE(s.GetAtts()->Get(GlyphBool::Generated));
        EXPECT_EQ(s.GetAtts(), out[0].GetAtts()); // one shared set
    }
    // Where descriptions are shown, the field shows its description.
    e.SetShowFieldDescription(true);
    EXPECT_EQ(Expand(e, new DateField(1)), QStringLiteral("{Date Modified}"));
    // A glyph that is no field stands for itself.
    const CLogGlyphState plain(CGlyphFactory::GetInstance().GetChar(U'x'), CGlyphAtts::GetDefault());
    // Descriptions are still switched on here, and a plain character is not affected by that.
    const auto same = e.Expand(plain);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].GetGlyph(), plain.GetGlyph());
}

TEST(FieldExpansionTest, PageNumbersComeFromTheProgramsExpanderAndSessionsEnd)
{
    CFieldExpander engine;
    // The hook of the base expander adds no glyphs.
    EXPECT_EQ(Expand(engine, new PageField), QStringLiteral(".")); // no page known without layout

    PageExpander program;
    const auto out = program.Expand(CLogGlyphState(CPtr<const CGlyph>(new PageField), CGlyphAtts::GetDefault()));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(TextOf(out), QStringLiteral("7."));
    EXPECT_TRUE(out[0].GetAtts()->Get(GlyphBool::Italic));
    EXPECT_FALSE(out[1].GetAtts()->Get(GlyphBool::Italic));
    // After the session the sink returns to the very set the field was given, here the default
    // object itself.
    EXPECT_EQ(out[1].GetAtts(), CGlyphAtts::GetDefault().get());

    // The factory makes the class the program put in place, and plain text
    // uses it.
    CClassRegistry::SetClass("Story::CFieldExpander", RUNTIME_CLASS(PageExpander));
    EXPECT_NE(dynamic_cast<PageExpander*>(CGlyphFactory::GetInstance().NewFieldExpander().get()), nullptr);
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    story->SetText(CString(u"Page "));
    // "Page " has five characters, so position 5 puts the field right behind the space.
    story->Insert(5, {CLogGlyphState(CPtr<const CGlyph>(new PageField), CGlyphAtts::GetDefault())});
    // The text visitor is not handed an expander; the 7 shows that it uses the class registered
    // for the factory.
    EXPECT_EQ(CVGlyphToCString::GetText(story->begin(), story->GetLast()).ToQString(), QStringLiteral("Page 7."));
    // The registration is not tied to this test, so it must be undone, or later tests would get
    // the program's expander from the factory.
    CClassRegistry::Reset("Story::CFieldExpander");
    // Comparing typeid demands exactly the base class; a dynamic_cast would also accept a derived
    // one.
    EXPECT_EQ(typeid(*CGlyphFactory::GetInstance().NewFieldExpander()), typeid(CFieldExpander));
}

TEST(FieldExpansionTest, MergeFieldsShowTheCurrentRecordOfTheRootsProvider)
{
    MergeRoot root;
    CPtr<CStory> story = root.NewStory();
    // Each field is inserted at the front, so the order is reversed: Name at 0, Missing at 1,
    // Photo at 2.
    for (const char16_t* name : {u"Photo", u"Missing", u"Name"})
        story->Insert(0, {CLogGlyphState(CPtr<const CGlyph>(new CGlyphMerge(CString(name))), CGlyphAtts::GetDefault())});
    CFieldExpander e;
    auto text = [&](int glyph) {
        // The position tells the expander which story, and so which root and provider, the field
        // belongs to. Expanding the state without it, as done below, counts as a field outside any
        // root.
        return TextOf(e.Expand(story->GetState(glyph), CLogPos(story.get(), 0, glyph)));
    };
    EXPECT_EQ(text(0), QStringLiteral("Ada"));
    EXPECT_EQ(text(1), QString()); // a field the record lacks is empty
    EXPECT_EQ(text(2), QString()); // binary data has no text
    // A closed source, or a field outside any root, shows the field's name.
    root.source.open = false;
    EXPECT_EQ(text(0), QStringLiteral("\u00ABName\u00BB"));
    root.source.open = true;
    EXPECT_EQ(TextOf(e.Expand(story->GetState(0))), QStringLiteral("\u00ABName\u00BB"));
    // Plain text of the story expands them the same way.
    EXPECT_EQ(CVGlyphToCString::GetText(story->begin(), story->GetLast()).ToQString(), QStringLiteral("Ada"));
    EXPECT_EQ(CGlyphMerge::GetGlyphMergeFormatString().ToQString(), QStringLiteral("{MM:\u00A3\u00A3%s}"));
}

namespace {

// An expander in the way the program's filter theirs: every set made bold,
// and the ends of paragraphs that start with "~" run on, shown as a space.
class RunOnExpander : public CFieldExpander
{
public:
    // A null set is replaced by the default before the delta is applied, since there must be an
    // object to derive the bold set from.
    void SetGlyphAtts(const CPtr<const CGlyphAtts>& atts) override
    {
        CGlyphAttsDelta bold;
        bold.Add(GlyphBool::Bold, true);
        CFieldExpander::SetGlyphAtts((atts ? atts : CGlyphAtts::GetDefault())->ApplyToCopy(bold));
    }
    // A paragraph of size 1 has nothing but its end, so the size test keeps that end from being
    // taken for a first character.
    bool IsHiddenEop(const CParagraph& p) override { return p.size() > 1 && p[0].GetGlyph()->Get() == U'~'; }
    // In the hidden state the base class leaves the paragraph end out of the result, so the space
    // added here takes its place: "~a" and its end become "~a ".
    void BaseAdd(const CPtr<const CGlyph>& glyph, const CPtr<const CGlyphAtts>& atts) override
    {
        CFieldExpander::BaseAdd(glyph, atts);
        if (IsHiddenEopState() && glyph->IsEop())
            CFieldExpander::BaseAdd(CGlyphFactory::GetInstance().GetChar(U' '), atts);
    }
};

class HidingField : public CGlyphField
{
public:
    CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new HidingField(*this)); }
    bool IsHideTrailingBreak(const CLayout*) const override { return true; }
};

} // namespace

TEST(FieldExpansionTest, ParagraphsPassThroughTheSinkAsLayoutTakesThem)
{
    CRoot root;
    CPtr<CStory> story = root.NewStory();
    story->SetText(CString(u"~a\nb"));
    CGlyphFactory& f = CGlyphFactory::GetInstance();
    // Position 4 lies behind the b, as ~, a, the paragraph end and b take 0 to 3. The second
    // paragraph is then b, the field, two line breaks and its end.
    story->Insert(4, {CLogGlyphState(CPtr<const CGlyph>(new HidingField), CGlyphAtts::GetDefault()),
                      CLogGlyphState(f.GetBreak(Break::Line), CGlyphAtts::GetDefault()),
                      CLogGlyphState(f.GetBreak(Break::Line), CGlyphAtts::GetDefault())});
    RunOnExpander e;
    // The upper bound 99 is far beyond the length, and the result simply covers the whole
    // paragraph.
    const auto first = e.ExpandParagraph(*story->GetParagraph(0), 0, 99);
    EXPECT_EQ(TextOf(first), QStringLiteral("~a "));
    for (const CLogGlyphState& s : first)
        EXPECT_TRUE(s.GetAtts()->Get(GlyphBool::Bold));
    // The hidden state belongs to one paragraph; if it stayed set, the end of the next one would
    // vanish as well.
    EXPECT_FALSE(e.IsHiddenEopState());
    // The field hides one line break after it, not two; the last end stays.
    const auto second = e.ExpandParagraph(*story->GetParagraph(1), 0, 99);
    // One \v is left of the two line breaks, followed by the paragraph end.
    EXPECT_EQ(TextOf(second), QStringLiteral("b\v\n"));

    // Where descriptions are shown, the field shows and its break stays.
    e.SetShowFieldDescription(true);
    const auto described = e.ExpandParagraph(*story->GetParagraph(1), 0, 99);
    // The breaks are counted, as the description the field adds is not the point here: with the
    // field visible both breaks stay, and no hiding is left pending.
    EXPECT_EQ(std::count_if(described.begin(), described.end(),
                            [](const CLogGlyphState& s) { return s.GetGlyph()->GetBreakType() == Break::Line; }),
              2);
    EXPECT_FALSE(e.IsHidingTrailingBreak());
}

TEST(FieldExpansionTest, ResultsHoldOnlyTextAndClonesKeepTheSettings)
{
    struct BadField : CGlyphField
    {
        CPtr<CGlyph> BaseClone() const override { return CPtr<CGlyph>(new BadField(*this)); }
        // A paragraph end is not allowed in the result of a field, and the expander answers with
        // an exception.
        void ExpandResult(CFieldExpander& e) override { e.Add(CGlyphFactory::GetInstance().GetEop()); }
    };
    CFieldExpander e = FixedExpander();
    EXPECT_THROW(Expand(e, new BadField), std::invalid_argument);
    // The expander is usable again after a failed expansion.
    EXPECT_EQ(Expand(e, new DateField(1)), QStringLiteral("14:05"));

    e.SetShowFieldDescription(true);
    const CPtr<CFieldExpander> copy = e.BaseClone();
    // The time can match just because the clock was copied as well; a clone with the system clock
    // would give another moment.
    EXPECT_EQ(copy->GetCurrentDateTime(), Afternoon);
    EXPECT_EQ(copy->GetLocale(), UnitedStates);
    EXPECT_TRUE(copy->IsShowFieldDescription());
}
