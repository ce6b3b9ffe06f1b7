// The photo gallery editor, offscreen and scripted through the dialog
// service: its pages and buttons, the kinds' image counts, the locked
// Finish, Enter, Cancel on an edited gallery, the Flash result with and
// without a player template, Advanced's question, and a slide show edited
// on its images and settings pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <memory>

#include <QDeadlineTimer>
#include <QImage>
#include <QThread>

#include "gallery/FlashGalleryFixture.h"
#include "gallery/objects/CGalleryImage.h"
#include "gallery/objects/FlashPhotoGalleryObject.h"
#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/objects/PhotoGallery_Base.h"
#include "gallery/ui/dialogs/CGalleryAdvancedDlg.h"
#include "gallery/ui/dialogs/CGalleryDlg.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/ui/dialogs/CGalleryImportDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewFlashDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewPhotoDlg.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "gallery/ui/slideshow/CGallerySlideTabCtrl.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/VUIModalProgressDlg.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// The editor made and set up, not yet run.
std::unique_ptr<CGalleryDlg> OpenEditor(DrawObject* edited = nullptr)
{
    auto editor = std::make_unique<CGalleryDlg>(nullptr, edited);
    editor->InitDialog();
    editor->show();
    // Lets the pending show and layout events run, since the tests ask which buttons are visible
    // and how large the window is.
    QApplication::processEvents();
    return editor;
}

// Photos in the editor's list, made ready.
void AddRows(GalleryCacheRoot& root, CGalleryDlg& editor, int count)
{
    CGalleryListCtrl& list = *editor.GetImagesPage()->GetList();
    for (int i = 0; i < count; ++i) {
        // The number goes on from the rows already in the list, so a second call adds new files
        // and does not write over earlier ones: with one row present, the next file is row2.jpg.
        const QString path = root.dir.File(QStringLiteral("row%1.jpg").arg(list.GetImageRowCount() + 1));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(GalleryPhotoJpeg(QSize(120, 90), list.GetImageRowCount() + 1));
        // The file has to be complete on disk before its path goes into the list, because the
        // images are loaded on another thread.
        file.close();
        list.AddRow(CString(path));
    }
    // Waiting first makes the result independent of the load thread. The buttons are then brought
    // up to date, because whether Next is enabled depends on the images present.
    editor.GetImageSet()->WaitForLoad();
    editor.UpdateButtons();
}

// The object's visible box in page units. It is normalised after the transform because a mirrored
// object would otherwise have its left edge to the right of its right edge.
CRect PageBounds(DrawObject& object)
{
    RECT world = CRect(object.GetVisibleBBox(true));
    object.GetWorldTransform().ApplyTo(world);
    CRect box(world);
    box.NormalizeRect();
    return box;
}

// Goes from the page of kinds to the images page, so the editor must be on page 0. A failed
// assertion in here only leaves this helper; the calling test records the failure and runs on.
void ChooseKind(CGalleryDlg& editor, int kind)
{
    ASSERT_EQ(editor.GetPage(), 0);
    editor.GetTypePage()->SetGalleryType(kind);
    editor.OnNext();
    ASSERT_EQ(editor.GetPage(), 1);
}

// A button that does not belong to the page is hidden, and one that belongs to it but can't be
// used yet is disabled. Both states are checked here.
TEST(GalleryEditor, ANewGalleryOpensOnTheKindPageWithFlashChosenAndBackDisabled)
{
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    EXPECT_EQ(editor->GetPage(), 0);
    EXPECT_EQ(editor->GetTypePage()->GetGalleryType(), CGalleryDlg::FlashKind);
    EXPECT_FALSE(editor->GetButton(CGalleryDlg::IDC_BACK)->isEnabled());
    EXPECT_TRUE(editor->GetButton(CGalleryDlg::IDC_NEXT)->isEnabled());
    EXPECT_TRUE(editor->GetButton(CGalleryDlg::IDC_ADVANCED)->isVisible());
    EXPECT_FALSE(editor->GetImageButton(CGalleryDlg::IDC_FIND)->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Photo Gallery"));
    EXPECT_EQ(editor->size(), QSize(CGalleryDlg::kMinWidth, CGalleryDlg::kMinHeight));
}

TEST(GalleryEditor, AJavaScriptGalleryNeedsTwoImagesAndAFlashOneOne)
{
    FlashGalleryFolders folders;
    // The two flags say whether Next is enabled with one image and with two. Without images it is
    // disabled for both kinds.
    for (const auto [kind, one, two] : {std::tuple{int(CGalleryDlg::FlashKind), true, true},
                                        std::tuple{int(CGalleryDlg::JavaScriptKind), false, true}}) {
        SCOPED_TRACE(kind);
        auto editor = OpenEditor();
        ChooseKind(*editor, kind);
        QPushButton* next = editor->GetButton(CGalleryDlg::IDC_NEXT);
        EXPECT_FALSE(next->isEnabled()) << "no image";
        AddRows(folders.root, *editor, 1);
        EXPECT_EQ(next->isEnabled(), one);
        AddRows(folders.root, *editor, 1);
        EXPECT_EQ(next->isEnabled(), two);
        EXPECT_TRUE(editor->GetImageButton(CGalleryDlg::IDC_FIND)->isVisible());
        EXPECT_TRUE(editor->GetImageButton(CGalleryDlg::IDC_FIND)->isEnabled());
        EXPECT_FALSE(editor->GetImageButton(CGalleryDlg::IDC_ROTATE)->isEnabled()) << "nothing marked";
        EXPECT_FALSE(editor->GetButton(CGalleryDlg::IDC_ADVANCED)->isVisible());
    }
}

TEST(GalleryEditor, FinishStaysLockedUntilTheTimerAndEnterPressesNothing)
{
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    ChooseKind(*editor, CGalleryDlg::JavaScriptKind);
    AddRows(folders.root, *editor, 2);
    editor->OnNext();
    ASSERT_EQ(editor->GetPage(), 2);
    QPushButton* next = editor->GetButton(CGalleryDlg::IDC_NEXT);
    EXPECT_EQ(next->text(), QStringLiteral("Finish"));
    EXPECT_FALSE(next->isEnabled());
    // Coming to the last page locks Finish and starts the timer of one second; the lock and the
    // disabled button have to agree.
    EXPECT_TRUE(editor->IsFinishLocked());
    EXPECT_TRUE(editor->GetFinishTimer().isActive());
    EXPECT_EQ(editor->GetFinishTimer().interval(), 1000);
    // Calls the handler itself, because a disabled button would not deliver a click. The lock must
    // therefore hold in the handler too.
    editor->OnNext();
    EXPECT_TRUE(editor->isVisible()) << "a locked Finish does nothing";

    // The timer's handler is called directly, which unlocks Finish without the test having to wait
    // for a second.
    editor->OnFinishTimer();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_FALSE(editor->GetFinishTimer().isActive());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent to the dialog itself while Finish is enabled, so a default button that answers to Enter
    // would close the editor here.
    QApplication::sendEvent(editor.get(), &enter);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->GetPage(), 2);

    editor->OnBack();
    EXPECT_EQ(editor->GetPage(), 1);
    EXPECT_EQ(next->text(), QStringLiteral("Next >"));
}

TEST(GalleryEditor, AJavaScriptResultTakesTheStylesRectangle)
{
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    ChooseKind(*editor, CGalleryDlg::JavaScriptKind);
    AddRows(folders.root, *editor, 2);
    editor->OnNext();
    // Without this call the next OnNext would meet the lock, and the editor would not end with
    // IDOK.
    editor->OnFinishTimer();
    editor->OnNext();
    ASSERT_EQ(editor->result(), IDOK);
    // The caller takes over the object, hence the unique_ptr around it.
    std::unique_ptr<DrawObject> result(editor->TakeResult());
    auto* photo = dynamic_cast<PhotoGalleryObject*>(result.get());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetImageSet()->GetImageCount(), 2);
    const CRect pixels = photo->GetStyle()->GetGalleryRect();
    // The style gives its rectangle in pixels, and the page uses 750 units for each of them.
    EXPECT_EQ(PageBounds(*photo), CRect(pixels.left * 750, pixels.top * 750, pixels.right * 750, pixels.bottom * 750));
    // The editor is destroyed before the images are counted again. If it still owned the image
    // set, the result would be left with a dangling pointer here.
    editor.reset();
    EXPECT_EQ(photo->GetImageSet()->GetImageCount(), 2) << "the set went with the result";
}

TEST(GalleryEditor, AFlashResultNeedsAPlayerAndIsPlacedAtItsNaturalSize)
{
    {
        // No template folder: no player is written.
        GalleryCacheRoot root;
        auto editor = OpenEditor();
        ChooseKind(*editor, CGalleryDlg::FlashKind);
        AddRows(root, *editor, 1);
        // Catches the message that goes with the missing result, so a null pointer is never
        // returned without the user being told why.
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(editor->TakeResult(), nullptr);
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CGalleryDlg::IDS_FLASH_UNREADABLE});
    }
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    ChooseKind(*editor, CGalleryDlg::FlashKind);
    AddRows(folders.root, *editor, 1);
    editor->OnNext();
    editor->OnFinishTimer();
    editor->OnNext();
    // The point becomes the top left corner, in page units. The size of 540000 by 405000 units is
    // 720 by 540 pixels at 750 units each.
    const QPoint at(75000, 150000);
    std::unique_ptr<DrawObject> result(editor->TakeResult(&at));
    auto* flash = dynamic_cast<FlashPhotoGalleryObject*>(result.get());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(PageBounds(*flash), CRect(75000, 150000, 75000 + 540000, 150000 + 405000));
}

TEST(GalleryEditor, SwitchingKindsSizesThePicturesForTheNewKindOnly)
{
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    CGalleryObject& set = *editor->GetImageSet();
    // Kept for comparison, since the thumbnails have to keep this size through both changes of
    // kind.
    const CSize thumbs = set.GetThumbSize();
    ChooseKind(*editor, CGalleryDlg::JavaScriptKind);
    ASSERT_NE(dynamic_cast<CGalleryPreviewPhotoDlg*>(editor->GetPreviewPage()), nullptr);
    // A slideshow's pictures fill its image area; its thumbnails stay.
    const CSize area = static_cast<const PhotoGallery_Standard*>(editor->GetPhotoGallery()->GetStyle())
                           ->GetImageRect()
                           .Size();
    EXPECT_EQ(set.GetBespokeImageSize(), area);
    EXPECT_EQ(set.GetImageSize(), area);
    EXPECT_EQ(set.GetThumbSize(), thumbs);

    editor->OnBack();
    ChooseKind(*editor, CGalleryDlg::FlashKind);
    ASSERT_NE(dynamic_cast<CGalleryPreviewFlashDlg*>(editor->GetPreviewPage()), nullptr);
    // A bespoke size of 0 by 0 means that there is none, and the image size is then the default
    // one again.
    EXPECT_EQ(set.GetBespokeImageSize(), CSize(0, 0));
    EXPECT_EQ(set.GetImageSize(), set.GetDefaultImageSize());
    EXPECT_EQ(set.GetThumbSize(), thumbs);
    EXPECT_FALSE(set.GetThumbAspect());

    // Choosing the kind it has changes nothing.
    CGalleryPreviewDlg* page = editor->GetPreviewPage();
    editor->OnBack();
    ChooseKind(*editor, CGalleryDlg::FlashKind);
    // The same address shows that the page was kept; a change of kind would have made a new one.
    EXPECT_EQ(editor->GetPreviewPage(), page);
}

TEST(GalleryEditor, CancelLeavesTheEditedGalleryAsItWas)
{
    GalleryCacheRoot root;
    PhotoGalleryObject edited;
    // In pixels this is a box of 390 by 310 placed 100 from the left and from the top.
    edited.FitToRect(CRect(75000, 75000, 75000 + 390 * 750, 75000 + 310 * 750), false);
    edited.SetGalleryType(2);
    edited.SyncStyleToBounds();
    root.AddPhotos(edited, 2, {QStringLiteral("Beach"), QStringLiteral("Harbour")}, QSize(120, 90));
    // The rotation is noted from the picture itself, so the check at the end holds whatever value
    // it starts with.
    const int rotation = edited.GetImageSet()->GetImage(0)->GetRotation();
    {
        auto editor = OpenEditor(&edited);
        EXPECT_EQ(editor->GetPage(), 1) << "an edited gallery opens on its images";
        EXPECT_EQ(editor->GetGalleryKind(), CGalleryDlg::JavaScriptKind);
        // Both changes are made on the editor's image set. They must not reach the edited gallery,
        // so the two can't share their images.
        editor->GetImageSet()->GetImage(0)->SetCaption(CString(u"Changed"));
        editor->GetImageSet()->GetImage(0)->RotateClockwise();
        // The editor is also destroyed before the edited gallery is checked, so anything its
        // destructor did to that gallery would show.
        editor->OnCancel();
        EXPECT_EQ(editor->result(), IDCANCEL);
    }
    EXPECT_EQ(edited.GetImageSet()->GetImageCount(), 2);
    EXPECT_EQ(edited.GetImageSet()->GetImage(0)->GetCaption(), CString(u"Beach"));
    EXPECT_EQ(edited.GetImageSet()->GetImage(0)->GetRotation(), rotation);
    EXPECT_EQ(edited.GetGalleryType(), 2);
}

TEST(GalleryEditor, AdvancedAsksBeforeRegeneratingImagesThatExist)
{
    FlashGalleryFolders folders;
    auto editor = OpenEditor();
    CGalleryObject& set = *editor->GetImageSet();
    const CSize before = set.GetDefaultImageSize();
    // Makes an action that types a width into the dialog. The width is captured by value because
    // the action runs later, after this call has returned.
    const auto answerWidth = [](int width) {
        return [width](QWidget& window) { static_cast<CGalleryAdvancedDlg&>(window).GetWidthBox()->setValue(width); };
    };
    {
        // No images yet: no question.
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.AnswerOK(answerWidth(before.cx - 20));
        editor->OnAdvanced();
        EXPECT_TRUE(boxes.GetShown().empty());
        EXPECT_EQ(set.GetDefaultImageSize().cx, before.cx - 20);
    }
    ChooseKind(*editor, CGalleryDlg::FlashKind);
    AddRows(folders.root, *editor, 1);
    // Advanced belongs to the page of kinds, so the editor goes back there with the image already
    // in its list.
    editor->OnBack();
    // The order matters. Cancel comes first and has to leave the width at before.cx - 20, set in
    // the block above, although 400 was entered; OK then takes the 400. The other way round, the
    // Cancel row would find 400 already set.
    for (const auto [answer, width] : {std::pair{int(IDCANCEL), int(before.cx - 20)}, std::pair{int(IDOK), 400}}) {
        ScriptedDialogs dialogs;
        ScriptedMessageBoxes boxes;
        dialogs.AnswerOK(answerWidth(400));
        boxes.Answer(answer);
        editor->OnAdvanced();
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{CGalleryDlg::IDS_REGENERATE});
        EXPECT_EQ(set.GetDefaultImageSize().cx, width) << answer;
    }
}

} // namespace

TEST(GalleryEditor, ASlideShowIsEditedOnItsImagesAndSettingsAndKeepsItsKind)
{
    FlashGalleryFolders folders;
    // The flags belong to the program and not to the dialog, so they are put back here and at the
    // end, to keep this test and the others from affecting each other.
    CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false);
    FlashSlideGalleryObject edited;
    edited.GetGalleryObject()->Init(nullptr);
    edited.LoadTemplate(CString(u"Default"), nullptr, true);
    folders.root.AddPhotos(edited.GetGalleryObject(), 1, {QStringLiteral("Beach")}, QSize(120, 90));
    // Declared outside the block so that the result is looked at after its editor has gone.
    std::unique_ptr<DrawObject> result;
    {
        auto editor = OpenEditor(&edited);
        ASSERT_EQ(editor->GetPage(), 1);
        EXPECT_EQ(editor->GetGalleryKind(), CGalleryDlg::SlideShowKind);
        // Its kind is kept: there is no way back to the kinds.
        EXPECT_FALSE(editor->GetButton(CGalleryDlg::IDC_BACK)->isEnabled());
        // The handler is called although the button is disabled, and the editor has to stay on the
        // images page all the same.
        editor->OnBack();
        EXPECT_EQ(editor->GetPage(), 1);
        ASSERT_TRUE(editor->GetButton(CGalleryDlg::IDC_NEXT)->isEnabled()) << "one image is enough";
        editor->GetImageSet()->GetImage(0)->SetCaption(CString(u"Sunset"));
        editor->OnNext();
        ASSERT_EQ(editor->GetPage(), 2);
        auto* page = dynamic_cast<CGalleryPreviewSlideShowDlg*>(editor->GetPreviewPage());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->IsFlashMissing());
        QCheckBox* advanced = editor->GetShowAdvancedBox();
        ASSERT_TRUE(advanced->isVisible());
        EXPECT_EQ(page->GetTabCtrl()->GetTabCount(), 7);
        // The click turns the advanced settings on, which adds four tabs to the seven. It also
        // sets the program-wide flag checked near the end.
        advanced->click();
        EXPECT_EQ(page->GetTabCtrl()->GetTabCount(), 11);
        EXPECT_TRUE(editor->GetButton(CGalleryDlg::IDC_BACK)->isEnabled());
        editor->OnFinishTimer();
        editor->OnNext();
        EXPECT_EQ(editor->result(), IDOK);
        result.reset(editor->TakeResult());
    }
    auto* slides = dynamic_cast<FlashSlideGalleryObject*>(result.get());
    ASSERT_NE(slides, nullptr);
    // The result is a new object. The changed caption is found only there, while the edited
    // gallery still says "Beach".
    EXPECT_NE(slides, &edited);
    EXPECT_EQ(slides->GetGalleryObject()->GetImage(0)->GetCaption(), CString(u"Sunset"));
    EXPECT_EQ(edited.GetGalleryObject()->GetImage(0)->GetCaption(), CString(u"Beach"));
    EXPECT_TRUE(CGalleryPreviewSlideShowDlg::GetShowAdvancedSlideOptions()) << "kept for the program's run";
    // Called while the test's folders still exist; they were declared first and so are removed
    // last.
    slides->ReleaseFiles();
    CGalleryPreviewSlideShowDlg::SetProgramFlags(false, false);
}

namespace {

// Large photos in the editor's list, not waited for: the cache's load
// thread still has them when Next is pressed.
void AddLargeRows(GalleryCacheRoot& root, CGalleryDlg& editor, int count)
{
    CGalleryListCtrl& list = *editor.GetImagesPage()->GetList();
    QImage noise(200, 150, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        // Each picture starts from a seed of its own, so no two files are alike. Noise compresses
        // badly, which makes the files large for their size and gives the load thread more to do.
        quint32 seed = quint32(i + 1) * 2654435761u;
        for (int y = 0; y < noise.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x) {
                // The product may exceed 32 bits: unsigned arithmetic wraps round, which is
                // defined, and the sequence relies on it.
                seed = seed * 1664525u + 1013904223u;
                line[x] = seed | 0xff000000u;
            }
        }
        const QString path = root.dir.File(QStringLiteral("large%1.jpg").arg(i + 1));
        ASSERT_TRUE(noise.save(path, "JPEG", 95));
    }
    // A loop of its own, so that every file is written before the first row is added. Saving in
    // between would give the load thread time to catch up, and the tests need images that are
    // still pending.
    for (int i = 0; i < count; ++i)
        list.AddRow(CString(root.dir.File(QStringLiteral("large%1.jpg").arg(i + 1))));
    editor.UpdateButtons();
}

// The wait runs on its own timer until it ends itself; the steps it shows
// on the way are kept.
ScriptedDialogs::Action RunWait(QString& shown, int& steps, std::vector<int>& seen, int& result)
{
    // The action keeps references and fills them while the dialog runs, so the caller's variables
    // have to outlive that run.
    return [&shown, &steps, &seen, &result](QWidget& window) {
        shown = QString::fromLatin1(window.metaObject()->className());
        // A cast to a reference throws if the dialog is of another class, so a wrong window can't
        // pass as a wait. Its class name is stored before that.
        auto& wait = dynamic_cast<VUIModalProgressDlg&>(window);
        steps = wait.GetSteps();
        // A guard on the loop only: the wait ends when the work does.
        const QDeadlineTimer guard(120000);
        while (!wait.IsEnded() && !guard.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
            // Only changes are kept: the steps 0, 0, 1, 1, 3 are stored as 0, 1, 3. The first
            // value is stored because the list is still empty.
            if (seen.empty() || seen.back() != wait.GetStep())
                seen.push_back(wait.GetStep());
        }
        // -1 stands for a wait that the guard had to give up on, so a comparison with IDOK fails
        // in that case.
        result = wait.IsEnded() ? wait.GetEndResult() : -1;
    };
}

// What the wait that Next ran showed: its class, its steps, the steps seen
// on the way and how it ended.
struct WaitSeen
{
    QString shown;
    int steps = 0;
    int result = 0;
    std::vector<int> seen;
};

// Presses Next and lets the wait run to its own end. The references given to RunWait point into
// the local that is returned, and they are used only inside OnNext.
WaitSeen NextThroughWait(CGalleryDlg& editor)
{
    WaitSeen wait;
    ScriptedDialogs dialogs;
    dialogs.AnswerOK(RunWait(wait.shown, wait.steps, wait.seen, wait.result));
    editor.OnNext();
    // Nothing is left over only if the answer was used, which proves that Next did open a dialog.
    EXPECT_EQ(dialogs.GetRemaining(), 0);
    return wait;
}

} // namespace

TEST(GalleryEditor, UpToTenImagesAreAllWaitedForAndMoreOnlyTheFirstTen)
{
    FlashGalleryFolders folders;
    struct Row
    {
        int images;
        const char* wait;
    };
    // Ten and eleven lie on either side of the limit: up to ten images get the wait for all of
    // them, and the eleventh brings the wait for the preview.
    for (const Row row : {Row{10, "CGalleryWaitOnLoadDlg"}, Row{11, "CGalleryWaitOnPreview"}}) {
        auto editor = OpenEditor();
        ChooseKind(*editor, CGalleryDlg::FlashKind);
        AddLargeRows(folders.root, *editor, row.images);
        const int pending = editor->GetImageSet()->GetLoadPending();
        // With everything cached there would be no wait to look at, so the test stops here and
        // doesn't fail later for an unclear reason.
        ASSERT_GT(pending, 0) << "the photos are still being cached";
        const WaitSeen wait = NextThroughWait(*editor);
        const int steps = wait.steps;
        const std::vector<int>& seen = wait.seen;
        EXPECT_EQ(wait.shown, QString::fromLatin1(row.wait));
        EXPECT_EQ(wait.result, IDOK) << "the wait ends itself once the work is done";
        ASSERT_EQ(editor->GetPage(), 2);
        EXPECT_TRUE(editor->IsFinishLocked());
        if (row.images > CGalleryDlg::kPreviewAll) {
            EXPECT_EQ(steps, CGalleryDlg::kPreviewSteps);
            // Only the first ten are ready; the others may still be cached.
            for (int i = 0; i < CGalleryDlg::kPreviewAll; ++i)
                EXPECT_TRUE(editor->GetImageSet()->GetImage(i)->IsCached()) << i;
        } else {
            // As many steps as were pending at Next: the load thread may
            // have finished one more since the count above.
            EXPECT_GT(steps, 0);
            EXPECT_LE(steps, pending);
            EXPECT_EQ(editor->GetImageSet()->GetLoadPending(), 0);
        }
        // Equal or rising steps pass; a single step back in the list fails.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the bar only moves on";
        // The next round writes files with the same names, large1.jpg and so on, so the load
        // thread has to be done with the present ones first.
        editor->GetImageSet()->WaitForLoad();
        editor->OnCancel();
    }
}

TEST(GalleryEditor, ACancelledWaitKeepsTheImagesPage)
{
    FlashGalleryFolders folders;
    // One count for each of the two waits, as both have to leave the editor in the same state when
    // they are cancelled.
    for (const int images : {10, 11}) {
        auto editor = OpenEditor();
        ChooseKind(*editor, CGalleryDlg::FlashKind);
        AddLargeRows(folders.root, *editor, images);
        ASSERT_GT(editor->GetImageSet()->GetLoadPending(), 0);
        {
            ScriptedDialogs dialogs;
            dialogs.AnswerCancel();
            editor->OnNext();
            // Exactly one dialog: after the cancelled wait, Next must not go on to open another.
            EXPECT_EQ(dialogs.GetShown().size(), 1u);
        }
        EXPECT_EQ(editor->GetPage(), 1) << images;
        EXPECT_FALSE(editor->IsFinishLocked());
        // The lock and its timer belong to the last page, which was not reached, so neither may
        // have been started.
        EXPECT_FALSE(editor->GetFinishTimer().isActive());
        editor->GetImageSet()->WaitForLoad();
        editor->OnCancel();
    }
}

TEST(GalleryEditor, ThePreviewIsLimitedOnlyWhileTheFirstTenWereWaitedFor)
{
    FlashGalleryFolders folders;
    // Leaves the editor on the preview page after the preview wait ended itself.
    const auto previewAfterTheFirstTen = [&folders](CGalleryDlg& editor) {
        // The assertions in here only leave the lambda, so a failed step is recorded and the test
        // that called it carries on.
        ChooseKind(editor, CGalleryDlg::FlashKind);
        // One more than the limit is the smallest number of images that brings up the preview
        // wait.
        AddLargeRows(folders.root, editor, CGalleryDlg::kPreviewAll + 1);
        ASSERT_GT(editor.GetImageSet()->GetLoadPending(), 0);
        ASSERT_EQ(NextThroughWait(editor).shown, QStringLiteral("CGalleryWaitOnPreview"));
        ASSERT_EQ(editor.GetPage(), 2);
    };
    {
        auto editor = OpenEditor();
        previewAfterTheFirstTen(*editor);
        EXPECT_TRUE(editor->GetImageSet()->IsPreviewLimited()) << "the preview shows the ten it waited for";
        // Back and on again with everything ready: no wait, so no limit.
        editor->OnBack();
        // Once nothing is pending, Next goes straight to the preview. No ScriptedDialogs is set up
        // for it, as no wait is expected.
        editor->GetImageSet()->WaitForLoad();
        ASSERT_EQ(editor->GetImageSet()->GetLoadPending(), 0);
        editor->OnNext();
        ASSERT_EQ(editor->GetPage(), 2);
        EXPECT_FALSE(editor->GetImageSet()->IsPreviewLimited());
        editor->OnCancel();
    }
    auto editor = OpenEditor();
    previewAfterTheFirstTen(*editor);
    // The limit is asserted once more before finishing; otherwise the check on the result could
    // pass without there having been a limit to lift.
    ASSERT_TRUE(editor->GetImageSet()->IsPreviewLimited());
    editor->GetImageSet()->WaitForLoad();
    // The load is complete by now, but this press finishes from the preview page and does not
    // enter it again, so the limit has to be lifted on the way to the result.
    editor->OnFinishTimer();
    editor->OnNext();
    ASSERT_EQ(editor->result(), IDOK);
    std::unique_ptr<DrawObject> result(editor->TakeResult());
    auto* flash = dynamic_cast<FlashPhotoGalleryObject*>(result.get());
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->GetGalleryObject()->IsPreviewLimited()) << "the finished gallery holds every image";
    flash->ReleaseFiles();
}

TEST(GalleryEditor, PhotosAddedInTheEditorAreCachedForItsGallery)
{
    FlashGalleryFolders folders;
    // Both kinds are tried because each sets its own picture size, and an image has to end up
    // cached with either. AddRows waits for the load, so the state is settled when it is read.
    for (const int kind : {int(CGalleryDlg::FlashKind), int(CGalleryDlg::JavaScriptKind)}) {
        auto editor = OpenEditor();
        ChooseKind(*editor, kind);
        AddRows(folders.root, *editor, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(editor->GetImageSet()->GetImage(i)->IsCached()) << kind << " image " << i;
        editor->OnCancel();
    }
}
