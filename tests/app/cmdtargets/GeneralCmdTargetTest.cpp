#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "CommandTargetDriver.h"
#include "app/cmdtargets/GeneralCmdTarget.h"
#include "app/view/DornelView.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "dialogs/BaseDialog.h"
#include "dialogs/proofing/ProofReaderDlg.h"
#include "dialogs/proofing/SpellCheckerDlg.h"
#include "text/find/FindTestDocument.h"
#include "platform/common/VCCmdStack.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/ui/commandbars/CXTPControlButton.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "dialogs/text/TextStyleDlg.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyle.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "document/text/StoryRoot.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"
#include "commands/tables/CalendarOptions.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/TableObject.h"
#include "tables/ui/CTableFormatsDlg.h"

void RegisterTablesUiClasses();

namespace {

using DocumentDump::DumpDocument;

class GeneralCmdTargetTest : public ::testing::Test
{
protected:
    DornelDoc& Doc() { return m_view.Document(); }
    void Select(const std::vector<const char16_t*>& labels)
    {
        m_view.View().SelectObjects(m_view.Site().Select(labels), true, false);
    }
    int ShapeWrapStyle()
    {
        int style = -1;
        Doc().GetAttributes().Get(u"Wrap Style Shape", style);
        return style;
    }
    // A bitmap picture on the current page, with its bitmap or without.
    BitmapObject* AddPicture(int top, bool withBitmap)
    {
        auto* picture = new BitmapObject;
        if (withBitmap) {
            QImage image(12, 12, QImage::Format_RGB32);
            image.fill(Qt::blue);
            Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
            resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
            Doc().GetResourceManager()->AddResource(resource.get());
            picture->SetBitmapResource(resource.get());
        }
        picture->FitToRect(CRect(300000, top, 309000, top + 9000), false);
        m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
        return picture;
    }

    ViewHarness m_view;
    CommandTargetDriver m_commands{m_view.View()};
};

// Update Object Default makes the one selected shape's settings the
// document's defaults as one step of that name; Undo gives the old ones
// back. An object that gives no defaults, or several objects, disable it.
TEST_F(GeneralCmdTargetTest, UpdateObjectDefaultTakesTheSelectedShapesSettings)
{
    auto* shape = new QuickShape;
    shape->SetSize(CSize(20000, 20000));
    shape->SetWrapOutlineRect(CRect(1000, 2000, 3000, 4000), 3, 1);
    m_view.Site().Find(u"A")->InsertAfter(shape);
    const UINT id = GeneralCmdTarget::ID_FORMAT_UPDATEOBJECTDEF;

    for (const std::vector<const char16_t*>& selected :
         std::vector<std::vector<const char16_t*>>{{}, {u"A"}, {u"A", u"B"}}) {
        Select(selected);
        EXPECT_FALSE(m_commands.Enabled(id)) << selected.size() << " selected";
    }
    m_view.View().SelectObject(shape, true);
    ASSERT_TRUE(m_commands.Enabled(id));
    const int before = ShapeWrapStyle();
    ASSERT_NE(before, 3);
    const int steps = m_commands.Steps();
    ASSERT_TRUE(m_commands.Run(id));
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_EQ(m_commands.LastStep(), CString(u"Update Object Default"));
    EXPECT_EQ(ShapeWrapStyle(), 3);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_EQ(ShapeWrapStyle(), before);
}

// The picture toolbar's properties button follows a bitmap whose picture
// is there, and does nothing itself.
TEST_F(GeneralCmdTargetTest, ThePictureButtonFollowsABitmapWithItsPicture)
{
    const UINT id = GeneralCmdTarget::ID_PICTURE_TOOLBAR_PROPERTIES;
    BitmapObject* picture = AddPicture(100000, true);
    BitmapObject* empty = AddPicture(200000, false);

    m_view.View().SelectObject(empty, true);
    EXPECT_FALSE(m_commands.Enabled(id)) << "a bitmap without its picture";
    Select({u"A"});
    EXPECT_FALSE(m_commands.Enabled(id));
    m_view.View().SelectObject(picture, true);
    ASSERT_TRUE(m_commands.Enabled(id));
    const std::string before = DumpDocument(Doc());
    const int steps = m_commands.Steps();
    EXPECT_TRUE(m_commands.Run(id));
    EXPECT_EQ(m_commands.Steps(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
}

// No photo editor can be reached here. The shipped settings hide Edit in
// Lumira; with them turned on, a bitmap picture enables it, the first try
// says the editor must be installed and changes nothing, and from then on
// the command is disabled and silent.
TEST_F(GeneralCmdTargetTest, EditInLumiraWithNoEditorSaysSoOnceAndThenStaysDisabled)
{
    const UINT id = GeneralCmdTarget::ID_EDIT_IN_LUMIRA;
    AppTestEnvironment env;
    BitmapObject* picture = AddPicture(100000, true);
    BitmapObject* empty = AddPicture(200000, false);
    ASSERT_EQ(GeneralCmdTarget::GetEditorAvailability(), 2);

    env.UseInstalledRegistry();
    m_view.View().SelectObject(picture, true);
    EXPECT_FALSE(m_commands.Enabled(id)) << "the shipped settings turn the editor off";

    QFile install(env.m_dir.File(QStringLiteral("install.txt")));
    VCRegistry registry(0);
    registry.Set(CString(u"Misc"), CString(u"LumiraType"), 1);
    ASSERT_TRUE(install.open(QIODevice::WriteOnly));
    install.write(registry.WriteText());
    install.close();
    VCAppRegistry::Instance()->SetFiles(env.m_dir.File(QStringLiteral("user.txt")), install.fileName());
    Select({u"A"});
    EXPECT_FALSE(m_commands.Enabled(id)) << "a shape";
    m_view.View().SelectObject(empty, true);
    EXPECT_FALSE(m_commands.Enabled(id)) << "a bitmap without its picture";
    m_view.View().SelectObject(picture, true);
    ASSERT_TRUE(m_commands.Enabled(id));

    const std::string before = DumpDocument(Doc());
    const int steps = m_commands.Steps();
    m_commands.Run(id);
    ASSERT_EQ(env.m_boxes.GetShownIds(), std::vector<UINT>{GeneralCmdTarget::IDS_NO_LUMIRA});
    EXPECT_EQ(env.m_boxes.GetShown().back().text,
              CString(u"Vorel Lumira v10 or above must be installed on this computer to use this feature."));
    EXPECT_TRUE(env.m_boxes.GetShown().back().type & MB_ICONERROR);
    EXPECT_EQ(GeneralCmdTarget::GetEditorAvailability(), 0);
    EXPECT_EQ(m_commands.Steps(), steps);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));

    EXPECT_FALSE(m_commands.Enabled(id)) << "the editor is known to be missing";
    m_commands.Run(id);
    EXPECT_EQ(env.m_boxes.GetShown().size(), 1u) << "the message shows once";
}

// Tools > Spell Checker and Proof Reader host their modeless dialog in the
// view; the command again shows the same dialog.
TEST_F(GeneralCmdTargetTest, ProofingCommandsHostOneDialogEachInTheView)
{
    Story::CSelection selection(&Doc().GetTextRoot());
    FindReplaceDlgOwner::SetNavigatorMaker([&selection](DornelDoc* document, DornelView*) {
        return std::unique_ptr<StoryNavigator>(std::make_unique<FindTestNavigator>(*document, selection));
    });
    DornelView& view = m_view.View();
    for (UINT id : {GeneralCmdTarget::ID_TOOLS_SPELLCHECKER, GeneralCmdTarget::ID_TOOLS_CHECK_SPELLING,
                    GeneralCmdTarget::ID_TOOLS_PROOFREADER})
        EXPECT_TRUE(m_commands.Enabled(id)) << id;
    ASSERT_TRUE(m_commands.Run(GeneralCmdTarget::ID_TOOLS_SPELLCHECKER));
    BaseDialog* checker = view.FindDialog(SpellCheckerDlg::IDD);
    ASSERT_TRUE(dynamic_cast<SpellCheckerDlg*>(checker));
    EXPECT_TRUE(checker->isVisible());
    ASSERT_TRUE(m_commands.Run(GeneralCmdTarget::ID_TOOLS_CHECK_SPELLING));
    EXPECT_EQ(view.FindDialog(SpellCheckerDlg::IDD), checker);
    ASSERT_TRUE(m_commands.Run(GeneralCmdTarget::ID_TOOLS_PROOFREADER));
    EXPECT_TRUE(dynamic_cast<ProofReaderDlg*>(view.FindDialog(ProofReaderDlg::IDD)));
    EXPECT_EQ(view.GetDialogCount(), 2);
    FindReplaceDlgOwner::SetNavigatorMaker(nullptr);
}

// The commands whose dialogs, windows, tools or objects are not built
// are disabled whatever is selected, and reach no one else. (The page-hint
// commands are always offered: their menu opens over a hint only.)
TEST_F(GeneralCmdTargetTest, CommandsThatWaitForTheirCalleesAreDisabled)
{
    const std::vector<UINT> waiting = {34523, 34527, 31315, 34525, 34289, 34276};
    CXTPControlButton galleryButton(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY);
    for (const std::vector<const char16_t*>& selected :
         std::vector<std::vector<const char16_t*>>{{}, {u"A"}, {u"A", u"B"}}) {
        Select(selected);
        for (UINT id : waiting)
            EXPECT_FALSE(m_commands.Enabled(id)) << id;
        // Without a photo gallery first in the selection its button hides.
        galleryButton.SetHidden(false);
        CXTPControlCmdUI ui(galleryButton);
        m_view.View().OnCmdMsg(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_TRUE(galleryButton.IsHidden());
    }
}

// Edit AutoFormat and Edit Calendar AutoFormat open the format editor in
// their mode whatever is selected; a single selected table of the mode's
// kind is the one it is bound to.
TEST_F(GeneralCmdTargetTest, TheAutoFormatCommandsOpenTheFormatEditor)
{
    RegisterTablesUiClasses();
    auto* table = new TableObject;
    table->SetSize(CSize(3 * 72000, 2 * 36000));
    table->InitTable(&Doc(), 2, 3, false);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(table, false);
    auto* calendar = new CalendarTableObject;
    CalendarOptions::CreationDefaults().WriteTo(*calendar);
    calendar->SetSize(calendar->GetDefaultSize());
    calendar->CreateContent(&Doc());
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(calendar, false);
    struct Row
    {
        UINT id;
        std::vector<DrawObject*> selected;
        TableObject* bound;
    };
    const Row rows[] = {
        {35087, {}, nullptr},          {35087, {table}, table},         {35087, {calendar}, nullptr},
        {35087, {table, calendar}, nullptr}, {34081, {}, nullptr},      {34081, {calendar}, calendar},
        {34081, {table}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.id << " with " << row.selected.size() << " selected");
        m_view.View().SelectObjects(Selection(&Doc()), true, false);
        for (DrawObject* object : row.selected)
            m_view.View().SelectObject(object, false);
        ASSERT_TRUE(m_commands.Enabled(row.id));
        ScriptedDialogs dialogs;
        bool calendarMode = false;
        TableObject* bound = reinterpret_cast<TableObject*>(1);
        dialogs.AnswerCancel([&](QWidget& window) {
            auto& editor = dynamic_cast<CTableFormatsDlg&>(window);
            calendarMode = editor.IsCalendarMode();
            bound = editor.GetBoundTable();
        });
        EXPECT_TRUE(m_commands.Run(row.id));
        ASSERT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("CTableFormatsDlg")});
        EXPECT_EQ(calendarMode, row.id == 34081);
        EXPECT_EQ(bound, row.bound);
    }
}

// Page Properties opens the sheet of the page the view shows; Cancel
// changes nothing.
TEST_F(GeneralCmdTargetTest, PagePropertiesOpensThePagesSheet)
{
    ASSERT_TRUE(m_commands.Enabled(35339));
    const std::string before = DumpDocument(Doc());
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    EXPECT_TRUE(m_commands.Run(35339));
    ASSERT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(dialogs.GetShown()[0], QStringLiteral("WebPagePropertySheet"));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
}

// Delete Page on a master page asks in the master pages' own dialog;
// Cancel changes nothing and OK deletes it as one step, which Undo takes
// back. (A page's delete goes through its site node; the menu walk covers
// it on a site.)
TEST_F(GeneralCmdTargetTest, DeletePageOnAMasterPageAsksAndDeletesIt)
{
    Spread* master = Doc().GetMasterSpread(0);
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(m_view.View().ShowSpread(master));
    ASSERT_TRUE(m_commands.Enabled(34153));
    const std::string before = DumpDocument(Doc());
    const int masters = Doc().GetMasterSpreadCount();
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    dialogs.AnswerOK();
    EXPECT_TRUE(m_commands.Run(34153));
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
    EXPECT_TRUE(m_commands.Run(34153));
    ASSERT_EQ(dialogs.GetShown().size(), 2u);
    EXPECT_EQ(dialogs.GetShown()[0], QStringLiteral("WebMasterDeleteDlg"));
    EXPECT_EQ(Doc().GetMasterSpreadCount(), masters - 1);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(Doc()));
}

// Text Style Palette opens the palette on the caret's paragraph style;
// "&Apply" gives the paragraph the chosen style as one "Apply Style" step,
// and Close records nothing.
TEST_F(GeneralCmdTargetTest, TextStylePaletteAppliesTheChosenStyle)
{
    Story::CStyleSheet* sheet = Doc().GetStoryRoot()->GetStyleSheet();
    sheet->Add(Story::CStyle(CString(u"N"), true));
    sheet->SetDefaultParaStyleName(CString(u"N"));
    Story::CStyle heading(CString(u"H1"), true);
    heading.SetBasedOn(CString(u"N"));
    sheet->Add(heading);
    Story::FixedMetricsFontProvider fonts;
    auto* frame = new Frame;
    frame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
    frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
    frame->SetColumnCount(1);
    frame->GetFrameLayout()->SetFontProvider(&fonts);
    m_view.View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
    Story::CStory* story = frame->GetFrameLayout()->GetStory();
    story->SetText(CString(u"some words"));
    frame->GetFrameLayout()->ComposeClient(true);
    m_view.View().SelectObject(frame, true);
    Story::CSelection* caret = m_view.View().GetTextSelection();
    caret->SetLayout(frame->GetFrameLayout());
    caret->SetCaret(story->ToLogPos(0));

    const UINT id = GeneralCmdTarget::ID_TEXT_STYLE_PALETTE;
    ASSERT_TRUE(m_commands.Enabled(id));
    const int steps = m_commands.Steps();
    {
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        EXPECT_TRUE(m_commands.Run(id));
        EXPECT_EQ(m_commands.Steps(), steps) << "Close records nothing";
    }
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& palette = dynamic_cast<TextStyleDlg&>(window);
        EXPECT_EQ(palette.GetCurrentStyleName(), CString(u"N")) << "the palette opens on the text's style";
        palette.GetTree()->setCurrentItem(palette.FindStyleItem(CString(u"H1")));
    });
    EXPECT_TRUE(m_commands.Run(id));
    EXPECT_EQ(m_commands.Steps(), steps + 1);
    EXPECT_EQ(m_commands.LastStep(), CString(u"Apply Style"));
    EXPECT_EQ(story->GetParagraph(0)->GetAtts()->Get(Story::ParaString::StyleName), CString(u"H1"));
}

} // namespace
