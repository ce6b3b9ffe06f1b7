/*
 * Drives the colour picker with simulated mouse events and records the notifications it sends. A
 * press or a move gives a replaced report at once, while the colour itself follows on release or
 * after the pointer has rested, so the tests check the order and number of reports as well as
 * their colours.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <vector>

#include "ui/CColourSwatchWndEx.h"

namespace {

struct Report
{
    UINT message;
    DWORD colour;
    bool operator==(const Report&) const = default;
};

// A picker 20 pixels high: swatches of (20 - 2) / 3 = 6 pixels.
class ColourSwatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_swatch.resize(120, 20);
        QObject::connect(&m_swatch, &CColourSwatchWndEx::Notify,
                         [this](UINT message, DWORD colour, DWORD) { m_reports.push_back({message, colour}); });
        m_swatch.show();
    }

    CColourSwatchWndEx m_swatch;
    std::vector<Report> m_reports;
};

TEST_F(ColourSwatch, TheSwatchesAndTheSpectrum)
{
    EXPECT_EQ(m_swatch.GetSwatchHeight(), 6);
    const CRect spectrum = m_swatch.GetSpectrumRect();
    // The spectrum starts after two swatch heights, 2 * 6 = 12, and ends one pixel short of the
    // widget's 120 by 20.
    EXPECT_EQ(spectrum, CRect(12, 0, 119, 19));
    // The top row is white, the bottom row black, whatever the hue.
    EXPECT_EQ(m_swatch.PointToColour(60, 0), 0xFFFFFFu);
    EXPECT_EQ(m_swatch.PointToColour(60, 18), 0u);
    EXPECT_EQ(m_swatch.PointToColour(60, 500), 0u) << "clamped to the spectrum";
    // Colours hold red in the lowest byte, hence the mask.
    EXPECT_EQ(m_swatch.PointToColour(12, 9) & 0xFF, 0xFFu) << "the left edge is red";
}

TEST_F(ColourSwatch, ADragReportsEachColourWhenThePointerRests)
{
    struct Case
    {
        const char* where;
        QPoint at;
        Report report;
    };
    // The heights 3, 9 and 15 are the middles of the three 6 pixel swatches, stacked from the top.
    const std::vector<Case> cases = {
        {"no colour", {5, 3}, {CColourSwatchWndEx::kNoColourChosen, 0}},
        {"white", {5, 9}, {CColourSwatchWndEx::kColourChosen, 0xFFFFFF}},
        {"black", {5, 15}, {CColourSwatchWndEx::kColourChosen, 0}},
    };
    for (const Case& c : cases) {
        m_reports.clear();
        QTest::mousePress(&m_swatch, Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(&m_swatch, Qt::LeftButton, {}, c.at);
        ASSERT_EQ(m_reports.size(), 2u) << c.where;
        EXPECT_EQ(m_reports[0].message, CColourSwatchWndEx::kReplaced) << c.where;
        EXPECT_EQ(m_reports[1], c.report) << c.where << ": given at once on release";
    }

    // From black into the spectrum: the black report is replaced, and the
    // spectrum's colour comes 100 ms after the pointer stops.
    m_reports.clear();
    QTest::mousePress(&m_swatch, Qt::LeftButton, {}, QPoint(5, 15));
    QTest::mouseMove(&m_swatch, QPoint(60, 9));
    ASSERT_TRUE(m_swatch.IsTracking());
    // One report is for the press and one for the move. Black's own colour report must not appear,
    // since the move came before it was due.
    const std::vector<Report> replaced = {{CColourSwatchWndEx::kReplaced, 0}, {CColourSwatchWndEx::kReplaced, 0}};
    EXPECT_EQ(m_reports, replaced);
    // The wait runs the event loop, which the delayed report needs; three delays leave room for a
    // slow machine.
    QTest::qWait(CColourSwatchWndEx::kDelay * 3);
    ASSERT_EQ(m_reports.size(), 3u);
    EXPECT_EQ(m_reports[2], (Report{CColourSwatchWndEx::kColourChosen, m_swatch.PointToColour(60, 9)}));
    QTest::mouseRelease(&m_swatch, Qt::LeftButton, {}, QPoint(60, 9));
    EXPECT_FALSE(m_swatch.IsTracking());
}

} // namespace
