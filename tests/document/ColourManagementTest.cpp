/*
 * Runs the document's colour settings against real ICC files and checks which transforms they give
 * and what those do to pixels. The fixture points XDG_DATA_HOME at a temporary home and writes
 * Grey.icc and Screen.icc there, so lookups by name find known files; its destructor puts the
 * variable back. A test stores profile names and switches through m_settings, then asks for a
 * screen, print or PDF transform. A type counts only when it is switched on and its profile is
 * found, so the order in which a test turns types on decides what each request returns.
 */
#include <gtest/gtest.h>

#include <lcms2.h>

#include <QDir>
#include <QImage>

#include <cstdlib>

#include "document/DocumentColourManagement.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/colour/ColourProfileFiles.h"
#include "support/TempDir.h"

namespace {

using VorelGDI::CGDIColourTransform;

// These numbers are the type arguments of the settings calls. Types 6 and 7 read one common
// profile name but have separate switches, and type 5 has a switch without a profile.
constexpr int kScreen = 0, kPdfRgb = 1, kPdfCmyk = 2, kBitmapRgb = 3, kScreenCmyk = 5, kScreenProof = 6,
              kPrinterProof = 7, kPrinter = 8;

// The user's colour folder in a temporary home, with a grey profile (a
// device that shows every colour as a grey) and an RGB one of our own.
class ColourManagementTest : public ::testing::Test
{
protected:
    // The old value has to be read here, before the body overwrites it. qgetenv gives a null array
    // for an unset variable and an empty one for a variable set to nothing; the destructor needs
    // that difference.
    ColourManagementTest() : m_oldData(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_home.Path().toUtf8());
        const QString folder = m_home.File(QStringLiteral("color/icc/devices"));
        // mkpath makes the parent folders too, so color/icc also exists for Screen.icc below.
        // Saving a profile would not create a missing folder.
        QDir().mkpath(folder);
        // The curve stays ours after the profile is made from it, so it is freed separately, once
        // the profile is saved and closed.
        cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
        cmsHPROFILE grey = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
        cmsSaveProfileToFile(grey, (folder + QStringLiteral("/Grey.icc")).toUtf8().constData());
        cmsCloseProfile(grey);
        cmsFreeToneCurve(gamma);
        cmsHPROFILE rgb = cmsCreate_sRGBProfile();
        cmsSaveProfileToFile(rgb, m_home.File(QStringLiteral("color/icc/Screen.icc")).toUtf8().constData());
        cmsCloseProfile(rgb);
    }
    ~ColourManagementTest() override
    {
        // A variable that was unset must be removed again; writing back the null array would leave
        // it set but empty.
        if (m_oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_oldData);
    }

    void TurnOn(std::initializer_list<int> types)
    {
        // A failed ASSERT returns only from this helper. The test is marked as failed but its body
        // goes on.
        for (int type : types)
            ASSERT_TRUE(m_settings.SetColourCorrectionOn(type, true));
    }
    static QImage Red()
    {
        // ARGB32 is not premultiplied, so 220, 30 and 20 are stored as given beside alpha 200 and
        // can be compared directly after a transform.
        QImage image(4, 3, QImage::Format_ARGB32);
        image.fill(qRgba(220, 30, 20, 200));
        return image;
    }

    // Members are built in this order and destroyed in reverse: m_settings takes the address of
    // m_registry and so has to come after it, and the temporary folder outlives both.
    TempDir m_home;
    QByteArray m_oldData;
    VCRegistry m_registry{0};
    DocumentColourManagement m_settings{&m_registry};
};

} // namespace

// Each type reads its own values with their defaults; type 5 has no
// profile and types past 8 have nothing.
TEST_F(ColourManagementTest, ProfilesAndSwitchesByType)
{
    struct Row
    {
        int type;
        const char16_t* defaultName;
    };
    const Row rows[] = {
        {kScreen, u"sRGB Color Space Profile.icm"}, {kPdfCmyk, u"EuroscaleCoated.icc"},
        {kScreenProof, u"EuroscaleCoated.icc"},     {kPrinter, u"sRGB Color Space Profile.icm"},
    };
    // The order matters little except for proofing: kPrinterProof is left out, because setting the
    // name for kScreenProof changes its name as well and its default could no longer be seen.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CString name(u"untouched");
        EXPECT_FALSE(m_settings.GetColourProfile(row.type, name)) << "off by default";
        // The result and the name are separate answers: a type that is switched off returns false,
        // yet the name is still filled in with the stored or default one.
        EXPECT_EQ(name, CString(row.defaultName));
        ASSERT_TRUE(m_settings.SetColourProfile(row.type, CString(u"Screen.icc")));
        ASSERT_TRUE(m_settings.SetColourCorrectionOn(row.type, true));
        EXPECT_TRUE(m_settings.GetColourProfile(row.type, name));
        EXPECT_EQ(name, CString(u"Screen.icc"));
    }
    // The two proofing types share the profile, not the switch.
    EXPECT_TRUE(m_settings.IsColourCorrectionOn(kScreenProof));
    EXPECT_FALSE(m_settings.IsColourCorrectionOn(kPrinterProof));
    CString name(u"untouched");
    EXPECT_TRUE(m_settings.GetColourProfile(kPrinterProof, name) == false && name == CString(u"Screen.icc"));
    // Types without a profile also return false, but leave the caller's string alone, unlike a
    // type that is merely off.
    for (int type : {kScreenCmyk, 9, 12, -1}) {
        SCOPED_TRACE(type);
        CString kept(u"kept");
        EXPECT_FALSE(m_settings.GetColourProfile(type, kept));
        EXPECT_EQ(kept, CString(u"kept"));
        EXPECT_FALSE(m_settings.SetColourProfile(type, CString(u"Screen.icc")));
    }
    EXPECT_TRUE(m_settings.SetColourCorrectionOn(kScreenCmyk, true));
    EXPECT_FALSE(m_settings.SetColourCorrectionOn(9, true));
    EXPECT_FALSE(m_settings.IsColourCorrectionOn(9));
}

// Which transforms exist: each needs its types switched on and their
// profiles found; a missing or path-like name leaves its type out of use.
TEST_F(ColourManagementTest, TransformsNeedTheirTypesInUse)
{
    EXPECT_FALSE(m_settings.GetColourTransform(false)) << "colour management off";
    EXPECT_FALSE(m_settings.GetColourTransform(true));
    EXPECT_FALSE(m_settings.GetPrintColourTransform(0));
    EXPECT_FALSE(m_settings.GetPdfColourTransform(false));

    // The bitmap's own profile is the source and the screen's is the destination. One without the
    // other gives no transform.
    TurnOn({kBitmapRgb});
    EXPECT_FALSE(m_settings.GetColourTransform(false)) << "no screen profile in use";
    TurnOn({kScreen});
    Kernel::CPtr<CGDIColourTransform> screen = m_settings.GetColourTransform(false);
    ASSERT_TRUE(screen) << "the default sRGB is built in";
    EXPECT_EQ(screen->GetCT_Quality(), 1);
    EXPECT_EQ(screen->GetLogColSpaceRgbBitmap(), VorelGDI::ColourProfileFiles::DefaultRgbName());
    EXPECT_EQ(screen->GetDestinationFlag(), 0);
    EXPECT_TRUE(screen->GetTargetProfile().isEmpty());
    EXPECT_TRUE(screen->GetLogColSpaceCmykBitmap().isEmpty()) << "no CMYK profile is installed here";

    // Storing a bad name succeeds; it is refused when the transform is asked for. Seen from
    // color/icc, the second name leads to the existing Screen.icc, so it fails for being a path
    // and not for being missing.
    for (const char16_t* bad : {u"Missing.icc", u"../icc/Screen.icc", u"/usr/share/color/icc/srgb.icc"}) {
        SCOPED_TRACE(QString::fromUtf16(bad).toStdString());
        ASSERT_TRUE(m_settings.SetColourProfile(kScreen, CString(bad)));
        EXPECT_FALSE(m_settings.GetColourTransform(false));
    }
    ASSERT_TRUE(m_settings.SetColourProfile(kScreen, CString(u"Screen.icc")));
    EXPECT_TRUE(m_settings.GetColourTransform(false)) << "found in the user's colour folder";

    // The PDF's CMYK form needs its own profile; the default one is not
    // here until it is put in the folder.
    TurnOn({kPdfCmyk, kPdfRgb});
    EXPECT_FALSE(m_settings.GetPdfColourTransform(true));
    // Grey.icc lies in the devices subfolder while only its bare name is given, so the lookup has
    // to reach below color/icc.
    ASSERT_TRUE(m_settings.SetColourProfile(kPdfCmyk, CString(u"Grey.icc")));
    Kernel::CPtr<CGDIColourTransform> pdf = m_settings.GetPdfColourTransform(true);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->GetCT_Quality(), 2);
    EXPECT_EQ(pdf->GetDestinationProfile(), QStringLiteral("Grey.icc"));
    EXPECT_EQ(pdf->GetDestinationFlag(), 1);
    ASSERT_TRUE(m_settings.GetPdfColourTransform(false));
    EXPECT_EQ(m_settings.GetPdfColourTransform(false)->GetDestinationFlag(), 0);

    TurnOn({kPrinter});
    Kernel::CPtr<CGDIColourTransform> print = m_settings.GetPrintColourTransform(1);
    ASSERT_TRUE(print);
    EXPECT_EQ(print->GetCT_Quality(), 2);
    EXPECT_EQ(print->GetDestinationFlag(), 1);
    EXPECT_TRUE(print->GetTargetProfile().isEmpty());
    // The name is stored while the type is still off. The proofing profile becomes the target
    // profile only after the switch is turned on as well.
    ASSERT_TRUE(m_settings.SetColourProfile(kPrinterProof, CString(u"Grey.icc")));
    TurnOn({kPrinterProof});
    EXPECT_EQ(m_settings.GetPrintColourTransform(0)->GetTargetProfile(), QStringLiteral("Grey.icc"));
}

// Proofing on a grey device shows the picture in greys on the screen, its
// alpha kept; without proofing sRGB to sRGB changes nothing.
TEST_F(ColourManagementTest, ProofingIsSeenOnThePixels)
{
    TurnOn({kBitmapRgb, kScreen});
    QImage plain = Red();
    ASSERT_TRUE(m_settings.GetColourTransform(false)->TransformImage(plain));
    const QRgb same = plain.pixel(1, 1);
    // The three channel differences are added up, so 6 is the allowance for the whole pixel,
    // enough for rounding on the way through the profile and back.
    EXPECT_LE(std::abs(qRed(same) - 220) + std::abs(qGreen(same) - 30) + std::abs(qBlue(same) - 20), 6);
    EXPECT_EQ(qAlpha(same), 200);

    ASSERT_TRUE(m_settings.SetColourProfile(kScreenProof, CString(u"Grey.icc")));
    TurnOn({kScreenProof});
    Kernel::CPtr<CGDIColourTransform> proof = m_settings.GetColourTransform(true);
    ASSERT_TRUE(proof);
    // Two conversions: to the device, and back to the screen.
    EXPECT_EQ(proof->GetDestinationProfile(), QStringLiteral("Grey.icc"));
    EXPECT_EQ(proof->GetDestinationFlag(), 1);
    ASSERT_TRUE(proof->GetProof2RGB());
    EXPECT_EQ(proof->GetProof2RGB()->GetDestinationProfile(), VorelGDI::ColourProfileFiles::DefaultRgbName());
    QImage proofed = Red();
    ASSERT_TRUE(proof->TransformImage(proofed));
    // Opposite corners of the 4 by 3 picture, so a conversion that stops early or skips the last
    // row or column is noticed.
    for (const QPoint at : {QPoint(0, 0), QPoint(3, 2)}) {
        const QRgb pixel = proofed.pixel(at);
        EXPECT_LE(std::abs(qRed(pixel) - qGreen(pixel)), 3);
        EXPECT_LE(std::abs(qGreen(pixel) - qBlue(pixel)), 3);
        // Grey alone would also fit black or white. These bounds demand a middle tone, below the
        // red channel's original 220.
        EXPECT_GT(qRed(pixel), 30);
        EXPECT_LT(qRed(pixel), 200);
        EXPECT_EQ(qAlpha(pixel), 200);
    }
    QRgb colour = qRgb(220, 30, 20);
    ASSERT_TRUE(proof->TransformColour(colour));
    EXPECT_LE(std::abs(qRed(colour) - qBlue(colour)), 3);

    // A device profile that cannot be read leaves the picture as it was.
    ASSERT_TRUE(m_settings.SetColourProfile(kScreenProof, CString(u"Screen.icc")));
    // An ICC header takes 128 bytes, so at 40 the file is still found by name but cannot be opened
    // as a profile.
    QFile::resize(m_home.File(QStringLiteral("color/icc/devices/Grey.icc")), 40);
    CGDIColourTransform broken;
    broken.SetLogColSpaceRgbBitmap(VorelGDI::ColourProfileFiles::DefaultRgbName());
    broken.SetDestinationProfile(QStringLiteral("Grey.icc"), 1);
    broken.SetProof2RGB(new VorelGDI::CColourSpaceTransform(QStringLiteral("Screen.icc")));
    QImage untouched = Red();
    EXPECT_FALSE(broken.TransformImage(untouched));
    // The picture is compared with a fresh one, so a failure after a partial conversion would show
    // too.
    EXPECT_EQ(untouched, Red());
}
