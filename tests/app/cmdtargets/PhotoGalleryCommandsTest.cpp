// Insert Photo Gallery and Edit Photo Gallery in a real view, the editor
// scripted through the dialog service: one undo step each, Undo giving the
// stored form of before back, autosave and the export cache held exactly
// while the editor runs, and a slide show edited as the others are.
#include <gtest/gtest.h>

#include <QFile>

#include "app/cmdtargets/GeneralCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "gallery/ui/dialogs/CGalleryImportDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "model/Selection.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/commandbars/CXTPControlButton.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/services/DialogService.h"
#include "support/ArchiveBytes.h"
#include "support/view/ViewHarness.h"

#include "../../gallery/FlashGalleryFixture.h"
#include "../../gallery/PhotoGalleryFixture.h"

namespace {

// Both ids must report as enabled in the first test; the insert itself is run through this one
// alone.
constexpr UINT kInsertPhotoGallery = 35157;
constexpr UINT kInsertPhotoGalleryBar = 34671;

// Commands enter through the view's OnCmdMsg, so routing is tested along with the handlers. Each
// test takes Bytes() before a command and compares it again after Undo. The cache root is declared
// before the view, so it is built first and destroyed last, and the document is gone before the
// folder its photos came from.
class PhotoGalleryCommandsTest : public ::testing::Test
{
public:
    PhotoGalleryCommandsTest() { Doc().SetDocMode(1); }

    DornelDoc& Doc() { return m_view.Document(); }
    // The result says whether the command was handled, not whether anything changed: a cancelled
    // editor still gives true.
    bool Run(UINT id) { return m_view.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    bool Enabled(UINT id)
    {
        // The answer is read from the update object and the return value of OnCmdMsg is dropped,
        // so an id that no handler takes reports whatever state the object starts with.
        CCmdUI ui(id);
        m_view.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    }
    int Steps() { return Doc().GetCmdStack()->UndoSize(); }
    std::string LastStep() { return Doc().GetCmdStack()->GetUndoDescription(0, 200).ToQString().toStdString(); }
    QByteArray Bytes()
    {
        // Writes the spreads in order into one byte string. State kept outside the spreads, such
        // as the undo stack or the suspend counts, is not part of the comparison and has to be
        // checked separately.
        return StoredBytes([this](CArchive& ar) {
            for (int i = 0; i < Doc().GetSpreadCount(); ++i)
                Doc().GetSpread(i)->Serialize(ar);
        });
    }
    PhotoGalleryObject* SelectedGallery()
    {
        // Null when there is no selection, when it does not hold exactly one object, or when that
        // object is of another type.
        Selection* selection = m_view.View().GetSelection();
        return selection && selection->GetCount() == 1 ? dynamic_cast<PhotoGalleryObject*>(selection->GetAt(0))
                                                       : nullptr;
    }
    // Photos into the editor's list, made ready.
    void AddRows(CGalleryDlg& editor, int count)
    {
        CGalleryListCtrl& list = *editor.GetImagesPage()->GetList();
        for (int i = 0; i < count; ++i) {
            // Numbering goes on from the rows already listed: two photos added to an empty list
            // become photo1.jpg and photo2.jpg, and a later call starts at photo3.jpg instead of
            // overwriting them. The same number goes into the generated picture.
            const int n = list.GetImageRowCount() + 1;
            const QString path = m_cache.dir.File(QStringLiteral("photo%1.jpg").arg(n));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(GalleryPhotoJpeg(QSize(120, 90), n));
            // Closed before the row is added, so the list finds the complete picture on disk and
            // not bytes still in the buffer.
            file.close();
            list.AddRow(CString(path));
        }
        // The load is waited for first, so that the buttons are refreshed with the photos in
        // place; Finish moves on right after this.
        editor.GetImageSet()->WaitForLoad();
        editor.UpdateButtons();
    }
    // While the editor runs: the holds it sees, then the preview page and
    // Finish once the lock ends.
    ScriptedDialogs::Action Finish(std::function<void(CGalleryDlg&)> edit)
    {
        // The edit is captured by value because the action runs later, when the dialog opens, long
        // after Finish has returned.
        return [this, edit](QWidget& window) {
            auto& editor = dynamic_cast<CGalleryDlg&>(window);
            m_heldAutoSave = Doc().GetAutoSaveSuspendCount();
            m_heldExportCache = Doc().GetExportCacheSuspendCount();
            edit(editor);
            // Both uses arrive here on page 1: an insert has left the type page within its edit,
            // and an edit of an existing gallery opens there.
            if (editor.GetPage() == 1)
                editor.OnNext();
            // A failed assertion leaves only this lambda, not the test, so the checks after Run
            // still execute.
            ASSERT_EQ(editor.GetPage(), 2);
            // Called directly, so the test doesn't have to wait for a timer to fire.
            editor.OnFinishTimer();
        };
    }

    GalleryCacheRoot m_cache;
    ViewHarness m_view;
    // Starts at -1 so that an editor that never ran can't pass for one that saw a count of zero or
    // more.
    int m_heldAutoSave = -1;
    int m_heldExportCache = -1;
};

TEST_F(PhotoGalleryCommandsTest, InsertingAJavaScriptGalleryIsOneStepAndTheHoldsLastAsLongAsTheEditor)
{
    for (UINT id : {kInsertPhotoGallery, kInsertPhotoGalleryBar})
        EXPECT_TRUE(Enabled(id)) << id;
    const QByteArray before = Bytes();
    const int autoSave = Doc().GetAutoSaveSuspendCount();
    const int exportCache = Doc().GetExportCacheSuspendCount();
    {
        ScriptedDialogs dialogs;
        // The cancelled run records the autosave hold too, showing that it is taken before the
        // outcome is known.
        dialogs.AnswerCancel([this](QWidget&) { m_heldAutoSave = Doc().GetAutoSaveSuspendCount(); });
        ASSERT_TRUE(Run(kInsertPhotoGallery));
    }
    EXPECT_EQ(m_heldAutoSave, autoSave + 1);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(Bytes() == before);
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(Finish([this](CGalleryDlg& editor) {
            // The kind is set while the type page is showing; OnNext then leads to the images
            // page, where the rows are added.
            editor.GetTypePage()->SetGalleryType(CGalleryDlg::JavaScriptKind);
            editor.OnNext();
            AddRows(editor, 2);
        }));
        ASSERT_TRUE(Run(kInsertPhotoGallery));
    }
    EXPECT_EQ(m_heldAutoSave, autoSave + 1);
    EXPECT_EQ(m_heldExportCache, exportCache + 1);
    // Compared with the counts from before both runs, so a hold left behind by the cancelled
    // editor would show here as well.
    EXPECT_EQ(Doc().GetAutoSaveSuspendCount(), autoSave);
    EXPECT_EQ(Doc().GetExportCacheSuspendCount(), exportCache);
    ASSERT_EQ(Steps(), 1);
    EXPECT_EQ(LastStep(), "Insert Photo Gallery");
    PhotoGalleryObject* gallery = SelectedGallery();
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(gallery->GetImageSet()->GetImageCount(), 2);
    EXPECT_NE(gallery->GetParent(), nullptr);
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(PhotoGalleryCommandsTest, EditingAGalleryIsOneStepThatUndoTakesBack)
{
    auto* gallery = new PhotoGalleryObject;
    // In numbers, 390 * 750 = 292500 wide and 310 * 750 = 232500 high, with the corner at 75000.
    gallery->FitToRect(CRect(75000, 75000, 75000 + 390 * 750, 75000 + 310 * 750), false);
    gallery->SetGalleryType(2);
    gallery->SyncStyleToBounds();
    m_view.View().GetPrimaryLayer(m_view.View().GetCurrentSpread())->AddObject(gallery, false);
    m_cache.AddPhotos(*gallery, 2, {QStringLiteral("Beach"), QStringLiteral("Harbour")}, QSize(120, 90), &Doc());
    m_view.View().SelectObject(gallery, true);
    EXPECT_TRUE(Enabled(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY));
    CXTPControlButton button(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY);
    // Hidden beforehand, so the button can only end up visible if the update handler shows it.
    button.SetHidden(true);
    CXTPControlCmdUI ui(button);
    m_view.View().OnCmdMsg(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_FALSE(button.IsHidden()) << "a selected photo gallery shows its button";

    // Taken once the gallery and its photos are in place, so Undo has to bring back the captioned
    // gallery and not an empty page.
    const QByteArray before = Bytes();
    const int steps = Steps();
    const int autoSave = Doc().GetAutoSaveSuspendCount();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(Finish([](CGalleryDlg& editor) {
            ASSERT_EQ(editor.GetPage(), 1);
            editor.GetImageSet()->GetImage(0)->SetCaption(CString(u"Sunset"));
        }));
        ASSERT_TRUE(Run(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY));
    }
    EXPECT_EQ(m_heldAutoSave, autoSave + 1);
    EXPECT_EQ(Doc().GetAutoSaveSuspendCount(), autoSave);
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_EQ(LastStep(), "Edit Photo Gallery");
    PhotoGalleryObject* edited = SelectedGallery();
    ASSERT_NE(edited, nullptr);
    // The edit puts a new object in the gallery's place. The old one keeps its caption "Beach",
    // and after Undo it has a parent again, so code holding a pointer to the gallery must fetch it
    // anew after the command.
    EXPECT_NE(edited, gallery);
    EXPECT_EQ(edited->GetImageSet()->GetImage(0)->GetCaption(), CString(u"Sunset"));
    EXPECT_EQ(gallery->GetImageSet()->GetImage(0)->GetCaption(), CString(u"Beach"));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);
    EXPECT_NE(gallery->GetParent(), nullptr);
}

TEST_F(PhotoGalleryCommandsTest, ASlideShowIsEditedAsOneStepAndNothingIsNot)
{
    FlashGalleryFolders folders;
    auto* slides = new FlashSlideGalleryObject;
    slides->GetGalleryObject()->Init(&Doc());
    slides->LoadTemplate(CString(u"Default"), &Doc(), true);
    slides->FitToRect(CRect(75000, 75000, 75000 + 540000, 75000 + 405000), false);
    m_view.View().GetPrimaryLayer(m_view.View().GetCurrentSpread())->AddObject(slides, false);
    m_cache.AddPhotos(slides->GetGalleryObject(), 1, {QStringLiteral("Beach")}, QSize(120, 90), &Doc());
    m_view.View().SelectObject(slides, true);
    EXPECT_TRUE(Enabled(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY));

    const QByteArray before = Bytes();
    const int steps = Steps();
    {
        ScriptedDialogs dialogs;
        dialogs.AnswerOK(Finish([](CGalleryDlg& editor) {
            ASSERT_EQ(editor.GetPage(), 1);
            EXPECT_EQ(editor.GetGalleryKind(), CGalleryDlg::SlideShowKind);
            editor.GetImageSet()->GetImage(0)->SetCaption(CString(u"Sunset"));
        }));
        ASSERT_TRUE(Run(GeneralCmdTarget::ID_EDIT_PHOTO_GALLERY));
    }
    ASSERT_EQ(Steps(), steps + 1);
    EXPECT_EQ(LastStep(), "Edit Photo Gallery");
    // SelectedGallery casts to PhotoGalleryObject, so the slide show is fetched here with a cast
    // to its own type.
    Selection* selection = m_view.View().GetSelection();
    ASSERT_TRUE(selection && selection->GetCount() == 1);
    auto* edited = dynamic_cast<FlashSlideGalleryObject*>(selection->GetAt(0));
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, slides);
    EXPECT_EQ(edited->GetGalleryObject()->GetImage(0)->GetCaption(), CString(u"Sunset"));
    EXPECT_EQ(slides->GetGalleryObject()->GetImage(0)->GetCaption(), CString(u"Beach"));
    ASSERT_TRUE(Doc().GetCmdStack()->Undo());
    EXPECT_TRUE(Bytes() == before);

    // The target is called directly because a null gallery can't be passed through the view's
    // command routing.
    auto* target = dynamic_cast<GeneralCmdTarget*>(
        m_view.View().GetCommandTargets().FindByClassName("GeneralCmdTarget"));
    ASSERT_NE(target, nullptr);
    // No answer is scripted: the call must return false before any dialog opens, which the empty
    // list of shown dialogs confirms.
    ScriptedDialogs dialogs;
    EXPECT_FALSE(target->EditPhotoGallery(nullptr));
    EXPECT_TRUE(dialogs.GetShown().empty());
    m_view.View().SelectObject(nullptr, false);
}

} // namespace
