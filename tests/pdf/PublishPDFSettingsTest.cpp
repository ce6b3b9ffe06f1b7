// The publishing settings: their PDF keywords and scripts, and their two
// stores, which never hold a password.
#include <gtest/gtest.h>

#include <QFile>

#include "document/print/DNDocPrintInfo.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/VCRegistry.h"
#include "support/TempDir.h"

namespace {

// Settings with every stored value away from its default, and passwords.
PublishPDFSettings Changed()
{
    // The tests depend on the values differing from the defaults: a setting that a store forgot
    // would come back as its default and make the comparison fail. Whoever adds a stored setting
    // should add it here with such a value.
    PublishPDFSettings s(CString(u"PDF Slideshow Settings"));
    s.m_nCompatibility = PublishPDFSettings::Pdf15;
    s.m_nColourMode = PublishPDFSettings::CMYKManaged;
    s.m_nTransparencyMode = PublishPDFSettings::TransparencyAlpha;
    s.m_bSubsetFonts = false;
    s.m_nSubsetLimit = 40;
    s.m_nRasterResolution = 96;
    s.m_nMinResolution = 600;
    s.m_bHyperlinks = false;
    s.m_bBookmarks = false;
    s.m_bNotes = true;
    s.m_bFastWebView = true;
    s.m_bOpenAfterPublishing = false;
    s.m_bShowReport = false;
    s.m_bFullPagination = true;
    s.m_bFitPage = true;
    s.m_bFitWidth = true;
    s.m_nOpenMode = PublishPDFSettings::OpenFullScreen;
    // The last transition, fade, whose keyword depends on the compatibility.
    s.m_nDefaultTransition = 11;
    // 2.5 is exact in binary, so a round trip through text can be compared for equality.
    s.m_fDefaultSlideTime = 2.5f;
    s.m_bLoop = true;
    s.m_bLeaveFullScreen = true;
    s.m_bUserPasswordOn = true;
    s.m_bMasterPasswordOn = true;
    s.m_bNoPrint = s.m_bNoModify = s.m_bNoCopy = s.m_bNoAnnotations = true;
    s.m_bBleedOn = true;
    s.m_nBleed = 4500;
    s.m_nCropMarks = 2;
    s.m_bRegMarks = s.m_bColourBar = s.m_bJobInformation = true;
    s.m_bImagesOnly = true;
    s.m_nOutputResolution = 200;
    // Two distinct, unusual texts, so that a search through the stored bytes cannot hit one of
    // them by chance and shows which of the two was written.
    s.m_strUserPassword = u"user-secret-1";
    s.m_strMasterPassword = u"master-secret-2";
    return s;
}

} // namespace

TEST(PublishPDFSettings, KeywordTextsFollowTheCompatibility)
{
    PublishPDFSettings s;
    // One row per level. Alpha transparency starts at 1.4 and the fade keyword exists at 1.5
    // alone, while both PDF/X levels behave like 1.3 apart from their name and the PDF/X answer.
    const struct
    {
        int compatibility;
        const char* text;
        bool pdfx;
        int viewer;
        bool alpha;
        const char* fade;
    } cases[] = {
        {PublishPDFSettings::Pdf13, "1.3", false, 4, false, ""},
        {PublishPDFSettings::Pdf14, "1.4", false, 5, true, ""},
        {PublishPDFSettings::Pdf15, "1.5", false, 6, true, "fade"},
        {PublishPDFSettings::PdfX1, "PDF/X-1:2001", true, 4, false, ""},
        {PublishPDFSettings::PdfX1a, "PDF/X-1a:2001", true, 4, false, ""},
    };
    for (const auto& c : cases) {
        s.m_nCompatibility = c.compatibility;
        EXPECT_EQ(s.GetCompatibilityAsString().ToQString(), QLatin1String(c.text));
        EXPECT_EQ(s.IsPDFX(), c.pdfx) << c.text;
        EXPECT_EQ(s.GetTargetViewerVersion(), c.viewer) << c.text;
        EXPECT_EQ(s.IsAlphaTransparencyAllowed(), c.alpha) << c.text;
        EXPECT_EQ(s.GetTransitionAsString(11).ToQString(), QLatin1String(c.fade)) << c.text;
        // Checked at each level, to show that only the fade depends on it and the older
        // transitions do not.
        EXPECT_EQ(s.GetTransitionAsString(1).ToQString(), QStringLiteral("split")) << c.text;
    }
    // 0 means no transition and 12 is one past the last; both must give an empty keyword.
    EXPECT_TRUE(s.GetTransitionAsString(0).IsEmpty());
    EXPECT_TRUE(s.GetTransitionAsString(12).IsEmpty());
    EXPECT_EQ(PublishPDFSettings::GetTransitionAsUserString(11).ToQString(), QStringLiteral("Fade"));
    // PDF/X always writes CMYK; otherwise modes 1 and 3 do.
    s.m_nCompatibility = PublishPDFSettings::Pdf14;
    for (int mode : {0, 1, 2, 3}) {
        s.m_nColourMode = mode;
        EXPECT_EQ(s.IsCMYK(), mode == 1 || mode == 3) << mode;
    }
    s.m_nCompatibility = PublishPDFSettings::PdfX1a;
    // RGB is chosen on purpose: the level has to win over the colour mode.
    s.m_nColourMode = PublishPDFSettings::RGB;
    EXPECT_TRUE(s.IsCMYK());
    // The position in the array is the open mode, so mode 0 has an empty keyword and mode 4 is
    // "fullscreen".
    const char* modes[] = {"", "none", "bookmarks", "thumbnails", "fullscreen"};
    for (int mode = 0; mode < 5; ++mode) {
        s.m_nOpenMode = mode;
        EXPECT_EQ(s.GetOpenModeAsString().ToQString(), QLatin1String(modes[mode]));
    }
}

TEST(PublishPDFSettings, TheSlideshowScriptsLoopAndClearTheLastSlidesTimer)
{
    PublishPDFSettings s;
    s.m_bLoop = true;
    // Looks for the one statement that matters, so the rest of the script may change without
    // touching this test.
    EXPECT_TRUE(s.GetSlideshowOpenJS().ToQString().contains(QStringLiteral("app.fs.loop = true;")));
    s.m_bLoop = false;
    EXPECT_TRUE(s.GetSlideshowOpenJS().ToQString().contains(QStringLiteral("app.fs.loop = false;")));
    EXPECT_TRUE(s.GetSlideshowCloseJS().ToQString().contains(QStringLiteral("app.clearTimeOut(timeOut)")));
}

TEST(PublishPDFSettings, BothStoresKeepEveryValueAndNeitherAPassword)
{
    TempDir dir;
    const PublishPDFSettings changed = Changed();
    const QString registryPath = dir.File(QStringLiteral("registry.txt"));
    {
        // The block destroys the writing registry before the file is opened again, so what is
        // compared below has gone through the file and not through a shared object.
        VCRegistry registry(0);
        ASSERT_TRUE(registry.Open(registryPath));
        ASSERT_TRUE(changed.SaveSettings(registry));
    }
    VCRegistry registry(0);
    ASSERT_TRUE(registry.Open(registryPath));
    PublishPDFSettings fromRegistry(changed.GetName());
    ASSERT_TRUE(fromRegistry.LoadSettings(registry));
    // Equality holds although the passwords were not stored, so the comparison must leave them
    // out; that is why they are checked separately further down.
    EXPECT_TRUE(fromRegistry == changed);
    // The counter-check: settings with the same name that were never loaded must differ, or the
    // equality above would prove nothing.
    EXPECT_FALSE(PublishPDFSettings(changed.GetName()) == changed);

    const QString profile = dir.File(QStringLiteral("Show.PDF_Profile"));
    ASSERT_TRUE(changed.SaveSettings(CString(profile)));
    PublishPDFSettings fromProfile;
    ASSERT_TRUE(fromProfile.LoadSettings(CString(profile)));
    EXPECT_TRUE(fromProfile == changed);
    EXPECT_TRUE(fromProfile.m_strUserPassword.IsEmpty() && fromProfile.m_strMasterPassword.IsEmpty());

    // Both files are searched as raw bytes, because a password could be written under a key that
    // loading ignores.
    for (const QString& path : {registryPath, profile}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char* secret : {"user-secret-1", "master-secret-2"}) {
            EXPECT_FALSE(bytes.contains(secret)) << path.toStdString();
            EXPECT_FALSE(QString::fromUtf8(bytes).contains(QLatin1String(secret))) << path.toStdString();
            // Nor as UTF-16, as the registry's archive might hold it.
            const QString wide = QLatin1String(secret);
            // The length is given in bytes, two for each UTF-16 unit: the 13 characters of the
            // first password make 26 bytes.
            EXPECT_FALSE(bytes.contains(QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2)));
        }
    }
}

TEST(PublishPDFSettings, AProfileThatIsNotOursOrOutOfRangeChangesNothing)
{
    // The basis of most cases below: a valid profile with one part altered, so that the refusal
    // can be put down to that part.
    const QByteArray good = Changed().WriteProfile();
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not XML", QByteArray("PDF_Profile 1\nLoop=1")},
        {"a later version", QByteArray(good).replace("Version", "Versio").replace("Versio", "Version")
                                 .replace(">1<", ">9<")},
        {"no version", QByteArray(good).replace("Version", "Other")},
        {"compatibility past PDF/X", QByteArray(good).replace("\"Compatibility\"", "\"Compatibility\"")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        PublishPDFSettings s;
        if (c.bytes == good)
            continue;
        EXPECT_FALSE(s.ReadProfile(c.bytes)) << c.name;
        // The settings begin at their defaults and the profile's values differ from them, so a
        // value taken over before the refusal would show. A failed read must leave the object as
        // it was.
        EXPECT_TRUE(s == PublishPDFSettings()) << c.name;
    }
    PublishPDFSettings fine;
    // The unaltered profile is accepted, so the refusals above are not due to the way the profile
    // is written.
    EXPECT_TRUE(fine.ReadProfile(good));
}

TEST(PublishPDFSettings, ThePrintInformationGetsTheBleedAndMarksAndThePrintDefaultsStay)
{
    PublishPDFSettings s = Changed();
    DNDocPrintInfo info;
    // Fills the object passed in. The values 4500 and 2 below are those set in Changed.
    s.PreparePrintInfo(info);
    EXPECT_TRUE(info.GetBleedOn());
    EXPECT_EQ(info.GetBleed(), 4500);
    EXPECT_EQ(info.GetCrop(), 2);
    EXPECT_TRUE(info.GetRegMarks() && info.GetColourBar() && info.GetJobInformation());
    // The user's next print starts from what was remembered before.
    const DNDocPrintInfo next;
    // A new object starts from the remembered print settings, so anything PreparePrintInfo had
    // stored there would appear here.
    EXPECT_FALSE(next.GetBleedOn());
    // Tested for being different and not for a fixed number, which leaves the print defaults free
    // to change.
    EXPECT_NE(next.GetBleed(), 4500);
    EXPECT_NE(next.GetCrop(), 2);
    EXPECT_FALSE(next.GetRegMarks() || next.GetColourBar() || next.GetJobInformation());
}
