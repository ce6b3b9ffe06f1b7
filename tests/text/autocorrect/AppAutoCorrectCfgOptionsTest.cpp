/*
 * Checks the auto-correct options: their start and reset values, the replacement list, and the
 * forms they are saved in. Fill builds a set that differs from the reset one, and the property
 * tree, the archive and the file must read back equal to it. FileOptions points loading and saving
 * at a path the test chooses, so the file tests stay inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/common/properties/VCClassProperty.h"
#include "platform/common/properties/VCClassPropertySession.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CStory.h"
#include "support/RoundTrip.h"
#include "support/TempDir.h"
#include "text/autocorrect/AppAutoCorrectCfgOptions.h"
#include "text/autocorrect/AtFormattedText.h"

namespace {

// The options kept in a file of the test's own.
class FileOptions : public AppAutoCorrectCfgOptions
{
public:
    explicit FileOptions(const QString& path) : m_path(path) {}
    CString GetConfigFile() const override { return CString(m_path); }

private:
    QString m_path;
};

// A formatted entry of bold "Tessary".
AtCorrectReplacementText BoldEntry()
{
    // The story is local, so the entry must carry its text and format in itself. The selection
    // covers all seven glyphs of the word, 0 up to 7.
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(CString(u"Tessary"));
    Kernel::CPtr<Story::CGlyphAttsDelta> bold(new Story::CGlyphAttsDelta);
    bold->Add(Story::GlyphBool::Bold, true);
    story->ApplyDelta(*bold);
    Story::CSelection selection(story->ToLogPos(0), story->ToLogPos(7));
    return AtCorrectReplacementText(selection);
}

void Fill(AppAutoCorrectCfgOptions& options)
{
    // SetDefaults goes first because it resets the switches and empties the list. The two switches
    // set next are the opposite of their reset values (Caps Lock on, ordinals off), so options
    // merely left at the reset state would not compare equal.
    options.SetDefaults();
    options.SetCorrectCapsLock(false);
    options.SetReplaceOrdinalsWithSuperscript(true);
    options.Add(CString(u"Teh"), AtCorrectReplacementText(CString(u"the")));
    options.Add(CString(u"tsy"), BoldEntry());
    AtCorrectReplacementText other;
    other.SetText(CString(u"other"), false);
    options.Add(CString(u"oth"), other);
}

} // namespace

TEST(AutoCorrectOptions, KeysAreLoweredAndTheLastAddedSymbolNameKept)
{
    AppAutoCorrectCfgOptions options;
    options.Add(CString(u"Teh"), AtCorrectReplacementText(CString(u"the")));
    // Both keys lower to teh, so the second Add replaces the first entry and the map keeps one.
    options.Add(CString(u"teh"), AtCorrectReplacementText(CString(u"thee")));
    ASSERT_EQ(options.GetReplacementMap().size(), 1u);
    const auto& [key, entry] = *options.GetReplacementMap().begin();
    EXPECT_EQ(key, CString(u"teh"));
    EXPECT_EQ(entry.GetSymbolName(), CString(u"teh"));
    AtCorrectReplacementText found;
    ASSERT_TRUE(options.Lookup(CString(u"TEH"), found));
    EXPECT_EQ(found.GetText(), CString(u"thee"));
    EXPECT_TRUE(options.Remove(CString(u"TeH")));
    EXPECT_FALSE(options.Remove(CString(u"teh")));
}

TEST(AutoCorrectOptions, ConstructedOffResetOnExceptOrdinalsAndFractions)
{
    AppAutoCorrectCfgOptions options;
    // The or-chain is false only if all six switches are off, and the and-chain below is true only
    // if all six are on.
    EXPECT_FALSE(options.GetCorrectTwoInitialCaps() || options.GetCapitaliseFirstLetterOfSentence() ||
                 options.GetCapitaliseDayNames() || options.GetReplaceTextAsYouType() ||
                 options.GetApplySmartQuotes() || options.GetCorrectCapsLock());
    // Gives SetDefaults an entry to remove, as the check for an empty list would otherwise prove
    // nothing.
    options.Add(CString(u"a"), AtCorrectReplacementText(CString(u"b")));
    options.SetDefaults();
    EXPECT_TRUE(options.GetCorrectTwoInitialCaps() && options.GetCapitaliseFirstLetterOfSentence() &&
                options.GetCapitaliseDayNames() && options.GetReplaceTextAsYouType() &&
                options.GetApplySmartQuotes() && options.GetCorrectCapsLock());
    EXPECT_FALSE(options.GetReplaceOrdinalsWithSuperscript() || options.GetReplaceFractionsWithSymbol());
    EXPECT_TRUE(options.GetReplacementMap().empty());
}

TEST(AutoCorrectOptions, PlainTypeIsWrittenOnlyWhenEveryValueIs)
{
    AtCorrectReplacementText entry(CString(u"the"));
    for (bool all : {false, true}) {
        VCClassPropertySession session(nullptr, all);
        VCClassProperty node(&session);
        entry.GetProperties(&node);
        CVariant value;
        // Unless all values are asked for, the normal type is left out of the tree, and reading
        // must still give NormalText: a missing type and a normal one mean the same.
        EXPECT_EQ(node.GetValue(CString(u"TextType"), value), all);
        AtCorrectReplacementText read;
        ASSERT_TRUE(read.SetProperties(&node));
        EXPECT_EQ(read.GetTextType(), AtCorrectReplacementText::NormalText);
        EXPECT_EQ(read.GetText(), CString(u"the"));
    }
    EXPECT_EQ(AtCorrectReplacementText::GetTypeByName(CString(u"Nonsense")), AtCorrectReplacementText::NormalText);
}

TEST(AutoCorrectOptions, MissingSwitchTakesItsDefaultOnlyWhenTheReaderFillsDefaults)
{
    // A tree that holds no switch at all.
    for (bool fills : {false, true}) {
        VCClassPropertySession session(nullptr, false, fills);
        VCClassProperty node(&session);
        AppAutoCorrectCfgOptions options;
        ASSERT_TRUE(options.SetProperties(&node));
        // The options start with the switch off, so true here can only come from the reader
        // filling in the reset value. Ordinals reset to off and so stay off in both rounds.
        EXPECT_EQ(options.GetCorrectCapsLock(), fills);
        EXPECT_FALSE(options.GetReplaceOrdinalsWithSuperscript());
    }
}

TEST(AutoCorrectOptions, BothFormsReadBackEqual)
{
    AppAutoCorrectCfgOptions written;
    Fill(written);
    std::unique_ptr<AppAutoCorrectCfgOptions> viaProperties =
        PropertyRoundTrip<AppAutoCorrectCfgOptions>(written, true);
    ASSERT_TRUE(viaProperties);
    EXPECT_TRUE(*viaProperties == written);

    AppAutoCorrectCfgOptions viaArchive;
    ArchiveRoundTrip([&](CArchive& ar) { written.Serialize(ar); }, [&](CArchive& ar) { viaArchive.Serialize(ar); });
    EXPECT_TRUE(viaArchive == written);
    AtCorrectReplacementText bold;
    ASSERT_TRUE(viaArchive.Lookup(CString(u"TSY"), bold));
    EXPECT_TRUE(bold.IsFormatted());
    // Equality alone does not tell whether the stored bytes still make a story, so they are read
    // back and the bold is looked up in the result.
    Kernel::CPtr<Story::CStory> story = AtFormattedText::ReadStory(bold.GetFormattedText().GetBuffer());
    ASSERT_TRUE(story);
    EXPECT_EQ(story->GetText(), CString(u"Tessary"));
    EXPECT_TRUE(story->GetState(0).GetAtts()->Get(Story::GlyphBool::Bold));
}

TEST(AutoCorrectOptions, TheFileWrittenAtExitReadsBackEqual)
{
    TempDir dir;
    FileOptions written(dir.File(QStringLiteral("Data/AutoCorrect.zip")));
    Fill(written);
    ASSERT_TRUE(written.SaveDefaultConfiguration());
    FileOptions read(written.GetConfigFile().ToQString());
    ASSERT_TRUE(read.LoadDefaultConfiguration());
    EXPECT_TRUE(read == written);
}

TEST(AutoCorrectOptions, MissingOrUnreadableFileStartsFromTheResetValues)
{
    TempDir dir;
    AppAutoCorrectCfgOptions reset;
    reset.SetDefaults();
    const QString damaged = dir.File(QStringLiteral("damaged.zip"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes begin like a zip file and go on as plain text, so loading fails on the content and
    // not on a missing file.
    file.write("PK\x03\x04 not really a package");
    file.close();
    for (const QString& path : {dir.File(QStringLiteral("missing.zip")), damaged}) {
        FileOptions options(path);
        // An entry added beforehand must vanish: a failed load returns false and still resets the
        // options.
        options.Add(CString(u"a"), AtCorrectReplacementText(CString(u"b")));
        EXPECT_FALSE(options.LoadDefaultConfiguration());
        EXPECT_TRUE(static_cast<AppAutoCorrectCfgOptions&>(options) == reset) << path.toStdString();
    }
}
