#pragma once

#include <gtest/gtest.h>

#include "app/story/StoryFrame.h"
#include "app/story/StoryView.h"

#include "web/objects/AnimatedMarqueeObject.h"
#include "web/objects/GoogleMapsObject.h"
#include "web/objects/JavaAppletObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/SoundObject.h"
#include "web/objects/VideoObject.h"
#include "web/objects/YoutubeObject.h"
#include "web/objects/SiteSearchObject.h"
#include "web/objects/SiteSearchQueryObject.h"
#include "web/objects/SiteMapNavBarObject.h"
#include "web/navbars/ScriptNavBarObject.h"

#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/story/text/CLogGlyphState.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CommandBarControlTable.h"
#include "app/DNXTPLineWidthComboBox.h"
#include "platform/ui/commandbars/CXTPCommandBar.h"
#include "platform/ui/commandbars/VUICommandBars.h"
#include "platform/ui/commandbars/CXTPUnitComboBox.h"
#include "app/IPlacementTool.h"
#include "app/Tool.h"
#include "app/cmdtargets/WizardModeCmdTarget.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCAppUserFile.h"
#include "app/view/DornelPrintPreviewView.h"
#include "app/view/DornelView.h"
#include "platform/ui/CMDIChildWnd.h"
#include "colour/ui/CMListCtrl.h"
#include "colour/ui/ColourMapperDlg.h"
#include "dialogs/LayerPreviewDlg.h"
#include "document/DornelDoc.h"
#include "document/clipboard/ClipboardFormatIds.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "document/MultiDocTemplate.h"
#include "model/Selection.h"
#include "model/tables/CalendarTableObject.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/table/CCell.h"
#include "platform/ui/commandbars/CXTPControlEdit.h"
#include "tools/table/TableEditTool.h"
#include "app/preview/HtmlPreviewFrame.h"
#include "web/export/publish/BrowserPreviewList.h"
#include "web/forms/WebFormEditObject.h"
#include "document/text/StoryRoot.h"
#include "model/CPageHint.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/MetaFileObject.h"
#include "model/resources/ResourceManager.h"
#include "model/Spread.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/shapes/HotSpot.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/metafiles/MetafileResource.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/kernel/CVariant.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/commandbars/CXTPControlCmdUI.h"
#include "platform/ui/commandbars/CXTPLineStylesComboBox.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "app/view/PageTextHitTest.h"
#include "tools/text/StoryPublicationNavigator.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppFillTables.h"
#include "support/MetafileWriter.h"
#include "support/document/DocumentDump.h"
#include "support/document/FixtureBox.h"
#include "support/view/ViewHarness.h"
#include "support/WebEngineTestSetup.h"


// Every item of the real menu bar, found by walking it and its sub-menus in
// the started program with the fixture site routed to as the active page
// view. An item is either in the table of rows below, which gives its
// set-up, its state and what triggering it does, or in the list of commands
// that wait for a callee (tests/data/menu-waiting-commands.tsv), where it
namespace MenuWalk {

inline constexpr const char* kWaitingList = "menu-waiting-commands.tsv";

// ---- The program with the fixture site ----

// One started program for one row: the fixture site (three page spreads,
// two masters, two layers, boxes, a group and a locked object) in a page
// view that the main window's commands reach, a text frame with a caret
// added when a row asks, and every dialog, file dialog, message and desktop
// call scripted.
class Walk
{
public:
    explicit Walk(bool wizardMode = false, bool routed = true)
    {
        WizardModeCmdTarget::ResetSwitches();
        // The preview window is a browser: as root its engine starts only
        // with the sandbox off, however the binary was started.
        AllowWebEngineAsRoot();
        // The picture filters, as the program's start installs them.
        ModelServices::SetFilterManager(&m_filters);
        // The fixture's boxes travel through the clipboard too.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        QGuiApplication::clipboard()->clear();
        // The shipped design and logo templates are registered.
        m_env.UseInstalledRegistry();
        m_app = wizardMode ? m_env.MakeApp({QStringLiteral("/Wizard")}) : m_env.MakeApp();
        m_app->InstallProgramServices();
        if (!m_app->InitInstance())
            throw std::runtime_error("the program did not start");
        m_harness = std::make_unique<ViewHarness>();
        m_harness->Site().UseGroupObjects();
        // The site's three pages in its tree, as a new site has them.
        DornelDoc& doc = m_harness->Document();
        for (int index = 0; index < 3; ++index) {
            auto* node = new WebSiteDocPage;
            node->SetPageProperties(doc.GetSpreadOfPage(index)->GetPageProperties());
            doc.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        }
        if (routed)
            m_routed = std::make_unique<RoutedToView>(*m_app, m_harness->View());
        Current() = this;
    }
    ~Walk()
    {
        Current() = nullptr;
        for (const auto& [key, value] : m_keptSettings) {
            GetAppAttributes()->RemoveKey(key);
            if (value)
                GetAppAttributes()->Set(key, *value);
        }
        m_routed.reset();
        m_harness.reset();
        m_app->ExitInstance();
        ModelServices::SetFilterManager(nullptr);
    }

    // The walk of the row being run, for what only its view can show.
    static Walk*& Current()
    {
        static Walk* current = nullptr;
        return current;
    }

    DornelApp& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    DornelDoc& Doc() { return m_harness->Document(); }
    DornelView& View() { return m_harness->View(); }
    ViewHarness& Harness() { return *m_harness; }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    DrawObject* Find(const char16_t* label) { return m_harness->Site().Find(label); }
    void Select(const std::vector<const char16_t*>& labels)
    {
        View().ClearSelection(false);
        if (!labels.empty())
            View().SelectObjects(m_harness->Site().Select(labels), true, false);
    }
    Layer* PrintingLayer() { return dynamic_cast<Layer*>(Find(u"A")->GetParentDrawObject()); }
    PolyCurveObject* AddCurve(const char16_t* label, LONG left)
    {
        V2DPolyCurve curves;
        curves.AddCurve(ShapeTest::Square(left, 100000, 50000));
        auto* curve = new PolyCurveObject;
        curve->SetCurve(curves);
        curve->SetLabel(label);
        PrintingLayer()->AddObject(curve, true);
        return curve;
    }
    // A one-column frame of a few words on the current spread, selected,
    // with the caret at the start of its story.
    ::Frame* AddTextFrameWithCaret()
    {
        auto* frame = new ::Frame;
        frame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        frame->GetFrameLayout()->SetFontProvider(&m_fonts);
        View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
        frame->GetFrameLayout()->GetStory()->SetText(CString(u"some words in a frame"));
        frame->GetFrameLayout()->ComposeClient(true);
        View().SelectObject(frame, true);
        Story::CSelection* caret = View().GetTextSelection();
        caret->SetLayout(frame->GetFrameLayout());
        caret->SetCaret(frame->GetFrameLayout()->GetStory()->ToLogPos(0));
        return frame;
    }
    // An application setting for this row alone.
    void SetSetting(const char16_t* key, int value)
    {
        const CString name(key);
        CVariant old;
        m_keptSettings.emplace_back(name, GetAppAttributes()->Get(name, old) ? std::optional<CVariant>(old)
                                                                               : std::nullopt);
        GetAppAttributes()->Set(name, value);
    }
    // A picture of a blue square on the current spread, selected.
    BitmapObject* AddPicture()
    {
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::blue);
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
        Doc().GetResourceManager()->AddResource(resource.get());
        auto* picture = new BitmapObject;
        picture->SetBitmapResource(resource.get());
        picture->FitToRect(CRect(300000, 100000, 309000, 109000), false);
        View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
        View().SelectObject(picture, true);
        return picture;
    }
    // A metafile picture on the current spread, selected.
    MetaFileObject* AddMetafilePicture()
    {
        const QByteArray bytes = MetafileWriter::SampleWmf();
        Kernel::CPtr<VorelGDI::MetafileResource> resource(new VorelGDI::MetafileResource);
        resource->LoadResourceFromBuffer(bytes.constData(), bytes.size(), nullptr);
        resource->SetFileName(u"chart.wmf");
        Doc().GetResourceManager()->AddResource(resource.get());
        auto* picture = new MetaFileObject(resource.get());
        picture->FitToRect(CRect(300000, 100000, 309000, 109000), false);
        View().GetCurrentSpread()->GetNextLayer()->AddObject(picture, false);
        View().SelectObject(picture, true);
        return picture;
    }
    // A site map on the current spread, selected.
    SiteMapNavBarObject* AddSiteMap()
    {
        auto* map = new SiteMapNavBarObject;
        map->FitToRect(CRect(36000, 500000, 36000 + 300000, 500000 + 150000), false);
        View().GetCurrentSpread()->GetNextLayer()->AddObject(map, false);
        map->UpdateGenerated();
        View().SelectObject(map, true);
        return map;
    }
    // A table of four by four cells holding numbers on the current spread,
    // its first cell edited by the table editing tool.
    TableObject* AddTableBeingEdited()
    {
        auto* table = new TableObject;
        table->SetSize(CSize(4 * 60000, 4 * 30000));
        table->InitTable(&Doc(), 4, 4, false);
        table->SetTransform(V2DLtGeneral(V2DLtTranslate(120000, 120000)));
        PrintingLayer()->AddObject(table, true);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                table->GetTable()->GetCell(x, y)->SetText(CString(QString::number(1000 * (y * 4 + x) + 1234)));
        table->Recompose();
        View().SelectObject(table, true);
        m_table = table;
        if (auto* tool = dynamic_cast<TableEditTool*>(m_harness->UseTool(RUNTIME_CLASS(TableEditTool))))
            tool->SelectCell(table->GetTable()->GetCell(0, 0), false, true);
        m_harness->Settle();
        return table;
    }
    // The formula bar's box.
    CXTPControlEdit* FormulaEdit()
    {
        VUICommandBars* bars = Frame().GetCommandBars();
        QToolBar* bar = bars->GetToolBar(CMainFrame::kTableBar);
        CXTPCommandBar* controls = bar ? bars->GetCommandBar(*bar) : nullptr;
        return controls ? dynamic_cast<CXTPControlEdit*>(controls->FindControl(38332)) : nullptr;
    }
    int OpenSites() const { return int(m_app->GetDocTemplate()->GetDocuments().size()); }

    AppTestEnvironment m_env;
    ScriptedDialogs m_dialogs;
    TableObject* m_table = nullptr;
    ScriptedFileDialogs m_files;
    ScriptedDesktop m_desktop;

private:
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> m_harness;
    std::unique_ptr<RoutedToView> m_routed;
    Story::FixedMetricsFontProvider m_fonts;
    std::vector<std::pair<CString, std::optional<CVariant>>> m_keptSettings;
    DNFilterManager m_filters;
};

// ---- Menu items ----

struct MenuItem
{
    UINT id = 0;
    std::string path;
};

// Shows every menu (so that each updates its items) and collects the items.
inline void CollectItems(QMenu& menu, const std::string& path, std::vector<std::pair<QAction*, std::string>>& items)
{
    Q_EMIT menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        const std::string here = path + " > " + action->text().toStdString();
        if (QMenu* sub = action->menu())
            CollectItems(*sub, here, items);
        else if (!action->isSeparator())
            items.push_back({action, here});
    }
}

inline std::vector<std::pair<QAction*, std::string>> MenuActions(CMainFrame& frame)
{
    std::vector<std::pair<QAction*, std::string>> items;
    for (QAction* top : frame.menuBar()->actions())
        if (QMenu* menu = top->menu())
            CollectItems(*menu, top->text().toStdString(), items);
    return items;
}

// Each command once, where it is enabled when it stands twice; lists that
// fill themselves (recent files, windows, web links) and the commands left
// out are not walked.
inline std::vector<MenuItem> EachCommandOnce(const std::vector<std::pair<QAction*, std::string>>& actions,
                                      const std::set<UINT>& leftOut = {})
{
    std::vector<MenuItem> items;
    std::set<UINT> seen;
    for (const auto& [action, path] : actions) {
        bool isId = false;
        const UINT id = action->data().toUInt(&isId);
        if (!isId || id == 0 || leftOut.count(id))
            continue;
        if (seen.insert(id).second)
            items.push_back({id, path});
        else if (action->isEnabled())
            for (MenuItem& item : items)
                if (item.id == id)
                    item.path = path;
    }
    return items;
}

inline std::vector<MenuItem> WalkMenus(bool wizardMode)
{
    Walk walk(wizardMode);
    return EachCommandOnce(MenuActions(walk.Frame()));
}

// The action of the command among the items; the one at the path when the
// path is given (a command may stand in two places).
inline QAction* ActionOf(const std::vector<std::pair<QAction*, std::string>>& actions, UINT id, const std::string& at)
{
    QAction* found = nullptr;
    for (const auto& [action, path] : actions) {
        if (action->data().toUInt() != id)
            continue;
        if (path == at)
            return action;
        // A text the update changed ("Undo Group") is the same item.
        if (!found)
            found = action;
    }
    return found;
}

// The item's action, updated as a menu updates it before it shows.
inline QAction* UpdatedAction(CMainFrame& frame, UINT id, const std::string& at = std::string())
{
    return ActionOf(MenuActions(frame), id, at);
}

// ---- Toolbar buttons ----

// The bars the main window builds; the context bar holds the current tool's
// buttons.
inline constexpr UINT kFixedBars[] = {CMainFrame::kStandardBar,        CMainFrame::kArrangeBar,   CMainFrame::kViewBar,
                               CMainFrame::kWebPropertiesBar,   CMainFrame::kToolsBar,     CMainFrame::kStandardObjectsBar,
                               CMainFrame::kWebObjectsBar,      CMainFrame::kContextBar,   CMainFrame::kTableBar};

// The command buttons of the bars, each bar shown (as from the bars' menu;
// a hidden bar is not kept up to date) and brought up to date as the idle
// update does, with each flyout's face and its items (the flyout shown, as a
// click on its arrow shows it). Boxes and edits on a bar are controls with
// tests of their own, not commands.
inline std::vector<std::pair<QAction*, std::string>> BarActions(CMainFrame& frame)
{
    std::vector<std::pair<QAction*, std::string>> items;
    VUICommandBars& bars = *frame.GetCommandBars();
    for (const UINT barId : kFixedBars)
        if (QToolBar* bar = bars.GetToolBar(barId))
            bar->setVisible(true);
    frame.OnIdleUpdateCmdUI();
    for (const UINT barId : kFixedBars) {
        QToolBar* bar = bars.GetToolBar(barId);
        if (!bar)
            continue;
        const std::string barPath = "Bar " + bar->windowTitle().toStdString();
        for (QAction* entry : bar->actions()) {
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            if (!qobject_cast<QWidgetAction*>(entry)) {
                items.push_back({entry, barPath + " > " + entry->text().toStdString()});
                continue;
            }
            auto* flyout = qobject_cast<QToolButton*>(bar->widgetForAction(entry));
            if (!flyout || !flyout->menu())
                continue;
            for (QAction* face : flyout->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
                if (face->objectName().startsWith(QStringLiteral("face-"))) {
                    const std::string here = barPath + " > " + face->text().toStdString();
                    items.push_back({face, here});
                    CollectItems(*flyout->menu(), here, items);
                }
        }
    }
    return items;
}

// The bar's button or flyout item, updated.
inline QAction* UpdatedBarAction(CMainFrame& frame, UINT id, const std::string& at = std::string())
{
    return ActionOf(BarActions(frame), id, at);
}

// Where an item stands: in the menus or on the bars.
using FindAction = QAction* (*)(CMainFrame& frame, UINT id, const std::string& at);

inline QAction* MenuAction(CMainFrame& frame, UINT id, const std::string& at) { return UpdatedAction(frame, id, at); }
inline QAction* BarAction(CMainFrame& frame, UINT id, const std::string& at) { return UpdatedBarAction(frame, id, at); }

// ---- Right-click menus ----

// What the menu key shows for the selection, as the view asks its current
// tool (the view's own menu when the tool has none), with its
// items brought up to date. The items are the main window's actions, which
// outlive the menu.
inline std::vector<std::pair<QAction*, std::string>> ContextMenuActions(CMainFrame&)
{
    std::vector<std::pair<QAction*, std::string>> items;
    Walk* w = Walk::Current();
    if (!w)
        return items;
    CPoint client(-1, -1);
    Tool* tool = w->View().GetCurrentTool();
    QMenu* menu = tool ? tool->GetContextMenu(client) : nullptr;
    if (menu == Tool::NoContextMenu())
        return items;
    if (!menu)
        menu = w->View().GetDefaultContextMenu(CString(u"DornelView"));
    if (!menu)
        return items;
    const std::unique_ptr<QMenu> shown(menu);
    CollectItems(*menu, "Context " + menu->objectName().toStdString(), items);
    for (auto& [action, path] : items)
        if (action->parent() == menu)
            action = nullptr;
    std::erase_if(items, [](const auto& item) { return item.first == nullptr; });
    return items;
}

inline QAction* ContextAction(CMainFrame& frame, UINT id, const std::string& at)
{
    return ActionOf(ContextMenuActions(frame), id, at);
}

// The bars' commands that no menu holds, each once (where it is enabled,
// when it stands twice).
inline std::vector<MenuItem> WalkBars()
{
    std::set<UINT> inMenus;
    for (const MenuItem& item : WalkMenus(false))
        inMenus.insert(item.id);
    Walk walk;
    return EachCommandOnce(BarActions(walk.Frame()), inMenus);
}

// ---- The waiting commands ----

struct Waiting
{
    UINT id;
    std::string callee;
};

inline std::map<UINT, std::string> ReadWaitingList()
{
    std::map<UINT, std::string> waiting;
    QFile file(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) + QLatin1Char('/') + QLatin1String(kWaitingList));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool ok = false;
        const UINT id = fields.value(0).toUInt(&ok);
        EXPECT_TRUE(ok && fields.size() >= 2 && !fields[1].trimmed().isEmpty())
            << kWaitingList << ": \"" << line.toStdString() << "\" is not \"<id> TAB <missing callee>\"";
        if (ok)
            waiting[id] = fields.value(1).trimmed().toStdString();
    }
    return waiting;
}

// ---- Rows ----

// What triggering an item does, observed from outside.
struct Effect
{
    enum Kind
    {
        Step,        // one undo step (description by string, 0 any); Undo gives the dump back
        Check,       // the item's check mark turns over (a setting or switch)
        ToolClass,   // the named tool becomes current
        Zoom,        // the zoom or the scrolled place of the view changes
        Spread,      // another spread becomes current
        Dialog,      // a dialog of the class runs: Cancel changes nothing, then OK
        FileDialog,  // a file dialog asks (answered Cancel)
        Message,     // a message box of the string
        Desktop,     // the desktop is asked to open or start something
        Sites,       // the number of open sites changes
        Custom,      // the row's own check
    };
    Kind kind;
    UINT stringId = 0;
    const char* name = nullptr;
    std::function<bool(Walk&)> check = {};
};

inline Effect StepOf(UINT description = 0) { return {Effect::Step, description}; }
inline Effect Checked() { return {Effect::Check}; }
inline Effect ToolOf(const char* toolClass) { return {Effect::ToolClass, 0, toolClass}; }
inline Effect ZoomChange() { return {Effect::Zoom}; }
inline Effect SpreadChange() { return {Effect::Spread}; }
inline Effect DialogOf(const char* dialogClass) { return {Effect::Dialog, 0, dialogClass}; }
inline Effect FileDialogAsked() { return {Effect::FileDialog}; }
inline Effect MessageOf(UINT stringId) { return {Effect::Message, stringId}; }
inline Effect DesktopCall() { return {Effect::Desktop}; }
inline Effect SitesChange() { return {Effect::Sites}; }
inline Effect Own(const char* what, std::function<bool(Walk&)> check) { return {Effect::Custom, 0, what, std::move(check)}; }

using SetUp = std::function<void(Walk&)>;

inline SetUp Selecting(std::vector<const char16_t*> labels)
{
    return [labels](Walk& w) { w.Select(labels); };
}

inline SetUp WithCaret()
{
    return [](Walk& w) { w.AddTextFrameWithCaret(); };
}

// The text frame with its caret, and the page navigator the program's start
// installs for the proofing and find windows.
inline SetUp WithCaretAndNavigator()
{
    return [](Walk& w) {
        w.AddTextFrameWithCaret();
        FindReplaceDlgOwner::SetNavigatorMaker([](DornelDoc* document, DornelView* view) {
            return std::unique_ptr<StoryNavigator>(std::make_unique<StoryPublicationNavigator>(document, view));
        });
    };
}

// A picture whose top-left corner lies in the text frame, selected, and the
// text hit test the program's start installs for Attach to Text.
inline SetUp WithPictureOverText(bool answerOK)
{
    return [answerOK](Walk& w) {
        PageTextHitTest::Install([](DornelView& view, DrawObject& object) {
            return StoryPublicationNavigator(view.GetDornelDoc(), &view).FindTextPositionUnder(object);
        });
        w.AddTextFrameWithCaret();
        BitmapObject* picture = w.AddPicture();
        picture->SetLabel(u"P");
        picture->FitToRect(CRect(60000, 420000, 69000, 429000), false);
        w.View().SelectObject(picture, true);
        if (answerOK)
            w.m_dialogs.AnswerOK();
    };
}

// The picture left the page and stands in the frame's story.
inline Effect PictureInText()
{
    return Own("the picture stands in the text, no longer on the page", [](Walk& w) {
        bool inStory = false;
        bool onPage = false;
        for (Tree* child = w.View().GetCurrentSpread()->GetNextLayer()->GetFirstChild(); child;
             child = child->GetNextSibling()) {
            if (auto* text = dynamic_cast<::Frame*>(child)) {
                Story::CStory* story = text->GetFrameLayout()->GetStory();
                for (int i = 0; story && i < story->size(); ++i)
                    inStory = inStory || dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph()) != nullptr;
            }
            if (auto* object = dynamic_cast<DrawObject*>(child))
                onPage = onPage || object->GetLabel() == CString(u"P");
        }
        return inStory && !onPage && w.Stack().UndoSize() == 1;
    });
}

inline SetUp AfterAStep()
{
    return [](Walk& w) {
        w.Select({u"A", u"B"});
        w.View().OnCmdMsg(34054, CN_COMMAND, nullptr, nullptr);
    };
}

// The Site Manager ran, cancelled, and left no undo step.
// A proofing window of the title stands beside the page, and nothing has
// changed yet; it is closed again.
inline Effect ProofingWindowShown(const char* title)
{
    return Own("the proofing window shows and changes nothing", [title](Walk& w) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowTitle().startsWith(QString::fromLatin1(title))) {
                top->close();
                FindReplaceDlgOwner::SetNavigatorMaker(nullptr);
                return w.Stack().UndoSize() == 0;
            }
        FindReplaceDlgOwner::SetNavigatorMaker(nullptr);
        return false;
    });
}

inline Effect SiteManagerShown()
{
    return Own("the Site Manager runs and adds no step", [](Walk& w) {
        const auto& shown = w.m_dialogs.GetShown();
        return !shown.empty() && shown.back() == QStringLiteral("WebSiteManager") && w.Stack().UndoSize() == 0;
    });
}

// The scanner library's settings name its test device: one grey page of
// 80 by 100 mm at 50 dots per inch.
inline SetUp WithTestScanner()
{
    return [](Walk&) {
        qputenv("SANE_CONFIG_DIR", qgetenv("TESSARY_TEST_DATA") + "/sane");
    };
}

// The scanned page waits in the placing tool as a picture of the whole
// page, pixel for pixel (as every picture, at its pixels' size), its bitmap
// a new resource "Twain 1.png" that keeps the scan's resolution; a click
// puts it down as one step, which Undo takes back.
inline Effect ScannedPagePlaced()
{
    return Own("the page is placed at its size as one step", [](Walk& w) {
        const Tool* tool = w.View().GetCurrentTool();
        auto* placing = dynamic_cast<IPlacementTool*>(const_cast<Tool*>(tool));
        auto* picture = placing ? dynamic_cast<BitmapObject*>(placing->GetPlacementObject()) : nullptr;
        if (!picture) {
            ADD_FAILURE() << "no picture waits: " << (tool ? tool->GetRuntimeClass()->m_lpszClassName : "no tool");
            for (const ScriptedMessageBoxes::Message& message : w.m_env.m_boxes.GetShown())
                ADD_FAILURE() << message.stringId << ": " << message.text.ToQString().toStdString();
            return false;
        }
        // 80 by 100 mm at 50 dots per inch: 157 by 196 pixels.
        const CSize size(157 * 750, 196 * 750);
        ResourceManager* resources = w.Doc().GetResourceManager();
        auto* resource = dynamic_cast<VorelGDI::BitmapResource*>(resources->GetAt(resources->GetCount() - 1));
        EXPECT_EQ(picture->GetNaturalSize(), size);
        EXPECT_TRUE(resource && resource->GetFileName().ToQString() == QStringLiteral("Twain 1.png"));
        EXPECT_TRUE(resource && resource->GetOriginalRes() == CSize(50, 50));
        if (picture->GetNaturalSize() != size || !resource || resource->GetOriginalRes() != CSize(50, 50) ||
            resource->GetFileName().ToQString() != QStringLiteral("Twain 1.png"))
            return false;
        const std::string before = DocumentDump::DumpDocument(w.Doc());
        const int steps = w.Stack().UndoSize();
        w.Harness().Click(w.Harness().PaperCentreOf(u"A"));
        auto* placed = dynamic_cast<BitmapObject*>(w.View().GetSelection()->GetSingleObject());
        EXPECT_EQ(w.Stack().UndoSize(), steps + 1);
        EXPECT_TRUE(placed && placed->GetBBox(true).Size() == size);
        if (w.Stack().UndoSize() != steps + 1 || !placed || placed->GetBBox(true).Size() != size)
            return false;
        return w.Stack().Undo() && DocumentDump::DumpDocument(w.Doc()) == before;
    });
}

struct Row
{
    UINT id;
    const char* name;
    SetUp setUp;
    Effect effect;
    // An edge case may show the item disabled under its set-up.
    bool enabled = true;
    // Rows that close windows measure the program's own sites, without the
    // fixture routed to.
    bool routed = true;
    // The answer to the message box the item asks first (0: none asked, or
    // an OK box).
    int answer = 0;
};

// Where the print row's runner records that it was asked.
// The last step's description.
inline CString LastStep(Walk& w)
{
    return w.Stack().GetUndoDescription(0, 100);
}

// The rows, by family.
const std::vector<Row>& Rows();
const std::vector<Row>& BarRows();
const std::vector<Row>& PictureFrameRows();
const std::vector<Row>& PageHintMenuRows();
const std::vector<Row>& WebObjectMenuRows();
const std::vector<Row>& TableMenuRows();
const std::vector<std::pair<const char*, SetUp>>& ContextSelections();

} // namespace MenuWalk
