// The pop-up rollover's dialogs and position preview, offscreen: hit tests
// and handles at a known zoom, quick clicks through overlapping parts, the
// typed fields, the checks before the rollover is taken, and what Cancel
// puts back.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "document/DornelDoc.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/ui/CPositionEdit.h"
#include "web/objects/ui/PopupRolloverDlg.h"
#include "web/objects/ui/PopupRolloverPositionDlg.h"
#include "web/objects/ui/PopupRolloverPreviewWnd.h"
#include "web/objects/ui/SelectionComboBox.h"

namespace {

// Stands in for the application's picture import: whatever path the dialogs pass is loaded
// straight into a bitmap resource, and a file that cannot be loaded gives null.
class BitmapFilters : public IFilterManager
{
public:
    Kernel::CPtr<VorelGDI::DocResource> ImportResource(const CString& path, ResourceManager*, bool embed) override
    {
        Kernel::CPtr<VorelGDI::DocResource> resource(new VorelGDI::BitmapResource);
        if (!resource->Create(path, embed, nullptr))
            return nullptr;
        return resource;
    }
    Kernel::CPtr<VorelGDI::DocResource> ImportResourceFromMemory(const QByteArray&, ResourceManager*) override
    {
        // The pictures in these tests come from files, so import from memory just reports failure.
        return nullptr;
    }
};

using Part = PopupRolloverPreviewWnd::Part;

// The members are destroyed in reverse order, so the rollover goes before the document and the
// filters go last. TearDown runs before that and takes the filter manager out of the services
// while it still exists.
class PopupRolloverDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModelServices::SetFilterManager(&filters);
        // The position dialog writes its history to the registry on OK. Files in a temporary
        // directory give each test an empty history and keep the test's values out of the user's
        // own.
        VCAppRegistry::Instance()->SetFiles(registryDir.File("user/registry.txt"),
                                            registryDir.File("install/registry.txt"));
        // The default places are held by the class and not by a dialog, so without this a place
        // set in one test would turn up in the next.
        PopupRolloverDlg::ResetDefaultPositions();
        // Normal 75,000..150,000 square, Over overlapping it from 112,500.
        rollover.FitToRect(CRect(75000, 75000, 150000, 150000), false);
        // At 750 units to a pixel, Normal spans pixels 100 to 200 and Over 150 to 250 on both
        // axes. The tests below count on these numbers, on the 50 pixel offset and on the shared
        // square between 150 and 200.
        rollover.GetPopupDrawObject().FitToRect(CRect(112500, 112500, 187500, 187500), false);
    }
    void TearDown() override
    {
        ModelServices::SetFilterManager(nullptr);
        VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    }

    // Writes a one-colour picture and returns its path. The pixel size matters to tests that read
    // sizes back from the position summary; the same name used again replaces the file.
    CString Png(const char* name, int width = 40, int height = 30)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        EXPECT_TRUE(image.save(files.File(name)));
        return CString(files.File(name));
    }

    Spread* FirstSpread() { return fixture.GetDocument().GetSpread(0); }

    // The position dialog shown, its preview at 100 %.
    std::unique_ptr<PopupRolloverPositionDlg> OpenPositionDialog()
    {
        auto dialog = std::make_unique<PopupRolloverPositionDlg>(&fixture.GetDocument(), nullptr, FirstSpread(),
                                                                 &rollover);
        // Called by hand because no DoModal runs here; the dialog stays open beside the test,
        // which can then drive it step by step.
        dialog->InitDialog();
        dialog->show();
        // Fixes the scale at 750 units to a pixel, on which the distances in the tests rest.
        dialog->GetPreview()->SetZoom(100.0);
        return dialog;
    }

    // Turns document units into a mouse position for the current zoom. Rounding to whole pixels
    // can lose up to half a pixel, 375 units at 100 %, so checks on dragged edges allow a small
    // difference.
    static QPoint At(const PopupPreviewWnd& preview, LONG x, LONG y)
    {
        return preview.UnitsToWindow(CPoint(x, y)).toPoint();
    }

    BitmapFilters filters;
    TempDir registryDir;
    TempDir files;
    DocumentFixture fixture;
    PopupRolloverObject rollover;
};

} // namespace

TEST_F(PopupRolloverDialogsTest, AtFullSizeAPartIsHitWithinEightPixelsOfItsEdge)
{
    auto dialog = OpenPositionDialog();
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    struct Row
    {
        // Each distance is one pixel off the limit so that rounding cannot tip the result: 5,250
        // units are 7 pixels and hit, 6,750 are 9 and miss. The last two rows use y = 180,000,
        // which is 40 pixels below Normal, so Over alone can answer there.
        LONG x, y;
        int part;
    };
    // 6,000 units is 8 pixels at 100 %; the Over picture lies further off.
    const Row rows[] = {
        {75000 - 5250, 90000, Part::NormalPart},
        {75000 - 6750, 90000, Part::NoPart},
        {90000, 75000 - 5250, Part::NormalPart},
        {187500 + 5250, 180000, Part::OverPart},
        {187500 + 6750, 180000, Part::NoPart},
    };
    for (const Row& row : rows)
        EXPECT_EQ(preview.HitTest(At(preview, row.x, row.y), false), row.part) << row.x << "," << row.y;
}

TEST_F(PopupRolloverDialogsTest, QuickClicksOnOverlappingPartsStepThroughThemAndASlowClickKeepsTheOne)
{
    auto dialog = OpenPositionDialog();
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    // 130,000 lies inside both squares and more than 20 pixels from any edge, so the clicks land
    // on the two bodies and not on a handle.
    const QPoint overlap = At(preview, 130000, 130000);
    std::vector<int> selected;
    // Which part comes first is left open. With two parts under the pointer the second click has
    // to give the other one and the third has to wrap round to the first.
    for (int click = 0; click < 3; ++click) {
        QTest::mouseClick(&preview, Qt::LeftButton, {}, overlap);
        selected.push_back(preview.GetSelectedPart());
    }
    // Fatal, since the comparisons below would say nothing if the first click had missed both
    // parts.
    ASSERT_NE(selected[0], Part::NoPart);
    EXPECT_NE(selected[1], selected[0]);
    EXPECT_EQ(selected[2], selected[0]);
    const int before = preview.GetSelectedPart();
    QTest::mousePress(&preview, Qt::LeftButton, {}, overlap);
    // The delay is waited out before the release, so the button is held 100 ms longer than a quick
    // click allows and no step to the next part follows.
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, overlap, PopupPreviewWnd::kQuickClickMs + 100);
    EXPECT_EQ(preview.GetSelectedPart(), before) << "a slow click keeps the selected part";
    // The selector's entries are in the order of the Part values, so an index and a part can be
    // compared directly.
    EXPECT_EQ(dialog->GetPartSelector()->currentIndex(), before) << "the selector follows the preview";
}

TEST_F(PopupRolloverDialogsTest, AMirroredPartGrowsTowardsTheHandleItsCornerShowsOnScreen)
{
    // The Normal picture mirrored on both axes, seen at 75,000..150,000.
    rollover.SetScale(V2DLtScale(-75.0, -75.0));
    auto dialog = OpenPositionDialog();
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    // The rectangle is given again after mirroring, so the corner pressed below does not depend on
    // where the new scale left the picture.
    preview.SetPartRect(Part::NormalPart, CRect(75000, 75000, 150000, 150000));
    preview.SelectPart(Part::NormalPart);
    const QPoint corner = At(preview, 75000, 75000);
    QTest::mousePress(&preview, Qt::LeftButton, {}, corner);
    // Built by hand to look like a drag: no button caused the event, but the left one is held. A
    // move without the held button would be a mere hover.
    QMouseEvent move(QEvent::MouseMove, corner - QPoint(20, 20), preview.mapToGlobal(corner - QPoint(20, 20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&preview, &move);
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, corner - QPoint(20, 20), PopupPreviewWnd::kQuickClickMs + 100);
    const CRect rect = preview.GetPartRect(Part::NormalPart);
    // 20 pixels are 15,000 units, so left and top should come to about 60,000, give or take one
    // pixel for rounding. Right and bottom are not dragged and have to match exactly.
    EXPECT_NEAR(rect.left, 75000 - 15000, 750);
    EXPECT_NEAR(rect.top, 75000 - 15000, 750);
    EXPECT_EQ(rect.right, 150000) << "the opposite corner stays";
    EXPECT_EQ(rect.bottom, 150000);
    EXPECT_LT(rollover.GetScale().GetX(), 0) << "it stays mirrored";
    EXPECT_LT(rollover.GetScale().GetY(), 0);
}

TEST_F(PopupRolloverDialogsTest, APartWithoutWidthKeepsItsHorizontalScaleWhenResized)
{
    // A horizontal scale of zero makes the part a vertical line, its left and right edges both at
    // 75,000. There is no ratio of new to old width to scale by, so a drag can change the height
    // alone.
    rollover.SetScale(V2DLtScale(0.0, 75.0));
    auto dialog = OpenPositionDialog();
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    preview.SelectPart(Part::NormalPart);
    const QPoint corner = At(preview, 75000, 150000);
    QTest::mousePress(&preview, Qt::LeftButton, {}, corner);
    QMouseEvent move(QEvent::MouseMove, corner + QPoint(10, 10), preview.mapToGlobal(corner + QPoint(10, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&preview, &move);
    QTest::mouseRelease(&preview, Qt::LeftButton, {}, corner + QPoint(10, 10), PopupPreviewWnd::kQuickClickMs + 100);
    const CRect rect = preview.GetPartRect(Part::NormalPart);
    EXPECT_EQ(rect.Width(), 0);
    // The bottom edge is pulled down 10 pixels, 7,500 units, which takes the height from 75,000 to
    // about 82,500.
    EXPECT_NEAR(rect.Height(), 75000 + 7500, 750);
}

TEST_F(PopupRolloverDialogsTest, ArrowKeysNudgeTheSelectedPartAndTheRelativeCompanionsFollow)
{
    auto dialog = OpenPositionDialog();
    dialog->GetRelativeCheck()->setChecked(true);
    ASSERT_TRUE(rollover.GetIsPositionRelative());
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    // Sent by hand because Qt emits this signal for a user's choice and not when code changes the
    // index.
    dialog->GetPartSelector()->activated(Part::NormalPart);
    ASSERT_EQ(preview.GetSelectedPart(), Part::NormalPart);
    // The key reaches the preview from another control of the dialog.
    QTest::keyClick(dialog->GetAspectCheck(), Qt::Key_Right);
    QTest::keyClick(dialog->GetAspectCheck(), Qt::Key_Down);
    // Each key moves the part one pixel, 750 units: 75,000 becomes 75,750, shown as 101 in the
    // field. Over moves from 112,500 to 113,250 with it, so the stored offset between them stays
    // 37,500.
    EXPECT_EQ(preview.GetPartRect(Part::NormalPart).TopLeft(), CPoint(75750, 75750));
    EXPECT_EQ(preview.GetPartRect(Part::OverPart).TopLeft(), CPoint(113250, 113250));
    EXPECT_EQ(dialog->GetLeftCombo()->currentText(), QStringLiteral("101"));
    EXPECT_EQ(rollover.GetPopupDrawObject().GetRelativeOffset(), CPoint(37500, 37500));
}

TEST_F(PopupRolloverDialogsTest, TypedValuesPlaceAndSizeThePartAndKeepItsProportions)
{
    auto dialog = OpenPositionDialog();
    PopupRolloverPreviewWnd& preview = *dialog->GetPreview();
    dialog->GetPartSelector()->activated(Part::OverPart);
    dialog->GetAspectCheck()->setChecked(true);
    // The fields count in pixels and act on each change of text, with no Enter or loss of focus
    // needed. The left value 30 becomes 22,500 units.
    dialog->GetTopCombo()->setEditText(QStringLiteral("40"));
    dialog->GetLeftCombo()->setEditText(QStringLiteral("30"));
    // The part starts as a square of 100 pixels, so with proportions kept a width of 50 has to
    // bring the height to 50 as well.
    dialog->GetWidthCombo()->setEditText(QStringLiteral("50"));
    const CRect rect = preview.GetPartRect(Part::OverPart);
    EXPECT_EQ(rect.TopLeft(), CPoint(30 * 750, 40 * 750));
    EXPECT_EQ(rect.Width(), 50 * 750);
    EXPECT_EQ(rect.Height(), 50 * 750);
    EXPECT_EQ(dialog->GetHeightCombo()->currentText(), QStringLiteral("50")) << "the other side is shown";
    dialog->GetAspectCheck()->setChecked(false);
    dialog->GetHeightCombo()->setEditText(QStringLiteral("20"));
    EXPECT_EQ(preview.GetPartRect(Part::OverPart).Width(), 50 * 750);
    EXPECT_EQ(preview.GetPartRect(Part::OverPart).Height(), 20 * 750);
    EXPECT_FALSE(PopupRolloverPositionDlg::GetMaintainAspectRatio());
    // The choice is kept by the class and would carry over to dialogs opened later, so it is
    // ticked again.
    dialog->GetAspectCheck()->setChecked(true);
}

TEST_F(PopupRolloverDialogsTest, APositionFieldTakesAMinusSignOnlyWhenEmpty)
{
    auto dialog = OpenPositionDialog();
    CPositionEdit* edit = dialog->GetEdit(PopupRolloverPositionDlg::Top);
    // The fields are disabled while no part is selected, and a disabled field takes no keys.
    dialog->GetPartSelector()->activated(Part::NormalPart);
    struct Row
    {
        const char* before;
        const char* typed;
        const char* after;
        int refused;
    };
    // A minus is taken as the first character and refused after a digit, so "1-2" leaves 12 with
    // one refusal. Refused characters are dropped and typing goes on.
    const Row rows[] = {
        {"", "-12", "-12", 0},
        {"", "1-2", "12", 1},
        {"", "4a", "4", 1},
        {"", "x", "", 1},
    };
    for (const Row& row : rows) {
        edit->setText(QString::fromUtf8(row.before));
        // The count runs on from row to row, so each row looks at the difference.
        const int refusedBefore = edit->GetRefusedCount();
        QTest::keyClicks(edit, QString::fromUtf8(row.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.after)) << row.typed;
        EXPECT_EQ(edit->GetRefusedCount() - refusedBefore, row.refused) << row.typed;
    }
}

TEST_F(PopupRolloverDialogsTest, WithTheCaptionHiddenTheSelectorHasThreeEntriesAndItsHistoryStays)
{
    VCRegistry* registry = VCAppRegistry::User();
    ASSERT_TRUE(registry);
    // The number at the end of a name is the part: 1 Normal, 2 Over, 3 the caption. The caption's
    // values are seeded so that an OK given while it is hidden can be seen to leave them alone.
    registry->Set(CString(u"Web"), CString(u"PopupRolloverPosTop3"), CString(u"77"));
    registry->Set(CString(u"Web"), CString(u"PopupRolloverPosLeft3"), CString(u"66"));
    {
        auto dialog = OpenPositionDialog();
        EXPECT_EQ(dialog->GetPartSelector()->count(), 3);
        EXPECT_EQ(dialog->GetPartSelector()->GetEntryColour(1), qRgb(0, 255, 0));
        EXPECT_FALSE(dialog->GetTopCombo()->isEnabled()) << "nothing is selected at first";
        dialog->GetPartSelector()->activated(Part::OverPart);
        EXPECT_TRUE(dialog->GetWidthCombo()->isEnabled());
    }
    {
        ScriptedDialogs script;
        script.AnswerOK();
        PopupRolloverPositionDlg dialog(&fixture.GetDocument(), nullptr, FirstSpread(), &rollover);
        ASSERT_EQ(dialog.DoModal(), IDOK);
    }
    const auto value = [registry](const char16_t* name) {
        return registry->GetString(CString(u"Web"), CString(name)).ToQString();
    };
    // The values are stored in pixels: Normal's top of 75,000 units gives 100, and Over's left of
    // 112,500 gives 150.
    EXPECT_EQ(value(u"PopupRolloverPosTop1"), QStringLiteral("100"));
    EXPECT_EQ(value(u"PopupRolloverPosLeft2"), QStringLiteral("150"));
    // The name has to be spelt exactly as the dialog stores it, since any other spelling is a
    // different entry.
    EXPECT_EQ(value(u"PopupRolloverPosWdith1"), QStringLiteral("100"));
    EXPECT_EQ(value(u"PopupRolloverPosTop3"), QStringLiteral("77"));
    EXPECT_EQ(value(u"PopupRolloverPosLeft3"), QStringLiteral("66"));

    // The entries are built when a dialog opens, so the caption is switched on first and a new
    // dialog is opened to show the fourth one.
    rollover.GetPopupTextObject().SetIncludeText(true);
    auto shown = OpenPositionDialog();
    EXPECT_EQ(shown->GetPartSelector()->count(), 4);
    shown->GetPartSelector()->activated(Part::CaptionPart);
    EXPECT_TRUE(shown->GetTopCombo()->isEnabled());
    EXPECT_FALSE(shown->GetWidthCombo()->isEnabled()) << "a caption cannot be resized";
}

TEST_F(PopupRolloverDialogsTest, TheCaptionSizeMustLieBetweenFiveAndSeventyFivePoints)
{
    const CString picture = Png("normal.png");
    struct Row
    {
        const char* size;
        bool passes;
    };
    // Both limits are allowed. The number at the start of the text decides, so "75 pt (Very
    // Large)" counts as 75 and a bare 76 is read as points too.
    const Row rows[] = {{"4 pt", false}, {"5 pt", true}, {"75 pt (Very Large)", true}, {"76", false}};
    for (const Row& row : rows) {
        PopupRolloverObject edited;
        PopupRolloverDlg dialog(&fixture.GetDocument(), nullptr, FirstSpread(), &edited);
        dialog.InitDialog();
        // The picture and the caption text are valid in each row, so the size is the one thing
        // that can be refused and the list of messages holds at most its own.
        dialog.GetNormalCombo()->setEditText(picture.ToQString());
        dialog.GetCaptionCheck()->setChecked(true);
        dialog.GetCaptionCombo()->setEditText(QStringLiteral("Look"));
        dialog.GetSizeCombo()->setEditText(QString::fromUtf8(row.size));
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(dialog.CheckAndImport(true, true, true), row.passes) << row.size;
        EXPECT_EQ(boxes.GetShownIds(), row.passes ? std::vector<UINT>{} : std::vector<UINT>{PopupRolloverDlg::IDS_BAD_TEXT_SIZE})
            << row.size;
    }
}

// A caption whose font this machine lacks keeps it: the dialog shows the
// face first and taking the caption stores it again, instead of the first
// installed face; an installed face is found by the start of its name.
TEST_F(PopupRolloverDialogsTest, ACaptionKeepsAFontThisMachineLacks)
{
    const CString picture = Png("normal.png");
    struct Row
    {
        const char* stored;
        const char* shown;
        bool added;
    };
    // The second row needs DejaVu Sans on the machine that runs the test. Its stored name differs
    // in case alone, and taking the caption replaces it with the installed spelling.
    const Row rows[] = {{"No Such Face", "No Such Face", true}, {"dejavu sans", "DejaVu Sans", false}};
    for (const Row& row : rows) {
        PopupRolloverObject edited;
        PopupRolloverTextObject& caption = edited.GetPopupTextObject();
        // Set before InitDialog, which fills the dialog from the object.
        caption.SetIncludeText(true);
        caption.SetTextDescription(CString(u"Look"));
        caption.SetFontType(CString(QString::fromUtf8(row.stored)));
        PopupRolloverDlg dialog(&fixture.GetDocument(), nullptr, FirstSpread(), &edited);
        dialog.InitDialog();
        QComboBox* faces = dialog.GetFontCombo();
        EXPECT_EQ(faces->currentText().toStdString(), row.shown) << row.stored;
        // An added face has to be the first entry. The search minds case, so "dejavu sans" is not
        // found even though the installed face is listed.
        EXPECT_EQ(faces->findText(QString::fromUtf8(row.stored)) == 0, row.added) << row.stored;
        dialog.GetNormalCombo()->setEditText(picture.ToQString());
        dialog.GetCaptionCombo()->setEditText(QStringLiteral("Look"));
        ScriptedMessageBoxes boxes;
        ASSERT_TRUE(dialog.CheckAndImport(true, true, true)) << row.stored;
        EXPECT_EQ(caption.GetFontType().ToQString().toStdString(), row.shown) << row.stored;
    }
}

TEST_F(PopupRolloverDialogsTest, ThePicturesAndCaptionAreCheckedBeforeTheRolloverIsTaken)
{
    const CString normal = Png("normal.png", 40, 30);
    const CString over = Png("over.png", 60, 50);
    PopupRolloverObject edited;
    PopupRolloverDlg dialog(&fixture.GetDocument(), nullptr, FirstSpread(), &edited);
    ScriptedDialogs script;
    ScriptedMessageBoxes boxes;
    QString summary;
    // Two answers are queued before DoModal. This first one drives the rollover dialog, and the
    // plain OK queued after it is used up by the position dialog that the last click in here
    // opens.
    script.AnswerOK([&](QWidget&) {
        dialog.GetNormalCombo()->setEditText(files.File("missing.png"));
        EXPECT_FALSE(dialog.CheckAndImport(true, false, false));
        dialog.GetNormalCombo()->setEditText(normal.ToQString());
        EXPECT_EQ(dialog.GetOverCombo()->currentText(), normal.ToQString()) << "the Over picture starts the same";
        dialog.GetOverCombo()->setEditText(over.ToQString());
        dialog.GetCaptionCheck()->setChecked(true);
        EXPECT_TRUE(edited.GetPopupTextObject().GetIncludeText()) << "the caption box acts at once";
        EXPECT_TRUE(dialog.GetBackgroundCheck()->isEnabled());
        EXPECT_FALSE(dialog.GetBackgroundColourButton()->isEnabled());
        EXPECT_FALSE(dialog.CheckAndImport(true, true, true)) << "an empty caption";
        dialog.GetCaptionCombo()->setEditText(QStringLiteral("Look here"));
        // The button is found by its object name, the number of IDOK, so the dialog's real OK path
        // runs. It is refused with a message and the dialog stays open.
        dialog.findChild<QPushButton*>(QString::number(IDOK))->click();
        EXPECT_FALSE(dialog.IsEnded()) << "the position was never set";
        ASSERT_TRUE(edited.GetPopupResource());
        ASSERT_TRUE(edited.GetPopupDrawObject().GetPopupResource());
        // The default places of a first run, each picture at its own size.
        summary = dialog.GetPositionSummary().ToQString();
        // With the positions confirmed, the OK that follows this callback is accepted.
        dialog.GetPositionButton()->click();
    });
    script.AnswerOK();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The order is checked too: the missing file, the empty caption, then the position. The final
    // OK must add no message of its own.
    EXPECT_EQ(boxes.GetShownIds(),
              (std::vector<UINT>{PopupRolloverDlg::IDS_FILE_MISSING, PopupRolloverDlg::IDS_ENTER_CAPTION,
                                 PopupRolloverDlg::IDS_SET_POSITION_FIRST}));
    const CRect caption = edited.GetPopupTextObject().GetBBox(true);
    // The caption's size depends on the font, so the expected numbers are worked out from its
    // measured box, at 750 units to a pixel, and not written down.
    EXPECT_EQ(summary, QStringLiteral("Normal 100 100 40 30  -  Over 200 200 60 50  -  Caption 20 20 %1 %2")
                           .arg(qRound(caption.Width() / 750.0))
                           .arg(qRound(caption.Height() / 750.0)));
    EXPECT_GT(caption.Width(), 0) << "the caption is measured";
    EXPECT_TRUE(edited.GetIsInitialised());
    EXPECT_EQ(edited.GetPopupTextObject().GetTextDescription(), CString(u"Look here"));
}

TEST_F(PopupRolloverDialogsTest, CancellingThePositionsPutsThePlacesBackButCountsAsSet)
{
    const CString picture = Png("normal.png", 40, 30);
    PopupRolloverObject edited;
    PopupRolloverDlg dialog(&fixture.GetDocument(), nullptr, FirstSpread(), &edited);
    dialog.InitDialog();
    dialog.GetNormalCombo()->setEditText(picture.ToQString());
    ScriptedDialogs script;
    CRect moved;
    // This runs later, inside OnSetPosition. The changed rectangle is copied while the dialog is
    // open, because Cancel puts the old one back.
    script.AnswerCancel([&](QWidget& window) {
        auto& position = static_cast<PopupRolloverPositionDlg&>(window);
        position.GetPreview()->SelectPart(Part::OverPart);
        position.GetPreview()->MoveSelectedBy(30000, 0);
        position.GetPreview()->SetPartWidth(10, false);
        moved = position.GetPreview()->GetPartRect(Part::OverPart);
    });
    // The check runs first because it imports the pictures, whose sizes the summary shows.
    const CString before = [&] {
        EXPECT_TRUE(dialog.CheckAndImport(true, true, true));
        return dialog.GetPositionSummary();
    }();
    dialog.OnSetPosition();
    // Over starts at its default 200 pixels, 150,000 units, and moves by 30,000. The width of 10
    // pixels is 7,500 units. Both show that there really was something to put back.
    EXPECT_EQ(moved.left, 180000);
    EXPECT_EQ(moved.Width(), 7500);
    EXPECT_EQ(dialog.GetPositionSummary(), before) << "places and sizes are put back";
    // Having opened the positions is enough, even when they were cancelled.
    EXPECT_TRUE(edited.GetIsInitialised());
}
