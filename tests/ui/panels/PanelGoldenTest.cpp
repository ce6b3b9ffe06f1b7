/*
 * Renders a panel and a whole docked workspace offscreen and compares the grabbed pictures with
 * stored golden images. Sizes are fixed before grabbing, because a golden picture only matches at
 * its own size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <memory>

#include "model/GoldenImage.h"
#include "ui/panels/DNDockDialogBase.h"
#include "ui/panels/DNDockPane.h"
#include "ui/panels/MasterPageDockDlg.h"
#include "ui/panels/TZDockTabManager.h"

void RegisterUiPanelsClasses();

namespace {

// Offscreen at fixed sizes with the project's fonts: each panel, and the
// default workspace of the program's tabs on a window of its own.
class PanelGolden : public ::testing::Test
{
protected:
    // Runs ahead of each test, so the registration has to bear being repeated within one process.
    void SetUp() override { RegisterUiPanelsClasses(); }
};

TEST_F(PanelGolden, MasterPagesWithoutAPage)
{
    std::unique_ptr<DNDockDialogBase> panel(DNDockDialogBase::Create("MasterPageDockDlg", {}));
    ASSERT_NE(panel, nullptr);
    panel->InitDialog();
    panel->resize(251, 300);
    panel->show();
    QApplication::processEvents();
    ExpectMatchesGolden(panel->grab().toImage(), "panels/master-pages.png");
}

TEST_F(PanelGolden, DefaultWorkspace)
{
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("page")));
    window.resize(900, 600);
    // Declared after the window and so destroyed before it, while the window it was given still
    // exists.
    TZDockTabManager tabs(&window, nullptr, nullptr, nullptr);
    tabs.SetDockStatePath(QString());
    tabs.InitFields();
    tabs.CreatePanes();
    window.show();
    tabs.ResetToDefault();
    // Lets pending layout and paint events run, so that the grab shows the settled workspace.
    QApplication::processEvents();
    ASSERT_NE(tabs.GetPane(TZDockTabManager::kMasterPages), nullptr);
    EXPECT_EQ(tabs.GetPaneField(tabs.GetPane(TZDockTabManager::kMasterPages)), TZDockTabManager::kRightField);
    ExpectMatchesGolden(window.grab().toImage(), "panels/default-workspace.png");
}

} // namespace
