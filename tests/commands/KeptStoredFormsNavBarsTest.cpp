// The kept stored forms of the navigation bars' shared assets (a style of
// option values, a tree of links), of a bar drawn by a script and of the
// pop-up menus' look.

#include <gtest/gtest.h>

#include <QImage>

#include "model/site/HyperlinkTree.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "support/KeptForms.h"
#include "web/export/navbars/WebNavMenuProperties.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"
#include "web/navbars/assets/NavTree.h"
#include "web/navbars/assets/NavTreeDocAsset.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/options/ScriptNavBarOptionBool.h"
#include "web/navbars/options/ScriptNavBarOptionInt.h"
#include "web/navbars/options/ScriptNavBarOptionSwitch.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

namespace {

// Returns a node made with new, which the caller has to place: either in another node through
// AppendChild or AppendSibling, or in a unique_ptr when it is the head of the tree.
HyperlinkTree* LinkNode(const char16_t* title)
{
    auto* node = new HyperlinkTree;
    node->GetHyperlink().SetTitleOnly();
    node->SetTitle(CString(title));
    return node;
}

// Makes an option where just the name and value vary, the description and other arguments being
// fixed. Callers append the result to an option list straight away.
ScriptNavBarOption* Flag(const char16_t* name, bool value)
{
    return new ScriptNavBarOptionBool(CString(name), CString(u"A flag"), false, true, ScriptNavBarExportMethod::Normal,
                                      value);
}

// A named group holding an option, a hidden group inside it.
ScriptNavBarOptionTree* Group(const char16_t* name)
{
    auto* group = new ScriptNavBarOptionTree;
    group->SetName(CString(name));
    group->SetDescription(CString(u"Group ") + CString(name));
    group->GetOptionList().Append(Flag(u"shown", true));
    auto* inner = new ScriptNavBarOptionTree;
    inner->SetName(CString(u"inner"));
    inner->SetHidden(true);
    group->AppendChild(inner);
    return group;
}

} // namespace

// The trees of options a bar's script reads: groups nest, a grouped root
// offers its groups, a switch chooses one, an array repeats one option.
TEST(KeptStoredForms, NavBarOptionTrees)
{
    ScriptNavBarOptionTree plainGroup;
    ExpectKeptForms("script-nav-bar-option-tree-default", plainGroup);
    // This group is not appended to any parent, so the unique_ptr frees it at the end of the test.
    const std::unique_ptr<ScriptNavBarOptionTree> group(Group(u"colours"));
    ExpectKeptForms("script-nav-bar-option-tree", *group);

    ScriptNavBarOptionTreeRoot plainRoot;
    ExpectKeptForms("script-nav-bar-option-tree-root-default", plainRoot);
    ScriptNavBarOptionTreeRoot root;
    root.SetSimple(false);
    root.SetInlineCss(true);
    root.GetOptionList().Append(Flag(u"vertical", false));
    // The groups are alike but for their names and the descriptions built from them, so their
    // order in the form shows which is which. The root takes them as children, and nothing here
    // deletes them.
    root.AppendChild(Group(u"first"));
    root.AppendChild(Group(u"second"));
    ExpectKeptForms("script-nav-bar-option-tree-root", root);

    ScriptNavBarOptionSwitch plainSwitch;
    ExpectKeptForms("script-nav-bar-option-switch-default", plainSwitch);
    // Built from the root kept just above, so an option or group added to that root changes this
    // form as well.
    ScriptNavBarOptionSwitch choice(CString(u"layout"), CString(u"Layout"), true, false, root, 1);
    ExpectKeptForms("script-nav-bar-option-switch", choice);

    ScriptNavBarOptionArray plainArray;
    ExpectKeptForms("script-nav-bar-option-array-default", plainArray);
    ScriptNavBarOptionList elements;
    // The elements share a name and have an empty description, while the pattern below has a
    // description of its own. Their values, 120 and 80, differ from the pattern's 100 and all lie
    // within 0 to 500, so a form that stored the pattern in place of an element would be noticed.
    elements.Append(new ScriptNavBarOptionInt(CString(u"width"), CString(), false, true,
                                              ScriptNavBarExportMethod::Normal, 120, 0, 500));
    elements.Append(new ScriptNavBarOptionInt(CString(u"width"), CString(), false, true,
                                              ScriptNavBarExportMethod::Normal, 80, 0, 500));
    const ScriptNavBarOptionInt pattern(CString(u"width"), CString(u"Width"), false, true,
                                        ScriptNavBarExportMethod::Normal, 100, 0, 500);
    // The pattern is passed by address and was declared first, so it outlives the array.
    ScriptNavBarOptionArray widths(CString(u"widths"), CString(u"Widths"), false, true, &pattern, elements);
    ExpectKeptForms("script-nav-bar-option-array", widths);
}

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
    // The tree was made with new and is handed over here with true; the test does not delete it
    // afterwards.
    style.SetOptionTree(options, true);
    ExpectKeptForms("nav-bar-style", style);

    NavTree plainTree;
    ExpectKeptForms("nav-tree-default", plainTree);
    // Gives the smallest tree with links in both directions: News sits below Home, and Contact
    // beside it.
    HyperlinkTree* home = LinkNode(u"Home");
    home->AppendChild(LinkNode(u"News"));
    home->AppendSibling(LinkNode(u"Contact"));
    // Home is put in the unique_ptr once the other nodes hang from it. The NavTree gets the bare
    // pointer, so the links still belong to this test, and being declared first they outlive the
    // tree.
    const std::unique_ptr<HyperlinkTree> links(home);
    NavTree tree(links.get());
    tree.SetName(CString(u"Main menu"));
    tree.SetId(CString(u"mainMenu"));
    tree.GetOutputFile().SetName(CString(u"menu.js"));
    ExpectKeptForms("nav-tree", tree);
}

// The assets the document keeps them in, as a bar's style and links.
TEST(KeptStoredForms, NavBarDocumentAssets)
{
    NavBarStyleDocAsset plainStyle;
    ExpectKeptForms("nav-bar-style-doc-asset-default", plainStyle);
    NavBarStyleDocAsset style;
    // Style and asset are separate objects: the name and identifier go on the style, which the
    // asset then holds. The fresh asset above shows the form when no style was given.
    auto* held = new NavBarStyle;
    held->SetName(CString(u"Tabs"));
    held->SetId(CString(u"tabs"));
    style.SetStyle(held, true);
    ExpectKeptForms("nav-bar-style-doc-asset", style);

    NavTreeDocAsset plainTree;
    ExpectKeptForms("nav-tree-doc-asset-default", plainTree);
    const std::unique_ptr<HyperlinkTree> links(LinkNode(u"Home"));
    NavTreeDocAsset tree;
    // The menu is built from the links, named, and then handed to the asset with true. The links
    // themselves stay with the unique_ptr.
    auto* menu = new NavTree(links.get());
    menu->SetName(CString(u"Menu"));
    tree.SetNavTree(menu, true);
    ExpectKeptForms("nav-tree-doc-asset", tree);
}

// A bar of a script type: its type's names and category, its scripts and
// entry points, the other files it publishes, its shared tree and style,
// its option values and the picture it last showed. It has no archive
// form of its own.
TEST(KeptStoredForms, ScriptNavBar)
{
    ScriptNavBarObject plain;
    ExpectKeptForms("script-nav-bar-object-default", plain);

    ScriptNavBarObject bar;
    // From here on values are set in groups: the bar's type and category, its scripts, the files
    // it uses, the shared tree and style, the options, and last the picture.
    bar.SetFactoryType(NavBarObject::Custom);
    bar.SetHorizontal(false);
    bar.SetIncludeChildren(false);
    bar.SetScriptName(CString(u"tabs"));
    bar.SetNavBarDescription(CString(u"Folder tabs"));
    bar.SetCategory(CString(u"Tabs"));
    bar.SetCategoryId(4);
    bar.SetCategoryPriority(CString(u"20"));
    Kernel::CPtr<VorelGDI::DocResource> script(new VorelGDI::DocResource);
    script->SetFileName(CString(u"tabs.js"));
    bar.SetScript(script.get());
    bar.SetEntryPoint(CString(u"TabsBar"));
    // A second script with its own file name and entry point, so that the two pairs cannot be
    // confused in the form.
    Kernel::CPtr<VorelGDI::DocResource> plainScript(new VorelGDI::DocResource);
    plainScript->SetFileName(CString(u"tabs_plain.js"));
    bar.SetNoScriptScript(plainScript.get());
    bar.SetNoScriptEntryPoint(CString(u"TabsPlain"));
    CStringArray others;
    others.Add(CString(u"tab_left.gif"));
    others.Add(CString(u"tab_right.gif"));
    bar.SetOtherResources(others);
    const std::unique_ptr<HyperlinkTree> links(LinkNode(u"Home"));
    Kernel::CPtr<NavTreeDocAsset> tree(new NavTreeDocAsset);
    auto* menu = new NavTree(links.get());
    menu->SetName(CString(u"Menu"));
    tree->SetNavTree(menu, true);
    bar.SetNavTreeDocAsset(tree.get());
    // The style reaches the bar through a document asset, as the tree does above, and not
    // directly. Each is filled before the bar is given it.
    Kernel::CPtr<NavBarStyleDocAsset> style(new NavBarStyleDocAsset);
    auto* held = new NavBarStyle;
    held->SetName(CString(u"Blue tabs"));
    held->SetId(CString(u"tabs_1"));
    held->SetType(CString(u"tabs"));
    style->SetStyle(held, true);
    bar.SetNavBarStyleDocAsset(style.get());
    // This tree lives on the stack and is passed by address without a flag, unlike the one made
    // with new that the style in the assets test is given with true.
    ScriptNavBarOptionTreeRoot options;
    options.GetOptionList().Append(Flag(u"vertical", true));
    bar.SetOptionTree(&options);
    QImage image(2, 2, QImage::Format_ARGB32);
    // Filling the picture fixes its pixels, which QImage leaves uninitialised, so the preview is
    // stored the same on every run.
    image.fill(qRgba(20, 140, 210, 255));
    auto* preview = new VorelGDI::BitmapResource();
    // The bitmap is wrapped in a counted pointer and attached to the resource before the bar
    // receives it, so the bar gets a preview that already has its picture.
    preview->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), false);
    bar.SetPreview(preview);
    ExpectKeptForms("script-nav-bar-object", bar);
}

TEST(KeptStoredForms, NavMenuLook)
{
    WebNavMenuProperties plain;
    ExpectKeptForms("web-nav-menu-properties-default", plain);
    using Menu = WebNavMenuProperties;
    Menu menu;
    // Numbers and flags are plain fields assigned directly, while the font name and colours go
    // through setters.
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
    // Three colours are set and the rest stay as constructed, so the form shows given and
    // untouched colours side by side. The last two share one value, so exchanging them would not
    // show.
    menu.SetColour(Menu::BorderColour, &red);
    menu.SetColour(Menu::FontHiColour, &blue);
    menu.SetColour(Menu::ArrowHiColour, &blue);
    ExpectKeptForms("web-nav-menu-properties", menu);
}
