/*
 * Checks the Preview drop-down on the Standard bar and its twin sub-menu in the File menu against
 * the running program. UseBrowsers sets the list, Open lays a menu out, Find picks an item by its
 * text, and triggering that item leaves both a recorded desktop call and a last command. The
 * Preview button then repeats that last command, so the order of choices within a test matters. A
 * menu is opened again after the list, the last choice or the document mode changes, before its
 * items are read.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QUrl>

#include "PublishCommandsFixture.h"
#include "app/DNXTPControlBrowserList.h"
#include "document/web/HtmlTempExportData.h"
#include "model/docmodel/DocModel.h"
#include "platform/ui/services/DesktopService.h"
#include "BrowserListTestSupport.h"

namespace {

constexpr UINT kPreviewButton = 34079;
// A browser's zero-based place in the list is added to this base and to the site base below: with
// Chromium and Safari listed, the page preview in Chromium is 38521 + 0 and the site preview in
// Safari is 38541 + 1 = 38542.
constexpr UINT kPreviewPage = 38521;
constexpr UINT kPreviewSite = 38541;

// The started program with its Standard bar's Preview drop-down and the
// File menu's Preview sub-menu; the browser list as each test sets it.
class PreviewDropDown : public PublishCommands
{
protected:
    void SetUp() override
    {
        PublishCommands::SetUp();
        // A failed ASSERT in the base only returns from the base's SetUp, so without this check
        // the lines below would go on to use null pointers.
        ASSERT_FALSE(HasFatalFailure());
        while (m_pDocument->GetNumPages() < 2)
            m_pDocument->GetDocModel()->InsertPage(-1, nullptr, nullptr);
        QToolBar* standard = m_pFrame->GetCommandBars()->GetToolBar(100);
        m_pPreview = dynamic_cast<CXTPControlPopup*>(
            m_pFrame->GetCommandBars()->GetCommandBar(*standard)->FindControl(kPreviewButton));
        ASSERT_NE(m_pPreview, nullptr);
        UseBrowsers({});
    }
    void TearDown() override
    {
        // gtest runs this even when SetUp has failed, so nothing here may rely on m_pPreview.
        UseBrowsers({});
        PublishCommands::TearDown();
    }

    // Opens the menu as the user does: it is laid out and updated.
    static QStringList Open(QMenu& menu)
    {
        // Only the signal is sent and no window pops up; the actions are read after it because its
        // handlers may change them.
        emit menu.aboutToShow();
        QStringList shown;
        for (QAction* action : menu.actions())
            if (action->isVisible())
                shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return shown;
    }
    // Looks at the menu as it stands, so Open comes first; gives null when no visible action has
    // exactly this text, a doubled "&" included.
    static QAction* Find(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->isVisible() && action->text() == text)
                return action;
        return nullptr;
    }
    QMenu& PopupMenu() { return *m_pPreview->GetButton()->menu(); }
    // Found by object name, which ends in the Preview button's id; null when there is no such
    // sub-menu.
    QMenu* FileSubMenu() { return m_pFrame->menuBar()->findChild<QMenu*>(QStringLiteral("submenu-34079")); }

    CXTPControlPopup* m_pPreview = nullptr;
};

} // namespace

// The popup lists a page and a site preview per browser, names with "&"
// doubled, and after a shorter list comes no stale button; the File menu's
// Preview sub-menu lists the same.
TEST_F(PreviewDropDown, ThePopupListsEveryBrowserForThePageAndTheSite)
{
    EXPECT_EQ(m_pPreview->GetUserFlags() & CXTPControl::kAdoptsChosenItem, 0u)
        << "the button keeps its own command, which repeats the last preview";
    ASSERT_EQ(m_pPreview->GetCommandBar()->GetCount(), 2);
    EXPECT_NE(dynamic_cast<DNXTPControlBrowserList*>(m_pPreview->GetCommandBar()->GetAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<DNXTPControlBrowserList*>(m_pPreview->GetCommandBar()->GetAt(1)), nullptr);
    QMenu* file = FileSubMenu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("Preview Si&te"));

    // A lone "&" in a Qt action text marks the shortcut letter, so the name Fire&fox has to reach
    // the menu as Fire&&fox.
    UseBrowsers({{CString(u"Fire&fox"), CString(u"/usr/bin/firefox")},
                                          {CString(u"Chromium"), CString(u"/usr/bin/chromium")},
                                          {CString(u"Safari"), CString(u"/opt/safari/safari")}});
    const QStringList three{"Preview Page in Fire&&fox", "Preview Page in Chromium", "Preview Page in Safari", "-",
                            "Preview Site in Fire&&fox", "Preview Site in Chromium", "Preview Site in Safari"};
    EXPECT_EQ(Open(PopupMenu()), three);
    EXPECT_EQ(Open(PopupMenu()), three) << "opening again makes no second set";
    EXPECT_EQ(Open(*file), three);

    UseBrowsers({{CString(u"Chromium"), CString(u"/usr/bin/chromium")}});
    EXPECT_EQ(Open(PopupMenu()), (QStringList{"Preview Page in Chromium", "-", "Preview Site in Chromium"}));
    // One browser adds a page and a site control to the 2 that an empty list has, 2 + 2 = 4;
    // controls left from the three-browser list would make it more.
    EXPECT_EQ(m_pPreview->GetCommandBar()->GetCount(), 4);

    // With no browser listed the placeholders stand for the desktop's.
    UseBrowsers({});
    EXPECT_EQ(Open(PopupMenu()), (QStringList{"Preview Page", "Preview Site"}));
    EXPECT_EQ(m_pPreview->GetCommandBar()->GetCount(), 2);
}

// Choosing a browser from the popup previews in it; the check mark and the
// Preview button follow the last choice; outside document mode 1 the items
// are disabled.
TEST_F(PreviewDropDown, ChoosingABrowserPreviewsAndTheButtonRepeatsIt)
{
    UseBrowsers(
        {{CString(u"Chromium"), CString(u"/usr/bin/chromium")}, {CString(u"Safari"), CString(u"/opt/safari/safari")}});
    // Its record grows over the whole test, so the sizes below count up: 1 for the popup item, 2
    // for the button, 3 for the File menu item, 4 for the button again.
    ScriptedDesktop desktop;
    Open(PopupMenu());
    QAction* siteInSafari = Find(PopupMenu(), QStringLiteral("Preview Site in Safari"));
    ASSERT_NE(siteInSafari, nullptr);
    EXPECT_TRUE(siteInSafari->isEnabled());
    EXPECT_EQ(siteInSafari->statusTip(), QStringLiteral("Preview your site in selected browser."));
    siteInSafari->trigger();
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    const QString home =
        QUrl::fromLocalFile(m_pDocument->GetHtmlTempExportData().GetFolder().ToQString() + QStringLiteral("/index.html")).toString();
    EXPECT_EQ(desktop.GetCalls()[0].program, QStringLiteral("/opt/safari/safari"));
    EXPECT_EQ(desktop.GetCalls()[0].arguments, (QStringList{QStringLiteral("-url"), home}));
    EXPECT_EQ(GetBrowserPreviewList().GetLastCommand(), kPreviewSite + 1);
    EXPECT_EQ(m_pPreview->GetExecuteID(), 0) << "the button did not take the item over";

    // The check mark needs both the kind and the browser to match: after the site preview in
    // Safari, neither the site in Chromium nor the page in Safari has it.
    struct Case
    {
        const char* text;
        bool checked;
    };
    Open(PopupMenu());
    for (const Case& k : {Case{"Preview Site in Safari", true}, Case{"Preview Site in Chromium", false},
                          Case{"Preview Page in Safari", false}, Case{"Preview Page in Chromium", false}}) {
        QAction* item = Find(PopupMenu(), QString::fromLatin1(k.text));
        ASSERT_NE(item, nullptr) << k.text;
        EXPECT_EQ(item->isChecked(), k.checked) << k.text;
    }

    // The button repeats the site preview in Safari; then a page preview
    // in Chromium chosen from the File menu becomes what it repeats.
    m_pPreview->GetButton()->click();
    ASSERT_EQ(desktop.GetCalls().size(), 2u);
    EXPECT_EQ(desktop.GetCalls()[1].program, QStringLiteral("/opt/safari/safari"));
    Open(*FileSubMenu());
    QAction* pageInChromium = Find(*FileSubMenu(), QStringLiteral("Preview Page in Chromium"));
    ASSERT_NE(pageInChromium, nullptr);
    pageInChromium->trigger();
    ASSERT_EQ(desktop.GetCalls().size(), 3u);
    EXPECT_EQ(desktop.GetCalls()[2].program, QStringLiteral("/usr/bin/chromium"));
    EXPECT_EQ(GetBrowserPreviewList().GetLastCommand(), kPreviewPage);
    m_pPreview->GetButton()->click();
    ASSERT_EQ(desktop.GetCalls().size(), 4u);
    EXPECT_EQ(desktop.GetCalls()[3].program, QStringLiteral("/usr/bin/chromium"));
    EXPECT_EQ(desktop.GetCalls()[3].arguments, desktop.GetCalls()[2].arguments);
    Open(PopupMenu());
    EXPECT_TRUE(Find(PopupMenu(), QStringLiteral("Preview Page in Chromium"))->isChecked());
    EXPECT_FALSE(Find(PopupMenu(), QStringLiteral("Preview Site in Safari"))->isChecked());

    m_pDocument->SetDocMode(0);
    for (QMenu* menu : {&PopupMenu(), FileSubMenu()}) {
        Open(*menu);
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    // Chromium's page preview is still the last choice, so it is the mode that keeps the count at
    // 4.
    m_pPreview->GetButton()->click();
    EXPECT_EQ(desktop.GetCalls().size(), 4u) << "nothing previews outside document mode 1";
    m_pDocument->SetDocMode(1);
}

// With no browser listed the placeholder previews in the desktop's
// browser, and the button then repeats that.
TEST_F(PreviewDropDown, WithoutListedBrowsersTheDesktopsBrowserIsUsed)
{
    UseBrowsers({});
    ScriptedDesktop desktop;
    // This needs a start with no last command, so none may be carried over from an earlier test.
    m_pPreview->GetButton()->click();
    EXPECT_TRUE(desktop.GetCalls().empty()) << "nothing was chosen yet";
    Open(PopupMenu());
    QAction* page = Find(PopupMenu(), QStringLiteral("Preview Page"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isEnabled());
    page->trigger();
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    // A listed browser gets a program with "-url" and the address as arguments; the desktop's
    // browser gets an empty program and the address in url.
    EXPECT_TRUE(desktop.GetCalls()[0].program.isEmpty());
    EXPECT_TRUE(desktop.GetCalls()[0].url.isLocalFile());
    m_pPreview->GetButton()->click();
    EXPECT_EQ(desktop.GetCalls().size(), 2u);
}
