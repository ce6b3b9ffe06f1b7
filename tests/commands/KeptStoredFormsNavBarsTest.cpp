// The kept stored forms of the navigation bars' shared assets (a style of
// option values, a tree of links) and of the pop-up menus' look.

#include <gtest/gtest.h>

#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/KeptForms.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

HyperlinkTree* Link(const char16_t* title)
{
    auto* node = new HyperlinkTree;
    node->GetHyperlink().SetTitleOnly();
    node->SetTitle(CString(title));
    return node;
}

} // namespace

TEST(KeptStoredForms, NavBarAssets)
{
    NavBarStyle plainStyle;
    ExpectKeptForms("nav-bar-style-default", plainStyle);
    NavBarStyle style;
    style.SetName(CString(u"Blue tabs"));
    style.SetId(CString(u"tabs_1"));
    style.SetType(CString(u"Tabs"));
    auto* options = new ScriptNavBarOptionTreeRoot;
    options->SetInlineCss(true);
    options->GetOptionList().Append(new ScriptNavBarOptionBool(CString(u"vertical"), CString(u"Vertical"), false,
                                                               true, ScriptNavBarExportMethod::Normal, true));
    style.SetOptionTree(options, true);
    ExpectKeptForms("nav-bar-style", style);

    NavTree plainTree;
    ExpectKeptForms("nav-tree-default", plainTree);
    HyperlinkTree* home = Link(u"Home");
    home->AppendChild(Link(u"News"));
    home->AppendSibling(Link(u"Contact"));
    const std::unique_ptr<HyperlinkTree> links(home);
    NavTree tree(links.get());
    tree.SetName(CString(u"Main menu"));
    tree.SetId(CString(u"mainMenu"));
    tree.GetOutputFile().SetName(CString(u"menu.js"));
    ExpectKeptForms("nav-tree", tree);
}

TEST(KeptStoredForms, NavMenuLook)
{
    WebNavMenuProperties plain;
    ExpectKeptForms("web-nav-menu-properties-default", plain);
    using Menu = WebNavMenuProperties;
    Menu menu;
    menu.m_bEnabled = false;
    menu.m_bLinesBetweenItems = true;
    menu.m_bIsShowBottom = false;
    menu.m_bIsShowRight = false;
    menu.m_nBorderSize = 3;
    menu.m_nFontSize = 150;
    menu.m_nOpacity = 70;
    menu.m_nWidth = 180;
    menu.m_nGap = 4;
    menu.m_nTextAlignment = 2;
    menu.m_nFirstPopup = 3;
    menu.m_nTextStyle = 5;
    menu.SetFontName(CString(u"Verdana"));
    const VorelGDI::CRGBColour red(0x0000FFu);
    const VorelGDI::CRGBColour blue(0xFF0000u);
    menu.SetColour(Menu::BorderColour, &red);
    menu.SetColour(Menu::FontHiColour, &blue);
    menu.SetColour(Menu::ArrowHiColour, &blue);
    ExpectKeptForms("web-nav-menu-properties", menu);
}
