/*
 * Checks how a feed reader object turns its settings into the address of a rendering service, and
 * how it stores those settings. The address tests set public fields directly, call GetRenderURL
 * and take the result apart again as a query. The storage tests send a reader through the archive
 * or the property form and compare what comes back, partly by comparing the two addresses. Each
 * test builds its own reader, so none depends on another.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include <memory>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "support/RoundTrip.h"
#include "web/objects/IRSSObject.h"

namespace {

// Strict mode makes an address with illegal characters invalid instead of repairing it, so a
// missing encoding shows up as a failed lookup.
QUrlQuery QueryOf(const IRSSObject& reader)
{
    return QUrlQuery(QUrl(reader.GetRenderURL().ToQString(), QUrl::StrictMode));
}

TEST(IRSSObjectTest, ANewReaderAsksForItsFeedInTheDefaultLook)
{
    IRSSObject reader;
    reader.m_strTarget = u"http://example.com/feed.xml";
    const QString url = reader.GetRenderURL().ToQString();
    // Every setting but the target is left as constructed, so this text fixes the default values
    // and also the order of the parameters. It stops at "src=" because the target is
    // percent-encoded; the next check decodes it.
    EXPECT_TRUE(url.contains(QStringLiteral("/rss/render.php?titlefamily=Verdana&headlinefamily=Verdana&"
                                            "summaryfamily=Verdana&titlesize=10.000000&headlinesize=10.000000&"
                                            "summarysize=10.000000&titlecolor=000000&headlinecolor=0000ff&"
                                            "summarycolor=000000&titlestyle=0&headlinestyle=0&summarystyle=0&"
                                            "sbias=32767&dbias=32767&sdate=0&ddate=0&datefmt=0&src=")))
        << url.toStdString();
    EXPECT_EQ(QueryOf(reader).queryItemValue(QStringLiteral("src"), QUrl::FullyDecoded),
              QStringLiteral("http://example.com/feed.xml"));
    EXPECT_FALSE(reader.GetBorder());
    EXPECT_TRUE(reader.GetTransparent());
}

TEST(IRSSObjectTest, AColourIsWrittenRedFirst)
{
    IRSSObject reader;
    // The lowest byte is red: 0x12, then 0x34 for green and 0x56 for blue, which gives "123456" in
    // the address.
    reader.m_nTitleColour = 0x00563412;
    EXPECT_EQ(QueryOf(reader).queryItemValue(QStringLiteral("titlecolor")), QStringLiteral("123456"));
}

// Each value is one query value: a face or an address holding "#", "+",
// "&" or a blank no longer changes what the service is asked for, and the
// "%26" the settings dialog stores stays as it is.
TEST(IRSSObjectTest, EveryValueIsOneQueryValue)
{
    IRSSObject reader;
    // If the "&" were left bare, the end of this face would become a second titlesize of 99. The
    // checks below therefore ask for exactly one titlesize, still at its default.
    reader.m_strTitleFace = u"A#B+C D&titlesize=99";
    // Holds an already encoded "%26" and a bare "&". Both must end up as "%26"; encoding the first
    // again would give "%2526" and change the target.
    reader.m_strTarget = u"http://example.com/feed.php?a=1%26b=2&x";
    const QUrlQuery query = QueryOf(reader);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("titlefamily"), QUrl::FullyDecoded),
              QStringLiteral("A#B+C D&titlesize=99"));
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("titlesize")).size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("titlesize")), QStringLiteral("10.000000"));
    EXPECT_TRUE(reader.GetRenderURL().ToQString().endsWith(
        QStringLiteral("&src=http%3A%2F%2Fexample.com%2Ffeed.php%3Fa%3D1%26b%3D2%26x")));
}

TEST(IRSSObjectTest, TransitionRulesArePackedAsTheZoneDataHasThem)
{
    const IRSSObject::TransitionRule rule{10, 0, 5, 3};
    const DWORD packed = IRSSObject::PackRule(rule);
    // Worked out, (10 * 64 + 5) * 64 + 3 is 41283. The hour takes the low six bits, the week the
    // next six and the month the four above, and unpacking takes them off in reverse.
    EXPECT_EQ(packed, DWORD(((0u * 16 + 10) * 64 + 5) * 64 + 3));
    const IRSSObject::TransitionRule back = IRSSObject::UnpackRule(packed);
    EXPECT_EQ(back.month, 10);
    EXPECT_EQ(back.week, 5);
    EXPECT_EQ(back.hour, 3);
    IRSSObject reader;
    // The first rule belongs to standard time, so GetTimeZone must return the same packed number
    // for it that PackRule gave.
    reader.SetTimeZone(-60, -120, rule, IRSSObject::TransitionRule{3, 0, 5, 2});
    int standard = 0, daylight = 0;
    DWORD standardDate = 0, daylightDate = 0;
    reader.GetTimeZone(standard, daylight, standardDate, daylightDate);
    EXPECT_EQ(standard, -60);
    EXPECT_EQ(daylight, -120);
    EXPECT_EQ(standardDate, packed);
}

TEST(IRSSObjectTest, TheArchiveKeepsEverySettingButTheDateFormat)
{
    IRSSObject reader;
    reader.m_strTarget = u"http://example.com/f.xml";
    reader.m_nHeadlineColour = 0x123456;
    reader.m_strSummaryFace = u"Arial";
    reader.m_dTitleSize = 12.5;
    reader.m_nSummaryStyle = 3;
    reader.m_nStandardBias = -60;
    reader.m_nTimeZoneIndex = 110;
    // Set to something other than 0, so that its loss in the archive is visible in the reader that
    // comes back.
    reader.m_nDateFormat = 1;
    std::unique_ptr<IRSSObject> read = ArchiveObjectRoundTrip<IRSSObject>(reader);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_nDateFormat, 0);
    // With the one lost setting put back, equal addresses prove all the settings that appear in
    // them at once. The zone index is not part of the address and is checked separately.
    read->m_nDateFormat = 1;
    EXPECT_EQ(read->GetRenderURL(), reader.GetRenderURL());
    EXPECT_EQ(read->m_nTimeZoneIndex, 110);
}

// The property form's defaults are its own: a reader at those writes only
// the zone index and the date format of its own keys.
TEST(IRSSObjectTest, AtThePropertyDefaultsOnlyTwoKeysAreWritten)
{
    IRSSObject reader;
    // The property form's defaults differ from a new reader's: a new one holds 32767 as its bias,
    // while the form leaves a bias out when it is 0. These three lines move the reader to the
    // form's values.
    reader.m_nStandardBias = 0;
    reader.m_nDaylightBias = 0;
    reader.m_nTimeZoneIndex = 0;
    VCClassPropertySession session(nullptr, false, false);
    ASSERT_TRUE(reader.GetProperties(session.GetRoot()));
    QVector<CString> names;
    session.GetRoot()->GetValueNames(names);
    for (const char16_t* key : {u"Target", u"TitleFace", u"TitleSize", u"TZStdBias", u"TZDltBias", u"HeadlineColour"})
        EXPECT_FALSE(names.contains(CString(key))) << CString(key).ToQString().toStdString();
    EXPECT_TRUE(names.contains(CString(u"TimeZoneIndex")));
    EXPECT_TRUE(names.contains(CString(u"DateFormat")));
    // Read back without defaults, a new reader keeps its own zone marks.
    std::unique_ptr<IRSSObject> read = PropertyRoundTrip<IRSSObject>(reader, false);
    ASSERT_TRUE(read);
    // The zero bias was not written, so nothing replaces the new reader's kNoZone. The zone index
    // was written although it is 0, and so it does come back.
    EXPECT_EQ(read->m_nStandardBias, IRSSObject::kNoZone);
    EXPECT_EQ(read->m_nTimeZoneIndex, 0);
}

} // namespace
