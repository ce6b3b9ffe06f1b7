/*
 * Renders dock panels and compares the pixels with stored golden images. Both tests first bring up
 * a started studio and stop there if it did not start. One then creates panels singly by class
 * name, while the other lets a tab manager lay out its panes on a main window and grabs the whole
 * window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <memory>

#include "StartedStudio.h"
#include "model/GoldenImage.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/MasterPageDockDlg.h"
#include "ui/panels/TZDockTabManager.h"

namespace {

// Offscreen at fixed sizes with the project's fonts and the theme the
// started program puts in force: each panel without a view, and the default
// workspace of the program's tabs on a window of its own.
TEST(PanelGolden, EachPanelWithoutAView)
{
    AppTestEnvironment env;
    // Built on env and declared after it, so it is destroyed first; the panels below go before
    // both.
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    struct Case
    {
        const char* panelClass;
        QSize size;
        const char* golden;
    };
    // The size belongs with the image: a panel resized here renders at other dimensions than its
    // golden, so change the two together. Styles is 252 wide, the others 251.
    for (const Case& c : {Case{"MasterPageDockDlg", {251, 300}, "panels/master-pages.png"},
                          Case{"LayersDockDlg", {251, 200}, "panels/layers.png"},
                          Case{"ObjectBrowserDlg", {251, 200}, "panels/objects.png"},
                          Case{"CSwatchPropertiesDlg", {251, 235}, "panels/swatches.png"},
                          Case{"CEffectPropertiesDlg", {251, 250}, "panels/effects.png"},
                          Case{"CColourPropertiesDlg", {251, 300}, "panels/colour.png"},
                          Case{"CChangebarPropertiesDlg", {251, 114}, "panels/character.png"},
                          Case{"CGalleryPropertiesDlg", {251, 250}, "panels/gallery.png"},
                          Case{"COpacityPropertiesDlg", {251, 146}, "panels/transparency.png"},
                          Case{"CAlignPropertiesDlg", {251, 114}, "panels/align.png"},
                          Case{"TransformDockDialog", {251, 114}, "panels/transform.png"},
                          Case{"CStrokePropertiesDlg", {251, 162}, "panels/line.png"},
                          Case{"CFontPropertiesDlg", {251, 250}, "panels/fonts.png"},
                          Case{"CTextStylesPropertiesDlg", {251, 250}, "panels/text-styles.png"},
                          Case{"CStylesPropertiesDlg", {252, 250}, "panels/styles.png"},
                          // No browser engine in the tests: the buttons over an empty area.
                          Case{"CHowtoPropertiesDlg", {251, 250}, "panels/how-to.png"}}) {
        // Owned for one pass of the loop, so each panel is gone before the next is created.
        std::unique_ptr<DNDockDialogBase> panel(DNDockDialogBase::Create(c.panelClass, {}));
        // A class name that yields no panel ends the whole test, leaving the later cases
        // unchecked.
        ASSERT_NE(panel, nullptr) << c.panelClass;
        panel->InitDialog();
        panel->resize(c.size);
        panel->show();
        // Handles the events queued by the resize and show, so that the grab sees the settled
        // panel.
        QApplication::processEvents();
        ExpectMatchesGolden(panel->grab().toImage(), c.golden);
    }
}

TEST(PanelGolden, DefaultWorkspace)
{
    AppTestEnvironment env;
    StartedStudio studio(env);
    ASSERT_TRUE(studio.IsStarted());
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("page")));
    window.resize(900, 600);
    // Declared after the window it points to, so it is destroyed while that window still exists.
    TZDockTabManager tabs(&window, nullptr, nullptr, nullptr);
    tabs.SetDockStatePath(QString());
    tabs.InitFields();
    tabs.CreatePanes();
    window.show();
    tabs.ResetToDefault();
    QApplication::processEvents();
    // Fatal, because the pane is passed on to GetPaneField below.
    ASSERT_NE(tabs.GetPane(TZDockTabManager::kMasterPages), nullptr);
    ASSERT_NE(tabs.GetPane(TZDockTabManager::kLayers), nullptr);
    EXPECT_EQ(tabs.GetPaneField(tabs.GetPane(TZDockTabManager::kMasterPages)), TZDockTabManager::kRightField);
    ExpectMatchesGolden(window.grab().toImage(), "panels/default-workspace.png");
}

} // namespace
