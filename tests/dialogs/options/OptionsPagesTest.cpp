/*
 * Tests what the pages of the Options dialog show and what OK writes to the settings, the document
 * and the user registry. Each test seeds settings or the document, changes controls inside the
 * action passed to Run, then reads the stored values back after the dialog has closed. Some reopen
 * the dialog with Cancel just to see how stored values are shown. The last tests watch the
 * document itself: the hints it broadcasts on OK, and whether a movie's preview is still up to
 * date.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "dialogs/options/OptionsManager3DEffects.h"
#include "dialogs/options/OptionsManagerEffects.h"
#include "dialogs/options/OptionsManagerFlashSecurity.h"
#include "dialogs/options/OptionsManagerGeneral.h"
#include "dialogs/options/OptionsManagerSnap.h"
#include "dialogs/options/OptionsManagerView.h"
#include "document/DornelDoc.h"
#include "document/IDornelDocListener.h"
#include "model/CSnapGrid.h"
#include "model/ModelServices.h"
#include "model/resources/ResourceHelpers.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/grids/VUIPageTree.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "web/objects/VideoObject.h"

#include "dialogs/options/OptionsFixture.h"

namespace {

class OptionsPagesTest : public OptionsDialogFixture
{
protected:
    // Shows the page as a click in the tree does.
    static void Show(OptionsManager& dialog, UINT page)
    {
        ASSERT_NE(dialog.GetPage(page), nullptr);
        ASSERT_TRUE(dialog.GetTree()->SelectItem(dialog.GetPage(page)->GetTreeItem()));
    }
};

} // namespace

TEST_F(OptionsPagesTest, GeneralStoresMinutesAsMillisecondsAndTheEmbedSizeWithItsSign)
{
    using G = OptionsManagerGeneral;
    // The sign of this setting holds the state of the suggest box: a positive 256 opens with the
    // box ticked, and -256 means the same size with it off.
    GetAppAttributes()->Set(CString(u"Picture Import Suggest Embed Size"), 256);
    ASSERT_EQ(Run(0, IDOK,
                  [](OptionsManager& dialog) {
                      EXPECT_EQ(Find<QComboBox>(dialog, G::IDC_EMBED_SIZE)->count(), 5);
                      EXPECT_EQ(Find<QComboBox>(dialog, G::IDC_EMBED_SIZE)->currentText(),
                                QStringLiteral("256"));
                      EXPECT_TRUE(Find<QCheckBox>(dialog, G::IDC_SUGGEST_EMBED)->isChecked());
                      Find<QCheckBox>(dialog, G::IDC_AUTOSAVE)->setChecked(true);
                      // Minutes are stored as milliseconds: 15 * 60 * 1000 = 900000.
                      Find<QLineEdit>(dialog, G::IDC_AUTOSAVE_MINUTES)->setText(QStringLiteral("15"));
                      // Unticking the box disables the size list but keeps its choice, which is
                      // how 256 is stored as -256 instead of being lost.
                      Find<QCheckBox>(dialog, G::IDC_SUGGEST_EMBED)->setChecked(false);
                      EXPECT_FALSE(Find<QComboBox>(dialog, G::IDC_EMBED_SIZE)->isEnabled());
                      Find<QLineEdit>(dialog, G::IDC_UNDO_LEVELS)->setText(QStringLiteral("12"));
                      Find<QLineEdit>(dialog, G::IDC_FILL_BANDS)->setText(QStringLiteral("100"));
                      Find<QCheckBox>(dialog, G::IDC_SAVE_BACKUPS)->setChecked(true);
                      Find<QCheckBox>(dialog, G::IDC_DELETE_CACHE)->setChecked(true);
                      Find<QCheckBox>(dialog, G::IDC_STARTUP_WIZARD)->setChecked(false);
                      Find<QLineEdit>(dialog, G::IDC_UPDATE_DAYS)->setText(QStringLiteral("30"));
                  }),
              IDOK);
    EXPECT_EQ(Stored<int>(u"AutoSave Interval"), 900000);
    EXPECT_EQ(Stored<int>(u"AutoSave Enabled"), 1);
    EXPECT_EQ(Stored<int>(u"Picture Import Suggest Embed Size"), -256);
    EXPECT_EQ(Stored<int>(u"Undo/Redo Levels"), 12);
    EXPECT_EQ(Stored<int>(u"Metafile Fill Bands"), 100);
    EXPECT_TRUE(Stored<bool>(u"Save Preserves Backups"));
    // OK also applies the values to the open document: its autosave and the size of its command
    // stack follow at once, not only the stored settings.
    DornelDoc& document = m_fixture.GetDocument();
    EXPECT_TRUE(document.GetAutoSave().IsEnabled());
    EXPECT_EQ(document.GetAutoSave().GetInterval(), 900000);
    EXPECT_EQ(document.GetCmdStack()->GetStackSize(), 12u);
    // These values go to the user registry instead of the app attributes. Each default (false, 1,
    // 7) differs from the value expected, so an unwritten entry fails.
    VCRegistry& user = ScopedRegistryFiles::User();
    EXPECT_TRUE(user.GetBool(CString(u"Misc"), CString(u"DeleteCacheFiles"), false));
    EXPECT_EQ(user.GetInt(CString(), CString(u"Use Startup Wizard"), 1), 0);
    EXPECT_EQ(user.GetInt(CString(G::kUpdateSection), CString(G::kUpdateInterval), 7), 30);

    // Opened again: the size without its sign, the box off.
    Run(0, IDCANCEL, [](OptionsManager& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, G::IDC_EMBED_SIZE)->currentText(), QStringLiteral("256"));
        EXPECT_FALSE(Find<QCheckBox>(dialog, G::IDC_SUGGEST_EMBED)->isChecked());
        // Converted back for display: 900000 / 60000 = 15.
        EXPECT_EQ(Find<QLineEdit>(dialog, G::IDC_AUTOSAVE_MINUTES)->text(), QStringLiteral("15"));
        EXPECT_FALSE(Find<QCheckBox>(dialog, G::IDC_STARTUP_WIZARD)->isChecked());
    });
}

TEST_F(OptionsPagesTest, CancelWritesNothing)
{
    // The values are read before the dialog opens, so the test does not depend on what they happen
    // to be.
    const int undo = Stored<int>(u"Undo/Redo Levels");
    const int interval = Stored<int>(u"AutoSave Interval");
    const int screen = Stored<int>(u"Effect Screen DPI");
    const bool guides = Stored<bool>(u"Guides Visible");
    const bool snapping = Stored<bool>(u"Snapping");
    ASSERT_EQ(
        Run(0, IDCANCEL,
            [](OptionsManager& dialog) {
                // General is the page shown, yet controls of the Raster Effects, Layout and
                // Snapping pages are changed too, so Cancel is checked for four pages at once.
                Find<QLineEdit>(dialog, OptionsManagerGeneral::IDC_UNDO_LEVELS)->setText(QStringLiteral("3"));
                Find<QLineEdit>(dialog, OptionsManagerGeneral::IDC_AUTOSAVE_MINUTES)
                    ->setText(QStringLiteral("2"));
                Find<QComboBox>(dialog, OptionsManagerEffects::IDC_SCREEN_DPI)
                    ->setEditText(QStringLiteral("300"));
                auto* show = Find<QCheckBox>(dialog, OptionsManagerView::IDC_SHOW_GUIDES);
                // Toggled rather than set, so the box is sure to differ from what is stored. The
                // snapping box below is handled the same way.
                show->setChecked(!show->isChecked());
                auto* snap = Find<QCheckBox>(dialog, OptionsManagerSnap::IDC_SNAP);
                snap->setChecked(!snap->isChecked());
            }),
        IDCANCEL);
    EXPECT_EQ(Stored<int>(u"Undo/Redo Levels"), undo);
    EXPECT_EQ(Stored<int>(u"AutoSave Interval"), interval);
    EXPECT_EQ(Stored<int>(u"Effect Screen DPI"), screen);
    EXPECT_EQ(Stored<bool>(u"Guides Visible"), guides);
    EXPECT_EQ(Stored<bool>(u"Snapping"), snapping);
}

TEST_F(OptionsPagesTest, RasterResolutionsAreKeptBetweenOneAndSixHundred)
{
    // The texts typed into the two lists and the resolutions expected in the settings after OK.
    struct Case
    {
        const char* screen;
        const char* print;
        int storedScreen;
        int storedPrint;
    };
    // Above 600 the value is held at 600, as with 1200 and 601. Text that is no number, zero and
    // negative numbers all give 96 instead of being raised to 1. 600 itself is inside the range
    // and is kept.
    const Case cases[] = {
        {"1200", "150", 600, 150},
        {"abc", "0", 96, 96},
        {"72", "-5", 72, 96},
        {"600", "601", 600, 600},
    };
    for (const Case& row : cases) {
        Run(OptionsManager::IDD_RASTER_EFFECTS, IDOK, [&](OptionsManager& dialog) {
            Find<QComboBox>(dialog, OptionsManagerEffects::IDC_SCREEN_DPI)
                ->setEditText(QString::fromUtf8(row.screen));
            Find<QComboBox>(dialog, OptionsManagerEffects::IDC_PRINT_DPI)
                ->setEditText(QString::fromUtf8(row.print));
            // The two boxes are set to opposite states, so values stored under each other's keys
            // would be noticed.
            Find<QCheckBox>(dialog, OptionsManagerEffects::IDC_SMOOTHING)->setChecked(true);
            Find<QCheckBox>(dialog, OptionsManagerEffects::IDC_PERSISTENCE)->setChecked(false);
        });
        EXPECT_EQ(Stored<int>(u"Effect Screen DPI"), row.storedScreen) << row.screen;
        EXPECT_EQ(Stored<int>(u"Effect Print DPI"), row.storedPrint) << row.print;
        EXPECT_TRUE(Stored<bool>(u"Effect Smoothing"));
        EXPECT_FALSE(Stored<bool>(u"Adjustment Persistence"));
    }
    // Opened once more just to look: the last row stored 600 for the screen, and that is what the
    // list shows.
    Run(OptionsManager::IDD_RASTER_EFFECTS, IDCANCEL, [](OptionsManager& dialog) {
        EXPECT_EQ(Find<QComboBox>(dialog, OptionsManagerEffects::IDC_SCREEN_DPI)->currentText(),
                  QStringLiteral("600"));
        EXPECT_EQ(Find<QComboBox>(dialog, OptionsManagerEffects::IDC_SCREEN_DPI)->count(), 6);
        EXPECT_EQ(Find<QComboBox>(dialog, OptionsManagerEffects::IDC_PRINT_DPI)->count(), 5);
    });
}

TEST_F(OptionsPagesTest, TheRenderersOfferedAreTheAvailableOnesAndAVanishedOneGivesTheFirst)
{
    using E = OptionsManager3DEffects;
    // The renderers available as a bit mask, the screen renderer stored, the names listed, the
    // index chosen in the list and the renderer number stored after OK.
    struct Case
    {
        int available;
        int storedScreen;
        QStringList listed;
        int shownScreen;
        int writtenScreen;
    };
    // Bit n of the mask stands for renderer n: 1 is Software, 2 OpenGL and 3 DirectX. The list has
    // an order of its own, with DirectX before OpenGL, so an index is not a renderer number. With
    // all three available, the stored 2 shows at index 2; with only bits 1 and 3 set it is not
    // listed, so index 0 is chosen and 1, Software, is stored.
    const Case cases[] = {
        {1 << 1, 2, {"Software"}, 0, 1},
        {(1 << 1) | (1 << 2) | (1 << 3), 2, {"Software", "DirectX", "OpenGL"}, 2, 2},
        // OpenGL stored, since gone: the first listed is chosen and stored.
        {(1 << 1) | (1 << 3), 2, {"Software", "DirectX"}, 0, 1},
    };
    for (const Case& row : cases) {
        // The settings must be in place before Run, as the page reads them when it opens.
        SetAppSetting(u"Renderer Available", row.available);
        SetAppSetting(u"Screen Renderer", row.storedScreen);
        // Software is in every mask above, so the print renderer is always one of those available.
        SetAppSetting(u"Print Renderer", 1);
        Run(OptionsManager::IDD_3D_EFFECTS, IDOK, [&](OptionsManager& dialog) {
            QComboBox* screen = Find<QComboBox>(dialog, E::IDC_SCREEN_RENDERER);
            QStringList listed;
            for (int i = 0; i < screen->count(); ++i)
                listed << screen->itemText(i);
            EXPECT_EQ(listed, row.listed);
            EXPECT_EQ(screen->currentIndex(), row.shownScreen);
            EXPECT_EQ(Find<QSlider>(dialog, E::IDC_PRINT_QUALITY)->maximum(), 4);
            Find<QSlider>(dialog, E::IDC_SCREEN_QUALITY)->setValue(3);
        });
        EXPECT_EQ(Stored<int>(u"Screen Renderer"), row.writtenScreen) << row.available;
        EXPECT_EQ(Stored<int>(u"Screen Quality"), 3);
    }
}

TEST_F(OptionsPagesTest, ThreeDSettingsAreLeftAloneWhenThePageWasNeverShown)
{
    // Only Software is available while renderer 3 is stored. Had the page been initialised, OK
    // would replace the 3 by 1, as in the test above, so the 3 surviving shows that the page wrote
    // nothing.
    SetAppSetting(u"Renderer Available", 1 << 1);
    SetAppSetting(u"Screen Renderer", 3);
    SetAppSetting(u"Screen Quality", 2);
    Run(0, IDOK, [](OptionsManager& dialog) {
        auto* page = static_cast<OptionsManager3DEffects*>(dialog.GetPage(OptionsManager::IDD_3D_EFFECTS));
        // General is the only page shown in this run, and a page is not initialised merely because
        // the dialog holds it.
        EXPECT_FALSE(page->IsInitialised());
    });
    EXPECT_EQ(Stored<int>(u"Screen Renderer"), 3);
    EXPECT_EQ(Stored<int>(u"Screen Quality"), 2);
}

TEST_F(OptionsPagesTest, EqualCustomPasteboardColoursShowNoGradientAndStoreColourOneTwice)
{
    using V = OptionsManagerView;
    // The gradient is stored as on, but both colours are the same, so there is nothing to blend
    // and the box must open unticked.
    SetAppSetting(u"Pasteboard Paper Custom", true);
    SetAppSetting(u"Pasteboard Paper Gradient", true);
    SetAppSetting(u"Pasteboard Paper Colour 1", 0x102030);
    SetAppSetting(u"Pasteboard Paper Colour 2", 0x102030);
    Run(OptionsManager::IDD_LAYOUT, IDOK, [](OptionsManager& dialog) {
        EXPECT_FALSE(Find<QCheckBox>(dialog, V::IDC_GRADIENT)->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, V::IDC_CUSTOM)->isChecked());
        EXPECT_EQ(Find<VUIColourButton>(dialog, V::IDC_COLOUR_1)->GetColour(), COLORREF(0x102030));
        EXPECT_TRUE(Find<VUIColourButton>(dialog, V::IDC_COLOUR_1)->isEnabled());
        // Colour 2 needs the gradient.
        EXPECT_FALSE(Find<VUIColourButton>(dialog, V::IDC_COLOUR_2)->isEnabled());
    });
    // OK stores the state the page showed, so the gradient is now off. Colour 1 is written under
    // both keys, which keeps the pair equal the next time the page opens.
    EXPECT_FALSE(Stored<bool>(u"Pasteboard Paper Gradient"));
    EXPECT_EQ(Stored<int>(u"Pasteboard Paper Colour 1"), 0x102030);
    EXPECT_EQ(Stored<int>(u"Pasteboard Paper Colour 2"), 0x102030);

    // Custom colours off: the two keys go, so the program's own apply again.
    Run(OptionsManager::IDD_LAYOUT, IDOK,
        [](OptionsManager& dialog) { Find<QCheckBox>(dialog, V::IDC_CUSTOM)->setChecked(false); });
    EXPECT_FALSE(Stored<bool>(u"Pasteboard Paper Custom"));
    // Contains is asked instead of Stored, because a missing key and a stored 0 would read the
    // same through Stored's default.
    EXPECT_FALSE(GetAppAttributes()->Contains(CString(u"Pasteboard Paper Colour 1")));
    EXPECT_FALSE(GetAppAttributes()->Contains(CString(u"Pasteboard Paper Colour 2")));
}

TEST_F(OptionsPagesTest, LayoutChecksAndPlayModesAreStored)
{
    using V = OptionsManagerView;
    Run(OptionsManager::IDD_LAYOUT, IDOK, [](OptionsManager& dialog) {
        QComboBox* picture = Find<QComboBox>(dialog, V::IDC_PLAY_METAFILE);
        // The assertion comes first because the index used below is only meaningful in a list of
        // four.
        ASSERT_EQ(picture->count(), 4);
        EXPECT_EQ(picture->itemText(0), QStringLiteral("Interpreted EMF"));
        EXPECT_EQ(picture->itemText(3), QStringLiteral("Placeholder Only"));
        // The index in the list is the mode that gets stored: item 3, "Placeholder Only", is read
        // back as 3 below.
        picture->setCurrentIndex(3);
        Find<QComboBox>(dialog, V::IDC_PLAY_OLE)->setCurrentIndex(2);
        Find<QCheckBox>(dialog, V::IDC_SHOW_GUIDES)->setChecked(false);
        // The guide colour can only be chosen while guides are shown.
        EXPECT_FALSE(Find<VUIColourButton>(dialog, V::IDC_GUIDE_COLOUR)->isEnabled());
        auto* navBars = Find<QCheckBox>(dialog, V::IDC_NAVBAR_PREVIEWS);
        navBars->setChecked(!navBars->isChecked());
    });
    EXPECT_FALSE(Stored<bool>(u"Guides Visible"));
    // Starts at -1, which is no index of the list, so a Get that finds nothing fails the check.
    // The play modes belong to the document's attributes, not to the app settings.
    int mode = -1;
    m_fixture.GetDocument().GetAttributes().Get(CString(u"Play Metafile As"), mode);
    EXPECT_EQ(mode, 3);
    // The variable still holds 3 from the metafile mode, so the 2 expected next can only come from
    // this key.
    m_fixture.GetDocument().GetAttributes().Get(CString(u"Play OLE As"), mode);
    EXPECT_EQ(mode, 2);
}

TEST_F(OptionsPagesTest, SnappingDistanceOutsideItsRangeShowsAsFivePixels)
{
    // The distance the document holds, in pixels, and the value the edit shows for it, in units.
    struct Case
    {
        int storedPixels;
        int shownUnits;
    };
    // A pixel is 750 units here: 2 gives 1500 and 50 gives 37500, the two ends of the range. 1 and
    // 51 lie just outside it and show as five pixels, 5 * 750 = 3750, the same as a stored 5.
    const Case cases[] = {{1, 3750}, {2, 1500}, {50, 37500}, {51, 3750}, {5, 3750}};
    for (const Case& row : cases) {
        // The page takes its distance from the document, so it is set there and not in the
        // settings.
        m_fixture.GetDocument().SetSnappingDistance(row.storedPixels);
        Run(OptionsManager::IDD_SNAPPING, IDOK, [&](OptionsManager& dialog) {
            double shown = 0;
            ASSERT_TRUE(Find<VUIUnitEdit>(dialog, OptionsManagerSnap::IDC_SNAP_DISTANCE)->GetValue(shown));
            EXPECT_EQ(int(shown), row.shownUnits) << row.storedPixels;
        });
        // OK writes back what was shown, so an out-of-range value is replaced: a stored 51 shows
        // as 3750 and becomes 3750 / 750 = 5, both in the document and in the settings.
        EXPECT_EQ(m_fixture.GetDocument().GetSnappingDistance(), row.shownUnits / OptionsManagerSnap::kPixel);
        EXPECT_EQ(Stored<int>(u"Snapping Distance"), row.shownUnits / OptionsManagerSnap::kPixel);
    }
}

TEST_F(OptionsPagesTest, SnappingWritesTheGridAndTheTargets)
{
    using S = OptionsManagerSnap;
    Run(OptionsManager::IDD_SNAPPING, IDOK, [](OptionsManager& dialog) {
        // The grid has to be on before its values are set, as its controls are disabled without
        // it.
        Find<QCheckBox>(dialog, S::IDC_GRID)->setChecked(true);
        Find<QSpinBox>(dialog, S::IDC_SUBDIVISIONS)->setValue(4);
        Find<QComboBox>(dialog, S::IDC_GRID_STYLE)->setCurrentIndex(2);
        auto* spacing = Find<VUIUnitEdit>(dialog, S::IDC_GRID_SPACING);
        spacing->SetValue(36000);
        Find<QCheckBox>(dialog, S::IDC_SNAP)->setChecked(false);
        // The targets keep their values but wait for "Snap to".
        EXPECT_FALSE(Find<QCheckBox>(dialog, 26675)->isEnabled());
        // Turning the grid off disables its controls but keeps what they hold: after it is turned
        // on again, OK still writes 4 subdivisions, style 2 and a gap of 36000.
        Find<QCheckBox>(dialog, S::IDC_GRID)->setChecked(false);
        EXPECT_FALSE(spacing->isEnabled());
        EXPECT_FALSE(Find<QComboBox>(dialog, S::IDC_GRID_STYLE)->isEnabled());
        Find<QCheckBox>(dialog, S::IDC_GRID)->setChecked(true);
        // Below 0.01 inch the spacing is held at it.
        Find<VUIUnitEdit>(dialog, S::IDC_NUDGE)->SetValue(10);
    });
    // The grid is written to the document and also to the settings, so both are checked.
    const CSnapGrid* grid = m_fixture.GetDocument().GetSnapGrid();
    EXPECT_TRUE(grid->m_bVisible);
    EXPECT_EQ(grid->m_nSubdivisions, 4);
    EXPECT_EQ(grid->m_nStyle, 2);
    EXPECT_DOUBLE_EQ(grid->m_dGap, 36000.0);
    EXPECT_FALSE(Stored<bool>(u"Snapping"));
    EXPECT_TRUE(Stored<bool>(u"Grid Dots Visible"));
    EXPECT_EQ(Stored<int>(u"Grid Dots Subdivisions"), 4);
    // The 10 entered lies below the least nudge distance, so the document ends up with that
    // minimum.
    EXPECT_EQ(m_fixture.GetDocument().GetNudgeDistance(), 72);
}

TEST_F(OptionsPagesTest, TheFlashPageStoresTheChosenTreatment)
{
    using F = OptionsManagerFlashSecurity;
    // The program hands the model its settings at start.
    ModelServices::SetAppAttributes(GetAppAttributes());
    Run(OptionsManager::IDD_FLASH_PLAYER, IDOK,
        [](OptionsManager& dialog) { Find<QRadioButton>(dialog, F::IDC_NEITHER)->setChecked(true); });
    // One setting holds the whole group of radio buttons, and 2 is the value for this choice.
    EXPECT_EQ(Stored<int>(u"FlashSecuritySetting"), 2);
    // Opened again to check the way back, from the stored number to the button.
    Run(OptionsManager::IDD_FLASH_PLAYER, IDCANCEL, [](OptionsManager& dialog) {
        EXPECT_TRUE(Find<QRadioButton>(dialog, F::IDC_NEITHER)->isChecked());
        EXPECT_EQ(dialog.GetShownPage()->GetID(), OptionsManager::IDD_FLASH_PLAYER);
    });
    // Undoes the handover above, so the model does not go on using these settings in later tests.
    ModelServices::SetAppAttributes(nullptr);
}

namespace {

// The hints the document broadcasts while it lives.
class HintRecorder : public IDornelDocListener
{
public:
    // Listens from construction to destruction. Removing itself in the destructor keeps the
    // document from calling a recorder that is gone, and the document must outlive the recorder.
    explicit HintRecorder(DornelDoc& document) : m_document(document) { m_document.AddListener(this); }
    ~HintRecorder() override { m_document.RemoveListener(this); }
    // Only the hint is kept, in order of arrival; which view sent it and which object it concerns
    // are ignored.
    void OnDocumentUpdate(CView*, LONG hint, CObject*) override { hints.push_back(hint); }
    std::vector<LONG> hints;

private:
    DornelDoc& m_document;
};

} // namespace

// OK with nothing changed: the Layout page redraws the views once (hint 1,
// no play mode hint 0) and the Snapping page once after all its values
// (hint 29); the other pages broadcast nothing.
TEST_F(OptionsPagesTest, OkWithNoChangeRedrawsOnceForLayoutAndOnceForSnapping)
{
    // Attached just before the dialog runs, so hints from building the document are not counted.
    HintRecorder recorder(m_fixture.GetDocument());
    Run(0, IDOK, [](OptionsManager&) {});
    // The whole list is compared, so an extra hint, a missing one or the reverse order would all
    // fail.
    EXPECT_EQ(recorder.hints, (std::vector<LONG>{1, 29}));
}

// A movie played inline on the first page: switching the Flash previews
// makes its preview again; switching only the navigation bars' leaves it.
TEST_F(OptionsPagesTest, OnlyAChangedPreviewSwitchRefreshesItsKindOfObject)
{
    using V = OptionsManagerView;
    // The movie must be in the document, placed after the object "A", because the pages act on the
    // document the dialog was opened for.
    auto* movie = new VideoObject;
    movie->SetDisplayType(MediaInline);
    m_fixture.Find(u"A")->InsertAfter(movie);
    // Each row names a preview box and whether changing it should put the movie's preview out of
    // date. The rows share one movie, and a box toggled in one row stays toggled for the next.
    for (const auto& [control, refreshed] :
         {std::pair(V::IDC_NAVBAR_PREVIEWS, false), std::pair(V::IDC_HOSTED_PREVIEWS, false),
          std::pair(V::IDC_FLASH_PREVIEWS, true)}) {
        // Every row starts from a fresh preview, so a stale one after Run can only come from that
        // row's dialog.
        movie->UpdatePreview(96, true);
        ASSERT_TRUE(movie->IsPreviewUpToDate());
        // Before C++20 a structured binding could not be captured by name; the init-capture makes
        // a plain copy and works either way.
        Run(OptionsManager::IDD_LAYOUT, IDOK, [control = control](OptionsManager& dialog) {
            auto* box = Find<QCheckBox>(dialog, control);
            box->setChecked(!box->isChecked());
        });
        // A refreshed row expects the preview to be out of date after OK; the other two expect it
        // untouched.
        EXPECT_EQ(movie->IsPreviewUpToDate(), !refreshed) << control;
    }
}
