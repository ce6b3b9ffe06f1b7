/*
 * Checks the OLE date class from four sides: conversion to and from QDateTime, formatting in the
 * default QLocale, its archive form, and a replaceable clock. Archive tests write bytes with one
 * lambda and read them back with another, and CauseOf turns a refused read into a number that can
 * be compared. The default locale and the clock are process-wide, so each test that changes one
 * puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <QDateTime>
#include <QLocale>

#include "MfcTestSupport.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/COleDateTime.h"
#include "support/ArchiveBytes.h"

namespace {

const QDateTime kMorning(QDate(2024, 3, 5), QTime(9, 30, 5));

// Gives the cause of the CArchiveException that read throws, or -1 when it returns normally. Other
// exceptions pass through and fail the test.
int CauseOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CArchiveException& e) {
        return e.m_cause;
    }
    return -1;
}

class LocaleScope
{
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // Default-constructed, so it copies the current default locale; members are initialised before
    // the constructor body replaces that default.
    QLocale m_saved;
};

TEST(COleDateTimeTest, OleDatesCountDaysFromTheEpochAndTheTimeAwayFromZero)
{
    struct Case
    {
        QDateTime time;
        double date;
    };
    // The whole part is the signed day and the fraction is the time of day, added away from zero.
    // 29 December 1899 is day -1, so 06:00 gives -1.25, not -0.75.
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(6, 0)), 2.25},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {QDateTime(QDate(1899, 12, 28), QTime(18, 0)), -2.75},
        {QDateTime(QDate(2024, 3, 5), QTime(12, 0)), 45356.5},
    };
    for (const Case& c : cases) {
        const COleDateTime time(c.time);
        EXPECT_EQ(time.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(time.GetDate(), c.date) << c.time.toString().toStdString();
        EXPECT_EQ(time.ToQDateTime(), c.time) << c.date;
    }
    EXPECT_EQ(COleDateTime(QDateTime()).GetStatus(), COleDateTime::invalid);
    COleDateTime null(1.0);
    null.SetStatus(COleDateTime::null);
    EXPECT_FALSE(null.ToQDateTime().isValid());
    EXPECT_FALSE(COleDateTime(1.0e300).ToQDateTime().isValid());
}

TEST(COleDateTimeTest, FormatsInTheUsersLocale)
{
    struct Case
    {
        QLocale locale;
        const char16_t* date;
        const char16_t* time;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"3/5/24", u"9:30:05 AM"},
        {QLocale(QLocale::German, QLocale::Germany), u"05.03.24", u"09:30:05"},
    };
    const COleDateTime time(kMorning);
    for (const Case& c : cases) {
        // The time object is built outside the loop, so formatting has to read the default locale
        // at each call.
        LocaleScope scope(c.locale);
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(time.Format(COleDateTime::VAR_DATEVALUEONLY), CString(c.date));
        EXPECT_EQ(time.FormatTime(), CString(c.time));
        EXPECT_EQ(time.Format(COleDateTime::VAR_TIMEVALUEONLY), CString(c.time));
        EXPECT_EQ(time.Format(), CString(c.locale.toString(kMorning, QLocale::ShortFormat)));
    }
    COleDateTime invalid(kMorning);
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(invalid.Format().IsEmpty());
    EXPECT_TRUE(invalid.FormatTime().IsEmpty());
}

TEST(COleDateTimeTest, TheArchiveHoldsTheStatusThenTheDate)
{
    COleDateTime time(45356.5);
    const QByteArray bytes = StoredBytes([&](CArchive& ar) { ar << time; });
    // Four status bytes, then the double with its low byte first: 45356.5 is 0x40E6259000000000.
    EXPECT_EQ(bytes.toHex(), QByteArray("00000000"
                                        "000000009025e640"));
    for (const COleDateTime::DateTimeStatus status :
         {COleDateTime::valid, COleDateTime::invalid, COleDateTime::null}) {
        COleDateTime stored(-1.25);
        stored.SetStatus(status);
        COleDateTime read;
        EXPECT_EQ(LoadBytes(StoredBytes([&](CArchive& ar) { ar << stored; }), [&](CArchive& ar) { ar >> read; }),
                  0);
        EXPECT_EQ(read, stored) << status;
    }

    // A status that is none of the three is refused, and the time kept.
    for (const LONG status : {LONG(3), LONG(-1)}) {
        const QByteArray unknown = StoredBytes([&](CArchive& ar) { ar << status << 2.5; });
        // A start value other than the stored 2.5 shows whether a refused read touched the target.
        COleDateTime read(7.0);
        EXPECT_EQ(CauseOf([&] { LoadBytes(unknown, [&](CArchive& ar) { ar >> read; }); }),
                  CArchiveException::badIndex)
            << status;
        EXPECT_EQ(read, COleDateTime(7.0));
    }
    // A valid date that is no number is refused too.
    for (const double date : {std::nan(""), HUGE_VAL}) {
        const QByteArray notANumber = StoredBytes([&](CArchive& ar) { ar << LONG(COleDateTime::valid) << date; });
        COleDateTime read(7.0);
        EXPECT_EQ(CauseOf([&] { LoadBytes(notANumber, [&](CArchive& ar) { ar >> read; }); }),
                  CArchiveException::badIndex);
        EXPECT_EQ(read, COleDateTime(7.0));
    }
    // Cut off inside the date.
    EXPECT_NE(CauseOf([&] { LoadBytes(bytes.left(8), [](CArchive& ar) {
                  COleDateTime read;
                  ar >> read;
              }); }),
              -1);
}

TEST(COleDateTimeTest, TheClockCanBeFixedAndGivenBack)
{
    COleDateTime::SetClock([] { return kMorning; });
    EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(kMorning));
    // An empty function brings the real clock back, so later tests do not see the fixed time.
    COleDateTime::SetClock({});
    const QDateTime now = COleDateTime::GetCurrentTime().ToQDateTime();
    // One day of slack, as midnight may pass between the two clock readings.
    EXPECT_LE(std::abs(now.date().daysTo(QDate::currentDate())), 1);
}

} // namespace
