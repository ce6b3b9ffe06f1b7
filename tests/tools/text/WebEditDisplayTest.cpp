// The edit actions of warnings and file rows, through the program's host
// and the page view's navigator.
#include "TextToolTestSupport.h"

#include <QImage>
#include <QLineEdit>

#include "app/AppWebEditHost.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "model/pictures/PictureObject.h"
#include "model/shapes/QuickShape.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/WebEditCommandFileManager.h"
#include "model/webinfo/WebEditCommandFormPropertySheet.h"
#include "model/webinfo/WebEditCommandGlyphObject.h"
#include "model/webinfo/WebEditCommandHtmlId.h"
#include "model/webinfo/WebEditCommandHyperlink.h"
#include "model/webinfo/WebEditCommandExportOptions.h"
#include "model/webinfo/WebEditCommandMasterSpread.h"
#include "model/webinfo/WebEditCommandSchemeManager.h"
#include "model/webinfo/WebEditCommandRobotsFile.h"
#include "model/webinfo/WebEditCommandSiteProperties.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebEditCommandStoryHyperlink.h"
#include "dialogs/hyperlink/HyperlinkEditor.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/cmds/CCmdApplyGlyphDelta.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/services/DialogService.h"
#include "tools/text/StoryPublicationNavigator.h"
#include "document/web/DocAssetManager.h"
#include "model/site/HyperlinkTree.h"
#include "model/site/WebTree.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "model/webinfo/WebEditCommandFormWizard.h"
#include "model/webinfo/WebEditCommandHtmlPage.h"
#include "model/webinfo/WebEditCommandNavBarStyleDocAsset.h"
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/ui/WebFormButtonEditDlg.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/mfc/CCmdUI.h"
#include "text/commands/InlineObjectCommands.h"
#include <QAbstractButton>
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormWizContents.h"
#include "web/forms/ui/WebFormWizNewControlDlg.h"
#include "web/forms/ui/WebFormWizVisitor.h"
#include "web/forms/ui/WebFormWizard.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionTree.h"
#include "web/navbars/ui/NavBarStyleEditDlgCDialog.h"
#include "web/navbars/ui/NavTreeEditDlgCDialog.h"
#include "model/webinfo/WebEditCommandAnimatedMarqueeObject.h"
#include "model/webinfo/WebEditCommandCurrentAnimatedMarquee.h"
#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/ui/AnimatedMarqueeDlg.h"
#include "web/objects/ui/AnimatedMarqueePage.h"

using namespace TextToolTests;

// Exercises the display and edit actions for document objects, pages, links, forms and site assets
// against a live test document, and checks which window opens, what ends up selected and how many
// undo steps result. SetUp builds a host that hands out a navigator, and the tests pass that
// navigator to an action's Display or Edit. Windows, file choosers and message boxes are answered
// by scripted objects, which have to be set up before the call that opens the window. After the
// call a test normally lets the harness settle and then compares the undo count with the one taken
// before. A cancelled edit must leave that count unchanged, and an accepted change must add
// exactly one step.
class WebEditDisplayTest : public TextToolTest
{
public:
    // The base SetUp has to come first because the story, frame, document and view used below come
    // from it. The text is fixed here since tests rely on its offsets: "Links" takes 0 to 4, the
    // space is 5, and "lead" runs from 6 up to 10.
    void SetUp() override
    {
        TextToolTest::SetUp();
        Story()->SetText(CString(u"Links lead back to their text."));
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        // The host gets two callbacks: one that builds a navigator for a document and view, and
        // one that supplies the current view when asked. The second captures this test object, so
        // the host must not outlive it.
        m_host = std::make_unique<AppWebEditHost>(
            [](DornelDoc* document, DornelView* view) -> std::unique_ptr<StoryNavigator> {
                auto navigator = std::make_unique<StoryPublicationNavigator>(document, view);
                // Zooming to the text is switched off for navigators made here, so going to a
                // place in the text does not bring a zoom change into tests that click at
                // positions in the frame.
                navigator->SetZoomToText(false);
                return navigator;
            },
            [this] { return &View(); });
        m_navigator = m_host->MakeNavigator(&Document());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the navigator goes before the host that made
        // it, and both go before the base class tears down the document and view they were built
        // on.
        m_navigator.reset();
        m_host.reset();
        TextToolTest::TearDown();
    }

protected:
    // Edit opens the one window named (the check runs on it, then Cancel),
    // records nothing, and leaves the source selected when given.
    void ExpectEditOpens(WebEditCommand& action, const char* window, const ScriptedDialogs::Action& check,
                         DrawObject* selected)
    {
        // The script exists before Edit runs so that the window finds its answer waiting. The
        // caller's check runs on the open window and Cancel follows, which is why the undo count
        // must not move.
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel(check);
        const int steps = UndoCount();
        action.Edit(m_navigator.get());
        Harness().Settle();
        // This must be an ASSERT because the next line reads the first entry. It only leaves this
        // helper, so a caller looping over cases goes on to its next case after a failure here.
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown()[0].toStdString(), window);
        EXPECT_EQ(UndoCount(), steps);
        // A null pointer means that the caller makes no claim about the selection, as with site or
        // page sheets that belong to no single object.
        if (selected)
            EXPECT_EQ(Selected(), selected);
    }

    // A blue picture of the size placed in the text at offset 3, with a
    // red picture file beside it to replace it by.
    Kernel::CPtr<GlyphObject> PlaceBluePicture(TempDir& dir, DNFilterManager& filters, int size)
    {
        // Both pictures are written to the temporary folder at run time, so the tests need no
        // image files of their own. The caller's folder has to stay alive as long as red.png may
        // still be chosen.
        QImage blue(12, 12, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        blue.save(dir.File(QStringLiteral("blue.png")));
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(dir.File(QStringLiteral("red.png")));
        const Kernel::CPtr<VorelGDI::DocResource> resource = filters.ImportResource(
            CString(dir.File(QStringLiteral("blue.png"))), Document().GetResourceManager(), true);
        auto* picture = new BitmapObject(resource.get());
        // The size of the object in the text comes from this rectangle and not from the 12 by 12
        // pixels of the file. Callers pass 6000 or 9000, which gives a double click at offset 3
        // something to hit.
        picture->FitToRect(CRect(0, 0, size, size), false);
        const Kernel::CPtr<GlyphObject> glyph(new GlyphObject(picture, GlyphObject::Anchoring::Inline));
        // The new glyph borrows the attributes of the first character. The insertion pushes the
        // later text along by one: the object is at offset 3, the "k" moves to 4, and "lead" now
        // runs from 7 up to 11.
        Story()->Insert(3, {Story::CLogGlyphState(glyph, Story()->GetState(0).GetAttsPtr())});
        // The layout is brought up to date at once, because callers go on to click at places in
        // the frame that depend on where the object and the shifted letters now stand.
        FrameAt(0)->GetFrameLayout()->FullUpdate();
        return glyph;
    }

    // Declared before the navigator, so that even without TearDown the navigator would be
    // destroyed first, members being destroyed in reverse order.
    std::unique_ptr<AppWebEditHost> m_host;
    std::unique_ptr<StoryNavigator> m_navigator;
};

TEST_F(WebEditDisplayTest, DisplayGoesToTheSpreadAndSelectsTheObject)
{
    ASSERT_NE(m_navigator, nullptr);
    DrawObject* box = Harness().Site().Find(u"E");
    ASSERT_NE(box, nullptr);
    // The object must start out on a spread that is not shown. Otherwise the later comparison
    // would hold even if Display never moved the view.
    ASSERT_NE(View().GetCurrentSpread(), box->GetSpread());
    WebEditCommandDrawObject action(box);
    ASSERT_TRUE(action.CanDisplay());
    action.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(View().GetCurrentSpread(), box->GetSpread());
    EXPECT_EQ(Selected(), box);
}

TEST_F(WebEditDisplayTest, AnObjectWithoutAnEditCommandIsOnlySelected)
{
    DrawObject* box = Harness().Site().Find(u"K");
    WebEditCommandDrawObject action(box);
    // Editing is offered even though this object has no editor. Edit then falls back to what
    // Display does, going to the object's spread and selecting it.
    ASSERT_TRUE(action.CanEdit());
    ScriptedDialogs dialogs;
    const int steps = UndoCount();
    action.Edit(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), box);
    EXPECT_EQ(View().GetCurrentSpread(), box->GetSpread());
    EXPECT_EQ(UndoCount(), steps) << "nothing was changed";
    EXPECT_TRUE(dialogs.GetShown().empty()) << "no editor opened";
}

TEST_F(WebEditDisplayTest, APageShowsItsSpreadAndATextLinkPutsTheCursorAtItsStart)
{
    // Spreads are counted from zero, so index 2 is the third one.
    Spread* third = Document().GetSpreads().GetAt(2);
    WebEditCommandSpread page(third, 2);
    page.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(View().GetCurrentSpread(), third);

    // The range covers "lead", from 6 up to but not including 10. The caret check below expects 6,
    // which tells the start of the link from its end.
    WebEditCommandStoryHyperlink link(FrameAt(0), Story()->ToLogPos(6), Story()->ToLogPos(10));
    ASSERT_TRUE(link.CanDisplay());
    link.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(0));
    // Display must leave a text selection in the view and not just a selected frame, since the
    // caret offset read next belongs to that selection.
    ASSERT_NE(View().GetTextSelection(), nullptr);
    EXPECT_EQ(CaretOffset(), 6);
}

TEST_F(WebEditDisplayTest, TheProgramOffersOnlyTheEditorsItHas)
{
    // The object export sheet is offered; without an object nothing opens.
    WebEditCommandExportOptions exportOptions(nullptr, -1);
    // Whether the edit is offered does not depend on there being an object: the answer is yes even
    // for null, and the missing object only shows in Edit, which then opens no window.
    EXPECT_TRUE(exportOptions.CanEditFromWarnings());
    ScriptedDialogs dialogs;
    exportOptions.Edit(m_navigator.get());
    EXPECT_TRUE(dialogs.GetShown().empty());
    // A page's sheet is there, and so are the master page's and the site's.
    EXPECT_TRUE(WebEditCommandSpread(Document().GetSpreads().GetAt(0), 0).CanEditFromWarnings());
    Spread* master = Document().GetMasterSpread(0);
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(WebEditCommandMasterSpread(master).CanEditFromWarnings());
    EXPECT_TRUE(WebEditCommandRobotsFile(&Document()).CanEditFromFileTree());
    // A form's sheet is.
    WebEditCommandFormPropertySheet form(nullptr);
    // Only the offer is asked for here. The action holds a null form, and Edit is not called on
    // it.
    EXPECT_TRUE(form.CanEdit());
}

TEST_F(WebEditDisplayTest, AnInlineActionFindsTheObjectAtItsPlaceInTheText)
{
    auto* picture = new PictureObject;
    // The counted pointer keeps the glyph object alive for the whole test, while the raw picture
    // pointer serves only to compare identity. The picture is given no resource, yet the action
    // further down still offers to edit it.
    const Kernel::CPtr<GlyphObject> glyph(new GlyphObject(picture, GlyphObject::Anchoring::Inline));
    Story()->Insert(3, {Story::CLogGlyphState(glyph, Story()->GetState(0).GetAttsPtr())});
    FrameAt(0)->GetFrameLayout()->FullUpdate();

    WebEditCommandGlyphObject atObject(Story()->ToLogPos(3));
    // The action stores a place and looks up what stands there. Place 3 holds the inserted object,
    // place 4 holds the letter "k" that was pushed along, and the lookup gives null for a plain
    // letter.
    EXPECT_EQ(atObject.GetInlineObject(), picture);
    WebEditCommandGlyphObject atLetter(Story()->ToLogPos(4));
    EXPECT_EQ(atLetter.GetInlineObject(), nullptr);
    // The text has 30 letters plus the one object, so 1000 lies far beyond its end. The lookup
    // must answer null for such a place, which can occur when a warning outlives the text it was
    // about.
    WebEditCommandGlyphObject pastTheEnd(Story::CLogPos(Story(), 0, 1000));
    EXPECT_EQ(pastTheEnd.GetInlineObject(), nullptr);

    // Display goes to the place; a picture there can take another one,
    // a letter cannot.
    atObject.Display(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(Selected(), FrameAt(0));
    EXPECT_EQ(CaretOffset(), 3);
    EXPECT_TRUE(atObject.CanEdit());
    EXPECT_TRUE(atObject.CanEditResource());
    EXPECT_FALSE(atLetter.CanEdit());
}

TEST_F(WebEditDisplayTest, APictureInTextTakesAnotherPictureAsOneStep)
{
    TempDir dir;
    DNFilterManager filters;
    // The picture edit gets its import filters through this shared pointer. It points at a local
    // object, so it is set back to null at the end of the test.
    ModelServices::SetFilterManager(&filters);
    const Kernel::CPtr<GlyphObject> glyph = PlaceBluePicture(dir, filters, 9000);
    DrawObject* picture = glyph->GetDrawObject();

    WebEditCommandGlyphObject action(Story()->ToLogPos(3));
    // The place is looked up anew on each call, so this one action serves for the edit, the check
    // after Undo and the cancelled edit.
    ASSERT_TRUE(action.CanEditFromWarnings());
    ScriptedFileDialogs files;
    files.AnswerPath(CString(dir.File(QStringLiteral("red.png"))));
    const int steps = UndoCount();
    action.Edit(m_navigator.get());
    Harness().Settle();
    // Taking another picture must be a single step, so that the single Undo below is enough to
    // bring the first one back.
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), LoadResString(5040));
    DrawObject* placed = action.GetInlineObject();
    ASSERT_NE(placed, nullptr);
    // Compared by address: the replacement puts a different object in the text instead of changing
    // the one there. After Undo the same address is expected again, so Undo restores the very
    // object and not a copy of it.
    EXPECT_NE(placed, picture);
    EXPECT_TRUE(DrawObject::IsKindOfNamed(placed, "PictureObject"));
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(action.GetInlineObject(), picture);

    // Cancelling the file choice changes nothing.
    ScriptedFileDialogs cancelled;
    // A second script is needed because the one answer of the first was used up by the first edit.
    // The count below equals the starting count, since Undo has already taken the accepted edit
    // back.
    cancelled.AnswerCancel();
    action.Edit(m_navigator.get());
    EXPECT_EQ(action.GetInlineObject(), picture);
    EXPECT_EQ(UndoCount(), steps);
    ModelServices::SetFilterManager(nullptr);
}

TEST_F(WebEditDisplayTest, ADoubleClickOnAnObjectInTheTextOpensItsEditor)
{
    TempDir dir;
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    const Kernel::CPtr<GlyphObject> glyph = PlaceBluePicture(dir, filters, 6000);
    DrawObject* picture = glyph->GetDrawObject();
    // A click at offset 9 lands inside "lead", away from the object at 3. It puts the caret in the
    // text and makes the text tool active, which the next line confirms before double clicks are
    // sent.
    ClickInto(0, 9);
    ASSERT_NE(Tool(), nullptr);

    // On the picture: the file chooser for another, one step.
    ScriptedFileDialogs files;
    files.AnswerPath(CString(dir.File(QStringLiteral("red.png"))));
    const int steps = UndoCount();
    Harness().DoubleClick(InFrame(0, 3));
    Harness().Settle();
    EXPECT_EQ(files.GetAsked().size(), 1u) << "the double click asks for another picture";
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), LoadResString(5040));
    // The glyph object in the text stays the same here and is given a new draw object, so the
    // pointer held by the test sees both the change and its undoing.
    EXPECT_NE(glyph->GetDrawObject(), picture);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(glyph->GetDrawObject(), picture);

    // On a word: the word, and no editor.
    ScriptedFileDialogs none;
    // With the object in front, "lead" runs from 7 up to 11, and offset 8 is its "e". The double
    // click must select those four letters, anchor at 7 and caret at 11, without asking for a
    // file.
    Harness().DoubleClick(InFrame(0, 8));
    Harness().Settle();
    EXPECT_TRUE(none.GetAsked().empty());
    EXPECT_EQ(AnchorOffset(), 7);
    EXPECT_EQ(CaretOffset(), 11);
    EXPECT_EQ(UndoCount(), steps);
    ModelServices::SetFilterManager(nullptr);
}

TEST_F(WebEditDisplayTest, AFormControlInAnHtmlFrameOpensItsDialogAndItsCopyTakesThePlace)
{
    auto* checkbox = new WebFormCheckboxObject;
    const Kernel::CPtr<GlyphObject> glyph(new GlyphObject(checkbox, GlyphObject::Anchoring::Inline));
    Story()->Insert(3, {Story::CLogGlyphState(glyph, Story()->GetState(0).GetAttsPtr())});
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    ClickInto(0, 9);
    ASSERT_NE(Tool(), nullptr);
    const int steps = UndoCount();

    // Outside an HTML frame a control is no object of the text's to edit.
    {
        // No answer is scripted because no window may open. The block ends the script's life
        // before the next one is set up.
        ScriptedDialogs dialogs;
        Harness().DoubleClick(InFrame(0, 3));
        Harness().Settle();
        EXPECT_TRUE(dialogs.GetShown().empty());
        EXPECT_EQ(glyph->GetDrawObject(), checkbox);
    }
    // From here on the frame counts as an HTML frame. The same double click that opened nothing
    // above must now open the checkbox dialog.
    FrameAt(0)->SetStoryProxyFlag(true);
    ClickInto(0, 9);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel();
        Harness().DoubleClick(InFrame(0, 3));
        Harness().Settle();
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown()[0].toStdString(), "WebFormCheckboxEditDlg");
        EXPECT_EQ(UndoCount(), steps) << "Cancel changes nothing";
    }
    // The click puts the caret back in plain text, so the next double click starts from the same
    // state as the cancelled one.
    ClickInto(0, 9);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK();
        Harness().DoubleClick(InFrame(0, 3));
        Harness().Settle();
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
    }
    ASSERT_EQ(UndoCount(), steps + 1);
    DrawObject* edited = glyph->GetDrawObject();
    // OK records a step even though no field was touched in the dialog: the object in the text is
    // replaced by the dialog's copy, and Undo brings the first object back by address.
    EXPECT_NE(edited, checkbox) << "the edited copy stands in the text";
    EXPECT_TRUE(DrawObject::IsKindOfNamed(edited, "WebFormCheckboxObject"));
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    EXPECT_EQ(glyph->GetDrawObject(), checkbox);
}

// The commands on an object placed in the text act on the one selected
// glyph object, each only on the objects it takes; the others go on to the
// object commands (the tool does not handle them).
TEST_F(WebEditDisplayTest, TheCommandsOnAnObjectInTheTextOpenTheirEditorsOnObjectsTheyTake)
{
    enum class Kind
    {
        Picture,
        Checkbox,
        Captcha
    };
    // A row's window serves several checks at once. Null means that the command stays disabled, is
    // not handled and opens nothing; a name means that it is enabled, handled and opens that
    // window. For example, the image button command on a picture is refused outside an HTML frame
    // and opens WebFormButtonEditDlg inside one.
    struct Row
    {
        Kind kind;
        bool htmlFrame;
        UINT command;
        const char* window; // null: not the text's command; "file": the picture chooser
    };
    const Row rows[] = {
        {Kind::Checkbox, false, InlineObjectCommands::kEditCheckbox, nullptr},
        {Kind::Checkbox, true, InlineObjectCommands::kEditCheckbox, "WebFormCheckboxEditDlg"},
        {Kind::Checkbox, true, InlineObjectCommands::kEditButton, nullptr},
        {Kind::Checkbox, true, InlineObjectCommands::kHtmlId, "HtmlObjectIDDlg"},
        {Kind::Checkbox, false, InlineObjectCommands::kHtmlId, nullptr},
        {Kind::Checkbox, true, InlineObjectCommands::kAttachHtml, "HtmlObjectEditDlg"},
        {Kind::Checkbox, true, InlineObjectCommands::kAttachHtmlBar, "HtmlObjectEditDlg"},
        {Kind::Checkbox, true, InlineObjectCommands::kReplacePicture, nullptr},
        {Kind::Checkbox, true, InlineObjectCommands::kImageButton, nullptr},
        {Kind::Captcha, true, InlineObjectCommands::kEditCaptcha, "WebFormCaptchaEditDlg"},
        {Kind::Picture, false, InlineObjectCommands::kReplacePicture, "file"},
        {Kind::Picture, true, InlineObjectCommands::kReplacePicture, "file"},
        {Kind::Picture, false, InlineObjectCommands::kImageButton, nullptr},
        {Kind::Picture, true, InlineObjectCommands::kImageButton, "WebFormButtonEditDlg"},
        {Kind::Picture, true, InlineObjectCommands::kEditCheckbox, nullptr},
    };
    TempDir dir;
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "command " << row.command << " on object kind " << int(row.kind)
                                        << (row.htmlFrame ? " in an HTML frame" : ""));
        // Setting the text anew removes the previous row's object, so each row again inserts at
        // offset 3 of the same 30 letters.
        Story()->SetText(CString(u"Links lead back to their text."));
        FrameAt(0)->SetStoryProxyFlag(row.htmlFrame);
        Kernel::CPtr<GlyphObject> glyph;
        if (row.kind == Kind::Picture) {
            glyph = PlaceBluePicture(dir, filters, 6000);
        } else {
            // The cast on the first branch gives both branches a common type; two pointers to
            // different derived classes would not compile in one conditional expression.
            DrawObject* control = row.kind == Kind::Captcha ? static_cast<DrawObject*>(new WebFormCaptchaObject)
                                                            : new WebFormCheckboxObject;
            glyph = Kernel::CPtr<GlyphObject>(new GlyphObject(control, GlyphObject::Anchoring::Inline));
            Story()->Insert(3, {Story::CLogGlyphState(glyph, Story()->GetState(0).GetAttsPtr())});
            FrameAt(0)->GetFrameLayout()->FullUpdate();
        }
        DrawObject* object = glyph->GetDrawObject();
        ClickInto(0, 9);
        ASSERT_NE(Tool(), nullptr);
        // The range from 3 to 4 covers exactly the inserted object, which is the selection these
        // commands act on.
        Text().SetRange(Story()->ToLogPos(3), Story()->ToLogPos(4));

        CCmdUI ui(row.command);
        // The state starts as disabled, so it can end up enabled only if the tool's update handler
        // took the command and enabled it. An unhandled command leaves it as it was.
        ui.Enable(FALSE);
        Tool()->OnCmdMsg(row.command, CN_UPDATE_COMMAND_UI, &ui);
        EXPECT_EQ(ui.IsEnabled(), row.window != nullptr);

        ScriptedDialogs dialogs;
        // Both kinds of window are set to be cancelled, because the row decides which one appears.
        // An answer that is not needed simply stays unused.
        dialogs.AnswerCancel();
        ScriptedFileDialogs files;
        files.AnswerCancel();
        const int steps = UndoCount();
        EXPECT_EQ(Tool()->OnCmdMsg(row.command, CN_COMMAND), row.window != nullptr);
        Harness().Settle();
        // The comparison goes through std::string so that the characters are compared and not the
        // addresses of two literals.
        const bool chooser = row.window && std::string(row.window) == "file";
        EXPECT_EQ(files.GetAsked().size(), chooser ? 1u : 0u);
        if (row.window && !chooser) {
            ASSERT_EQ(dialogs.GetShown().size(), 1u);
            EXPECT_EQ(dialogs.GetShown()[0].toStdString(), row.window);
        } else {
            EXPECT_TRUE(dialogs.GetShown().empty());
        }
        EXPECT_EQ(UndoCount(), steps) << "Cancel changes nothing";
        // Same address as before the command: cancelling must not leave even an equal copy in the
        // object's place.
        EXPECT_EQ(glyph->GetDrawObject(), object);
    }
    ModelServices::SetFilterManager(nullptr);
}

// A picture in an HTML frame made an image button through its command: one
// step, after which the command shows checked; Undo takes it back.
TEST_F(WebEditDisplayTest, APictureInTheTextBecomesAnImageButtonAsOneStep)
{
    TempDir dir;
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);
    FrameAt(0)->SetStoryProxyFlag(true);
    const Kernel::CPtr<GlyphObject> glyph = PlaceBluePicture(dir, filters, 6000);
    ClickInto(0, 9);
    ASSERT_NE(Tool(), nullptr);
    Text().SetRange(Story()->ToLogPos(3), Story()->ToLogPos(4));
    // Asks the tool for the command's state afresh at each call, so the same lambda shows 0 before
    // the change and 1 after it.
    const auto checked = [this] {
        CCmdUI ui(InlineObjectCommands::kImageButton);
        Tool()->OnCmdMsg(InlineObjectCommands::kImageButton, CN_UPDATE_COMMAND_UI, &ui);
        return ui.GetCheck();
    };
    EXPECT_EQ(checked(), 0);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto* act = window.findChild<QAbstractButton*>(QString::number(WebFormButtonEditDlg::IDC_ACT_AS_BUTTON));
        ASSERT_NE(act, nullptr);
        // The click toggles the box. Were it already checked, the click would switch the image
        // button off, so the starting state is settled first.
        ASSERT_FALSE(act->isChecked());
        act->click();
    });
    const int steps = UndoCount();
    ASSERT_TRUE(Tool()->OnCmdMsg(InlineObjectCommands::kImageButton, CN_COMMAND));
    Harness().Settle();
    ASSERT_EQ(UndoCount(), steps + 1);
    const WebFormObjectInfo* info = glyph->GetDrawObject()->GetWebFormObjectInfo(false);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->GetImageButton());
    EXPECT_EQ(checked(), 1);
    ASSERT_TRUE(Document().GetCmdStack()->Undo());
    // The info is fetched again after Undo because the earlier pointer belonged to the object that
    // stood there before. Either no info at all or info with the flag off counts as undone.
    info = glyph->GetDrawObject()->GetWebFormObjectInfo(false);
    EXPECT_FALSE(info && info->GetImageButton());
    ModelServices::SetFilterManager(nullptr);
}

TEST_F(WebEditDisplayTest, EditOpensTheSourcesEditorAndCancelChangesNothing)
{
    // A shape on the third spread, which can carry a link.
    auto* box = new QuickShape;
    box->SetShapeType(0);
    box->FitToRect(CRect(2000, 2000, 30000, 20000), true);
    // Inserting the shape after an object already in the document puts it on that object's spread,
    // where actions can find and select it.
    Harness().Site().Find(u"K")->InsertAfter(box);
    Harness().Settle();
    struct Case
    {
        const char* name;
        // Each case makes its action only when its turn comes, and the loop takes ownership of the
        // returned pointer, so no action is left over from one case to the next.
        std::function<WebEditCommand*()> make;
        const char* window;
        DrawObject* selected;
    };
    const Case cases[] = {
        {"object link", [box] { return new WebEditCommandHyperlink(box); }, "WebHyperlinkSetup", box},
        {"site files", [] { return new WebEditCommandFileManager(u"index.html"); }, "WebSiteManager", nullptr},
        {"page sheet", [this] { return new WebEditCommandSpread(Document().GetSpreads().GetAt(2), 4); },
         "WebPagePropertySheet", nullptr},
        {"object id", [box] { return new WebEditCommandHtmlId(box); }, "HtmlObjectIDDlg", box},
        {"colour scheme", [this] { return new WebEditCommandSchemeManager(&Document()); }, "ColourSchemeDesignerDlg",
         nullptr},
        {"master page sheet", [this] { return new WebEditCommandMasterSpread(Document().GetMasterSpread(0)); },
         "WebMasterPagePropertySheet", nullptr},
        {"robots file row", [this] { return new WebEditCommandRobotsFile(&Document()); }, "WebSitePropertySheet",
         nullptr},
        {"site properties", [] { return new WebEditCommandSiteProperties(2); }, "WebSitePropertySheet", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<WebEditCommand> action(c.make());
        ASSERT_TRUE(action->CanEditFromWarnings());
        ExpectEditOpens(*action, c.window, {}, c.selected);
    }
}

namespace {

// "lead" (6 to 10) links to an address.
void LinkLead(Story::CStory& story)
{
    // The raw attribute goes into a counted pointer two lines below, which then owns it, so
    // nothing here deletes it.
    auto* link = new Story::CHyperLinkAtt(Story::GlyphHyperLink::Url);
    link->SetString(CString(u"http://example.org/"));
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAtt::HyperLink, Kernel::CPtr<const Story::CAtt>(link));
    Story::CSelection range(story.ToLogPos(6), story.ToLogPos(10));
    Story::CCmdApplyGlyphDelta command(&delta);
    // The command is a local object run directly on the range. Tests take their undo count after
    // this call, so the prepared link is not part of what they measure.
    command.Do(&range);
}

bool LinkedAt(Story::CStory& story, int offset)
{
    // Text can be without a link in two ways: the attribute is missing, which makes the cast give
    // null, or it is present and says none. Both count as not linked.
    const auto* link = dynamic_cast<const Story::CHyperLinkAtt*>(
        story.GetState(offset).GetAtts()->Get(Story::GlyphAtt::HyperLink));
    return link && !link->IsNone();
}

} // namespace

TEST_F(WebEditDisplayTest, ARangeInsideALinkGrowsToTheWholeRun)
{
    LinkLead(*Story());
    struct Case
    {
        int from;
        int to;
        int grownFrom;
        int grownTo;
    };
    // A range grows only if it lies within the link: 7 to 8 becomes 6 to 10. The range 4 to 8
    // starts on the unlinked "s" and must stay as given, because growing it would mix plain text
    // into the link.
    const Case cases[] = {
        {7, 8, 6, 10},   // inside
        {6, 10, 6, 10},  // the run itself
        {2, 3, 2, 3},    // no link there
        {4, 8, 4, 8},    // linked and plain mixed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        Story::CSelection selection(Story()->ToLogPos(c.from), Story()->ToLogPos(c.to));
        // The selection is changed in place, so a fresh one is built for each case.
        HyperlinkEditor::ExtendSelectionToHyperlink(selection);
        EXPECT_EQ(Story()->ToOffset(selection.gbegin()), c.grownFrom);
        EXPECT_EQ(Story()->ToOffset(selection.gend()), c.grownTo);
    }
}

TEST_F(WebEditDisplayTest, ATextLinkIsEditedOverItsWholeRunAsOneStep)
{
    LinkLead(*Story());
    FrameAt(0)->GetFrameLayout()->FullUpdate();
    // The warning names one character of the link.
    WebEditCommandStoryHyperlink link(FrameAt(0), Story()->ToLogPos(7), Story()->ToLogPos(8));
    ASSERT_TRUE(link.CanEditFromWarnings());
    ScriptedDialogs dialogs;
    dialogs.AnswerOK();
    const int steps = UndoCount();
    link.Edit(m_navigator.get());
    Harness().Settle();
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown()[0].toStdString(), "WebHyperlinkSetup");
    // OK without touching the dialog still records one step on text that has a link, unlike the
    // plain text further down.
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), CString(u"Modify Hyperlink"));
    for (int offset = 6; offset < 10; ++offset)
        EXPECT_TRUE(LinkedAt(*Story(), offset)) << offset;
    // The spaces at 5 and 10 are the direct neighbours of the link. They show that the edit did
    // not spill over either end of the run.
    EXPECT_FALSE(LinkedAt(*Story(), 5));
    EXPECT_FALSE(LinkedAt(*Story(), 10));

    // No link chosen on text that had none: no step.
    WebEditCommandStoryHyperlink plain(FrameAt(0), Story()->ToLogPos(1), Story()->ToLogPos(2));
    ScriptedDialogs again;
    again.AnswerOK();
    plain.Edit(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(again.GetShown().size(), 1u);
    EXPECT_EQ(UndoCount(), steps + 1);
    EXPECT_FALSE(LinkedAt(*Story(), 1));
}

namespace {

// A form built by the wizard (a labelled edit box and a submit button),
// placed after the given object.
WebFormObject* AddForm(DornelDoc& document, DrawObject* after, DrawObject*& button)
{
    // The form is built for the spread of the object it will follow, so that object must already
    // be on a spread.
    WebFormWizard wizard(&document, dynamic_cast<Spread*>(after->GetSpread()));
    ScriptedDialogs script;
    // The order of the two answers matters: the wizard opens first, and adding the edit box from
    // within its action opens the new control dialog, which takes the second answer. Each action
    // casts to the window it expects.
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        auto& shown = static_cast<WebFormWizard&>(window);
        shown.PressButton(PSBTN_NEXT);
        WebFormWizContents& contents = shown.GetContentsPage();
        contents.AddControl(WebFormWizContents::IDC_EDIT_BOX);
        contents.AddPushButton(true);
        shown.PressButton(PSBTN_NEXT);
    });
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<WebFormWizNewControlDlg&>(window);
        dialog.GetNameEdit()->setText(QStringLiteral("name"));
        dialog.GetLabelEdit()->setText(QStringLiteral("Name"));
    });
    // If the wizard ends in another way or builds no form, the result is null and the button is
    // not written. Callers therefore start the button at null and assert on it before going on.
    if (wizard.DoModal() != ID_WIZFINISH)
        return nullptr;
    WebFormObject* form = wizard.BuildNewForm();
    if (!form)
        return nullptr;
    after->InsertAfter(form);
    WebFormWizVisitor controls;
    controls.Collect(form);
    // The edit box was added first and the submit button second, so the button is at index 1. The
    // label is not counted as a control; a count other than 2 means the form came out differently
    // and gives a null button.
    button = controls.GetCount() == 2 ? controls.GetLocations()[1].GetDrawObject() : nullptr;
    return form;
}

int ControlCount(WebFormObject* form)
{
    // A new visitor collects the controls at each call, so the count shows the form as it stands
    // now, also after an edit.
    WebFormWizVisitor controls;
    controls.Collect(form);
    return controls.GetCount();
}

} // namespace

TEST_F(WebEditDisplayTest, EditOpensTheEditorsOfFormsNavigationAssetsHtmlAndExportOptions)
{
    DrawObject* button = nullptr;
    WebFormObject* form = AddForm(Document(), Harness().Site().Find(u"K"), button);
    ASSERT_NE(button, nullptr);
    Harness().Settle();
    DocAssetManager* assets = DocAssetManager::Of(&Document());
    // Held by a counted pointer that the case's lambda copies, so the asset lives as long as an
    // action may still be made from it.
    Kernel::CPtr<NavTreeDocAsset> tree(new NavTreeDocAsset(assets));
    {
        std::unique_ptr<HyperlinkTree> links(new HyperlinkTree);
        auto* navTree = new NavTree(links.get());
        navTree->SetName(CString(u"Menu"));
        tree->SetNavTree(navTree, true);
    }
    Kernel::CPtr<NavBarStyleDocAsset> style(new NavBarStyleDocAsset(assets));
    {
        auto* barStyle = new NavBarStyle;
        barStyle->SetName(CString(u"Blue"));
        barStyle->SetOptionTree(new ScriptNavBarOptionTree, true);
        style->SetStyle(barStyle, true);
    }
    // The page belongs to this test and is not handed to the document's tree. It is declared
    // before the cases because their actions receive its raw pointer.
    auto htmlPage = std::make_unique<WebTreeHtmlPage>(&Document(), 7);
    htmlPage->SetTitle(CString(u"Imported"));
    DrawObject* box = Harness().Site().Find(u"E");
    struct Case
    {
        const char* name;
        std::function<WebEditCommand*()> make;
        const char* window;
        // Checks the window opened on the action's source.
        std::function<void(QWidget&)> check;
        DrawObject* selected;
    };
    const Case cases[] = {
        {"form control", [button] { return new WebEditCommandFormWizard(button); }, "WebFormWizard",
         [form](QWidget& window) {
             // A cast to a reference throws if the window is of another class, so the cast alone
             // already checks the window's type.
             auto& wizard = dynamic_cast<WebFormWizard&>(window);
             EXPECT_EQ(wizard.GetForm(), form);
             EXPECT_FALSE(wizard.IsNewForm());
             const WebFormWizContents& contents = wizard.GetContentsPage();
             const int row = contents.GetSelectedRow();
             // The row is used as an index just below, so a wizard that opened with nothing
             // selected has to stop the check here.
             ASSERT_GE(row, 0);
             EXPECT_EQ(contents.GetRows()[row].object->GetRuntimeClass()->m_lpszClassName, std::string("WebFormButtonObject"))
                 << "the control's row is chosen";
         },
         button},
        {"navigation tree", [this, tree] { return new WebEditCommandNavTreeDocAsset(&Document(), tree); },
         "VCResourceDialog",
         [](QWidget& window) {
             // The tree and the bar style dialogs both report the name VCResourceDialog. Only the
             // cast and the name in the edit field, "Menu" here and "Blue" in the next case, show
             // that the right editor opened on the right asset.
             EXPECT_EQ(dynamic_cast<NavTreeEditDlgCDialog&>(window).GetNameEdit()->text(), QStringLiteral("Menu"));
         },
         nullptr},
        {"navigation bar style", [this, style] { return new WebEditCommandNavBarStyleDocAsset(&Document(), style); },
         "VCResourceDialog",
         [](QWidget& window) {
             EXPECT_EQ(dynamic_cast<NavBarStyleEditDlgCDialog&>(window).GetNameEdit()->text(), QStringLiteral("Blue"));
         },
         nullptr},
        {"html page", [&htmlPage] { return new WebEditCommandHtmlPage(htmlPage.get()); }, "WebHtmlPageDlg", {},
         nullptr},
        {"object html", [box] { return new WebEditCommandEditHTML(box, box); }, "HtmlObjectEditDlg", {}, box},
        {"export options", [box] { return new WebEditCommandExportOptions(box, -1); }, "WebObjectPropSheet", {},
         box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<WebEditCommand> action(c.make());
        ASSERT_TRUE(action->CanEdit());
        // Cases without a check pass an empty function, and for them the window's name and the
        // selection are all that is compared.
        ExpectEditOpens(*action, c.window, c.check, c.selected);
    }
}

TEST_F(WebEditDisplayTest, TheFormWizardsFinishIsOneStepOnTheForm)
{
    DrawObject* button = nullptr;
    WebFormObject* form = AddForm(Document(), Harness().Site().Find(u"K"), button);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(ControlCount(form), 2);
    Harness().Settle();
    // The action is made on the button and not on the form, so the wizard opens with the button's
    // row selected. The scripted deletion below depends on that.
    WebEditCommandFormWizard action(button);
    ScriptedDialogs dialogs;
    dialogs.Answer(ID_WIZFINISH, [](QWidget& window) {
        // The chosen row (the button) goes; the edit box stays.
        auto& wizard = dynamic_cast<WebFormWizard&>(window);
        wizard.GetContentsPage().DeleteSelected();
        wizard.PressButton(PSBTN_NEXT);
    });
    ScriptedMessageBoxes boxes;
    // Finishing brings up a question as well, which needs its own script beside the one for the
    // wizard.
    boxes.Answer(IDNO); // no reformat
    const int steps = UndoCount();
    action.Edit(m_navigator.get());
    Harness().Settle();
    ASSERT_EQ(UndoCount(), steps + 1);
    EXPECT_EQ(Document().GetCmdStack()->GetUndoDescription(0, 100), LoadResString(1587));
    // Counted on the same form pointer as before the edit: the wizard changes the existing form,
    // taking it from two controls to one.
    EXPECT_EQ(ControlCount(form), 1) << "the button is gone, the edit box stays";
}

// A marquee's sheet: the file tree's row of a line opens it on that line,
// a site problem about a line's link on the first; OK replaces the marquee
// as one step.
TEST_F(WebEditDisplayTest, AMarqueesSheetOpensOnTheLineTheRowNames)
{
    auto* marquee = new AnimatedMarqueeObject;
    // The lines get the indexes 0 and 1 in the order they are added, and the cases below name the
    // second line by index 1.
    for (const char16_t* text : {u"first", u"second"}) {
        auto* line = new AnimatedMarqueeParam;
        line->SetText(CString(text));
        marquee->AddMessage(line);
    }
    marquee->FitToRect(CRect(2000, 2000, 30000, 6000), true);
    Harness().Site().Find(u"K")->InsertAfter(marquee);
    Harness().Settle();
    struct Case
    {
        const char* name;
        bool fromFileTree;
        std::function<WebEditCommand*()> make;
        int openLine;
    };
    const Case cases[] = {
        {"file tree row of the second line", true,
         [marquee] { return new WebEditCommandAnimatedMarqueeObject(marquee, 1); }, 1},
        {"problem with the second line's link", false,
         [this, marquee] { return new WebEditCommandCurrentAnimatedMarquee(&Document(), marquee, 1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<WebEditCommand> action(c.make());
        // The two kinds of row have separate questions and separate edit calls, so each case is
        // asked and started through its own pair.
        ASSERT_TRUE(c.fromFileTree ? action->CanEditFromFileTree() : action->CanEdit());
        // Starts at -2, which is neither of the expected pages nor the usual -1 for none, so a
        // check that never ran cannot pass for a real answer.
        int shownLine = -2;
        ScriptedDialogs dialogs;
        dialogs.AnswerCancel([&shownLine](QWidget& window) {
            shownLine = dynamic_cast<AnimatedMarqueeDlg&>(window).GetActiveIndex();
        });
        const int steps = UndoCount();
        if (c.fromFileTree)
            action->EditFromFileTree(m_navigator.get());
        else
            action->Edit(m_navigator.get());
        Harness().Settle();
        ASSERT_EQ(dialogs.GetShown().size(), 1u);
        EXPECT_EQ(dialogs.GetShown()[0].toStdString(), "AnimatedMarqueeDlg");
        EXPECT_EQ(shownLine, c.openLine);
        EXPECT_EQ(UndoCount(), steps) << "Cancel changes nothing";
    }

    WebEditCommandCurrentAnimatedMarquee problem(&Document(), marquee, 1);
    ScriptedDialogs dialogs;
    dialogs.AnswerOK([](QWidget& window) {
        auto& sheet = dynamic_cast<AnimatedMarqueeDlg&>(window);
        // The sheet opens on the first line for this action, so the script has to turn to page 1
        // before it changes the second line's text.
        ASSERT_TRUE(sheet.SetActivePage(1));
        sheet.GetLinePage(1)->GetTextEdit()->setText(QStringLiteral("changed"));
    });
    const int steps = UndoCount();
    problem.Edit(m_navigator.get());
    Harness().Settle();
    EXPECT_EQ(UndoCount(), steps + 1);
    // The marquee is read back from the selection because OK puts a new object in place of the old
    // one. The earlier pointer would not show the edited text.
    auto* edited = dynamic_cast<AnimatedMarqueeObject*>(Selected());
    ASSERT_NE(edited, nullptr) << "the new marquee is selected";
    // Both lines must have survived the replacement, and the count is settled before the line at
    // index 1 is read.
    ASSERT_EQ(edited->GetMessageCount(), 2);
    EXPECT_EQ(edited->GetMessage(1)->GetText().ToQString().toStdString(), "changed");
}
