#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "document/DornelDoc.h"
#include "document/MultiDocTemplate.h"
#include "model/GoldenImage.h"

namespace {

// The golden's file name: the menu's title without its access-key marker.
std::string GoldenName(const QAction& top)
{
    QString name = top.text().remove(QLatin1Char('&')).toLower();
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return "menus/" + name.toStdString() + ".png";
}

// Each top-level menu as the user sees it opened over a new empty site:
// its texts, letters, keys, icons, separators and enabled states.
TEST(MenuTextsTest, EachTopLevelMenuOpenedMatchesItsPicture)
{
    AppTestEnvironment env;
    auto app = env.MakeApp();
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->resize(1000, 700);
    frame->show();
    frame->OnIdleUpdateCmdUI();
    QApplication::processEvents();
    std::vector<std::string> opened;
    for (QAction* top : frame->menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu || !top->isVisible())
            continue;
        // Opened from the bar, so the menus that fill themselves as they
        // open (windows, web links) do so.
        frame->menuBar()->setActiveAction(top);
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible()) << top->text().toStdString();
        const std::string golden = GoldenName(*top);
        ExpectMatchesGolden(menu->grab().toImage(), golden.c_str());
        opened.push_back(golden);
        menu->hide();
        frame->menuBar()->setActiveAction(nullptr);
        QApplication::processEvents();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"menus/file.png", "menus/edit.png", "menus/view.png",
                                                "menus/insert.png", "menus/format.png", "menus/arrange.png",
                                                "menus/tools.png", "menus/window.png", "menus/help.png"}));
    for (CDocument* document : app->GetDocTemplate()->GetDocuments())
        document->SetModifiedFlag(false);
    app->ExitInstance();
}

} // namespace
