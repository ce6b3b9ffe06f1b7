// The hosting offer's stored choice and the link-like button it goes with,
// offscreen with Qt's test input.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include "platform/common/VCAppRegistry.h"
#include "platform/ui/CHostingInfomercial.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/HyperlinkButton.h"
#include "support/TempDir.h"

namespace {

// Each test gets its own fixture object and so its own temporary directory. The registry singleton
// is pointed at files there, which keeps stored choices out of the user's real settings.
class HostingOffer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    void TearDown() override
    {
        // The registry outlives the test, so the default paths go back in. Otherwise later tests
        // would still use this fixture's files.
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Runs the offer, clicking the box the given number of times, then the
    // button.
    int Run(int clicks, int button)
    {
        ScriptedDialogs script;
        // The answer is queued before DoModal, because that call returns only once the offer has
        // ended. The clicks therefore happen while it is open.
        script.Answer(button, [clicks](QWidget& window) {
            // The box's object name is its control id written in decimal.
            auto* box = window.findChild<QCheckBox*>(QString::number(CHostingInfomercial::IDC_DONT_SHOW));
            ASSERT_NE(box, nullptr);
            for (int i = 0; i < clicks; ++i)
                box->click();
        });
        CHostingInfomercial offer;
        return int(offer.DoModal());
    }

    TempDir m_dir;
};

TEST_F(HostingOffer, TheBoxIsStoredAtOnceWhateverEndsTheOffer)
{
    EXPECT_FALSE(IsHostingOfferSuppressed()) << "no stored value shows the offer";
    struct Case
    {
        const char* what;
        int clicks;
        int button;
        bool suppressed;
    };
    // The rows run in order against one registry. Row two follows a stored tick yet expects false
    // after two clicks, so the box has to open unticked each time. The last row clicks nothing and
    // relies on the true left by row three.
    const Case cases[] = {
        {"ticked, then No Thanks", 1, IDCANCEL, true},
        {"ticked and unticked", 2, IDCANCEL, false},
        {"ticked, then Setup Hosting", 1, IDOK, true},
        {"left alone keeps what was stored", 0, IDCANCEL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.button, Run(c.clicks, c.button));
        EXPECT_EQ(c.suppressed, IsHostingOfferSuppressed());
    }
    VCRegistry* user = VCAppRegistry::Instance()->GetRegistry(0);
    EXPECT_EQ(1, user->GetInt(CHostingInfomercial::SettingsKey(), CString(CHostingInfomercial::kSuppressValue)));
    // A stored 2 tells a comparison with 1 apart from a plain non-zero test.
    user->Set(CHostingInfomercial::SettingsKey(), CString(CHostingInfomercial::kSuppressValue), 2);
    EXPECT_FALSE(IsHostingOfferSuppressed()) << "only 1 stops the offer";
}

TEST_F(HostingOffer, ThePictureIsTheProgramsOwn)
{
    CHostingInfomercial offer;
    EXPECT_EQ(QSize(CHostingInfomercial::kPictureWidth, CHostingInfomercial::kPictureHeight),
              offer.GetPicture().size());
}

TEST(HyperlinkButton, OnlyAClickOnTheTextClicks)
{
    QWidget parent;
    parent.resize(400, 100);
    HyperlinkButton button(&parent);
    button.setText(QStringLiteral("Learn more"));
    // The button is much larger than its text, which leaves room inside it for clicks that miss
    // the link.
    button.setGeometry(10, 10, 300, 60);
    parent.show();
    (void)button.grab();  // paints it

    const QRect link = button.GetLinkRect();
    ASSERT_TRUE(link.isValid());
    EXPECT_EQ(QPoint(0, 0), link.topLeft()) << "anchored at the top left";
    EXPECT_LT(link.width(), button.width());
    EXPECT_LT(link.height(), button.height());

    QSignalSpy clicked(&button, &QPushButton::clicked);
    // Both points must stay inside the 300 by 60 button. A link 70 by 16, for example, gives x =
    // 69 + 20 = 89 and y = 15 + 15 = 30.
    const QPoint beside(link.right() + 20, link.center().y());
    const QPoint below(link.center().x(), link.bottom() + 15);
    for (const QPoint& point : {beside, below}) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, point);
        EXPECT_EQ(Qt::ArrowCursor, button.cursor().shape());
    }
    EXPECT_EQ(0, clicked.count());
    QTest::mouseClick(&button, Qt::LeftButton, {}, link.center());
    EXPECT_EQ(1, clicked.count());
    EXPECT_NE(Qt::ArrowCursor, button.cursor().shape());
    // A pixel near the far corner keeps the palette colour, so no button frame is drawn around the
    // link.
    EXPECT_EQ(button.palette().color(QPalette::Button), button.grab().toImage().pixelColor(button.width() - 2,
                                                                                           button.height() - 2));
}

// The banner is a plain backdrop: the offer's words show on it, white on
// its dark band and dark on its light one.
TEST_F(HostingOffer, TheBannerShowsTheOffersWords)
{
    CHostingInfomercial offer;
    offer.show();
    const QImage shown = offer.grab().toImage();
    ASSERT_GE(shown.width(), int(CHostingInfomercial::kPictureWidth));
    const auto count = [&shown](const QRect& area, auto wanted) {
        int found = 0;
        // QRect's bottom and right are inclusive, hence the <=. A top of 10 and height of 60 scans
        // rows 10 to 69.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                found += wanted(shown.pixelColor(x, y)) ? 1 : 0;
        return found;
    };
    const int light = count(QRect(0, 10, CHostingInfomercial::kPictureWidth, 60),
                            [](const QColor& c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; });
    const int dark = count(QRect(0, 84, CHostingInfomercial::kPictureWidth, 40),
                           [](const QColor& c) { return c.lightness() < 90; });
    EXPECT_GT(light, 100) << "the heading shows on the dark band";
    EXPECT_GT(dark, 50) << "the line below shows on the light band";
}

} // namespace
