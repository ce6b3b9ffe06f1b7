/*
 * Pastes hand-built clipboard data into a live document view and checks where it lands: in the
 * story at the caret, in a frame, on the page as an object, or in the HTML import. Each case
 * builds a QMimeData, runs it through ClipboardPaste with flags that choose text or page, then
 * reads the result back from the story, the object list or a grabbed image. Questions raised on
 * the way are answered from a script that must be filled before the paste. Several cases also undo
 * the paste and compare dumps or pixels with a state saved beforehand, so that state has to be
 * taken after all setup and just before the paste.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMimeData>

#include <algorithm>
#include <memory>
#include <vector>

#include "DocumentObjects.h"
#include "MessageBoxApp.h"
#include "app/Tool.h"
#include "app/view/DornelView.h"
#include "app/view/ViewPasteTarget.h"
#include "commands/CmdTransaction.h"
#include "commands/clipboard/ClipboardPaste.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "document/text/StoryRoot.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/Hyperlink.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "model/styles/ObStyle.h"
#include "model/styles/ObStyleCategory.h"
#include "model/styles/ObStyleSheet.h"
#include "platform/common/clipboard/COleDataSource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "model/visitors/DrawObjectListVisitor.h"
#include "platform/common/clipboard/COleDataObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"

namespace {

// Records what the HTML import was given.
class RecordingHtmlImport : public IHtmlClipboardImport
{
public:
    // Registers itself as the current import for as long as it lives. The destructor sets null
    // rather than restoring an earlier import, so two of these must not overlap.
    RecordingHtmlImport() { IHtmlClipboardImport::Set(this); }
    ~RecordingHtmlImport() override { IHtmlClipboardImport::Set(nullptr); }
    void ImportHtml(DornelDoc*, const CString& baseAddress, const CString& html, const CSize& size) override
    {
        // Converted to QString and kept by value, so the record can still be read after the paste
        // has returned.
        Calls.push_back({baseAddress.ToQString(), html.ToQString(), size});
    }
    struct Call
    {
        QString base;
        QString html;
        CSize size;
    };
    std::vector<Call> Calls;
};

// The flow commands ask through the application's message boxes: answered
// from the script and recorded by string number.
class ScriptedApp : public CWinApp
{
public:
    int DoMessageBox(const CString&, UINT type, UINT promptId) override
    {
        // Recorded before an answer is looked up, so a question the script did not foresee still
        // shows up in the list.
        Shown.push_back(promptId);
        // With the script used up, a box that has just an OK button gets IDOK and any other gets
        // IDCANCEL, so an unexpected question is declined. The mask drops the icon and
        // default-button bits: MB_OK with a warning icon is still MB_OK once masked.
        if (Answers.empty())
            return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
        const int answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    // Consumed from the front, one for each box shown; answers left over are not reported, so a
    // test that cares must check Shown.
    std::vector<int> Answers;
    std::vector<UINT> Shown;
};

// Walks the whole document, including layers that do not print, so an object dropped on such a
// layer still changes the count.
int CountObjects(DornelDoc& document)
{
    DrawObjectListVisitor walk;
    walk.SetSkipNonPrintingLayers(false);
    walk.VisitDocument(&document);
    return int(walk.Objects.GetSize());
}

// Gives each test a fresh view whose document holds one frame with the text "[]". The two brackets
// mark the insertion point: whatever is pasted at the caret must appear between them.
class TextPasteTest : public ::testing::Test
{
protected:
    // The target is built from the view, which works because m_view is declared before m_target;
    // members are initialised in declaration order, whatever the initialiser list says.
    TextPasteTest() : m_target(m_view.View())
    {
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        // A frame of 30 glyphs a line on the current spread.
        m_pFrame = new Frame;
        // At 7200 units a glyph and 12000 a line, this is 216000 units wide and 120000 high: room
        // for 30 glyphs on each of 10 lines.
        m_pFrame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        // The layout has to be attached first, since the font provider, the story and the
        // composing below are all reached through GetFrameLayout().
        m_pFrame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        m_pFrame->SetColumnCount(1);
        // Fixed metrics make the line width independent of the fonts installed on the machine. The
        // provider is set before ComposeClient so that the first layout already uses it.
        m_pFrame->GetFrameLayout()->SetFontProvider(&m_fonts);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pFrame, true);
        Story()->SetText(CString(u"[]"));
        m_pFrame->GetFrameLayout()->ComposeClient(true);
    }

    DornelDoc& Doc() { return m_view.Document(); }
    Story::CStory* Story() { return m_pFrame->GetFrameLayout()->GetStory(); }
    std::string Text() { return Story()->GetText().ToQString().toStdString(); }

    // The caret after the first character of the frame's story.
    void PutCaretInFrame()
    {
        m_view.View().SelectObject(m_pFrame, true);
        Story::CSelection* caret = m_view.View().GetTextSelection();
        // A fatal assertion leaves just this helper, not the test that called it, so after a
        // failure here the test runs on without a caret and may report further failures.
        ASSERT_NE(caret, nullptr);
        // Position 1 lies between "[" and "]", so text pasted here turns "[]" into "[...]".
        caret->SetCaret(Story()->ToLogPos(1));
        ASSERT_TRUE(caret->HasPosition());
    }

    // Runs one paste with the fixture's target and returns its result, which is false when the
    // user cancels. The data object is given the address of the mime data, so the caller's
    // QMimeData has to stay alive during the call.
    bool Paste(const QMimeData& mime, DWORD flags)
    {
        COleDataObject data;
        data.Attach(&mime);
        return ClipboardPaste(0).Paste(&data, &m_target, &Doc(), flags, 0, 0);
    }

    // Declared ahead of the view so that it is destroyed after it: the frame's layout, which
    // belongs to the view's document, was given this object's address.
    Story::FixedMetricsFontProvider m_fonts;
    ViewHarness m_view;
    ViewPasteTarget m_target;
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
    Frame* m_pFrame = nullptr;
};

// Text at the caret goes into the story as one step.
TEST_F(TextPasteTest, TextAtTheCaretEntersTheStoryAsOneStep)
{
    PutCaretInFrame();
    // Taken once the caret is in place, so that the comparison after Undo covers just what the
    // paste changed.
    const std::string before = DocumentDump::DumpDocument(Doc());
    QMimeData text;
    text.setText(QStringLiteral("words"));
    ASSERT_TRUE(Paste(text, ClipboardManager::kPasteText | ClipboardManager::kPastePlaceWithTool));
    EXPECT_EQ(Text(), "[words]");
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(Text(), "[]");
    // The story's text alone could match while something else stayed behind; comparing the dumps
    // also catches leftovers elsewhere in the document.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// An editor offers rich text and a picture of it. On the page whichever
// the data lists first is pasted, the text (read from its plain form, as
// no format reads rich text yet) or the picture; at the caret the text
// goes in whatever the order.
TEST_F(TextPasteTest, RichTextListedBeforeThePictureIsPastedAsText)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
    }
    const struct
    {
        const char* name;
        bool rtfFirst;
        bool atCaret;
        bool text;
    } rows[] = {
        {"on the page, rich text first", true, false, true},
        {"on the page, picture first", false, false, false},
        {"at the caret, picture first", false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts the story back to "[]" and lays it out again, so each row starts from the same text
        // whatever the row before did to it.
        Story()->SetText(CString(u"[]"));
        m_pFrame->GetFrameLayout()->ComposeClient(true);
        // A selected frame can receive pasted text itself, so the page rows need an empty
        // selection; the caret row selects the frame again just below.
        m_view.View().GetSelection()->Clear();
        if (row.atCaret)
            PutCaretInFrame();
        // The order of the setData calls is the real input here, as QMimeData lists its formats in
        // the order they were added. The PNG goes in either before or after the two text formats.
        QMimeData offered;
        if (!row.rtfFirst)
            offered.setData(QStringLiteral("image/png"), png);
        offered.setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi words}"));
        offered.setText(QStringLiteral("words"));
        if (row.rtfFirst)
            offered.setData(QStringLiteral("image/png"), png);
        ScriptedApp app;
        // A new frame for the text where the page's frame holds text.
        app.Answers = {IDYES, IDYES};
        const int objects = CountObjects(Doc());
        ASSERT_TRUE(Paste(offered, row.atCaret ? ClipboardManager::kPasteText : ClipboardManager::kPastePage));
        if (row.atCaret) {
            EXPECT_EQ(Text(), "[words]");
            // The remaining checks look for a new object on the page, which a paste at the caret
            // does not make. This also skips the Undo at the end of the loop, so a row added after
            // this one would start with that step still on the stack.
            continue;
        }
        bool frameWithWords = false;
        bool picture = false;
        DrawObjectListVisitor walk;
        walk.VisitDocument(&Doc());
        for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i) {
            DrawObject* object = walk.Objects.GetAt(i);
            picture = picture || DrawObject::IsKindOfNamed(object, "BitmapObject");
            // The fixture's own frame is left out, so a match means the words arrived in another
            // frame; its text is checked separately below and must still be "[]".
            if (auto* frame = dynamic_cast<Frame*>(object); frame && frame != m_pFrame && frame->GetFrameLayout())
                frameWithWords = frameWithWords || frame->GetFrameLayout()->GetStory()->GetText().ToQString() ==
                                                       QStringLiteral("words");
        }
        EXPECT_GT(CountObjects(Doc()), objects);
        EXPECT_EQ(frameWithWords, row.text);
        // Exactly one of the two forms may arrive: text without a picture, or a picture without
        // the text.
        EXPECT_EQ(picture, !row.text);
        EXPECT_EQ(Text(), "[]");
        // Removes the pasted object again; otherwise a picture or frame from this row would be
        // found by the search in the next.
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    }
}

// A picture at the caret becomes a character of the text; one wider than
// the column asks first, and Cancel pastes nothing.
TEST_F(TextPasteTest, PictureAtTheCaretGoesIntoTheTextAndTooLargeAsksFirst)
{
    PutCaretInFrame();
    QMimeData small;
    small.setImageData(QImage(20, 10, QImage::Format_RGB32));
    ASSERT_TRUE(Paste(small, ClipboardManager::kPasteText));
    // The four states are "[" at 0, the picture at 1, "]" at 2 and one more after the visible
    // text. The picture therefore counts as a single character.
    ASSERT_EQ(Story()->size(), 4);
    EXPECT_NE(dynamic_cast<const GlyphObject*>(Story()->GetState(1).GetGlyph()), nullptr);
    // A picture of 20 pixels fits the column of 288, so no question may be asked. The empty list
    // also means that the check after the second paste sees the question of that paste alone.
    EXPECT_TRUE(m_boxes.GetShownIds().empty());

    // This state already contains the small picture, so the cancelled paste must leave that one in
    // place and add nothing to it.
    const std::string before = DocumentDump::DumpDocument(Doc());
    const int objects = CountObjects(Doc());
    QMimeData large;
    // Wider than the frame's 30 glyphs (216,000 units, 288 pixels).
    large.setImageData(QImage(600, 20, QImage::Format_RGB32));
    // The answer is queued before the paste because the question is asked and answered inside the
    // Paste call.
    m_boxes.Answer(IDCANCEL);
    EXPECT_FALSE(Paste(large, ClipboardManager::kPasteText));
    EXPECT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{5451});
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
    EXPECT_EQ(CountObjects(Doc()), objects);
}

// Our own picture pasted at the caret goes into the text; its link
// becomes the link of its character.
TEST_F(TextPasteTest, OwnPictureAtTheCaretTakesItsLinkIntoTheText)
{
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    auto* picture = new BitmapObject;
    Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
    resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
    Doc().GetResourceManager()->AddResource(resource.get());
    picture->SetBitmapResource(resource.get());
    // 9000 units are 12 pixels at 750 units a pixel, well within the column of 216000, so no
    // question about size comes up. The place is above and to the right of the fixture's frame, so
    // the picture starts outside the text.
    picture->FitToRect(CRect(300000, 100000, 309000, 109000), false);
    auto* link = new Hyperlink;
    link->SetURL(CString(u"https://example.org/"));
    picture->SetHyperlink(link);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
    // Goes through the program's own copy code instead of a plain image, since a bare QImage could
    // not carry the link.
    std::unique_ptr<COleDataSource> source(ClipboardManager::CreateCopyData(&Doc(), Selection(&Doc(), picture)));
    std::unique_ptr<QMimeData> mime(source->CreateMimeData());

    PutCaretInFrame();
    ASSERT_TRUE(Paste(*mime, ClipboardManager::kPasteText | ClipboardManager::kPastePlaceWithTool));
    ASSERT_EQ(Story()->size(), 4);
    const auto* glyph = dynamic_cast<const GlyphObject*>(Story()->GetState(1).GetGlyph());
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(glyph->GetDrawObject(), nullptr);
    // The link has to move, not be doubled: the drawn object loses it and the character's
    // attributes hold it.
    EXPECT_EQ(glyph->GetDrawObject()->GetHyperlink(), nullptr);
    const auto* textLink =
        dynamic_cast<const Story::CHyperLinkAtt*>(Story()->GetState(1).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    ASSERT_NE(textLink, nullptr);
    EXPECT_EQ(textLink->GetString(), CString(u"https://example.org/"));
    // The "]" after the picture has no link, which shows that the attribute covers the one pasted
    // character and does not run on into the text.
    EXPECT_EQ(Story()->GetState(2).GetAtts()->Get(Story::GlyphAtt::HyperLink), nullptr);
}

// A shape of another site with a style this one lacks, pasted at the
// caret: the style comes with it in the one step, and undo gives the
// document back exactly; too large and cancelled, nothing arrives, the
// style neither.
TEST_F(TextPasteTest, AStyledShapeOfAnotherSiteBringsItsStyleInTheStep)
{
    struct Row
    {
        const char* name;
        int widthPixels;
        bool pasted;
    };
    const Row rows[] = {{"fits the column", 12, true}, {"too large, cancelled", 600, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A separate document made anew for each row, so the style and its id exist there and not
        // in the document pasted into.
        DocumentFixture other;
        auto* picture = new QuickShape;
        // At 750 units a pixel, 12 pixels give 9000 units, which fits the column of 216000, while
        // 600 pixels give 450000 and raise the question.
        picture->SetSize(CSize(row.widthPixels * 750, 9000));
        picture->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, 300000, 100000), 0);
        other.Find(u"A")->GetParent()->AppendChild(picture);
        Kernel::CPtr<ObStyle> style(new ObStyle);
        style->SetId(VCCryptoID::GenerateId());
        style->SetLabel(CString(u"Elsewhere"));
        // The style is added to the other site's sheet before the shape refers to it. Passing true
        // gets a category that can be used at once, whereas the lookup with false further down may
        // return null.
        other.GetDocument().GetObjectStyleSheet().GetDefaultCategory(true)->AddStyle(style.get());
        picture->SetObjectStyle(style.get());
        std::unique_ptr<COleDataSource> source(
            ClipboardManager::CreateCopyData(&other.GetDocument(), Selection(&other.GetDocument(), picture)));
        ASSERT_TRUE(source);
        std::unique_ptr<QMimeData> mime(source->CreateMimeData());

        PutCaretInFrame();
        // Setup steps are dropped here so that the undo count of 1 below belongs to the paste
        // alone. The dump follows, as the state Undo has to restore.
        Doc().GetCmdStack()->Clear();
        const std::string before = DocumentDump::DumpDocument(Doc());
        if (!row.pasted)
            m_boxes.Answer(IDCANCEL);
        EXPECT_EQ(Paste(*mime, ClipboardManager::kPasteText), row.pasted);
        ObStyleCategory* defaults = Doc().GetObjectStyleSheet().GetDefaultCategory(false);
        if (!row.pasted) {
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
            // Besides the style, not even an empty default category may appear. As this row runs
            // second, it also shows that the category made for the first row went away with its
            // undo.
            EXPECT_EQ(defaults, nullptr);
            continue;
        }
        const auto* glyph = dynamic_cast<const GlyphObject*>(Story()->GetState(1).GetGlyph());
        ASSERT_TRUE(glyph && glyph->GetDrawObject());
        // Reached through the pasted shape rather than the local style pointer, which belongs to
        // the other document; the shape must refer to a style listed, by id, in this document's
        // sheet.
        ObStyle* arrived = glyph->GetDrawObject()->GetObjectStyle();
        ASSERT_NE(arrived, nullptr);
        EXPECT_EQ(arrived->GetLabel(), CString(u"Elsewhere"));
        ASSERT_NE(defaults, nullptr);
        EXPECT_GE(defaults->IndexOfStyle(arrived->GetId()), 0);
        EXPECT_EQ(Doc().GetCmdStack()->UndoSize(), 1);
        ASSERT_TRUE(Doc().GetCmdStack()->Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
    }
}

// HTML with its text, on the page: the HTML import gets exactly the HTML
// and the page's folder; without an import the text comes in a frame.
TEST_F(TextPasteTest, HtmlOnThePageGoesToTheImportElseItsTextToAFrame)
{
    QMimeData html;
    html.setHtml(QStringLiteral("<b>bold</b> words"));
    html.setText(QStringLiteral("bold words"));
    html.setData(QStringLiteral("chromium/x-source-url"), QByteArray("https://example.org/site/page.html"));
    {
        // The inner scope ends the import's life: its destructor unregisters it, so the second
        // paste of the same data below finds no import and has to fall back to the text.
        RecordingHtmlImport import;
        ASSERT_TRUE(Paste(html, ClipboardManager::kPastePage));
        ASSERT_EQ(import.Calls.size(), 1u);
        EXPECT_EQ(import.Calls[0].html, QStringLiteral("<b>bold</b> words"));
        // The page's address cut after its last slash, so "site/page.html" leaves "site/" as the
        // base for relative links.
        EXPECT_EQ(import.Calls[0].base, QStringLiteral("https://example.org/site/"));
        // The import is told a width, while the height is passed as 0.
        EXPECT_GT(import.Calls[0].size.cx, 0);
        EXPECT_EQ(import.Calls[0].size.cy, 0);
    }
    // The import offers the frame that is on the page.
    const int objects = CountObjects(Doc());
    const int pages = Doc().GetPageCount();
    ScriptedApp app;
    app.Answers = {IDYES};
    ASSERT_TRUE(Paste(html, ClipboardManager::kPastePage));
    EXPECT_EQ(app.Shown, std::vector<UINT>{5688});
    EXPECT_EQ(Doc().GetPageCount(), pages);
    // At least as many rather than more: with the offered frame accepted, the text can go into a
    // frame that already exists, and no object needs to be added.
    EXPECT_GE(CountObjects(Doc()), objects);
    bool found = false;
    // The search takes in all frames, the fixture's included, and uses contains() because the
    // receiving frame may hold other text around the pasted words.
    DrawObjectListVisitor walk;
    walk.VisitDocument(&Doc());
    for (INT_PTR i = 0; i < walk.Objects.GetSize(); ++i)
        if (auto* frame = dynamic_cast<Frame*>(walk.Objects.GetAt(i)))
            if (frame->GetFrameLayout() && frame->GetFrameLayout()->GetStory())
                found = found || frame->GetFrameLayout()->GetStory()->GetText().ToQString().contains(
                                     QStringLiteral("bold words"));
    EXPECT_TRUE(found);
}

// Text pasted on a page whose frames hold text of their own goes, once the
// user agrees, into a new frame on a new page, which the view shows with
// the text drawn.
TEST_F(TextPasteTest, TextForAPageOfItsOwnShowsThere)
{
    ScriptedApp app;
    app.Answers = {IDYES, IDYES, IDYES};
    // Every page holds a frame with text.
    for (int i = 1; i < Doc().GetSpreadCount(); ++i) {
        // Spreads from index 1 on get a filled frame here; the fixture has already put one holding
        // "[]" on the spread that was current when it was built.
        auto* other = new Frame;
        other->FitToRect(CRect(36000, 100000, 236000, 200000), false);
        other->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        other->SetColumnCount(1);
        Doc().GetSpread(i)->GetNextLayer()->AddObject(other, true);
        other->GetFrameLayout()->GetStory()->SetText(CString(u"taken"));
    }
    // Starts from the last page, so the later check on the current spread proves that the paste
    // itself moved the view to the new page.
    m_view.View().GoToPageNumber(Doc().GetPageCount());
    m_view.Settle();
    // New objects are found by comparing pointers with this list, so it must be taken after the
    // frames above are added and before the paste.
    const std::vector<DrawObject*> before = AllObjects(Doc());
    const int pages = Doc().GetPageCount();
    QMimeData text;
    text.setText(QStringLiteral("WWWW MMMM WWWW MMMM WWWW MMMM"));
    ASSERT_TRUE(Paste(text, ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool));
    Frame* frame = nullptr;
    for (DrawObject* object : AllObjects(Doc()))
        if (std::find(before.begin(), before.end(), object) == before.end())
            if (auto* made = dynamic_cast<Frame*>(object))
                frame = made;
    ASSERT_NE(frame, nullptr) << "shown: " << app.Shown.size() << " pages " << pages << " -> " << Doc().GetPageCount();
    ASSERT_TRUE(frame->GetFrameLayout());
    EXPECT_TRUE(frame->GetFrameLayout()->IsPublishedCurrent()) << "the view draws the text it was given";
    EXPECT_EQ(m_view.View().GetCurrentSpread(), frame->GetSpread()) << "the view shows the text's page";
    // Three answers were queued but exactly one question is allowed; a second one would be agreed
    // to and then fail here.
    EXPECT_EQ(app.Shown, std::vector<UINT>{5689}) << "asked for a new page";
    EXPECT_EQ(Doc().GetPageCount(), pages + 1);
    const QImage shown = m_view.Grab();
    // Counts pixels with a grey value below 100 on the scale of 0 to 255. The comparison adds 1 or
    // 0, and more than 50 such pixels are taken as drawn text.
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dark += qGray(shown.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50) << "the text is drawn";
}

// Text from an editor pasted on an empty page comes in a new frame whose
// text the view shows at once, as the same text imported from a file is.
TEST(TextPasteOnThePage, TheNewFramesTextIsShownAtOnce)
{
    ClipboardFormatIds::RegisterAll();
    MessageBoxApp app;
    ScriptedMessageBoxes boxes;
    ViewHarness view(480, 360);
    ViewPasteTarget target(view.View());
    view.View().RedrawAll(true);
    // The view is redrawn first so that this image shows the finished empty page; the later count
    // depends on telling new dark pixels from those already there.
    const QImage before = view.Grab();
    const std::vector<DrawObject*> objects = AllObjects(view.Document());
    QMimeData text;
    text.setText(QStringLiteral("WWWW MMMM WWWW MMMM WWWW MMMM"));
    COleDataObject data;
    data.Attach(&text);
    ASSERT_TRUE(ClipboardPaste(0).Paste(&data, &target, &view.Document(),
                                        ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool, 0, 0));
    Frame* frame = nullptr;
    // If several objects were new, the last would win, and one that is not a Frame would turn the
    // pointer null and fail the assertion below.
    for (DrawObject* object : AllObjects(view.Document()))
        if (std::find(objects.begin(), objects.end(), object) == objects.end())
            frame = dynamic_cast<Frame*>(object);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetFrameLayout());
    EXPECT_TRUE(frame->GetFrameLayout()->IsComposed());
    EXPECT_GT(frame->GetFrameLayout()->GetComposedLines(), 0);
    const QImage after = view.Grab();
    int changed = 0;
    // A pixel counts if it both changed and is now dark: white turning black adds 1, while white
    // turning light grey, or a dark pixel that was there before, adds nothing.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            changed += after.pixel(x, y) != before.pixel(x, y) && qGray(after.pixel(x, y)) < 100;
    EXPECT_GT(changed, 50) << "the text is drawn";

    // More text into the selected frame; undo shows the frame as it was.
    view.View().SelectObject(frame, true);
    QMimeData more;
    more.setText(QStringLiteral(" XXXX XXXX XXXX XXXX"));
    COleDataObject moreData;
    moreData.Attach(&more);
    ASSERT_TRUE(ClipboardPaste(0).Paste(&moreData, &target, &view.Document(),
                                        ClipboardManager::kPastePage | ClipboardManager::kPastePlaceWithTool, 0, 0));
    EXPECT_NE(view.Grab(), after) << "the added text shows";
    // As Edit > Undo does it: the step, then the text it touched laid out.
    ASSERT_TRUE(view.Document().GetCmdStack()->Undo());
    // Undo by itself puts the story back but leaves the layout to this call; without it the image
    // below could still show the added words.
    CmdTransaction(&view.Document(), false, CString()).FastUpdate();
    // Selection marks are drawn into the view too and would otherwise count as differences from
    // the earlier image.
    view.View().ClearSelection(false);
    const QImage cleared = view.Grab();
    // Counts differences in either direction, lighter or darker, so both words left behind and
    // words missing are noticed. A few differing pixels, up to 19, are tolerated.
    int stale = 0;
    for (int y = 0; y < cleared.height(); ++y)
        for (int x = 0; x < cleared.width(); ++x)
            stale += cleared.pixel(x, y) != after.pixel(x, y);
    EXPECT_LT(stale, 20) << "Undo shows the text as it was before";
}

// The caret a text paste or a click put into a new frame goes with the
// frame when the paste is undone: what is pasted next lands on the page,
// not in text no page shows (a caret left there, with the layout it was
// last shown in, read freed memory once that layout was gone).
TEST(TextPasteOnThePage, AnUndoneFrameTakesTheCaretWithIt)
{
    struct Row
    {
        const char* name;
        bool clickIntoText;
    };
    const Row rows[] = {{"pasted only", false}, {"clicked into", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ClipboardFormatIds::RegisterAll();
        MessageBoxApp app;
        ScriptedMessageBoxes boxes;
        ViewHarness view(480, 360);
        ViewPasteTarget target(view.View());
        // Chooses the flags afresh on each call from the caret's present state. A caret that
        // outlived its frame would therefore send the next paste into text instead of onto the
        // page, which is what the picture at the end detects.
        const auto paste = [&](const QMimeData& mime) {
            // As the Paste command chooses its flags.
            Story::CSelection* caret = view.View().GetTextSelection();
            const DWORD where =
                caret && caret->HasPosition() ? ClipboardManager::kPasteText : ClipboardManager::kPastePage;
            COleDataObject data;
            data.Attach(&mime);
            return ClipboardPaste(0).Paste(&data, &target, &view.Document(),
                                           where | ClipboardManager::kPastePlaceWithTool, 0, 0);
        };
        QMimeData text;
        text.setText(QStringLiteral("first words"));
        const std::vector<DrawObject*> before = AllObjects(view.Document());
        ASSERT_TRUE(paste(text));
        Frame* frame = nullptr;
        for (DrawObject* object : AllObjects(view.Document()))
            if (std::find(before.begin(), before.end(), object) == before.end())
                frame = dynamic_cast<Frame*>(object);
        ASSERT_NE(frame, nullptr);
        // Whether the paste leaves a caret is not prescribed; if it does, the caret must use the
        // new frame's layout.
        if (Story::CSelection* caret = view.View().GetTextSelection(); caret && caret->HasPosition())
            EXPECT_EQ(caret->GetLayout(), frame->GetFrameLayout()) << "the caret is shown where its text is";
        if (row.clickIntoText) {
            view.Click(CPoint(7200, 7200));
            Story::CSelection* caret = view.View().GetTextSelection();
            ASSERT_TRUE(caret && caret->HasPosition()) << "the click put the caret into the text";
        }
        ASSERT_TRUE(view.Document().GetCmdStack()->Undo());
        Story::CSelection* caret = view.View().GetTextSelection();
        // No text selection at all is as good as one without a position; both make the next paste
        // go to the page.
        EXPECT_FALSE(caret && caret->HasPosition());
        // A new step lets the undone frame go for good.
        QMimeData other;
        // Pasting after an undo discards the step that could be redone, and with it the last hold
        // on the first frame. A caret still tied to that frame's layout would now point at
        // something gone.
        other.setText(QStringLiteral("second words"));
        ASSERT_TRUE(paste(other));
        // Takes the second frame away as well, so the picture meets a page without text and the
        // caret is tested after two undone pastes.
        ASSERT_TRUE(view.Document().GetCmdStack()->Undo());
        QMimeData picture;
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::red);
        picture.setImageData(image);
        const std::vector<DrawObject*> beforePicture = AllObjects(view.Document());
        ASSERT_TRUE(paste(picture));
        std::vector<DrawObject*> added;
        for (DrawObject* object : AllObjects(view.Document()))
            if (std::find(beforePicture.begin(), beforePicture.end(), object) == beforePicture.end())
                added.push_back(object);
        // Exactly one new object: the picture itself, with no frame made around it.
        ASSERT_EQ(added.size(), 1u);
        EXPECT_TRUE(DrawObject::IsKindOfNamed(added[0], "BitmapObject"));
        EXPECT_EQ(added[0]->GetSpread(), view.View().GetCurrentSpread()) << "the picture is on the page";
        EXPECT_EQ(added[0]->GetInlineAnchor(), nullptr) << "not in text";
    }
}

} // namespace
