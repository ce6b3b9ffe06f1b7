// The extension rule for typed file names, quiet and asking.
#include <gtest/gtest.h>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/publish/ui/FileExtensionChecker.h"

namespace {

// One row of the table: the rule a checker is built with, the name typed, and the name it must
// give back.
struct ExtensionCase
{
    const char* name;
    const char16_t* current; // nullptr: a new name
    // When false, the extension of the current name is the only one accepted, and the allowed list
    // has no say.
    bool canChange;
    // Entries are split at semicolons or commas. Blanks, case and empty entries do not matter: "
    // JPG , gif;;" gives jpg as its first entry.
    const char16_t* allowed;
    // May be empty; the first allowed entry then stands in, so photo.tif becomes photo.jpg.
    const char16_t* defaultExtension;
    const char16_t* typed;
    const char16_t* result;
};

class FileExtensionRule : public ::testing::TestWithParam<ExtensionCase>
{
};

TEST_P(FileExtensionRule, QuietlyGivesTheName)
{
    const ExtensionCase& c = GetParam();
    // A row without a current name uses the shorter constructor, which takes no canChange; that
    // field of the row is then ignored.
    const FileExtensionChecker checker =
        c.current ? FileExtensionChecker(CString(c.current), c.canChange, CString(c.allowed), CString(c.defaultExtension))
                  : FileExtensionChecker(CString(c.allowed), CString(c.defaultExtension));
    CString name(c.typed);
    ScriptedMessageBoxes boxes; // quiet: nothing may be asked
    EXPECT_TRUE(checker.Check(nullptr, true, name));
    // An accepted name keeps its case, as Photo.PNG does, while a replaced extension comes out in
    // small letters: tune.WAV turns song into song.wav.
    EXPECT_EQ(name.ToQString(), CString(c.result).ToQString());
    EXPECT_TRUE(boxes.GetShown().empty());
}

// The first member of each row doubles as the test's name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, FileExtensionRule,
    ::testing::Values(
        ExtensionCase{"AnAllowedExtensionInAnyCase", u"photo.gif", true, u"gif;png;jpg;jpeg", u"png", u"Photo.PNG",
                      u"Photo.PNG"},
        ExtensionCase{"AnotherExtensionBecomesTheDefault", u"photo.gif", true, u"gif;png;jpg;jpeg", u"png",
                      u"photo.bmp", u"photo.png"},
        ExtensionCase{"NoExtensionGetsTheDefault", nullptr, true, u"gif;png", u"png", u"photo", u"photo.png"},
        ExtensionCase{"WithoutADefaultTheFirstEntry", nullptr, true, u" JPG , gif;;", u"", u"photo.tif",
                      u"photo.jpg"},
        ExtensionCase{"TheDefaultIsAcceptedOutsideTheList", nullptr, true, u"gif", u"png", u"a.png", u"a.png"},
        ExtensionCase{"AFixedExtensionComesBack", u"tune.wav", false, u"", u"", u"song.mp3", u"song.wav"},
        ExtensionCase{"AFixedExtensionWithoutOneTyped", u"tune.WAV", false, u"", u"", u"song", u"song.wav"},
        ExtensionCase{"AFixedExtensionTypedAgain", u"tune.wav", false, u"wav", u"", u"Song.WAV", u"Song.WAV"},
        ExtensionCase{"NoRuleTakesAnything", u"a.txt", true, u"", u"", u"b.anything", u"b.anything"},
        ExtensionCase{"OnlyTheLastDotCounts", nullptr, true, u"html,htm", u"html", u"my.page.php", u"my.page.html"}),
    [](const ::testing::TestParamInfo<ExtensionCase>& info) { return std::string(info.param.name); });

TEST(FileExtensionRule, AskingOffersTheProposalAndCancelKeepsTheName)
{
    const FileExtensionChecker fixed(CString(u"tune.wav"), false, CString(), CString());
    ScriptedMessageBoxes boxes;
    // Answers are queued before the call that uses them.
    boxes.Answer(IDCANCEL);
    CString name(u"song.mp3");
    EXPECT_FALSE(fixed.Check(nullptr, false, name));
    // Cancel leaves the typed name alone, although the message had already proposed song.wav.
    EXPECT_EQ(name.ToQString(), QStringLiteral("song.mp3"));
    ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{FileExtensionChecker::IDS_EXTENSION_FIXED});
    EXPECT_TRUE(boxes.GetShown()[0].text.ToQString().contains(QStringLiteral("song.wav")));

    const FileExtensionChecker pictures(CString(u"gif;png"), CString(u"png"));
    // OK accepts the proposal, and the name is rewritten in place.
    boxes.Answer(IDOK);
    name = CString(u"photo.bmp");
    EXPECT_TRUE(pictures.Check(nullptr, false, name));
    EXPECT_EQ(name.ToQString(), QStringLiteral("photo.png"));
    // The list of shown boxes still holds the first one, so the newest is read from its end.
    EXPECT_EQ(boxes.GetShownIds().back(), FileExtensionChecker::IDS_EXTENSION_INVALID);
}

} // namespace
