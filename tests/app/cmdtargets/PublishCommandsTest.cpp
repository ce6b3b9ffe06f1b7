#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "PublishCommandsFixture.h"
#include "app/CMainFrame.h"
#include "app/cmdtargets/FileCmdTarget.h"
#include "app/view/DornelView.h"
#include "platform/inet/FTPAccountManager.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CHostingInfomercial.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPControlPopup.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "web/publish/ui/HTMLExportFolderDlg.h"
#include "web/publish/ui/WebSiteBaseUrlDlg.h"

namespace {

TEST_F(PublishCommands, ThePublishButtonStandsForPublishToWebUntilAnotherItemIsChosenFromIt)
{
    EXPECT_EQ(m_pDropDown->GetUserFlags() & CXTPControl::kAdoptsChosenItem, CXTPControl::kAdoptsChosenItem);
    ASSERT_EQ(m_pDropDown->GetCommandBar()->GetCount(), 6);
    EXPECT_EQ(FileCmdTarget::GetLastPublishCommand(), 34378u) << "the run starts with Publish to Web";

    // Its own update makes the face stand for Publish to Web.
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(m_pDropDown->GetExecuteID(), 34378);
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(m_pDropDown->GetAction()->isEnabled());
    EXPECT_TRUE(UpdateEnables(Item(35464))) << "Publish to Web";
    EXPECT_TRUE(UpdateEnables(Item(35465))) << "Quick Publish";
    EXPECT_TRUE(UpdateEnables(Item(35463)));

    // Choosing Publish to Disk Folder from it: the face adopts the item and
    // the dialog opens (cancelled: nothing is published).
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        Item(35463).GetAction()->trigger();
        EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("HTMLExportFolderDlg")}));
    }
    EXPECT_EQ(FileCmdTarget::GetLastPublishCommand(), 34377u);
    EXPECT_EQ(m_pDropDown->GetExecuteID(), 35463);
    EXPECT_EQ(m_pDropDown->GetIconID(), 35463u);
    EXPECT_EQ(m_pDropDown->GetButton()->text(), QStringLiteral("Publish to Disk Folder"));

    // From now on it is updated as Publish to Disk Folder and repeats it.
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(m_pDropDown->GetAction()->isEnabled());
    m_pDocument->SetDocMode(0);
    m_pFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(m_pDropDown->GetAction()->isEnabled()) << "as 34377 outside document mode 1";
    m_pDocument->SetDocMode(1);
    m_pFrame->OnIdleUpdateCmdUI();
    ScriptedDialogs script;
    script.AnswerCancel();
    m_pDropDown->GetButton()->click();
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("HTMLExportFolderDlg")}));
}

// An update goes under the execute id when that is above 0, and under the
// control's own id otherwise (where the Publish button's own handler makes
// it stand for the last publish command).
TEST_F(PublishCommands, AnUpdateGoesUnderTheExecuteIdWhenItIsAboveZero)
{
    struct Case
    {
        int executeId;
        int mode;
        bool enabled;
        int executeIdAfter;
    };
    for (const Case& k : {Case{34377, 1, true, 34377}, Case{34377, 0, false, 34377}, Case{34378, 1, true, 34378},
                          Case{34378, 0, false, 34378}, Case{0, 1, true, 34378}, Case{-5, 1, true, 34378}}) {
        SCOPED_TRACE(k.executeId);
        m_pDocument->SetDocMode(k.mode);
        m_pDropDown->SetExecuteID(k.executeId);
        EXPECT_EQ(UpdateEnables(*m_pDropDown), k.enabled);
        EXPECT_EQ(m_pDropDown->GetExecuteID(), k.executeIdAfter);
    }
    // A command keeps its own id: the button's own command runs the last
    // publish command whatever the face shows.
    m_pDocument->SetDocMode(1);
    m_pDropDown->SetExecuteID(34378);
    ScriptedDialogs script;
    script.AnswerCancel();
    script.AnswerCancel();
    EXPECT_TRUE(m_pFrame->OnCmdMsg(35462, CN_COMMAND));
    // With no account stored the hosting offer comes first.
    EXPECT_EQ(script.GetShown(),
              (std::vector<QString>{QStringLiteral("CHostingInfomercial"), QStringLiteral("HTMLExportWebDlg")}))
        << "the first use runs Publish to Web";
}

// Code 101 makes a drop-down adopt the chosen item only when the item lies
// on the popup bar of a drop-down that sits on a toolbar and has user flag 4.
TEST_F(PublishCommands, ChoosingAnItemSetsTheDropDownsChoiceOnlyWithUserFlag4OnAToolbar)
{
    struct Case
    {
        const char* what;
        CXTPCommandBar::Type ownerBar;
        DWORD flags;
        bool itemOnPopup;
        bool adopts;
    };
    for (const Case& k : {Case{"toolbar drop-down with flag 4", CXTPCommandBar::Type::Toolbar, 1 | 4, true, true},
                          Case{"without flag 4", CXTPCommandBar::Type::Toolbar, 1, true, false},
                          Case{"drop-down inside a popup", CXTPCommandBar::Type::Popup, 1 | 4, true, false},
                          Case{"control straight on the toolbar", CXTPCommandBar::Type::Toolbar, 1 | 4, false, false}}) {
        SCOPED_TRACE(k.what);
        CXTPCommandBar owner(k.ownerBar);
        CXTPControlPopup dropDown(35462, &owner);
        dropDown.SetUserFlags(k.flags);
        CXTPControl& item = k.itemOnPopup ? dropDown.CreateCommandBar().Add<CXTPControl>(35463)
                                          : owner.Add<CXTPControl>(35463);
        CmdNotifyInfo info;
        info.m_pData = &item;
        EXPECT_TRUE(m_pFrame->OnCmdMsg(35463, CXTPControl::kNotifyExecuted, &info));
        EXPECT_EQ(dropDown.GetExecuteID(), k.adopts ? 35463 : 0);
        EXPECT_EQ(dropDown.GetIconID(), k.adopts ? 35463u : 35462u);
        EXPECT_EQ(dropDown.GetRedrawCount(), k.adopts ? 1 : 0);
    }
}

TEST_F(PublishCommands, PublishToDiskFolderIsEnabledOnlyInDocumentMode1)
{
    for (int mode : {0, 1, 2}) {
        m_pDocument->SetDocMode(mode);
        for (UINT id : {34377u, 35463u}) {
            CCmdUI ui(id);
            ui.DoUpdate(m_pFrame, true);
            EXPECT_EQ(ui.IsEnabled(), mode == 1) << id << " in mode " << mode;
        }
        // Publish to Web as Publish to Disk Folder; Quick Publish wherever a
        // page (not a master) is current.
        for (UINT id : {34378u, 35464u}) {
            CCmdUI ui(id);
            ui.DoUpdate(m_pFrame, true);
            EXPECT_EQ(ui.IsEnabled(), mode == 1) << id << " in mode " << mode;
        }
        for (UINT id : {34375u, 35465u}) {
            CCmdUI ui(id);
            ui.DoUpdate(m_pFrame, true);
            EXPECT_TRUE(ui.IsEnabled()) << id;
        }
        CCmdUI online(34374);
        online.DoUpdate(m_pFrame, true);
        EXPECT_TRUE(online.IsEnabled());
    }
    m_pDocument->SetDocMode(0);
    ScriptedDialogs script;
    script.AnswerCancel();
    VUICommandBars::DispatchCommand(*m_pFrame, 34377);
    EXPECT_EQ(script.GetShown().size(), 1u) << "the command itself runs when sent";
}

// With no publishing account stored, Publish to Web and Quick Publish
// first offer hosting; either answer goes on to publish, and "Don't show
// this again" stops the offer. A stored account stops it too.
TEST_F(PublishCommands, WithNoAccountStoredTheHostingOfferComesFirst)
{
    const QString offer = QStringLiteral("CHostingInfomercial");
    const auto tick = [](QWidget& window) {
        window.findChild<QCheckBox*>(QString::number(CHostingInfomercial::IDC_DONT_SHOW))->click();
    };
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        script.AnswerCancel();
        VUICommandBars::DispatchCommand(*m_pFrame, 34378);
        EXPECT_EQ(script.GetShown(), (std::vector<QString>{offer, QStringLiteral("HTMLExportWebDlg")}));
    }
    {
        ScriptedDialogs script;
        script.AnswerOK(tick);
        script.AnswerCancel();
        VUICommandBars::DispatchCommand(*m_pFrame, 34375);
        EXPECT_EQ(script.GetShown(), (std::vector<QString>{offer, QStringLiteral("QuickPublishDlg")}));
    }
    for (UINT id : {34378u, 34375u}) {
        ScriptedDialogs script;
        script.AnswerCancel();
        VUICommandBars::DispatchCommand(*m_pFrame, id);
        ASSERT_EQ(script.GetShown().size(), 1u) << id;
        EXPECT_NE(script.GetShown()[0], offer) << "stopped for good";
    }
    m_env.User().Set(CHostingInfomercial::SettingsKey(), CString(CHostingInfomercial::kSuppressValue), 0);
    CFTPInfo account;
    account.SetFriendlyName(u"Stored");
    account.SetServer(u"127.0.0.1");
    account.SetUserName(u"me");
    ASSERT_TRUE(FTPAccountManager::Instance()->SaveAccountDetails({account}));
    ScriptedDialogs script;
    script.AnswerCancel();
    VUICommandBars::DispatchCommand(*m_pFrame, 34378);
    EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("HTMLExportWebDlg")}));
    FTPAccountManager::Instance()->SetFTPInfoContainer(nullptr);
}

// Without a site address View site online asks for it (6013): Cancel
// stops, OK opens the address given in the desktop's browser.
TEST_F(PublishCommands, ViewSiteOnlineAsksForAnEmptyAddressFirst)
{
    ASSERT_TRUE(m_pDocument->GetSiteBaseUrl().IsEmpty());
    ScriptedDesktop desktop;
    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            EXPECT_EQ(static_cast<WebSiteBaseUrlDlg&>(window).GetPrompt().ToQString().left(24),
                      QStringLiteral("Enter the URL of your si"));
        });
        VUICommandBars::DispatchCommand(*m_pFrame, 34374);
        EXPECT_EQ(script.GetShown(), (std::vector<QString>{QStringLiteral("WebSiteBaseUrlDlg")}));
    }
    EXPECT_TRUE(desktop.GetCalls().empty());
    EXPECT_TRUE(m_pDocument->GetSiteBaseUrl().IsEmpty());

    {
        ScriptedDialogs script;
        script.AnswerCancel([](QWidget& window) {
            static_cast<WebSiteBaseUrlDlg&>(window).GetUrlEdit()->setText(QStringLiteral("http://example.com/shop"));
            window.findChild<QPushButton*>(QString::number(IDOK))->click();
        });
        VUICommandBars::DispatchCommand(*m_pFrame, 34374);
    }
    ASSERT_EQ(desktop.GetCalls().size(), 1u);
    EXPECT_EQ(desktop.GetCalls()[0].url, QUrl(QStringLiteral("http://example.com/shop/")));

    // With an address there is nothing to ask. The address comes from the
    // document: only a web address is opened.
    struct Case
    {
        const char16_t* address;
        const char* opened;
    };
    for (const Case& k : {Case{u"https://example.com/shop/", "https://example.com/shop/"},
                          Case{u"example.com/shop", "http://example.com/shop/"},
                          Case{u"file:///etc/passwd", nullptr}, Case{u"/home/someone/run.desktop", nullptr},
                          Case{u"smb://server/share", nullptr}}) {
        SCOPED_TRACE(QString::fromUtf16(k.address).toStdString());
        m_pDocument->SetSiteBaseUrl(CString(k.address));
        const std::size_t before = desktop.GetCalls().size();
        const std::size_t messages = m_env.m_boxes.GetShownIds().size();
        ScriptedDialogs script;
        VUICommandBars::DispatchCommand(*m_pFrame, 34374);
        EXPECT_TRUE(script.GetShown().empty());
        if (k.opened) {
            ASSERT_EQ(desktop.GetCalls().size(), before + 1);
            EXPECT_EQ(desktop.GetCalls().back().url.toString(), QString::fromLatin1(k.opened));
        } else {
            EXPECT_EQ(desktop.GetCalls().size(), before);
            ASSERT_EQ(m_env.m_boxes.GetShownIds().size(), messages + 1);
            EXPECT_EQ(m_env.m_boxes.GetShownIds().back(), 1437u);
        }
    }
}

} // namespace

namespace {

// A site whose links are written as absolute addresses needs its address
// before it is published: Cancel there stops before the folder dialog.
TEST_F(PublishCommands, PublishToDiskFolderAsksForTheAddressAbsoluteLinksNeed)
{
    struct Case
    {
        const char* what;
        bool absoluteLinks;
        bool giveAddress;
        std::vector<QString> shown;
    };
    const QString address = QStringLiteral("WebSiteBaseUrlDlg");
    const QString folder = QStringLiteral("HTMLExportFolderDlg");
    for (const Case& k : {Case{"relative links", false, false, {folder}},
                          Case{"address refused", true, false, {address}},
                          Case{"address given", true, true, {address, folder}}}) {
        SCOPED_TRACE(k.what);
        m_pDocument->SetSiteBaseUrl(CString());
        m_pDocument->GetKeyValues().m_bForceAbsoluteLinks = k.absoluteLinks;
        ScriptedDialogs script;
        if (k.absoluteLinks)
            script.AnswerCancel([&k](QWidget& window) {
                EXPECT_TRUE(static_cast<WebSiteBaseUrlDlg&>(window).GetPrompt().ToQString().startsWith(
                    QStringLiteral("In order to publish this site")));
                if (!k.giveAddress)
                    return;
                static_cast<WebSiteBaseUrlDlg&>(window).GetUrlEdit()->setText(QStringLiteral("http://example.com"));
                window.findChild<QPushButton*>(QString::number(IDOK))->click();
            });
        script.AnswerCancel();
        VUICommandBars::DispatchCommand(*m_pFrame, 34377);
        EXPECT_EQ(script.GetShown(), k.shown);
        EXPECT_EQ(m_pDocument->GetSiteBaseUrl().IsEmpty(), !k.giveAddress);
    }
}

} // namespace
