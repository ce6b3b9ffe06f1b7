/*
 * Checks text, style, scheme, feed and resource commands through the document's undo stack.
 * Helpers from the included support headers set up a fixture and build a command; RunOnce then
 * sends it through one transaction by the route its class calls for. Most tests inspect the text,
 * objects or dump after that step, and many repeat the check after undo and redo. Other tests call
 * the static parsers, flag builders and lookup tables directly. The title case tests first
 * redirect the application's shared registry to temporary files and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <string>
#include <vector>

#include "CommandTestSupport.h"
#include "TextResourceRows.h"
#include "commands/objects/CSaveSelectionCmd.h"
#include "commands/text/CmdApplyGlyphDeltaVisible.h"
#include "commands/text/CmdChangeCaseDn.h"
#include "commands/styles/CmdRenameTextDefaultStyles.h"
#include "commands/CmdTransaction.h"
#include "commands/merge/MergeAreaLayoutCmd.h"
#include "commands/styles/ObjectStyleApplyCmd.h"
#include "commands/text/ObjectTextCmd.h"
#include "commands/text/ConvertToArtTextCmd.h"
#include "commands/text/PathTextEditCmd.h"
#include "commands/web/RSSChannelCmd.h"
#include "commands/web/RSSFeedsCmd.h"
#include "commands/web/RSSItemCmd.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "commands/pages/ResourceModifyCmd.h"
#include "commands/styles/SchemeCmd.h"
#include "commands/text/WordlistSortCmd.h"
#include "document/DornelDoc.h"
#include "document/text/LanguageList.h"
#include "document/text/StoryRoot.h"
#include "document/web/CRSSFeeds.h"
#include "model/ColourScheme.h"
#include "model/Selection.h"
#include "model/Hyperlink.h"
#include "model/links/RSSChannel.h"
#include "model/links/RSSFeed.h"
#include "model/links/RSSItem.h"
#include "model/merge/MergeArea.h"
#include "model/pictures/BitmapObject.h"
#include "model/settings/PathTextStyles.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/attributes/ColourAtt.h"
#include "model/text/attributes/LineStyleAtt.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAssertFailed.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/DocResource.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/raster/CLayerEffects.h"
#include "platform/story/atts/AttTypes.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "settings/AppAttributesMgr.h"
#include "support/TempDir.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// The cast is unchecked, so a test must have added the frame labelled "T" before it uses this
// helper or TextOf.
Frame* TextFrame(DocumentFixture& fixture)
{
    return static_cast<Frame*>(fixture.Find(u"T"));
}

std::string TextOf(DocumentFixture& fixture)
{
    return TextFrame(fixture)->GetStory(0)->GetText().ToUtf8().toStdString();
}

// Runs a command of any of the three families as one step.
void RunOnce(DocumentFixture& fixture, Story::CCmd* command, const std::vector<const char16_t*>& labels = {},
             Story::CSelection* text = nullptr)
{
    // Holds a reference for the whole run, so callers may pass either a fresh `new` or the raw
    // pointer of a command they own and want to inspect afterwards.
    Kernel::CPtr<Story::CCmd> held(command);
    Selection selection = fixture.Select(labels);
    CmdTransaction transaction(&fixture.GetDocument(), CString());
    // The class decides the route: selection commands get the object selection, document commands
    // get no selection, and anything else gets the text selection. `labels` therefore matters to
    // the first kind and `text` to the last; the unused one is ignored.
    if (auto* selectionCmd = dynamic_cast<SelectionCmd*>(command))
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(selectionCmd), &selection);
    else if (auto* documentCmd = dynamic_cast<DocumentCmd*>(command))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(documentCmd));
    else
        transaction.DoCmd(Kernel::CPtr<VCCmd>(command), text);
}

VCCmdStack& Stack(DocumentFixture& fixture)
{
    return *fixture.GetDocument().GetCmdStack();
}

} // namespace

// ------------------------------------------------------------------ hints

TEST(TextResourceCommandsTest, HintSequences)
{
    // `setup` prepares the document and may be empty, while `make` builds the command from it. The
    // three lists are the hint codes expected from running, undoing and redoing, in the order they
    // are sent.
    struct Row
    {
        const char* name;
        std::function<void(DocumentFixture&)> setup;
        std::function<Kernel::CPtr<Story::CCmd>(DocumentFixture&)> make;
        std::vector<const char16_t*> selection;
        std::vector<LONG> doHints, undoHints, redoHints;
    };
    // The three lists often differ, since undo and redo need not go through the same steps as the
    // first run. Closing a text path, for instance, sends nothing when done, 6, 10, 7 when undone
    // and 6, 7 when redone.
    const std::vector<Row> rows = {
        {"replace an anchored object", WithAnchoredBox,
         [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(ReplaceAnchoredBox(f, 2274).get()); }, {}, {39}, {39}, {39}},
        {"modify a resource", WithBitmap, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(ModifyResourceOf(f, u"Q").get()); }, {},
         {6, 7}, {6, 7}, {6, 7}},
        {"a channel's link", WithFeeds, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(EditChannel(f, RSSChannelCmd::Link).get()); },
         {}, {}, {}, {}},
        {"the feeds", WithFeeds, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(ReplaceFeeds(f).get()); }, {}, {}, {}, {}},
        {"the scheme", WithScheme, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(SetScheme(f, 3).get()); }, {}, {21}, {21}, {21}},
        // 10: the first redraw of the text's area.
        {"object text", WithTextFrame, [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(new ObjectTextCmd(CString(u"x"))); }, {u"T"},
         {6, 7, 10}, {6, 7}, {6, 7}},
        {"a repeating area", {},
         [](DocumentFixture&) {
             // The provider is created with the command and handed over to it; the row keeps no
             // pointer of its own.
             auto* command = new MergeAreaLayoutCmd;
             command->SetProvider(new FieldTable);
             return Kernel::CPtr<Story::CCmd>(command);
         },
         {u"A"}, {6, 7}, {6, 7}, {6, 7}},
        {"break a text path", WithPathText, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(BreakPathText(f).get()); }, {u"PT"},
         {6, 10, 7}, {6, 7}, {6, 7}},
        {"close a text path", WithPathText, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(ClosePathText(f).get()); }, {u"PT"}, {},
         {6, 10, 7}, {6, 7}},
        // The effects command's hints, then the style pointer's (none).
        {"apply an object style", {}, [](DocumentFixture& f) { return Kernel::CPtr<Story::CCmd>(MakeStyleApply(f).get()); }, {u"A"},
         {6, 7}, {6, 7}, {6, 7}},
        // The kinds that fit text run their steps as commands of their own:
        // a delete (6, 5, 7, 79), the insertion (6, 7, 79), and hint 4 selecting
        // the new object; Undo and Redo are those commands' own.
        {"fit text to a curve", WithArtText,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(FitText(10, true, 0, true).get()); },
         {u"AT", u"S"}, {6, 5, 7, 79, 6, 7, 79, 6, 5, 7, 79, 4}, {6, 7, 79, 4, 6, 5, 7, 79, 6, 7, 79, 4},
         {6, 5, 7, 79, 6, 4, 7, 79, 6, 5, 7, 79}},
        {"take text off its path", WithPathText,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(FitText(11, true, 0, true).get()); }, {u"PT"},
         {6, 7, 79, 6, 5, 7, 79, 4}, {6, 7, 79, 4, 6, 5, 7, 79}, {6, 4, 7, 79, 6, 5, 7, 79}},
        // 10: the new object's text laid out.
        {"fit artistic text to a preset", WithArtText,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(FitText(12, true, 2, true).get()); }, {u"AT"},
         {6, 7, 79, 6, 5, 7, 79, 10, 10, 4}, {6, 7, 79, 4, 6, 5, 7, 79}, {6, 4, 7, 79, 6, 5, 7, 79}},
        // A re-fit of path text between hints 6 and 7 of its own.
        {"re-fit path text to a preset", WithPathText,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(FitText(13, true, 5, false).get()); }, {u"PT"},
         {6, 6, 7, 79, 6, 5, 7, 79, 10, 4, 7}, {6, 7, 79, 4, 6, 5, 7, 79}, {6, 4, 7, 79, 6, 5, 7, 79}},
        // The insertion (6, 7, 79), the frame's delete (6, 5, 7, 79), then
        // hint 4 selecting the artistic text; 10 where a layout is composed
        // (first, for a top-aligned frame's baseline; on Undo once the whole
        // step is back and the wrap worked out). Scaling sends nothing.
        {"convert a frame to artistic text", WithTextFrame,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(new ConvertToArtTextCmd); }, {u"T"},
         {10, 6, 7, 79, 6, 5, 7, 79, 4}, {6, 7, 79, 4, 6, 5, 7, 79, 10}, {6, 4, 7, 79, 6, 5, 7, 79}},
        {"convert a scaled frame to artistic text", WithScaledTextFrame,
         [](DocumentFixture&) { return Kernel::CPtr<Story::CCmd>(new ConvertToArtTextCmd); }, {u"T"},
         {6, 7, 79, 10, 6, 5, 7, 79, 4}, {6, 7, 79, 4, 6, 5, 7, 79, 10}, {6, 4, 7, 79, 6, 5, 7, 79}},
        {"rename text default styles", WithTextDefaults,
         [](DocumentFixture& f) {
             return Kernel::CPtr<Story::CCmd>(
                 new CmdRenameTextDefaultStyles(f.GetDocument(), CString(u"Body"), CString(u"Main")));
         },
         {}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new document, so neither layout already composed nor steps on the stack
        // carry over into the next row's hints.
        DocumentFixture fixture;
        if (row.setup)
            row.setup(fixture);
        Kernel::CPtr<Story::CCmd> command = row.make(fixture);
        // The listener is attached after `setup` and `make`, so hints sent while the document is
        // being prepared are not part of the log.
        HintLog log;
        fixture.GetDocument().AddListener(&log);
        RunOnce(fixture, command.get(), row.selection);
        EXPECT_EQ(log.Codes(), row.doHints);
        // Cleared before each phase so that every list holds the codes of one action alone.
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(log.Codes(), row.undoHints);
        log.hints.clear();
        ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_EQ(log.Codes(), row.redoHints);
        // `log` is a local declared after the fixture and is destroyed first, so the document must
        // drop its pointer to it here.
        fixture.GetDocument().RemoveListener(&log);
    }
}

// ------------------------------------------------------------ descriptions

TEST(TextResourceCommandsTest, DescriptionsByNumberWithoutAccessKeys)
{
    // One document holds all three setups, because the commands are merely built and asked for
    // their names. None of them is run, which is why several can be made with null or empty
    // arguments.
    DocumentFixture fixture;
    WithAnchoredBox(fixture);
    WithFeeds(fixture);
    WithScheme(fixture);
    const struct
    {
        Kernel::CPtr<VCCmd> command;
        const char* text;
    } rows[] = {
        {Kernel::CPtr<VCCmd>(ReplaceAnchoredBox(fixture, 5040).get()), "Replace Picture"},
        {Kernel::CPtr<VCCmd>(ModifyResourceOf(fixture, u"A").get()), "Modify Resource"},
        {Kernel::CPtr<VCCmd>(EditChannel(fixture, 1).get()), "Edit RSS Feeds"},
        {Kernel::CPtr<VCCmd>(EditItem(fixture, 1).get()), "Edit RSS Feeds"},
        {Kernel::CPtr<VCCmd>(ReplaceFeeds(fixture).get()), "Edit RSS Feeds"},
        {Kernel::CPtr<VCCmd>(SetScheme(fixture, 3).get()), "Set Color Scheme"},
        {Kernel::CPtr<VCCmd>(new ObjectTextCmd(CString(u"x"))), "Update object text"},
        {Kernel::CPtr<VCCmd>(new MergeAreaLayoutCmd), "Edit Repeating Area"},
        {Kernel::CPtr<VCCmd>(new ObjectStyleApplyCmd(nullptr, nullptr, 0)), "Apply Object Style"},
        {Kernel::CPtr<VCCmd>(new PathTextEditCmd(PathTextEditCmd::FitTextToCurve, true, 0, nullptr, true)),
         "Fit Text to Curve"},
        {Kernel::CPtr<VCCmd>(new PathTextEditCmd(PathTextEditCmd::RemovePathFromText, true, 0, nullptr, true)),
         "Remove Path from Text"},
        {Kernel::CPtr<VCCmd>(new PathTextEditCmd(PathTextEditCmd::FitTextToPresetAgain, true, 3, nullptr, false)),
         "Fit Text to Curve"},
        {Kernel::CPtr<VCCmd>(new PathTextEditCmd(PathTextEditCmd::BreakPath, -1, 0.0)), "Break Curve"},
        {Kernel::CPtr<VCCmd>(new PathTextEditCmd(PathTextEditCmd::ClosePath, -1, 0.0)), "Close Curve"},
        {Kernel::CPtr<VCCmd>(new WordlistSortCmd(1, CString())), "Sort"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.command->GetDescription(100).ToUtf8().toStdString(), row.text);
    // Sorting alone cuts its text to the length asked for.
    EXPECT_EQ(rows[std::size(rows) - 1].command->GetDescription(2), CString(u"So"));
}

// --------------------------------------------------------------- sorting

TEST(TextResourceCommandsTest, WordListsTakeOnlyWordsFollowedByAComma)
{
    // A comma closes a word, so text after the last comma is dropped: "Mon, Tue" gives just "Mon",
    // and "Normal" gives an empty list. Spaces around a word are trimmed, and two commas in a row
    // yield an empty word.
    const struct
    {
        const char16_t* text;
        std::vector<std::string> words;
    } rows[] = {
        {u"Normal", {}},
        {u"Mon, Tue", {"Mon"}},
        {u"Mon, Tue,", {"Mon", "Tue"}},
        {u" a ,, b,", {"a", "", "b"}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> words;
        for (const CString& word : WordlistSortCmd::ParseWordList(CString(row.text)))
            words.push_back(word.ToUtf8().toStdString());
        EXPECT_EQ(words, row.words) << CString(row.text).ToUtf8().toStdString();
    }
    // The latter two arguments work the other way round from the first: true, false, false gives 7
    // with the three low bits set, and false, true, true gives 0.
    EXPECT_EQ(WordlistSortCmd::MakeFlags(true, false, false), 0x7);
    EXPECT_EQ(WordlistSortCmd::MakeFlags(false, true, true), 0);
}

// Each row sorts the paragraphs of one frame. As text "10" comes before "9" by its first
// character; by value 9 comes before 10, and words follow numbers. Words found in the list go by
// their place in the list, ahead of words outside it, and descending order turns the whole result
// round.
TEST(TextResourceCommandsTest, SortOrders)
{
    // The list is loaded from the resources, the same way as any other list string, and passed to
    // the rows that sort by months. Rows with an empty CString sort without a list.
    const CString months = LoadResString(5490);
    const struct
    {
        const char* name;
        const char16_t* text;
        int flags;
        CString list;
        // Start and end of the text selection. With 0, 0 there is nothing selected and the entire
        // story is sorted. With 0, 4 in "c\nb\na" the first two paragraphs, offsets 0 to 3, change
        // places and "a" stays last.
        int from, to;
        const char* sorted;
    } rows[] = {
        {"numbers by value, then words", u"10\n9\napple", WordlistSortCmd::MakeFlags(true, true, false), CString(), 0,
         0, "9\n10\napple"},
        {"numbers as text", u"10\n9\napple", WordlistSortCmd::MakeFlags(true, true, true), CString(), 0, 0,
         "10\n9\napple"},
        {"months before other words", u"zebra\nDec\nMar", WordlistSortCmd::MakeFlags(true, true, true), months, 0, 0,
         "Mar\nDec\nzebra"},
        {"months descending", u"Mar\nzebra\nDec", WordlistSortCmd::MakeFlags(false, true, true), months, 0, 0,
         "zebra\nDec\nMar"},
        {"a list word by case", u"dec\nMar", WordlistSortCmd::MakeFlags(true, true, true), months, 0, 0, "Mar\ndec"},
        {"a list word, any case", u"dec\nMar", WordlistSortCmd::MakeFlags(true, false, true), months, 0, 0,
         "Mar\ndec"},
        // Only the selected paragraphs move; the range ends at the start of
        // the third, which it does not take.
        {"the selected run only", u"c\nb\na", WordlistSortCmd::MakeFlags(true, true, true), CString(), 0, 4,
         "b\nc\na"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        AddTextFrame(fixture, row.text);
        // Read back from the story instead of taken from the row, so undo is compared with what
        // the document really held.
        const std::string before = TextOf(fixture);
        TextStep step = OnTextOf(fixture, new WordlistSortCmd(row.flags, row.list), row.from, row.to);
        RunOnce(fixture, step.command.get(), {}, step.selection.get());
        EXPECT_EQ(TextOf(fixture), row.sorted);
        // The sort leaves a caret and not a range, even in the row that started with a selection.
        EXPECT_TRUE(step.selection->IsEmpty());
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(TextOf(fixture), before);
        ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_EQ(TextOf(fixture), row.sorted);
    }
}

// Sorting has to move paragraphs whole. Moving just the characters would leave the alignment
// behind at its old position.
TEST(TextResourceCommandsTest, SortedParagraphsKeepTheirOwnAttributes)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"b\na");
    Story::CStory* story = frame->GetStory(0);
    // Attributes are not altered in place: a changed copy is made and set on the paragraph.
    // Paragraph 1, the "a", gets alignment 2, while "b" keeps 0.
    story->GetParagraph(1)->SetAtts(story->GetParagraph(1)->GetAtts()->ApplyToCopy(
        *Story::Delta(Story::ParaInt::Alignment, 2)));
    TextStep step = OnTextOf(fixture, new WordlistSortCmd(WordlistSortCmd::Ascending, CString()), 0, 0);
    RunOnce(fixture, step.command.get(), {}, step.selection.get());
    ASSERT_EQ(TextOf(fixture), "a\nb");
    // "a" now comes first and has brought its alignment 2 along, and "b" has kept 0 in second
    // place.
    EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(Story::ParaInt::Alignment), 2);
    EXPECT_EQ(story->GetParagraph(1)->GetAtts()->Get(Story::ParaInt::Alignment), 0);
}

// ------------------------------------------------------------ title case

namespace {

// The application's registries in a temporary folder: the installation
// lists an English language, the user gives it its id and, when asked, an
// exception file.
class LanguageRegistries
{
public:
    // `exceptions` null means that no file is written although the registry still names its path,
    // which is the case of a missing file. `oddSize` appends a single byte, so that the file can
    // no longer consist of whole 16-bit units.
    explicit LanguageRegistries(const QByteArray* exceptions, bool oddSize = false)
    {
        VCRegistry install(0);
        install.Set(CString(u"Languages\\English"), CString(u"Dictionary"), CString(u"en.dic"));
        VCRegistry user(0);
        // The user's registry adds the id to the language that the installation's registry lists.
        // Both use the same key, so the two halves describe one language.
        user.Set(CString(u"Languages\\English"), CString(u"Id"), 1033);
        m_strFile = m_dir.File(QStringLiteral("exceptions.txt"));
        user.Set(CString(u"Languages\\English"), CString(u"Title Case Exceptions"), CString(m_strFile));
        if (exceptions) {
            QFile file(m_strFile);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*exceptions);
            if (oddSize)
                file.write("\n", 1);
        }
        // Both files must be on disk before SetFiles names them to the shared registry.
        Write(install, QStringLiteral("install.txt"));
        Write(user, QStringLiteral("user.txt"));
        VCAppRegistry::Instance()->SetFiles(m_dir.File(QStringLiteral("user.txt")),
                                            m_dir.File(QStringLiteral("install.txt")));
    }
    // The registry object is shared by the whole process. Without this reset, later tests would go
    // on using the paths in this object's temporary folder.
    ~LanguageRegistries()
    {
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }
    // The path exactly as it was written to the registry; a test needs it to predict the text of
    // the report.
    const QString& File() const { return m_strFile; }

private:
    void Write(const VCRegistry& registry, const QString& name)
    {
        QFile file(m_dir.File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(registry.WriteText());
    }

    // Members are destroyed after the destructor body has run, so the registry has been pointed
    // away before the folder object goes.
    TempDir m_dir;
    QString m_strFile;
};

// Builds UTF-16 with the low byte first, after the mark FF FE if asked for: 'o' (0x6F) becomes 6F
// 00. The loop ends at the first zero unit, so text containing one cannot be made this way.
QByteArray Utf16(const char16_t* text, bool byteOrderMark = true)
{
    QByteArray bytes;
    if (byteOrderMark)
        bytes.append("\xFF\xFE", 2);
    for (const char16_t* c = text; *c; ++c) {
        bytes.append(char(*c & 0xFF));
        bytes.append(char(*c >> 8));
    }
    return bytes;
}

// Title case over all of "the art of war" in English (1033).
std::string TitleCase(const LanguageList& languages, std::vector<std::string>* reports = nullptr)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"the art of war");
    // Exceptions are looked up by the language of the text, so the whole story is marked 1033
    // first. Unmarked text would not reach the English list.
    frame->GetStory(0)->ApplyDelta(*Story::Delta(Story::GlyphInt::Language, 1033));
    // Replaces the process-wide assertion reporter, so a complaint about the exception file is
    // collected, or dropped when `reports` is null. The earlier reporter is kept to be put back.
    const VCAssertReporter kept = VCSetAssertReporter([&](const char* message, const char*, const char*, int) {
        if (reports)
            reports->push_back(message);
    });
    // The range 0 to -1 stands for the whole story.
    TextStep step = OnTextOf(fixture, new CmdChangeCaseDn(Story::ChangeCase::Title, &languages), 0, -1);
    RunOnce(fixture, step.command.get(), {}, step.selection.get());
    // The lambda refers to this function's parameter by reference, so it must be taken out before
    // the function returns.
    VCSetAssertReporter(kept);
    return TextOf(fixture);
}

} // namespace

TEST(TextResourceCommandsTest, TitleCaseLeavesTheLanguagesExceptionsLowerCase)
{
    // The first line is a comment and supplies no words. "OF" is written in capitals with a CR LF
    // ending, and still has to match the "of" in the text.
    const QByteArray words = Utf16(u"// lower after the first word\nOF\r\nthe a an");
    LanguageRegistries registries(&words);
    // Built after the registries are in place, since the list takes its languages from them; the
    // ASSERT below checks that 1033 was found.
    const LanguageList languages;
    ASSERT_NE(languages.FindById(1033), nullptr);
    // "the" is on the list as well, but it is the first word of the text and is capitalised all
    // the same. "of" stays in lower case.
    EXPECT_EQ(TitleCase(languages), "The Art of War");
}

TEST(TextResourceCommandsTest, AMissingOrNonUnicodeExceptionFileCapitalisesEveryWord)
{
    {
        // Null leaves the registered path without a file. That case simply yields no exceptions.
        LanguageRegistries registries(nullptr);
        EXPECT_EQ(TitleCase(LanguageList()), "The Art Of War");
    }
    const QByteArray eightBit("of\nthe\n");
    // Six letters and the mark make 14 bytes, and the extra byte brings the file to 15. The
    // content is otherwise proper UTF-16, so the odd size alone has to cause the rejection.
    const QByteArray unicode = Utf16(u"of the");
    const struct
    {
        const char* name;
        const QByteArray* bytes;
        bool oddSize;
    } rows[] = {{"eight-bit text", &eightBit, false}, {"an odd size", &unicode, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LanguageRegistries registries(row.bytes, row.oddSize);
        std::vector<std::string> reports;
        EXPECT_EQ(TitleCase(LanguageList(), &reports), "The Art Of War");
        // The title case run meets two candidate words, "the" and "of", yet the file is reported
        // once and not once a word.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], "\"" + registries.File().toStdString() + "\" does not contain unicode");
    }
    // Without the language table there are no exceptions either.
    DocumentFixture fixture;
    // A null language table is allowed. The question whether "of" is an exception is then answered
    // with false and does not touch the table.
    CmdChangeCaseDn orphan(Story::ChangeCase::Title, nullptr);
    EXPECT_FALSE(orphan.IsTitleCaseException(CString(u"of"), 2,
                                             Story::CLogGlyphState(nullptr, Story::CGlyphAtts::GetDefault())));
}

// The words come back in lower case and sorted, not in file order: "b", then "A1" and "é", gives
// a1, b, é. A comment swallows the rest of its line and the next line is read as usual, whereas a
// single slash just separates two words.
TEST(TextResourceCommandsTest, ExceptionWordsAreRunsOfLettersAndDigits)
{
    // A word of 300 letters is cut after 256, which leaves a second piece of 44. The shorter piece
    // is a prefix of the longer and sorts before it.
    const std::u16string longWord(300, u'x');
    const struct
    {
        const char* name;
        std::u16string text;
        std::vector<std::string> words;
    } rows[] = {
        {"comments to the line end", u"b // c d\nA1 é", {"a1", "b", "é"}},
        {"a slash alone is a separator", u"x/y", {"x", "y"}},
        {"long words in pieces", longWord, {std::string(44, 'x'), std::string(256, 'x')}},
        {"an unclosed comment", u"a//", {"a"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<CString> words;
        // The length is passed along with the pointer, so the parser need not rely on a
        // terminating zero.
        CmdChangeCaseDn::ParseExceptions(row.text.data(), row.text.size(), words);
        std::vector<std::string> texts;
        for (const CString& word : words)
            texts.push_back(word.ToUtf8().toStdString());
        EXPECT_EQ(texts, row.words);
    }
}

TEST(TextResourceCommandsTest, UnicodeTestOfExceptionFiles)
{
    // The content is judged as well as the size and the mark. "of the" in eight-bit form has an
    // even six bytes and is still refused, while the same words in 16-bit units pass without a
    // mark. A mark in the reverse byte order fails, and so does an unpaired surrogate.
    const struct
    {
        const char* name;
        // Literals with embedded zeros need an explicit length, or the array would stop at the
        // first one. In the three-byte row the literal is split before "a", because a hexadecimal
        // escape would otherwise take that letter as another digit.
        QByteArray bytes;
        bool unicode;
    } rows[] = {
        {"with a byte-order mark", Utf16(u"of"), true},
        {"without one", Utf16(u"of the", false), true},
        {"eight-bit text", QByteArray("of the"), false},
        {"an odd size", QByteArray("\xFF\xFE" "a", 3), false},
        {"a lone surrogate", QByteArray("a\0\x00\xD8", 4), false},
        {"a reversed mark", QByteArray("\xFE\xFF\0a", 4), false},
        {"empty", QByteArray(), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CmdChangeCaseDn::IsTextUnicode(reinterpret_cast<const unsigned char*>(row.bytes.constData()),
                                                 static_cast<size_t>(row.bytes.size())),
                  row.unicode)
            << row.name;
}

// --------------------------------------------------------------- languages

TEST(TextResourceCommandsTest, LanguageListNamesAndLookups)
{
    // The installation's registry decides which languages exist, and the user's registry supplies
    // their ids. "Custom" is left without an id on purpose of the lookups below.
    VCRegistry install(0);
    VCRegistry user(0);
    for (const char16_t* key : {u"Zulu", u"English", u"Custom", u"English (Traditional)"})
        install.Set(LanguageList::GetLanguageKey(CString(key)), CString(u"Dictionary"), CString(u"x"));
    user.Set(LanguageList::GetLanguageKey(CString(u"English")), CString(u"Id"), 0x0409);
    // Shares 0x0409 with "English", so two keys have the same display name and the same id.
    user.Set(LanguageList::GetLanguageKey(CString(u"English (Traditional)")), CString(u"Id"), 0x0409);
    user.Set(LanguageList::GetLanguageKey(CString(u"Zulu")), CString(u"Id"), 0x0435);
    const LanguageList languages(&install, &user);
    std::vector<std::string> shown;
    for (const LanguageList::Entry& entry : languages.GetEntries())
        shown.push_back(entry.displayName.ToUtf8().toStdString() + "/" + entry.keyName.ToUtf8().toStdString());
    // "None" first; a key without an id shows its name; one display name
    // keeps the registry's order.
    const std::vector<std::string> expected = {"None/None", "Custom/Custom", "English (United States)/English",
                                               "English (United States)/English (Traditional)", "Zulu (South Africa)/Zulu"};
    EXPECT_EQ(shown, expected);
    // Two keys carry this id, and the lookup returns the first of them in the list.
    EXPECT_EQ(languages.GetKeyName(0x0409), CString(u"English"));
    EXPECT_EQ(languages.GetKeyName(0x0407), CString(u"Unknown"));
    EXPECT_EQ(languages.GetIdByKeyName(CString(u"Nowhere")), LanguageList::kUnknown);
    // "Custom" is listed but has no id, so it gives the same answer as a name that is not listed
    // at all.
    EXPECT_EQ(languages.GetIdByKeyName(CString(u"Custom")), LanguageList::kUnknown);
    EXPECT_EQ(languages.GetIdByDisplayName(CString(u"Zulu (South Africa)")), 0x0435);
    // 0x0407 is in neither registry, so GetKeyName answers "Unknown" above; the language name
    // comes from the system's names and is still found.
    EXPECT_EQ(languages.GetLanguageName(0x0407), CString(u"German (Germany)"));
    EXPECT_EQ(languages.GetLanguageKey(*languages.FindById(0x0435)), CString(u"Languages\\Zulu"));
    // The one entry that remains without any registry is "None".
    EXPECT_EQ(LanguageList(nullptr, nullptr).GetEntries().size(), 1u);
}

// A language id keeps the language in its low ten bits and the sublanguage above them. In 0x7C09
// the low part is 0x09, English, and the upper part is 0x1F, so the language is named and the
// sublanguage shown as unknown. 0x03FF has an unknown language itself.
TEST(TextResourceCommandsTest, SystemLanguageNames)
{
    const struct
    {
        int id;
        const char* name;
    } rows[] = {
        {0, "None"},
        {1024, "Unknown"},
        {0x1000001, "German (pre-reform)"},
        {0x040C, "French (France)"},
        // A sublanguage the system does not know: the language's own name.
        {0x7C09, "English (Unknown)"},
        {0x03FF, "Unknown"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LanguageList::GetSystemLanguageName(row.id).ToUtf8().toStdString(), row.name) << row.id;
}

// ------------------------------------------------------------ text commands

TEST(TextResourceCommandsTest, TextColourLeavesInvisibleTextAlone)
{
    DocumentFixture fixture;
    WithColouredText(fixture);
    Story::CStory* story = TextFrame(fixture)->GetStory(0);
    // Attribute sets are compared by address in this test: the same pointer afterwards means that
    // the glyph's attributes were not replaced.
    const Story::CGlyphAtts* hidden = story->GetState(3).GetAtts();
    TextStep step = ColourVisibleText(fixture);
    RunOnce(fixture, step.command.get(), {}, step.selection.get());
    // Glyph 0 is visible and must carry the new colour as an attribute of its own. The cast gives
    // null for a missing or different attribute, which the ASSERT stops before the value is read.
    const auto* visible = dynamic_cast<const ColourAtt*>(story->GetState(0).GetAtts()->Get(Story::GlyphAtt::Colour));
    ASSERT_NE(visible, nullptr);
    EXPECT_EQ(visible->GetRGB(), 0x0000FFu);
    EXPECT_EQ(story->GetState(2).GetAtts(), story->GetState(0).GetAtts());
    EXPECT_EQ(story->GetState(3).GetAtts(), hidden);
    EXPECT_EQ(story->GetState(4).GetAtts(), hidden);

    // A clone has to keep the attribute key the command was built for, because the key decides
    // which glyphs count as visible.
    Kernel::CPtr<Story::CCmd> copy(step.command->BaseClone());
    EXPECT_EQ(dynamic_cast<CmdApplyGlyphDeltaVisible*>(copy.get())->GetAttribute(), Story::GlyphAtt::Colour);
}

// For a line colour it is the outline that must be visible, not the fill. "ab" gets a solid
// outline and "cd" an explicit empty one, so the command may touch the first pair and must pass
// over the second.
TEST(TextResourceCommandsTest, AnOutlineColourGoesOnlyWhereAnOutlineIsDrawn)
{
    DocumentFixture fixture;
    Frame* frame = AddTextFrame(fixture, u"ab cd");
    Story::CStory* story = frame->GetStory(0);
    const VorelGDI::CLineStyleNone noLine;
    const VorelGDI::CLineStyleSolid line(750);
    story->GetParagraph(0)->ApplyGlyphDelta(
        0, 2, *Story::Delta(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(line))));
    story->GetParagraph(0)->ApplyGlyphDelta(
        3, 5, *Story::Delta(Story::GlyphAtt::OutlineStyle, Kernel::CPtr<const Story::CAtt>(new LineStyleAtt(noLine))));
    // Read after both outline styles are applied, so that a later difference can come from the
    // colour command alone.
    const Story::CGlyphAtts* outlined = story->GetState(0).GetAtts();
    const Story::CGlyphAtts* plain = story->GetState(3).GetAtts();
    const VorelGDI::CFillSolid green(0x00FF00u);
    TextStep step = OnTextOf(
        fixture,
        new CmdApplyGlyphDeltaVisible(
            Story::Delta(Story::GlyphAtt::LineColour, Kernel::CPtr<const Story::CAtt>(new ColourAtt(green))).get(),
            Story::GlyphAtt::LineColour),
        0, -1);
    RunOnce(fixture, step.command.get(), {}, step.selection.get());
    EXPECT_NE(story->GetState(0).GetAtts(), outlined);
    EXPECT_EQ(story->GetState(3).GetAtts(), plain);
    EXPECT_EQ(story->GetState(4).GetAtts(), plain);
}

TEST(TextResourceCommandsTest, RenamingAStyleRenamesOnlyTheDefaultsThatNameIt)
{
    DocumentFixture fixture;
    WithTextDefaults(fixture);
    VCAttributesMgr& attributes = fixture.GetDocument().GetAttributes();
    // Condenses one stored default to "paragraph style/character style/alignment". The markers
    // "<missing>" and "<unnamed>" tell an absent default from one without style names, and let the
    // comparisons fail with a readable value.
    auto names = [&](const char16_t* key) {
        Kernel::CPtr<Story::CParaAttsDelta> para;
        Kernel::CPtr<Story::CGlyphAttsDelta> glyph;
        if (!AppAttributesMgr::GetStoryDefaults(attributes, CString(key), para, glyph))
            return std::string("<missing>");
        Story::CAttValue p, g, alignment;
        if (!para || !glyph || !para->Get(Story::CAttKey(Story::ParaString::StyleName), p) ||
            !glyph->Get(Story::CAttKey(Story::GlyphString::CharStyleName), g))
            return std::string("<unnamed>");
        para->Get(Story::CAttKey(Story::ParaInt::Alignment), alignment);
        return p.GetString().ToUtf8().toStdString() + "/" + g.GetString().ToUtf8().toStdString() + "/" +
               std::to_string(alignment.GetInt());
    };
    // Recorded before the command and compared with itself later, so the test does not depend on
    // what this default contains.
    const std::string artistic = names(u"DefaultArtisticTextTextAtts");
    RunOnce(fixture, new CmdRenameTextDefaultStyles(fixture.GetDocument(), CString(u"Body"), CString(u"Main")));
    // Both names in a default change from "Body" to "Main", while the alignment 2 shows that the
    // other attributes are kept. The shaped frame default is based on "Other" and stays as it is.
    EXPECT_EQ(names(u"DefaultFrameTextAtts"), "Main/Main/2");
    EXPECT_EQ(names(u"DefaultShapedFrameTextAtts"), "Other/Other/2");
    EXPECT_EQ(names(u"DefaultTableTextAtts"), "Main/Main/2");
    EXPECT_EQ(names(u"DefaultArtisticTextTextAtts"), artistic);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(names(u"DefaultFrameTextAtts"), "Body/Body/2");
    EXPECT_EQ(names(u"DefaultArtisticTextTextAtts"), artistic);
}

TEST(TextResourceCommandsTest, SavingTheSelectionKeepsItAndChangesNothing)
{
    DocumentFixture fixture;
    WithTextFrame(fixture);
    // Offsets 4 to 7 of "the art of war" cover the word "art".
    TextStep step = OnTextOf(fixture, new CSaveSelectionCmd, 4, 7);
    auto* save = static_cast<CSaveSelectionCmd*>(step.command.get());
    RunOnce(fixture, save, {}, step.selection.get());
    ASSERT_NE(save->GetOldSelection(), nullptr);
    // Compares the selections by value: the command has stored what was selected, and running it
    // has not moved the live selection.
    EXPECT_EQ(*save->GetOldSelection(), *step.selection);
    Kernel::CPtr<Story::CCmd> copy(save->BaseClone());
    // A clone starts without a stored selection; it is filled when the clone itself is run.
    EXPECT_EQ(static_cast<CSaveSelectionCmd*>(copy.get())->GetOldSelection(), nullptr);
}

// ---------------------------------------------------- resources and feeds

TEST(TextResourceCommandsTest, ReplacingAnAnchoredObjectSwapsTheGlyphsObject)
{
    DocumentFixture fixture;
    WithAnchoredBox(fixture);
    DrawObject* box = fixture.Find(u"anchored");
    Kernel::CPtr<DocumentCmd> command = ReplaceAnchoredBox(fixture, 2278);
    auto* replace = static_cast<ReplaceGlyphObjectCmd*>(command.get());
    // Before the first run the command holds the new object. Each run or undo exchanges it with
    // the object in the text, so the command holds whichever of the two is not in use.
    DrawObject* replacement = replace->GetHeldObject();
    // Fetches the glyph from the story on every call instead of keeping a pointer, since the
    // command may put another glyph in its place.
    auto glyph = [&] {
        return static_cast<const GlyphObject*>(TextFrame(fixture)->GetStory(0)->GetState(2).GetGlyph());
    };
    RunOnce(fixture, command.get());
    EXPECT_EQ(glyph()->GetDrawObject(), replacement);
    EXPECT_EQ(replace->GetHeldObject(), box);
    // The old box is out of the tree but still alive, because undo has to bring back this very
    // object.
    EXPECT_EQ(box->GetParent(), nullptr);
    EXPECT_EQ(fixture.Find(u"replacement"), replacement);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(glyph()->GetDrawObject(), box);
    EXPECT_EQ(fixture.Find(u"replacement"), nullptr);
    // The link back from the object must point to the glyph now in the story, not to one that was
    // there before the exchange.
    EXPECT_EQ(box->GetInlineAnchor(), glyph());
}

// The resource is read from the picture itself, so the test sees what the object uses: "two.png"
// after the command and "one.png" again after undo.
TEST(TextResourceCommandsTest, AResourceGoesOnlyToAnObjectThatTakesIt)
{
    DocumentFixture fixture;
    WithBitmap(fixture);
    auto* picture = static_cast<BitmapObject*>(fixture.Find(u"Q"));
    RunOnce(fixture, ModifyResourceOf(fixture, u"Q").get());
    EXPECT_EQ(picture->GetResource()->GetFileName(), CString(u"two.png"));
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(picture->GetResource()->GetFileName(), CString(u"one.png"));
}

TEST(TextResourceCommandsTest, TwoUndosAndARedoOfAFeedCommandLeaveTheNewValue)
{
    DocumentFixture fixture;
    WithFeeds(fixture);
    // The item is held by reference through two undos and two redos, so the commands have to
    // change it in place and not replace the object.
    RSSItem& item = *fixture.GetDocument().GetRSSFeeds()->GetFeed(0)->GetChannel(0)->GetItem(0);
    const auto address = [](const Hyperlink* link) { return link ? link->GetURL() : CString(); };
    RunOnce(fixture, EditItem(fixture, RSSItemCmd::Link).get());
    RunOnce(fixture, EditItem(fixture, RSSItemCmd::Enclosure).get());
    // The edits concern the same item but different parts of it, and must not be merged into one
    // step.
    ASSERT_EQ(Stack(fixture).UndoSize(), 2);
    ASSERT_TRUE(Stack(fixture).Undo());
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(address(item.GetItemLink()), CString(u"https://example.org/daily/1"));
    EXPECT_EQ(item.m_nEnclosureFileSize, 1200u);
    // The first redo brings back the new link alone. The enclosure still has its old address here,
    // which shows that each command stores just its own part.
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(address(item.GetItemLink()), CString(u"https://example.org/daily/2"));
    EXPECT_EQ(address(item.GetEnclosure()), CString(u"https://example.org/episode1.mp3"));
    ASSERT_TRUE(Stack(fixture).Redo());
    // An enclosure is an address, a file size and a MIME type, and all three return together.
    EXPECT_EQ(address(item.GetEnclosure()), CString(u"https://example.org/episode2.ogg"));
    EXPECT_EQ(item.m_nEnclosureFileSize, 3400u);
    EXPECT_EQ(item.m_strEnclosureMimeType, CString(u"audio/ogg"));
}

// Flag 1 gives the name (with the main colours), 2 the colours; 3 both,
// and Undo gives both back.
TEST(TextResourceCommandsTest, SchemePartsAndTheirUndo)
{
    DocumentFixture fixture;
    WithScheme(fixture);
    ColourScheme* scheme = fixture.GetDocument().GetColourScheme();
    // Sums up name, main colour as a decimal number and the presence of a hyperlink colour. 255 is
    // 0x0000FF.
    auto state = [&] {
        return scheme->GetName().ToUtf8().toStdString() + " " + std::to_string(scheme->GetColour(ColourScheme::Main)->GetRGB()) +
               " " + (scheme->GetColour(ColourScheme::Hyperlink) ? "link" : "no link");
    };
    const std::string before = state();
    const struct
    {
        UINT parts;
        std::string after;
    } rows[] = {{3, "Sunset 255 link"}, {7, "Sunset 255 link"}, {1, "Sunset 255 no link"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.parts);
        RunOnce(fixture, SetScheme(fixture, row.parts).get());
        EXPECT_EQ(state(), row.after);
        ASSERT_TRUE(Stack(fixture).Undo());
        EXPECT_EQ(state(), before);
        ASSERT_TRUE(Stack(fixture).Redo());
        EXPECT_EQ(state(), row.after);
        // The second undo returns the scheme to its first state, so the next row starts from
        // `before` as well.
        ASSERT_TRUE(Stack(fixture).Undo());
    }
}

// ------------------------------------------------------- object text, areas

TEST(TextResourceCommandsTest, FiveTypedCharactersAreOneStepAnotherSelectionStartsANewOne)
{
    DocumentFixture fixture;
    WithTextFrame(fixture);
    // A second text frame is needed to change the selection. It is built in the same order as
    // elsewhere: story layout first, then the font provider on that layout.
    auto* second = new Frame;
    second->SetLabel(u"U");
    second->SetSize(CSize(100000, 50000));
    second->AttachStoryLayout(&fixture.GetDocument().GetTextRoot(), nullptr);
    second->SetColumnCount(1);
    second->GetFrameLayout()->SetFontProvider(&RowFonts());
    fixture.Find(u"A")->InsertAfter(second);
    second->SetText(CString(u"other"));
    const CString typed = CString(u"Hello");
    // Each pass sets the complete text so far, "H", "He" and on to "Hello", as a command of its
    // own. The five commands on the same frame have to merge into a single step.
    for (int n = 1; n <= typed.GetLength(); ++n)
        RunOnce(fixture, new ObjectTextCmd(typed.Left(n)), {u"T"});
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    EXPECT_EQ(TextOf(fixture), "Hello");
    RunOnce(fixture, new ObjectTextCmd(CString(u"Hi")), {u"U"});
    EXPECT_EQ(Stack(fixture).UndoSize(), 2);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(second->GetText(), CString(u"other"));
    ASSERT_TRUE(Stack(fixture).Undo());
    // Undoing the merged step goes back to the text before the first letter, not to "Hell". The
    // command that stays on the stack has thus kept the oldest text and the newest one, and redo
    // gives "Hello" at once.
    EXPECT_EQ(TextOf(fixture), "the art of war");
    ASSERT_TRUE(Stack(fixture).Redo());
    EXPECT_EQ(TextOf(fixture), "Hello");
}

TEST(TextResourceCommandsTest, ARepeatingAreaExchangesItsProvider)
{
    DocumentFixture fixture;
    // The area is not put into the document's tree, so the test owns it, and being declared after
    // the fixture it is destroyed before the document it refers to.
    std::unique_ptr<MergeArea> area(new MergeArea(&fixture.GetDocument()));
    auto* first = new FieldTable;
    area->GetMergeObject()->SetProvider(first);
    auto* second = new FieldTable;
    Kernel::CPtr<MergeAreaLayoutCmd> command(new MergeAreaLayoutCmd);
    command->SetProvider(second);
    Selection selection(&fixture.GetDocument(), area.get());
    {
        CmdTransaction transaction(&fixture.GetDocument(), CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command.get()), &selection);
    }
    EXPECT_EQ(area->GetMergeObject()->GetProvider(), second);
    // Provider and command swap pointers on each run and undo. Whichever provider is not in the
    // area belongs to the command, so each has exactly one holder at any time.
    EXPECT_EQ(command->GetProvider(), first);
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(area->GetMergeObject()->GetProvider(), first);
    EXPECT_EQ(command->GetProvider(), second);
    // Released undone, the command frees the provider it holds, not the area's.
    Stack(fixture).Clear();
    // The stack has let go of the command already, so this drops the last reference. The command
    // holds `second` at this point; if it freed `first`, the area would be left with a dangling
    // pointer.
    command = nullptr;
    EXPECT_EQ(area->GetMergeObject()->GetProvider(), first);
}

// ------------------------------------------------------------ object styles

TEST(TextResourceCommandsTest, ApplyingAStyleIsOneStepWithTheStyleOnEachObject)
{
    DocumentFixture fixture;
    Kernel::CPtr<SelectionCmd> apply = MakeStyleApply(fixture);
    // The style is read from the command so that the objects can be checked for this very style by
    // address.
    ObStyle* style = static_cast<ObjectStyleApplyCmd*>(apply.get())->GetStyle();
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    RunOnce(fixture, apply.get(), {u"A", u"B"});
    // Effects and style pointer are changed on two objects, yet one undo has to take all of it
    // back.
    EXPECT_EQ(Stack(fixture).UndoSize(), 1);
    for (const char16_t* label : {u"A", u"B"}) {
        EXPECT_EQ(fixture.Find(label)->GetObjectStyle(), style);
        EXPECT_TRUE(fixture.Find(label)->GetEffects()->GetEffect(CLayerEffect::DropShadow)->IsEnabled());
    }
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(fixture.GetDocument()));
    // Without a style nothing is stored or done.
    Kernel::CPtr<ObjectStyleApplyCmd> none(new ObjectStyleApplyCmd(nullptr, nullptr, 0));
    RunOnce(fixture, none.get(), {u"A"});
    // The null result tells that the command gave up before it stored the selection, so there is
    // nothing for undo to work on.
    EXPECT_EQ(none->GetSelection(), nullptr);
}

TEST(TextResourceCommandsTest, AStyleForTextLeavesTheObjectWithoutStyleUnlessAtObjectLevel)
{
    // With 0 the style is meant for the text, and an object that has text gets no style pointer.
    // With 1 it is meant for the object and the pointer is set.
    for (const BYTE mode : {BYTE(0), BYTE(1)}) {
        SCOPED_TRACE(mode);
        DocumentFixture fixture;
        WithTextFrame(fixture);
        // Text counts once it is laid out.
        TextFrame(fixture)->GetFrameLayout()->Compose();
        ASSERT_TRUE(TextFrame(fixture)->HasText());
        Kernel::CPtr<SelectionCmd> apply = MakeStyleApply(fixture);
        ObStyle* style = static_cast<ObjectStyleApplyCmd*>(apply.get())->GetStyle();
        // The style comes from a ready-made command, but a second one is built around it so that
        // the mode can be chosen. `apply` stays in scope and keeps its hold on the style
        // meanwhile.
        Kernel::CPtr<SelectionCmd> command(new ObjectStyleApplyCmd(style, nullptr, mode));
        RunOnce(fixture, command.get(), {u"T"});
        EXPECT_EQ(TextFrame(fixture)->GetObjectStyle(), mode ? style : nullptr);
        // Effects reach the object at either level.
        EXPECT_TRUE(TextFrame(fixture)->GetEffects()->GetEffect(CLayerEffect::DropShadow)->IsEnabled());
    }
}

// ---------------------------------------------------------------- path text

TEST(TextResourceCommandsTest, BuiltInPathTextPresets)
{
    // Valid indices run from 0 to 7. Anything outside gives null, which is how a caller can tell
    // an unknown preset.
    EXPECT_EQ(GetPathTextStyle(8), nullptr);
    EXPECT_EQ(GetPathTextStyle(-1), nullptr);
    // The number of sub-curves of each preset by index; just index 2 has more than one.
    const int curves[] = {1, 1, 3, 1, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i) {
        const PathTextHelper::PathTextStyle* style = GetPathTextStyle(i);
        ASSERT_NE(style, nullptr) << i;
        EXPECT_EQ(style->GetCurveCount(), curves[i]) << i;
        for (int c = 0; c < style->GetCurveCount(); ++c) {
            const PathTextHelper::PathTextCurveData* data = style->GetCurveData(c);
            EXPECT_DOUBLE_EQ(data->end, 1.0);
            EXPECT_DOUBLE_EQ(data->verticalAdjust, 0.0);
            EXPECT_EQ(data->alignment, 1);
            EXPECT_FALSE(data->curve.IsEmpty());
        }
    }
    // Index 2: the upper arc, the lower arc, then the line.
    const PathTextHelper::PathTextStyle* arcs = GetPathTextStyle(2);
    const V2DCurve& upper = arcs->GetCurveData(0)->curve;
    const V2DCurve& lower = arcs->GetCurveData(1)->curve;
    const V2DCurve& line = arcs->GetCurveData(2)->curve;
    EXPECT_EQ(upper.GetPoint(0), CPoint(0, 0));
    EXPECT_EQ(upper.GetPoint(upper.GetPointCount() - 1), CPoint(7000, 0));
    EXPECT_EQ(lower.GetPoint(0), CPoint(7000, 0));
    EXPECT_EQ(lower.GetPoint(lower.GetPointCount() - 1), CPoint(0, 0));
    EXPECT_EQ(line.GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(arcs->GetCurveData(0)->start, 0.25);
    EXPECT_DOUBLE_EQ(arcs->GetCurveData(1)->start, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(arcs->GetCurveData(2)->start, 0.25);
    // The circle closes; the wave ends on the baseline at the far side.
    EXPECT_TRUE(GetPathTextStyle(1)->GetCurveData(0)->curve.IsClosed());
    const V2DCurve& wave = GetPathTextStyle(5)->GetCurveData(0)->curve;
    EXPECT_EQ(wave.GetPoint(wave.GetPointCount() - 1), CPoint(7000, 0));
    EXPECT_EQ(wave.GetPointCount(), 4);
}

TEST(TextResourceCommandsTest, BreakingThePathMovesTheLaterRunsUpAndUndoPutsThemBack)
{
    DocumentFixture fixture;
    WithPathText(fixture);
    PathTextObject* text = FindPathText(fixture);
    // Copied by value, because the command changes the object's path and a pointer would show the
    // changed one.
    const V2DPolyCurve before = *text->GetPath();
    RunOnce(fixture, BreakPathText(fixture).get(), {u"PT"});
    ASSERT_EQ(text->GetPath()->GetCount(), 3);
    std::vector<int> indices;
    for (int i = 0; i < text->GetCurveCount(); ++i)
        indices.push_back(text->GetCurve(i)->GetCurveIndex());
    // The path goes from two sub-curves to three. The break is in the first, so its second half
    // takes index 1 and the run that stood on 1 moves to 2. No text stands on the new piece, which
    // leaves 0 and 2.
    EXPECT_EQ(indices, (std::vector<int>{0, 2}));
    EXPECT_EQ(text->FindCurve(2)->GetStory()->GetText(), CString(u"Second run"));
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_EQ(*text->GetPath(), before);
    EXPECT_EQ(text->FindCurve(1)->GetStory()->GetText(), CString(u"Second run"));
    // A break at a sub-curve the path does not have does nothing.
    const std::string unchanged = DocumentDump::DumpDocument(fixture.GetDocument());
    // Sub-curve 5 does not exist, so the document stays the same. The step is on the stack
    // nevertheless, as the following Undo must succeed, and undoing it must change nothing either.
    RunOnce(fixture, new PathTextEditCmd(PathTextEditCmd::BreakPath, *text, 5, text->GetPath()), {u"PT"});
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, unchanged, DocumentDump::DumpDocument(fixture.GetDocument()));
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, unchanged, DocumentDump::DumpDocument(fixture.GetDocument()));
}

TEST(TextResourceCommandsTest, TextFromAPathComesOffCurveByCurveWithLineBreaks)
{
    DocumentFixture fixture;
    WithPathText(fixture);
    PathTextObject* text = FindPathText(fixture);
    // The object lives on the stack and outside the document's tree, so it is given the text root
    // and a font provider by hand. It is declared after the fixture and is gone before the text
    // root its story uses.
    ArtTextObject art;
    art.CreateStory(&fixture.GetDocument().GetTextRoot());
    art.GetArtLayout()->SetFontProvider(&RowFonts());
    ASSERT_TRUE(PathTextEditCmd::CopyTextFromPath(*text, art));
    EXPECT_EQ(art.GetArtStory()->GetText(), CString(u"First run\nSecond run"));

    // Artistic text into artistic text replaces it.
    ArtTextObject other;
    other.CreateStory(&fixture.GetDocument().GetTextRoot());
    other.GetArtStory()->SetText(CString(u"old"));
    ASSERT_TRUE(PathTextEditCmd::CopyTextFromPath(art, other));
    EXPECT_EQ(other.GetArtStory()->GetText(), CString(u"First run\nSecond run"));

    // Into an empty story no break goes first; after text one does.
    Story::CStory* empty = art.GetArtStory();
    empty->SetText(CString());
    // The last argument says whether the old text is replaced (true) or kept (false). When it is
    // kept, a line break separates it from the added text, but only if there was any text.
    PathTextEditCmd::InsertStoryText(*text->FindCurve(0)->GetStory(), *empty, false);
    EXPECT_EQ(empty->GetText(), CString(u"First run"));
    PathTextEditCmd::InsertStoryText(*text->FindCurve(1)->GetStory(), *empty, false);
    EXPECT_EQ(empty->GetText(), CString(u"First run\nSecond run"));
    PathTextEditCmd::InsertStoryText(*text->FindCurve(1)->GetStory(), *empty, true);
    EXPECT_EQ(empty->GetText(), CString(u"Second run"));

    // A path of as many sub-curves appends curve to curve.
    V2DPolyCurve path = *text->GetPath();
    PathTextObject copy(path);
    // This object is in no document either, so the root in which its curves' stories are created
    // has to be supplied before the copy.
    copy.SetStoryRootCache(&fixture.GetDocument().GetTextRoot());
    ASSERT_TRUE(PathTextEditCmd::CopyTextFromPath(*text, copy));
    ASSERT_NE(copy.FindCurve(1), nullptr);
    EXPECT_EQ(copy.FindCurve(1)->GetStory()->GetText(), CString(u"Second run"));
    EXPECT_EQ(copy.FindCurve(0)->GetStory()->GetText(), CString(u"First run"));

    // Nothing to copy from an empty source.
    PathTextObject bare(path);
    // A path object without text curves has nothing to give, and the function reports this with
    // false.
    EXPECT_FALSE(PathTextEditCmd::CopyTextFromPath(bare, art));
}

TEST(TextResourceCommandsTest, ArtisticTextLinesGoCurveByCurveTheLastTakingTheRest)
{
    DocumentFixture fixture;
    ArtTextObject art;
    art.CreateStory(&fixture.GetDocument().GetTextRoot());
    art.GetArtLayout()->SetFontProvider(&RowFonts());
    art.GetArtStory()->SetText(CString(u"one\ntwo\nthree"));
    V2DPolyCurve path;
    // Two straight sub-curves, 10000 apart, to take three lines of text.
    for (int y : {0, 10000}) {
        V2DCurve line;
        line.StartCurve(CPoint(0, y));
        line.AddLine(CPoint(40000, y));
        path.AddCurve(line);
    }
    PathTextObject text(path);
    ASSERT_TRUE(PathTextEditCmd::CopyTextToPath(art, text));
    ASSERT_NE(text.FindCurve(1), nullptr);
    EXPECT_EQ(text.FindCurve(0)->GetStory()->GetText(), CString(u"one"));
    // With more lines than sub-curves, the last one takes all that is left and keeps the break
    // between the lines: "one" goes to the first, "two\nthree" to the second.
    EXPECT_EQ(text.FindCurve(1)->GetStory()->GetText(), CString(u"two\nthree"));
    // Path text is no artistic text of one column of its own.
    PathTextObject none(path);
    EXPECT_FALSE(PathTextEditCmd::CopyTextToPath(none, text));
}

TEST(TextResourceCommandsTest, FittingTextToACurveKeepsTheCurveOnlyWithCtrl)
{
    // The flag concerns the curve alone. The text object is used up either way, since its text
    // moves into the new object.
    for (const bool removeSource : {true, false}) {
        SCOPED_TRACE(removeSource);
        DocumentFixture fixture;
        WithArtText(fixture);
        DrawObject* curve = fixture.Find(u"S");
        Kernel::CPtr<SelectionCmd> fit = FitText(PathTextEditCmd::FitTextToCurve, removeSource, 0, true);
        RunOnce(fixture, fit.get(), {u"AT", u"S"});
        EXPECT_EQ(Stack(fixture).UndoSize(), 1);
        EXPECT_EQ(fixture.Find(u"AT"), nullptr);
        // Whether the curve is still in the document is read from its parent, as the pointer
        // itself stays valid while the undo step holds the object.
        EXPECT_EQ(curve->GetParent() != nullptr, !removeSource);
        // After the fit the command's selection is the object it made, which is how the test gets
        // hold of it.
        auto* made = dynamic_cast<PathTextObject*>(fit->GetSingleObject());
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetParent(), nullptr);
        ASSERT_GE(made->GetCurveCount(), 1);
        // A bar is added after each curve's text. The single bar at the end of the expected string
        // shows that both lines went to one curve, with their break kept.
        std::string text;
        for (int i = 0; i < made->GetCurveCount(); ++i)
            text += made->GetCurve(i)->GetStory()->GetText().ToUtf8().toStdString() + "|";
        EXPECT_EQ(text, "Curved words\nand more|");
    }
}

TEST(TextResourceCommandsTest, TakingTextOffItsPathGivesTheCurvesStoriesByLines)
{
    DocumentFixture fixture;
    WithPathText(fixture);
    Kernel::CPtr<SelectionCmd> remove = FitText(PathTextEditCmd::RemovePathFromText, true, 0, true);
    RunOnce(fixture, remove.get(), {u"PT"});
    EXPECT_EQ(fixture.Find(u"PT"), nullptr);
    auto* art = dynamic_cast<ArtTextObject*>(remove->GetSingleObject());
    ASSERT_NE(art, nullptr);
    // The first cast need not rule out path text, so it is checked separately that the new object
    // is not bound to a path any more.
    EXPECT_EQ(dynamic_cast<PathTextObject*>(art), nullptr);
    EXPECT_EQ(art->GetArtStory()->GetText(), CString(u"First run\nSecond run"));
    ASSERT_TRUE(Stack(fixture).Undo());
    EXPECT_NE(fixture.Find(u"PT"), nullptr);
    // Undo takes the new object out of the tree without destroying it, as redo needs it again; the
    // pointer can therefore still be asked for its parent.
    EXPECT_EQ(art->GetParent(), nullptr);
}

TEST(TextResourceCommandsTest, APresetFitGrowsThePathByTheLargestFactor)
{
    // A long first line on the upper arc of preset 2 (a third of a 7,000 wide
    // semicircle's length is left after its start); a factor of 0 when the
    // text is empty.
    const struct
    {
        const char* name;
        const char16_t* text;
        bool fit;
        bool grows;
    } rows[] = {
        {"a long line", u"A rather long line of words for a short arc\nshort", true, true},
        {"not asked to fit", u"A rather long line of words for a short arc\nshort", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        DocumentFixture fixture;
        AddArtText(fixture, row.text);
        // The same text and preset are used in both rows, so the last argument is the one thing
        // that can make the widths differ.
        Kernel::CPtr<SelectionCmd> fit = FitText(PathTextEditCmd::FitTextToPreset, true, 2, row.fit);
        RunOnce(fixture, fit.get(), {u"AT"});
        auto* made = dynamic_cast<PathTextObject*>(fit->GetSingleObject());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetStyleID(), 2);
        ASSERT_EQ(made->GetPath()->GetCount(), 3);
        // Sub-curve 2 of this preset is the straight line, 7000 wide as designed. The distance
        // between its end points therefore gives the scale directly: larger than 7000 means the
        // path was grown to fit, equal means it was left alone.
        const V2DCurve& line = made->GetPath()->GetCurve(2);
        const int width = line.GetPoint(line.GetPointCount() - 1).x - line.GetPoint(0).x;
        if (row.grows)
            EXPECT_GT(width, 7000);
        else
            EXPECT_EQ(width, 7000);
        // The preset's start of the first sub-curve.
        EXPECT_DOUBLE_EQ(made->FindCurve(0)->GetStart(), 0.25);
    }
}

TEST(TextResourceCommandsTest, FittingTextNeedsTextAndAPath)
{
    DocumentFixture fixture;
    WithArtText(fixture);
    const std::string before = DocumentDump::DumpDocument(fixture.GetDocument());
    // Two shapes, no text; one object for a curve fit; a preset index of -1.
    RunOnce(fixture, FitText(PathTextEditCmd::FitTextToCurve, true, 0, true).get(), {u"A", u"B"});
    // A fit to a curve needs a second object to supply the path, and the text alone does not have
    // one.
    RunOnce(fixture, FitText(PathTextEditCmd::FitTextToCurve, true, 0, true).get(), {u"AT"});
    RunOnce(fixture, FitText(PathTextEditCmd::FitTextToPreset, true, -1, true).get(), {u"AT"});
    // "AT" is artistic text that stands on no path, so there is nothing to take it off.
    RunOnce(fixture, FitText(PathTextEditCmd::RemovePathFromText, true, 0, true).get(), {u"AT"});
    // One comparison covers the four attempts, since none of them may leave a trace in the
    // document.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(fixture.GetDocument()));
}
