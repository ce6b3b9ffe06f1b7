/*
 * Runs the edit commands for pictures, GIFs, videos, search objects, rollovers and navigation
 * bars, with dialogs answered by scripts instead of a user. Several tests follow one path: place
 * and select an object, dump the document, run the command with a cancelling script and compare
 * dumps, then run it with an accepting script and check the undo stack, its description and the
 * new selection. A script has to be set up before the command runs, because the command takes its
 * answers while it runs. The fixture supplies the document, the selected picture and the image
 * files on disk.
 */
#include <gtest/gtest.h>

#include <QCheckBox>

#include <QFile>
#include <QImage>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/WebObjectEditor.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/services/FileDialogService.h"
#include "support/TempDir.h"
#include "platform/ui/services/DialogService.h"
#include "model/Hyperlink.h"
#include "model/resources/ResourceHelpers.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/resources/AnimatedGIFResource.h"
#include "platform/common/ResourceStrings.h"
#include "support/document/DocumentDump.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "web/navbars/ui/LegacyNavBarPropSheet.h"
#include "web/objects/AnimatedGIFObject.h"
#include "web/objects/ComboboxNavBarObject.h"
#include "support/ThemeGraphicDrawings.h"
#include "themegraphics/ThemeGraphicNavBarObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/ui/VideoDlg.h"
#include "web/objects/ui/WebYoutubeDlg.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/ui/CSiteSearchDlg.h"
#include "web/objects/ui/CSiteSearchQueryDlg.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/ui/PopupRolloverDlg.h"
#include <QPushButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <typeinfo>

namespace {

using namespace CmdTargetSite;

constexpr UINT kReplacePicture = 34970;

// The fixture site with a picture of a blue square, selected, and the
// program's picture filters.
class WebObjectEditorTest : public CmdTargetTest
{
protected:
    WebObjectEditorTest()
    {
        // Members are built before this body starts, so the address already refers to a live
        // manager. The services keep only this pointer, which is why the destructor clears it.
        ModelServices::SetFilterManager(&m_filters);
        QImage blue(12, 12, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        blue.save(m_dir.File(QStringLiteral("blue.png")));
        Kernel::CPtr<VorelGDI::DocResource> resource = m_filters.ImportResource(
            CString(m_dir.File(QStringLiteral("blue.png"))), c.Doc().GetResourceManager(), true);
        m_pPicture = new BitmapObject(resource.get());
        // The rectangle is 309000 - 300000 = 9000 wide and 109000 - 100000 = 9000 high, so the
        // square 12 by 12 picture keeps its proportions.
        m_pPicture->FitToRect(CRect(300000, 100000, 309000, 109000), false);
        c.View().GetCurrentSpread()->GetNextLayer()->AddObject(m_pPicture, false);
        c.View().SelectObject(m_pPicture, true);
        // Red is only written to disk and not imported here, so a test that picks it brings a
        // picture into the document for the first time.
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(m_dir.File(QStringLiteral("red.png")));
    }
    // The destructor body runs before the members are destroyed, so the services let go of
    // m_filters while it still exists.
    ~WebObjectEditorTest() override { ModelServices::SetFilterManager(nullptr); }

    // Declared first and therefore destroyed last: the folder with the image files outlives the
    // document commands and the filters that read from it.
    TempDir m_dir;
    Commands c;
    DNFilterManager m_filters;
    // Tests compare this address with the selected object to tell a replacement from the original,
    // and still read it after the original has left the page.
    BitmapObject* m_pPicture = nullptr;
};

// The new picture takes the old one's place as the step "Replace Picture",
// selected; Undo gives the old one back and Redo the new one.
TEST_F(WebObjectEditorTest, ReplacePictureIsOneStepInTheOldPlace)
{
    ASSERT_TRUE(c.Update(kReplacePicture).enabled);
    // Taken before the command runs, because the replaced picture no longer stands on this layer
    // afterwards.
    Tree* layer = m_pPicture->GetParent();
    ScriptedFileDialogs files;
    files.AnswerPath(CString(m_dir.File(QStringLiteral("red.png"))));
    ASSERT_TRUE(c.Run(kReplacePicture));
    // The count is absolute, so adding and selecting the picture in the fixture must not leave a
    // step of their own.
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(5040));
    DrawObject* placed = c.View().GetSelection()->GetSingleObject();
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, m_pPicture);
    // The replacement is still a kind that answers the same command, so it could be replaced
    // again.
    EXPECT_EQ(WebObjectEditor::GetEditCommandId(placed), kReplacePicture);
    EXPECT_EQ(placed->GetParent(), layer);
    ASSERT_TRUE(c.Stack().Undo());
    // The imported picture stays among the resources, unused, until the
    // next save drops it; the pages are as they were.
    EXPECT_EQ(m_pPicture->GetParent(), layer);
    // The undone object is still dereferenced here, so it has to stay alive off the page for Redo,
    // which puts this same object back and not a fresh one.
    EXPECT_NE(placed->GetParent(), layer);
    ASSERT_TRUE(c.Stack().Redo());
    EXPECT_EQ(placed->GetParent(), layer);
}

// Cancel changes nothing; a file that is no picture says so with its path
// and changes nothing.
TEST_F(WebObjectEditorTest, ACancelOrAFileThatIsNoPictureChangesNothing)
{
    // One snapshot serves both halves, since neither the cancel nor the refused file may alter the
    // document.
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    {
        // The block ends this script before the second half sets up its own.
        ScriptedFileDialogs files;
        files.AnswerCancel();
        // A cancelled run still returns true: the result says that the command was handled, not
        // that something changed.
        ASSERT_TRUE(c.Run(kReplacePicture));
    }
    EXPECT_TRUE(m_boxes.GetShownIds().empty());
    // The name ends in .png although the content is plain text, so it is the content that has to
    // be refused.
    const QString notPicture = m_dir.File(QStringLiteral("notes.png"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    // Closing flushes the text to disk before the command opens the file.
    file.close();
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(notPicture));
        ASSERT_TRUE(c.Run(kReplacePicture));
    }
    // Comparing the whole list also proves that exactly one message was shown, and that the cancel
    // before it added none.
    ASSERT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{2381});
    EXPECT_NE(m_boxes.GetShown().front().text.ToQString().indexOf(notPicture), -1);
    EXPECT_EQ(c.Stack().UndoSize(), 0);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
}

// Edit Animated GIF takes only another GIF: it replaces the picture as one
// step; a still picture file is refused with its path and changes nothing.
TEST_F(WebObjectEditorTest, EditAnimatedGifTakesAnotherGifAsOneStep)
{
    constexpr UINT kEditAnimatedGif = 34616;
    // The GIFs are found relative to the folder named by the environment variable, two levels up,
    // so that variable must be set for this test.
    const QString pictures = QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QStringLiteral("/../../resources/pictures/");
    Kernel::CPtr<AnimatedGIFResource> first = AnimatedGIFResource::ImportFile(
        CString(pictures + QStringLiteral("15202.gif")), c.Doc().GetResourceManager(), true);
    ASSERT_NE(first, nullptr);
    auto* gif = new AnimatedGIFObject(first.get());
    gif->FitToRect(CRect(100000, 100000, 130000, 130000), false);
    c.View().GetCurrentSpread()->GetNextLayer()->AddObject(gif, false);
    // The GIF is already on the page but not selected. The command goes by the selection, which is
    // still the fixture's picture.
    EXPECT_FALSE(c.Update(kEditAnimatedGif).enabled) << "a still picture is selected";
    c.View().SelectObject(gif, true);
    ASSERT_TRUE(c.Update(kEditAnimatedGif).enabled);
    // Taken after the GIF was added, so the comparison after the refusal covers it too.
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(m_dir.File(QStringLiteral("red.png"))));
        ASSERT_TRUE(c.Run(kEditAnimatedGif));
        // One question only: a refused file does not open the file dialog a second time.
        ASSERT_EQ(files.GetAsked().size(), 1u);
        EXPECT_EQ(files.GetAsked()[0].GetTitle(), LoadResString(3415));
    }
    ASSERT_EQ(m_boxes.GetShownIds(), std::vector<UINT>{3523});
    EXPECT_NE(m_boxes.GetShown().front().text.ToQString().indexOf(QStringLiteral("red.png")), -1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    {
        ScriptedFileDialogs files;
        files.AnswerPath(CString(pictures + QStringLiteral("15203.gif")));
        ASSERT_TRUE(c.Run(kEditAnimatedGif));
    }
    // The refused attempt left no step, so the successful one is the first on the stack.
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(5040));
    auto* placed = dynamic_cast<AnimatedGIFObject*>(c.View().GetSelection()->GetSingleObject());
    ASSERT_NE(placed, nullptr);
    ASSERT_NE(placed->GetResource(), nullptr);
    EXPECT_TRUE(placed->GetResource()->GetFileName().ToQString().endsWith(QStringLiteral("15203.gif")));
    ASSERT_TRUE(c.Stack().Undo());
    // The smart pointer keeps the first resource alive throughout, so comparing addresses proves
    // that the original resource is back and not a second import of the same file.
    EXPECT_EQ(gif->GetResource(), first.get());
}

// Only the kinds that exist answer a command; a box has none.
TEST_F(WebObjectEditorTest, EditCommandsByKind)
{
    EXPECT_EQ(WebObjectEditor::GetEditCommandId(m_pPicture), kReplacePicture);
    // Zero means that no command edits the object; a null object gets the same answer.
    EXPECT_EQ(WebObjectEditor::GetEditCommandId(c.Find(u"A")), 0u);
    EXPECT_EQ(WebObjectEditor::GetEditCommandId(nullptr), 0u);
    WebObjectEditor editor(&c.Doc());
    EXPECT_FALSE(editor.EditObject(&c.View(), c.Find(u"A")));
    // The picture itself can be edited, as shown above, so here it is the null view that makes the
    // call fail.
    EXPECT_FALSE(editor.EditObject(nullptr, m_pPicture));
}

// Editing a video or a hosted video is one step under its description
// that puts the edited copy in the old one's place, selected; Cancel
// leaves the document as it was.
TEST_F(WebObjectEditorTest, MediaEditsAreOneStepAndCancelChangesNothing)
{
    // Each row holds all that the loop needs for one kind of object. The lambdas capture nothing,
    // which is what lets them convert to the plain function pointers of this struct.
    const struct
    {
        const char* what;
        UINT command;
        UINT description;
        DrawObject* (*make)();
        void (*edit)(QWidget&);
        bool (*check)(const DrawObject*);
    } rows[] = {
        {"hosted video", 34706, 6892, [] () -> DrawObject* {
             auto* video = new YoutubeObject;
             video->SetYoutubeId(CString(u"first"));
             return video;
         },
         [](QWidget& window) {
             // The dialog's controls carry their numeric id in decimal as object name, so
             // findChild can look them up by it. The text differs from the "first" set above, so
             // an edit that did nothing would fail the check.
             window.findChild<QLineEdit*>(QString::number(WebYoutubeDlg::IDC_ADDRESS))->setText(QStringLiteral("second"));
         },
         [](const DrawObject* made) {
             const auto* video = dynamic_cast<const YoutubeObject*>(made);
             return video && video->GetYoutubeId() == CString(u"second");
         }},
        {"video", 31307, 5973, [] () -> DrawObject* {
             auto* video = new VideoObject;
             video->SetDisplayType(MediaUrl);
             video->SetVideoUrl(CString(u"http://example.com/a.mp4"));
             return video;
         },
         [](QWidget& window) {
             window.findChild<QComboBox*>(QString::number(VideoDlg::kTexts.urlCombo))
                 ->setEditText(QStringLiteral("http://example.com/b.mp4"));
         },
         [](const DrawObject* made) {
             const auto* video = dynamic_cast<const VideoObject*>(made);
             // The hyperlink is tested before it is read, so a video without one fails the check
             // instead of crashing the test.
             return video && video->GetHyperlink() && video->GetHyperlink()->GetURL() == CString(u"http://example.com/b.mp4");
         }},
        {"site search results", 35602, 1981, [] () -> DrawObject* { return new SiteSearchObject; },
         [](QWidget& window) {
             window.findChild<QCheckBox*>(QString::number(CSiteSearchDlg::IDC_NEW_WINDOW))->setChecked(false);
         },
         [](const DrawObject* made) {
             const auto* results = dynamic_cast<const SiteSearchObject*>(made);
             return results && !results->GetNewWindow();
         }},
        {"site search box", 35603, 1980, [] () -> DrawObject* { return new SiteSearchQueryObject; },
         [](QWidget& window) {
             window.findChild<QCheckBox*>(QString::number(CSiteSearchQueryDlg::IDC_USE_CUSTOM))->setChecked(true);
             window.findChild<QLineEdit*>(QString::number(CSiteSearchQueryDlg::IDC_CUSTOM_TEXT))
                 ->setText(QStringLiteral("Find"));
         },
         [](const DrawObject* made) {
             const auto* query = dynamic_cast<const SiteSearchQueryObject*>(made);
             return query && query->GetButtonLabel() == CString(u"Find");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DrawObject* old = row.make();
        old->FitToRect(CRect(200000, 100000, 275000, 150000), false);
        c.View().GetCurrentSpread()->GetNextLayer()->AddObject(old, false);
        c.View().SelectObject(old, true);
        // Counted again for each row, because the rows share one document and one undo stack; the
        // expectations are relative to this number.
        const int steps = c.Stack().UndoSize();
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        {
            // Cancel comes first and must also leave the old object selected, since the second run
            // below relies on that selection.
            ScriptedDialogs script;
            script.AnswerCancel();
            ASSERT_TRUE(c.Run(row.command));
        }
        EXPECT_EQ(c.Stack().UndoSize(), steps);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        {
            ScriptedDialogs script;
            // The row's edit function works on the open dialog before OK is given.
            script.AnswerOK(row.edit);
            ASSERT_TRUE(c.Run(row.command));
        }
        ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(row.description));
        DrawObject* made = c.View().GetSelection()->GetSingleObject();
        EXPECT_NE(made, old);
        EXPECT_TRUE(row.check(made));
        EXPECT_EQ(made->GetBBox(true), old->GetBBox(true)) << "the copy stands where the old one stood";
        ASSERT_TRUE(c.Stack().Undo());
        // Undo puts the old object back and it stays there for the rest of the loop. The next row
        // selects its own object, so earlier ones do not get in its way.
        EXPECT_TRUE(old->GetParent());
    }
}

// A pop-up rollover is inserted, and edited on a copy, each as one step;
// Cancel leaves the document as it was.
TEST_F(WebObjectEditorTest, PopupRolloverInsertAndEditAreOneStepAndCancelChangesNothing)
{
    const QString red = m_dir.File(QStringLiteral("red.png"));
    const int steps = c.Stack().UndoSize();
    const std::string before = DocumentDump::DumpDocument(c.Doc());
    {
        ScriptedDialogs script;
        // The path is typed before Cancel, so the test shows that real input is discarded and not
        // merely that an untouched dialog does nothing.
        script.AnswerCancel([&](QWidget& window) {
            window.findChild<QComboBox*>()->setEditText(red);
        });
        ASSERT_TRUE(c.Run(34677));
    }
    EXPECT_EQ(c.Stack().UndoSize(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    {
        ScriptedDialogs script;
        script.AnswerOK([&](QWidget& window) {
            auto& dialog = static_cast<PopupRolloverDlg&>(window);
            dialog.GetNormalCombo()->setEditText(red);
            // The click opens a second dialog while the first is still open. Answers are used in
            // the order they were queued, so the plain OK below goes to that inner dialog.
            dialog.GetPositionButton()->click();
        });
        // The position dialog, as it opened.
        script.AnswerOK();
        ASSERT_TRUE(c.Run(34677));
    }
    ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(3478));
    auto* inserted = dynamic_cast<PopupRolloverObject*>(c.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(inserted);
    EXPECT_TRUE(inserted->GetParent()) << "the rollover stands on the page";
    EXPECT_TRUE(inserted->GetIsInitialised());
    ASSERT_TRUE(inserted->GetPopupResource());

    // A new baseline is needed for the edit half, as the inserted rollover makes the first dump
    // out of date.
    const std::string placed = DocumentDump::DumpDocument(c.Doc());
    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            static_cast<PopupRolloverDlg&>(window).GetCaptionCheck()->setChecked(true);
        });
        ASSERT_TRUE(c.Run(31305));
    }
    EXPECT_FALSE(inserted->GetPopupTextObject().GetIncludeText()) << "the dialog worked on a copy";
    EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, placed, DocumentDump::DumpDocument(c.Doc()));
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto& dialog = static_cast<PopupRolloverDlg&>(window);
            dialog.GetCaptionCheck()->setChecked(true);
            dialog.GetCaptionCombo()->setEditText(QStringLiteral("Look"));
        });
        ASSERT_TRUE(c.Run(31305));
    }
    // Insertion made steps + 1, the cancelled edit added nothing and the accepted edit makes steps
    // + 2.
    ASSERT_EQ(c.Stack().UndoSize(), steps + 2);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(4634));
    auto* edited = dynamic_cast<PopupRolloverObject*>(c.View().GetSelection()->GetSingleObject());
    ASSERT_TRUE(edited);
    EXPECT_NE(edited, inserted);
    EXPECT_EQ(edited->GetPopupTextObject().GetTextDescription(), CString(u"Look"));
    EXPECT_EQ(edited->GetBBox(true), inserted->GetBBox(true));
    // A single Undo takes back the edit alone. The insertion stays, so the original rollover is on
    // the page again.
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_TRUE(inserted->GetParent());
}

// Edit Navigation Bar on a drop-down list bar or a theme-graphic bar opens
// the legacy sheet: Cancel, or OK without a change, changes nothing and adds
// no step; OK with a change puts the bar it builds in the old one's place as
// one step "Edit Navigation Object", selected; Undo brings the old back.
TEST_F(WebObjectEditorTest, LegacyBarsAreEditedInTheLegacySheet)
{
    constexpr UINT kEditNavBar = 34263;
    // Both kinds of bar are handled through their common base, so one loop body checks them in the
    // same document.
    for (const bool themed : {false, true}) {
        SCOPED_TRACE(themed ? "theme-graphic bar" : "list bar");
        NavBarObject* old = nullptr;
        if (themed) {
            auto* bar = new ThemeGraphicNavBarObject(WebNavMenuProperties(), WebNavMenuProperties(), 0, true, false,
                                                     false, false, true, true, 4, nullptr, HyperlinkTarget(), true,
                                                     0, false, true);
            bar->SetThemeGraphic(RegisterNewThemeGraphic(c.Doc(), u"Set", u"Button"));
            old = bar;
        } else {
            old = new ComboboxNavBarObject(0, true, false, false, false, true, 4, nullptr, HyperlinkTarget(), true,
                                           true, true);
        }
        old->FitToRect(CRect(200000, 100000, 275000, 150000), false);
        c.View().GetCurrentSpread()->GetNextLayer()->AddObject(old, false);
        // Its links, as the view's refresh would build them.
        old->UpdateGenerated();
        c.View().SelectObject(old, true);
        EXPECT_TRUE(c.Update(kEditNavBar).enabled);
        const int steps = c.Stack().UndoSize();
        // Taken after UpdateGenerated, so the links built there belong to the baseline and cannot
        // be mistaken for a change made by the sheet.
        const std::string before = DocumentDump::DumpDocument(c.Doc());
        {
            ScriptedDialogs script;
            script.AnswerCancel([](QWidget& window) {
                // The title is checked inside the callback, while the sheet is open, because the
                // window may be gone once the command returns.
                EXPECT_EQ(window.windowTitle(), QStringLiteral("Legacy Navigation Bar Settings"));
            });
            ASSERT_TRUE(c.Run(kEditNavBar));
        }
        EXPECT_EQ(c.Stack().UndoSize(), steps);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        {
            ScriptedDialogs script;
            // The empty function accepts the sheet untouched, which must count as no edit: same
            // object, same dump, no step.
            script.AnswerOK([](QWidget&) {});
            ASSERT_TRUE(c.Run(kEditNavBar));
        }
        EXPECT_EQ(c.Stack().UndoSize(), steps);
        EXPECT_TRUE(old->GetParent());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
        {
            ScriptedDialogs script;
            script.AnswerOK([](QWidget& window) {
                // Casting to a reference throws if another window opened, so the click cannot land
                // in the wrong dialog. The index 2 chosen here is the factory type expected of the
                // new bar below.
                dynamic_cast<LegacyNavBarPropSheet&>(window).GetTypePage().GetTypeButtons()->GetButton(2)->click();
            });
            ASSERT_TRUE(c.Run(kEditNavBar));
        }
        ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(5705));
        auto* made = dynamic_cast<NavBarObject*>(c.View().GetSelection()->GetSingleObject());
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made, old);
        // typeid on the dereferenced pointers compares the actual classes: a list bar must come
        // back as a list bar and a theme-graphic bar as a theme-graphic bar.
        EXPECT_EQ(typeid(*made), typeid(*old));
        EXPECT_EQ(made->GetFactoryType(), 2);
        EXPECT_FALSE(old->GetParent());
        // This shows that the dump does notice a changed bar, which gives the equal dumps above
        // and below their meaning.
        EXPECT_NE(DocumentDump::DumpDocument(c.Doc()), before);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_TRUE(old->GetParent());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(c.Doc()));
    }
}

} // namespace
