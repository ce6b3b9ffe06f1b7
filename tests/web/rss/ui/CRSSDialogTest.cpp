/*
 * Drives the RSS reader's settings dialog and checks both what it shows at the start and what it
 * writes back. The tests hand a reader and the list from Zones() to the dialog; two of them stop
 * after InitDialog and read the controls, the other two run DoModal. For a modal run the answer
 * must be queued first, since the script edits the controls and ends the dialog in place of a
 * user. Zone biases are counted from the computer's own, so no expectation depends on where the
 * tests run.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/IRSSObject.h"
#include "web/rss/ui/CRSSDialog.h"

namespace
{
using Rule = IRSSObject::TransitionRule;

// Three zones of the computer's bias among others: the first of them is
// what a new reader proposes.
RSSTimeZoneList Zones()
{
    const int here = RSSTimeZoneList::GetComputerBias();
    RSSTimeZoneList list;
    list.Add(CString(u"before"), 1, here - 60, 0, 0, Rule{}, Rule{});
    list.Add(CString(u"here first"), 7, here, 0, 0, Rule{}, Rule{});
    // The one zone with changeover rules. The 0 and -60 are offsets to the bias, so a reader given
    // this zone must hold here as its standard bias and here - 60 as its daylight bias.
    list.Add(CString(u"here saved"), 85, here, 0, -60, Rule{10, 0, 5, 3}, Rule{3, 0, 5, 2});
    list.Add(CString(u"after"), 2, here + 60, 0, 0, Rule{}, Rule{});
    // The two zones of equal bias have to land in rows 1 and 2 in the order they were added: the
    // OK test picks row 2 and expects index 85.
    list.SortByBias();
    return list;
}

// A fresh reader has no zone stored, so the dialog goes by the computer's bias. Two rows fit it,
// and the earlier one must win.
TEST(CRSSDialogTest, ANewReaderProposesTheComputersZoneAndWaitsForAnAddress)
{
    DocumentFixture fixture;
    IRSSObject reader;
    CRSSDialog dialog(&fixture.GetDocument(), &reader, nullptr, Zones());
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_EQ(4, dialog.GetTimeZoneList()->count());
    EXPECT_EQ(QStringLiteral("here first"), dialog.GetTimeZoneList()->currentText());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    dialog.GetUrlEdit()->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "blanks are no address";
    // The leading blank does not spoil the address; text other than blanks is enough to enable OK.
    dialog.GetUrlEdit()->setText(QStringLiteral(" http://127.0.0.1/feed.xml"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
}

// The stored bias fits both "here first" and "here saved", so a search by bias alone would stop at
// the wrong row. Index 85 has to decide.
TEST(CRSSDialogTest, ASavedZoneIsShownByItsIndex)
{
    DocumentFixture fixture;
    IRSSObject reader;
    reader.m_strTarget = CString(u"http://127.0.0.1/feed.xml");
    reader.m_nStandardBias = RSSTimeZoneList::GetComputerBias();
    reader.m_nTimeZoneIndex = 85;
    reader.m_nDateFormat = 1;
    CRSSDialog dialog(&fixture.GetDocument(), &reader, nullptr, Zones());
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(QStringLiteral("here saved"), dialog.GetTimeZoneList()->currentText());
    EXPECT_EQ(QStringLiteral("DD/MM"), dialog.GetDateFormatList()->currentText());
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
}

// OK writes every setting into the reader: the address with "%26" for each
// "&", the zone's adjusted biases and rules and its index, a typed size.
TEST(CRSSDialogTest, OkWritesTheSettingsIntoTheReader)
{
    DocumentFixture fixture;
    IRSSObject reader;
    CRSSDialog dialog(&fixture.GetDocument(), &reader, nullptr, Zones());
    ScriptedDialogs script;
    // The callback runs on the open dialog before OK is given, so its edits are what OK stores.
    script.AnswerOK([](QWidget& window) {
        auto& shown = static_cast<CRSSDialog&>(window);
        // The last parameter is already escaped and must not be escaped again: a=1&b=2&c=%26
        // becomes a=1%26b=2%26c=%26.
        shown.GetUrlEdit()->setText(QStringLiteral("http://127.0.0.1/feed.php?a=1&b=2&c=%26"));
        shown.GetTimeZoneList()->setCurrentIndex(2);
        shown.GetDateFormatList()->setCurrentIndex(1);
        shown.GetSizeList(CRSSDialog::Headline)->setEditText(QStringLiteral("10.5"));
        shown.GetStyleList(CRSSDialog::Summary)->setCurrentIndex(3);
        shown.GetColourButton(CRSSDialog::Title)->SetColour(0x00123456);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(u"http://127.0.0.1/feed.php?a=1%26b=2%26c=%26"), reader.m_strTarget);
    const int here = RSSTimeZoneList::GetComputerBias();
    int standardBias = 0;
    int daylightBias = 0;
    DWORD standardDate = 0;
    DWORD daylightDate = 0;
    reader.GetTimeZone(standardBias, daylightBias, standardDate, daylightDate);
    EXPECT_EQ(here, standardBias);
    EXPECT_EQ(here - 60, daylightBias);
    EXPECT_EQ(IRSSObject::PackRule(Rule{10, 0, 5, 3}), standardDate);
    EXPECT_EQ(IRSSObject::PackRule(Rule{3, 0, 5, 2}), daylightDate);
    EXPECT_EQ(85, reader.m_nTimeZoneIndex);
    EXPECT_EQ(1, reader.m_nDateFormat);
    EXPECT_DOUBLE_EQ(10.5, reader.m_dHeadlineSize);
    // The script leaves the title size alone, so it keeps 10.0; this shows that the 10.5 typed for
    // the headline reached that one size.
    EXPECT_DOUBLE_EQ(10.0, reader.m_dTitleSize);
    EXPECT_EQ(3, reader.m_nSummaryStyle);
    EXPECT_EQ(0x00123456u, reader.m_nTitleColour);
}

// The edits are made before Cancel, so an unchanged reader shows that they stay in the controls
// until OK. The zone fields must still be kNoZone, which means that the zone proposed at the start
// is not written either.
TEST(CRSSDialogTest, CancelLeavesTheReaderAsItWas)
{
    DocumentFixture fixture;
    IRSSObject reader;
    reader.m_strTarget = CString(u"http://127.0.0.1/feed.xml");
    CRSSDialog dialog(&fixture.GetDocument(), &reader, nullptr, Zones());
    ScriptedDialogs script;
    script.AnswerCancel([](QWidget& window) {
        auto& shown = static_cast<CRSSDialog&>(window);
        shown.GetUrlEdit()->setText(QStringLiteral("http://127.0.0.1/other.xml"));
        shown.GetTimeZoneList()->setCurrentIndex(0);
    });
    ASSERT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(u"http://127.0.0.1/feed.xml"), reader.m_strTarget);
    EXPECT_EQ(IRSSObject::kNoZone, reader.m_nStandardBias);
    EXPECT_EQ(IRSSObject::kNoZone, reader.m_nTimeZoneIndex);
}
} // namespace
