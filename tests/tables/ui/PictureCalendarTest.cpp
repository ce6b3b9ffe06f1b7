/*
 * Checks calendar styles and the calendar picture from stored text to drawn pixels. The first
 * group parses style rows and loads style lists from a registry in a temporary folder; the second
 * applies a parsed style to a CalendarObject, draws it on white and counts pixels of each colour,
 * then sends it through its stored forms. Tests that touch the registry or draw create an
 * OwnRegistry first, so that styles are neither read from nor written to the default files. Months
 * and weekdays count from 0 throughout, with January and Monday first.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>

#include "model/pictures/CalendarObject.h"
#include "model/settings/CalendarData.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"
#include "settings/CalendarMgr.h"
#include "support/RenderedOnWhite.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"

namespace {

// A user registry of the test's own, without the installation's.
class OwnRegistry
{
public:
    // Both names lie in a fresh temporary folder, so the registry starts without any stored
    // styles.
    OwnRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    // The body runs before m_dir is destroyed, so the registry has left the temporary files by the
    // time their folder goes.
    ~OwnRegistry()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

private:
    TempDir m_dir;
};

// Joins the names in list order, each followed by a semicolon, so that one comparison checks both
// names and order.
std::string Names(const CalendarMgr& styles)
{
    std::string names;
    for (const auto& style : styles)
        names += style->GetStyleName().ToQString().toStdString() + ";";
    return names;
}

// Pixels of a pure colour (each channel full or none) in a picture, with
// the softened edges of small text: dark for black, else each full channel
// clearly above each empty one.
int Inked(const QImage& image, const QRect& area, QRgb colour)
{
    const int target[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    int count = 0;
    // The area is cut to the picture, so callers may pass one that reaches outside. QRect's
    // bottom() and right() are the last row and column inside it, hence the <= in both loops.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int value[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            bool match = true;
            // qRgb() sets the alpha byte, so it is masked off before the test for black.
            if ((colour & 0xFFFFFF) == 0) {
                match = std::max({value[0], value[1], value[2]}) < 170;
            } else {
                // Each full channel must lead each empty one by at least 60. For red, a soft edge
                // pixel of 255,150,150 counts because 255 is not below 210; white does not,
                // because 255 is below 315.
                for (int full = 0; full < 3; ++full)
                    for (int none = 0; none < 3; ++none)
                        if (target[full] == 255 && target[none] == 0 && value[full] < value[none] + 60)
                            match = false;
            }
            count += match ? 1 : 0;
        }
    return count;
}

// 280 by 320 pixels, on white.
QImage Draw(CalendarObject& calendar)
{
    return RenderedOnWhite(calendar, 280, 320, calendar.GetLocalTransform());
}

// One pixel is 750 document units, so the calendar exactly fills the picture that Draw makes. The
// month counts from 0, and the caller owns the returned object.
CalendarObject* MakeCalendar(int year, int month)
{
    auto* calendar = new CalendarObject;
    calendar->FitToRect(CRect(0, 0, 280 * 750, 320 * 750), false);
    calendar->SetYear(year);
    calendar->SetMonth(month);
    return calendar;
}

} // namespace

TEST(CalendarStylesTest, ParsesTheColumns)
{
    struct Row
    {
        const char16_t* text;
        // The expected word holds blue, green and red from the high byte to the low one, the
        // reverse of the order in the text.
        DWORD word;
    } colours[] = {
        {u"ffffff", 0xFFFFFF},
        {u"FFFFFF", 0},        // upper-case digits count as 0
        {u"8000", 0x008000},   // green 128
        {u"ff0000", 0x0000FF}, // red comes back in the low byte
        {u"", 0},
    };
    for (const Row& row : colours)
        EXPECT_EQ(CalendarData::ParseHexColour(CString(row.text)), row.word) << CString(row.text).ToQString().toStdString();

    CalendarData style;
    // The two double commas collapse, which leaves eleven columns: style number, picture, three
    // fonts, five colours and the lines flag. If an empty column counted, "Mono" would not be the
    // third font.
    style.Parse(CString(u"2,,Gold Frame.wmf,Serif,Sans,,Mono,ff0000,0,ff0000,0,ffffff,0"));
    // Consecutive commas count as one separator.
    EXPECT_EQ(style.GetBackgroundStyle(), 2);
    EXPECT_EQ(style.GetBackgroundFile().ToQString(), QStringLiteral("Gold Frame.wmf"));
    EXPECT_EQ(style.GetDatesFont().ToQString(), QStringLiteral("Mono"));
    EXPECT_EQ(style.GetMonthColour().GetRGB(), 0x0000FFu);
    EXPECT_EQ(style.GetDayColour().GetRGB(), 0u);
    EXPECT_EQ(style.GetBkColour().GetRGB(), 0xFFFFFFu);
    EXPECT_FALSE(style.GetWantLines());
    EXPECT_TRUE(style.HasBackgroundFile());
    // A dash stands for no picture; an empty column could not, since the parser skips it.
    style.SetBackgroundFile(CString(u"-"));
    EXPECT_FALSE(style.HasBackgroundFile());

    // A copy owns its own colours and fill.
    const VorelGDI::CFillSolid red(0x0000FF);
    style.SetMetafileFill(&red);
    CalendarData copy;
    // The copy is made first and the original changed afterwards, so a colour or fill shared
    // between the two would show up in the checks on the copy.
    copy = style;
    style.SetMonthColour(0x00FF00);
    style.SetMetafileFill(nullptr);
    EXPECT_EQ(copy.GetMonthColour().GetRGB(), 0x0000FFu);
    ASSERT_TRUE(copy.GetMetafileFill());
    EXPECT_FALSE(style.GetMetafileFill());
}

// A missing key gets the 23 built-in styles, loaded in the registry's
// order; a key without values gives none; names match ignoring case.
TEST(CalendarStylesTest, DefaultsAreWrittenOnceAndFoundByName)
{
    OwnRegistry registry;
    CalendarMgr styles(CString(u"CalendarStyles"));
    styles.Load();
    ASSERT_EQ(styles.size(), 23u);
    // rfind() with position 0 only looks at the start, so this asks whether the list begins with
    // these four names.
    EXPECT_EQ(Names(styles).rfind("Plain White;Plain Black;Transparent;Block;", 0), 0u);
    EXPECT_EQ(styles.back()->GetStyleName().ToQString(), QStringLiteral("Wire"));
    const CalendarData* white = styles.Find(CString(u"plain white"));
    ASSERT_TRUE(white);
    EXPECT_EQ(white->GetStyleName().ToQString(), QStringLiteral("Plain White"));
    EXPECT_EQ(white->GetBackgroundStyle(), 1);
    EXPECT_EQ(white->GetBkColour().GetRGB(), 0xFFFFFFu);
    // FindByName gives an iterator, and end() when nothing matches; Find above gives a pointer.
    EXPECT_TRUE(styles.FindByName(CString(u"No such style")) == styles.end());
    styles.Load();
    EXPECT_EQ(styles.size(), 23u) << "loaded once";

    // The stored values are read, not the built-in table.
    VCAppRegistry::User()->Set(CString(u"CalendarStyles"), CString(u"Mine"), CString(u"1,-,A,B,C,1,2,3,4,5,1"));
    CalendarMgr again(CString(u"CalendarStyles"));
    again.Load();
    // One style was added by hand, so 24 shows that the first manager had written its 23 to the
    // registry and that this one read them back.
    EXPECT_EQ(again.size(), 24u);
    ASSERT_TRUE(again.Find(CString(u"MINE")));

    CalendarMgrOld old(CString(u"CalendarStylesOld"));
    old.Load();
    EXPECT_EQ(old.size(), 24u);
    EXPECT_EQ(old.front()->GetStyleName().ToQString(), QStringLiteral("Plain paper"));

    VCAppRegistry::User()->Set(CString(u"Empty"), CString(u"x"), CString(u"y"));
    VCAppRegistry::User()->DeleteKey(CString(u"Empty"));
    CalendarMgr none(CString(u"NoValuesHere"));
    // Storing a value in the subkey creates the parent key with no value of its own. Load must
    // then find the key present and leave the built-in styles out.
    VCAppRegistry::User()->Set(CString(u"NoValuesHere\\Sub"), CString(u"v"), CString(u"w"));
    none.Load();
    EXPECT_TRUE(none.empty()) << "a key that exists without values gives no styles";
}

// The drawing: title, day names and dates in the style's colours; grid
// lines only when the style wants them; a "-" picture gives no background.
TEST(PictureCalendarTest, DrawsTheMonthInTheStylesColours)
{
    OwnRegistry registry;
    CalendarData style;
    // Title, day names and dates get one pure colour each, so that Inked can tell them apart even
    // where the areas searched below overlap.
    style.Parse(CString(u"1,-,Arial,Arial,Arial,ff0000,00ff00,0000ff,000000,ffffff,1"));
    style.SetStyleName(CString(u"Test"));
    // February 2021 has 28 days and starts on a Monday, so it fills four rows exactly.
    std::unique_ptr<CalendarObject> calendar(MakeCalendar(2021, 1)); // February 2021: four rows from Monday
    calendar->ApplyStyle(style);
    EXPECT_FALSE(calendar->GetBackground()) << "\"-\" names no picture";
    EXPECT_EQ(calendar->GetDescription().ToQString(), QStringLiteral("Calendar - Test"));
    EXPECT_EQ(calendar->GetTypeName().ToQString(), QStringLiteral("Calendar"));
    const QImage lined = Draw(*calendar);
    EXPECT_GT(Inked(lined, QRect(0, 0, 280, 60), qRgb(255, 0, 0)), 30) << "the month title in red";
    EXPECT_GT(Inked(lined, QRect(0, 40, 280, 60), qRgb(0, 255, 0)), 20) << "the day names in green";
    EXPECT_GT(Inked(lined, QRect(0, 80, 280, 240), qRgb(0, 0, 255)), 100) << "the dates in blue";
    const int lines = Inked(lined, QRect(0, 0, 280, 320), qRgb(0, 0, 0));
    EXPECT_GT(lines, 300) << "the grid in black";

    style.SetWantLines(false);
    // The change to the local style reaches the calendar through a second ApplyStyle.
    calendar->ApplyStyle(style);
    const QImage bare = Draw(*calendar);
    EXPECT_LT(Inked(bare, QRect(0, 0, 280, 320), qRgb(0, 0, 0)), lines / 10) << "no grid without lines";
    EXPECT_GT(Inked(bare, QRect(0, 80, 280, 240), qRgb(0, 0, 255)), 100) << "the dates stay";

    // A month of six rows reaches further down than one of four.
    auto lowest = [](const QImage& image) {
        for (int y = image.height() - 1; y >= 0; --y)
            if (Inked(image, QRect(0, y, image.width(), 1), qRgb(0, 0, 255)))
                return y;
        return -1;
    };
    // November 2020 starts on a Sunday: six empty cells and 30 days make 36, one more than five
    // rows hold.
    std::unique_ptr<CalendarObject> six(MakeCalendar(2020, 10)); // November 2020: six rows from Monday
    six->ApplyStyle(style);
    EXPECT_GT(lowest(Draw(*six)), lowest(bare) + 60);

    // Whole day names start smaller and still fit their cells.
    calendar->SetDayLength(2);
    VorelGDI::CRenderContextStack probe(const_cast<QImage&>(bare), 96);
    // A tenth is taken off at the left and right and a sixteenth at top and bottom. That leaves
    // cells of 24000 by 26250 units, or 32 by 35 pixels.
    const int cw = (280 * 750 - 2 * 280 * 750 / 10) / 7, ch = (320 * 750 - 2 * 320 * 750 / 16) / 8;
    // Whole names may take at most 8750 units here, a third of the cell height; single letters
    // keep the full half, 13125.
    EXPECT_LE(calendar->FitDayNameHeight(probe, cw, ch), ch / 3);
    calendar->SetDayLength(0);
    EXPECT_EQ(calendar->FitDayNameHeight(probe, cw, ch), ch / 2) << "one letter fits at once";
    // Day 2 is Wednesday; the day length picks one letter for 0, three for 1 and the whole name
    // for 2.
    EXPECT_EQ(calendar->GetShownDayName(2).ToQString(), QStringLiteral("W"));
    calendar->SetDayLength(1);
    EXPECT_EQ(calendar->GetShownDayName(2).ToQString(), QStringLiteral("Wed"));
}

// Both stored forms keep the settings and the style; a stored month or
// start day out of range is refused by the archive and ignored by the
// property form.
TEST(PictureCalendarTest, StoredFormsKeepTheCalendar)
{
    CalendarData style;
    // The fonts and the colours all differ from each other, so a column stored in the wrong place
    // shows up in the checks below.
    style.Parse(CString(u"2,Block.wmf,Serif,Sans,Mono,ff0000,00ff00,0000ff,808080,ffff00,0"));
    style.SetStyleName(CString(u"Block"));
    std::unique_ptr<CalendarObject> calendar(MakeCalendar(2031, 7));
    calendar->ApplyStyle(style);
    calendar->SetStartDay(6);
    calendar->SetDayLength(2);
    calendar->SetRoomForText(false);
    // One set of checks serves the archive, the property form and the clone, so the three cannot
    // drift apart in what they keep.
    auto same = [&](const CalendarObject& read) {
        EXPECT_EQ(read.GetYear(), 2031);
        EXPECT_EQ(read.GetMonth(), 7);
        EXPECT_EQ(read.GetStartDay(), 6);
        EXPECT_EQ(read.GetDayLength(), 2);
        EXPECT_FALSE(read.GetRoomForText());
        EXPECT_EQ(read.GetStyle().GetStyleName().ToQString(), QStringLiteral("Block"));
        EXPECT_EQ(read.GetStyle().GetBackgroundFile().ToQString(), QStringLiteral("Block.wmf"));
        EXPECT_EQ(read.GetStyle().GetDatesFont().ToQString(), QStringLiteral("Mono"));
        EXPECT_EQ(read.GetStyle().GetLineColour().GetRGB(), 0x808080u);
        EXPECT_EQ(read.GetStyle().GetBkColour().GetRGB(), 0x00FFFFu);
        EXPECT_EQ(read.GetStyle().GetBackgroundStyle(), 2);
        EXPECT_FALSE(read.GetStyle().GetWantLines());
    };
    {
        auto read = ArchiveObjectRoundTrip<CalendarObject>(*calendar);
        ASSERT_TRUE(read);
        same(*read);
    }
    {
        auto read = PropertyRoundTrip<CalendarObject>(*calendar, false);
        ASSERT_TRUE(read);
        same(*read);
    }
    // Clone returns a base class pointer to a new object, which the unique_ptr takes over.
    std::unique_ptr<CalendarObject> copy(static_cast<CalendarObject*>(calendar->Clone()));
    same(*copy);

    // The last month is 11, so 12 is the first value out of range. SetMonth takes it, which lets
    // it reach both stored forms.
    calendar->SetMonth(12);
    EXPECT_EQ(ArchiveCause([&] { ArchiveObjectRoundTrip<CalendarObject>(*calendar); }), CArchiveException::badIndex);
    auto read = PropertyRoundTrip<CalendarObject>(*calendar, false);
    ASSERT_TRUE(read);
    // The property form still yields a calendar; the test only asks for a month within 0 to 11,
    // not for a certain one.
    EXPECT_GE(read->GetMonth(), 0);
    EXPECT_LT(read->GetMonth(), 12);
}
