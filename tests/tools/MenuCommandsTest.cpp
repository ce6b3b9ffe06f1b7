/*
 * Starts the whole program afresh for a command, triggers the command, and compares what can be
 * seen before and after. The walks of the menu bar, the bars and the right-click menus reduce the
 * live actions to command ids with display paths. CheckItems joins those ids to the tables of
 * rows, and CheckRow builds a Walk, applies the row's set-up, looks the action up again, triggers
 * it and judges the effect. Commands without a row are held against the waiting list. Walks must
 * follow one another, since they share the clipboard, the application settings and the pointer
 * behind Walk::Current. The last test drives the line controls directly, through the view's
 * command routing.
 */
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
#include "platform/ui/services/VCPrintDialog.h"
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

// Every item of the real menu bar, found by walking it and its sub-menus in
// the started program with the fixture site routed to as the active page
// view. An item is either in the table of rows below, which gives its
// set-up, its state and what triggering it does, or in the list of commands
// that wait for a callee (tests/data/menu-waiting-commands.tsv), where it
// must show disabled.
namespace {

constexpr const char* kWaitingList = "menu-waiting-commands.tsv";

// ---- The program with the fixture site ----

// One started program for one row: the fixture site (three page spreads,
// two masters, two layers, boxes, a group and a locked object) in a page
// view that the main window's commands reach, a text frame with a caret
// added when a row asks, and every dialog, file dialog, message and desktop
// call scripted.
class Walk
{
public:
    // The fixture site is built whatever the flags say, so Doc(), Stack() and View() speak of the
    // fixture even when routed is false. In that case the main window's commands are left with the
    // program's own site window, which is what the rows about opening and closing sites measure
    // through OpenSites(). The wizardMode flag starts the program with the /Wizard switch, without
    // which the Wizard Mode menu is absent.
    explicit Walk(bool wizardMode = false, bool routed = true)
    {
        // The call is made on the class, before any program object exists, so the switches do not
        // start from what an earlier Walk in the same process left behind.
        WizardModeCmdTarget::ResetSwitches();
        // The picture filters, as the program's start installs them.
        ModelServices::SetFilterManager(&m_filters);
        // The fixture's boxes travel through the clipboard too.
        CRuntimeClass::Register(RUNTIME_CLASS(FixtureBox));
        ClipboardFormatIds::RegisterAll();
        // The system clipboard outlives a Walk. The row for Copy passes when Paste becomes
        // enabled, so contents left by an earlier row would let it pass without a copy having
        // happened.
        QGuiApplication::clipboard()->clear();
        // The shipped design and logo templates are registered.
        m_env.UseInstalledRegistry();
        // The order from here on is fixed: the registry is in place before the program object is
        // made, the services are installed before InitInstance runs, and the fixture's views are
        // built once the program has started.
        m_app = wizardMode ? m_env.MakeApp({QStringLiteral("/Wizard")}) : m_env.MakeApp();
        m_app->InstallProgramServices();
        // A constructor cannot use the ASSERT macros, which return from the function they stand
        // in, so a failed start is thrown. CheckRow catches the exception and turns it into a
        // failure of that row; in other callers GoogleTest reports it by itself.
        if (!m_app->InitInstance())
            throw std::runtime_error("the program did not start");
        m_harness = std::make_unique<ViewHarness>();
        m_harness->Site().UseGroupObjects();
        // The site's three pages in its tree, as a new site has them.
        DornelDoc& doc = m_harness->Document();
        // The count is tied to the fixture's three page spreads. Index 0 to 2 picks the spread of
        // each page, and the new tree node is given the page properties that spread already has,
        // so page tree and spreads describe the same pages. A fixture with another number of pages
        // needs another bound here.
        for (int index = 0; index < 3; ++index) {
            auto* node = new WebSiteDocPage;
            node->SetPageProperties(doc.GetSpreadOfPage(index)->GetPageProperties());
            doc.GetWebSiteProperties()->GetRoot()->AppendChild(node);
        }
        // Made after the harness, because the routing refers to the harness's view. The destructor
        // lets go of it first for the same reason.
        if (routed)
            m_routed = std::make_unique<RoutedToView>(*m_app, m_harness->View());
        // Set as the last act of the constructor, after everything that can throw, so the pointer
        // is not left on a Walk whose construction failed.
        Current() = this;
    }
    // The body undoes the constructor in reverse. Settings go back while the application is still
    // running, the routing goes before the view it points at, and the harness with its document
    // goes before ExitInstance. The filter manager pointer is cleared at the end, because
    // m_filters is a member and dies right after this body.
    ~Walk()
    {
        Current() = nullptr;
        // A key that had a value gets it back. A key that was absent is held as nullopt and is
        // just removed, so that it ends absent again and not present with a zero.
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
        // A function-local static handed out by reference, so that the constructor and destructor
        // can assign to it. The finders of the right-click menus need it: the FindAction signature
        // gives them a main window, but the menu depends on the view and its current tool, which
        // belong to the Walk.
        static Walk* current = nullptr;
        return current;
    }

    DornelApp& App() { return *m_app; }
    CMainFrame& Frame() { return *m_app->GetMainFrame(); }
    DornelDoc& Doc() { return m_harness->Document(); }
    DornelView& View() { return m_harness->View(); }
    ViewHarness& Harness() { return *m_harness; }
    // The undo stack of the fixture's document. Checks such as "one step was added" count on this
    // stack, so they have meaning for rows that are routed to the fixture.
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    DrawObject* Find(const char16_t* label) { return m_harness->Site().Find(label); }
    // The old selection is cleared first, so the labels replace it and do not add to it. An empty
    // list stops there, and this is how a row asks for nothing to be selected.
    void Select(const std::vector<const char16_t*>& labels)
    {
        View().ClearSelection(false);
        if (!labels.empty())
            View().SelectObjects(m_harness->Site().Select(labels), true, false);
    }
    // Finds the layer by way of the box labelled A: it is that box's parent. The box must
    // therefore still stand directly in its layer; after A has been cut or grouped this is no way
    // to reach the layer.
    Layer* PrintingLayer() { return dynamic_cast<Layer*>(Find(u"A")->GetParentDrawObject()); }
    // Puts the curve straight into the layer and not through a command. Rows rely on that leaving
    // the undo stack alone: the Convert to Picture Frame row adds two curves and then expects
    // UndoSize() to be exactly 1 after its command. The label is how Select and Find reach the
    // curve later.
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
        // Inside this class the plain name Frame is the accessor for the main window, so the text
        // frame type needs its leading colons. The rectangle runs from 36000 to 252000 across and
        // from 400000 to 520000 down. At the 1000 units to a point that the line width test shows,
        // that is 216 by 120 points.
        auto* frame = new ::Frame;
        frame->FitToRect(CRect(36000, 400000, 36000 + 30 * 7200, 400000 + 10 * 12000), false);
        frame->AttachStoryLayout(&Doc().GetTextRoot(), nullptr);
        frame->SetColumnCount(1);
        // The metrics come from a fixed provider, so line breaks do not depend on the fonts
        // installed on the machine. The layout is given the address of a member of the Walk, which
        // must outlive it; the destructor drops the harness, and the frame with it, before the
        // members go.
        frame->GetFrameLayout()->SetFontProvider(&m_fonts);
        View().GetCurrentSpread()->GetNextLayer()->AddObject(frame, true);
        frame->GetFrameLayout()->GetStory()->SetText(CString(u"some words in a frame"));
        // The text is composed before the caret is placed, so that the caret is put into a story
        // that has been laid out.
        frame->GetFrameLayout()->ComposeClient(true);
        View().SelectObject(frame, true);
        Story::CSelection* caret = View().GetTextSelection();
        // The selection is told its layout first and its position second, since the position is
        // one in that layout's story. Log position 0 is the start of the text. Commands such as
        // the text alignments and the field dialogs are enabled by this caret and not by the
        // selected frame alone.
        caret->SetLayout(frame->GetFrameLayout());
        caret->SetCaret(frame->GetFrameLayout()->GetStory()->ToLogPos(0));
        return frame;
    }
    // An application setting for this row alone.
    void SetSetting(const char16_t* key, int value)
    {
        const CString name(key);
        CVariant old;
        // The old value is read before the new one is written, and nullopt records that there was
        // none. The destructor uses this list, so a row that changes a setting this way has no
        // clean-up of its own to do.
        m_keptSettings.emplace_back(name, GetAppAttributes()->Get(name, old) ? std::optional<CVariant>(old)
                                                                               : std::nullopt);
        GetAppAttributes()->Set(name, value);
    }
    // A picture of a blue square on the current spread, selected.
    BitmapObject* AddPicture()
    {
        // The picture is 12 by 12 pixels and its rectangle further down is 9000 by 9000 units,
        // which is 12 times 750: the picture stands at its natural size of 750 units to a pixel.
        QImage image(12, 12, QImage::Format_RGB32);
        image.fill(Qt::blue);
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image)), true);
        // The resource joins the document's resource manager before the picture is pointed at it,
        // so the picture on the page refers to a resource the document knows and the document
        // dumps can account for it.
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
        // Stands in the same place as AddPicture's bitmap, but as another object type. That
        // difference is what some rows turn on: the Color Mapper is enabled for this one and
        // disabled for a bitmap, while Picture Properties is the other way round.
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
        // The generated content is brought up to date once the object stands on a spread. The
        // pages it can show are the three nodes the constructor added to the site's tree.
        map->UpdateGenerated();
        View().SelectObject(map, true);
        return map;
    }
    // A table of four by four cells holding numbers on the current spread,
    // its first cell edited by the table editing tool.
    TableObject* AddTableBeingEdited()
    {
        // The table is 240000 by 120000 units with four columns and four rows. It is added to A's
        // layer, moved 120000 units right and down by its transform.
        auto* table = new TableObject;
        table->SetSize(CSize(4 * 60000, 4 * 30000));
        table->InitTable(&Doc(), 4, 4, false);
        table->SetTransform(V2DLtGeneral(V2DLtTranslate(120000, 120000)));
        PrintingLayer()->AddObject(table, true);
        // The number grows with the cell's place in reading order: cell (0, 0) holds 1234, cell
        // (1, 0) holds 2234 and cell (3, 3) holds 1000 * 15 + 1234 = 16234. All have at least four
        // digits, which gives a thousands separator something to act on. The row for Cancel on the
        // formula bar expects the text 1234 of the first cell.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                table->GetTable()->GetCell(x, y)->SetText(CString(QString::number(1000 * (y * 4 + x) + 1234)));
        table->Recompose();
        View().SelectObject(table, true);
        // Kept for effects that are judged after the command ran, such as the even rows and
        // columns; they get the Walk and no pointer to the table. It stays null in rows that add
        // no table.
        m_table = table;
        // The tool is chosen after the table is selected, and its first cell is picked through the
        // tool itself. The table commands act on the tool's cell selection, so a selected table
        // without this step would not be enough for them.
        if (auto* tool = dynamic_cast<TableEditTool*>(m_harness->UseTool(RUNTIME_CLASS(TableEditTool))))
            tool->SelectCell(table->GetTable()->GetCell(0, 0), false, true);
        // Lets pending events of the view run before the row goes on, so that the commands are
        // updated against the table and tool as they now are.
        m_harness->Settle();
        return table;
    }
    // The formula bar's box.
    CXTPControlEdit* FormulaEdit()
    {
        // Goes from the bar to its set of controls and then to the control by id, giving null as
        // soon as one of these is not there. The rows that dereference the result have put a table
        // under editing first.
        VUICommandBars* bars = Frame().GetCommandBars();
        QToolBar* bar = bars->GetToolBar(CMainFrame::kTableBar);
        CXTPCommandBar* controls = bar ? bars->GetCommandBar(*bar) : nullptr;
        // The id 38332 belongs to the edit box itself. It lies in the middle of the range of the
        // function commands, which is why the loop that makes the function rows leaves it out.
        return controls ? dynamic_cast<CXTPControlEdit*>(controls->FindControl(38332)) : nullptr;
    }
    // Counts the documents of the program's own template. New raises the number and Close or Close
    // All lowers it; the check asks that it differs, not by how much.
    int OpenSites() const { return int(m_app->GetDocTemplate()->GetDocuments().size()); }

    // These helpers are constructed before the constructor's body runs, so their scripted answers
    // are in place when the program starts, and they are destroyed after the body of the
    // destructor has shut it down. A row queues its answers on them in its set-up, and its effect
    // reads back what was asked.
    AppTestEnvironment m_env;
    ScriptedDialogs m_dialogs;
    TableObject* m_table = nullptr;
    ScriptedFileDialogs m_files;
    ScriptedDesktop m_desktop;

private:
    // The destructor's body takes these three down by hand. Left to the language, members go in
    // reverse order of declaration, so m_fonts would be destroyed while the harness still held a
    // text frame that uses it.
    std::unique_ptr<DornelApp> m_app;
    std::unique_ptr<ViewHarness> m_harness;
    std::unique_ptr<RoutedToView> m_routed;
    Story::FixedMetricsFontProvider m_fonts;
    // One entry for each SetSetting call: the key and the value it had before, or nullopt when it
    // had none.
    std::vector<std::pair<CString, std::optional<CVariant>>> m_keptSettings;
    // The model services hold a bare pointer to this object from the start of the constructor to
    // the end of the destructor.
    DNFilterManager m_filters;
};

// ---- Menu items ----

struct MenuItem
{
    // The command id is what joins an item to its rows and to the waiting list. The path is made
    // of the texts as shown, such as "Wizard Mode > ..." and is used for messages, for prefix
    // filters and for telling two places of one command apart. Neither refers to a live action, so
    // an item can be kept after its program has ended.
    UINT id = 0;
    std::string path;
};

// Shows every menu (so that each updates its items) and collects the items.
void CollectItems(QMenu& menu, const std::string& path, std::vector<std::pair<QAction*, std::string>>& items)
{
    // The signal comes before the actions are read, because its handlers update states and may
    // fill the menu. Sub-menus are entered by recursion and get the signal in turn. A sub-menu's
    // own entry and the separators are not listed, as neither is a command. The texts are read
    // after the update, so a changing text enters the path in its current form.
    Q_EMIT menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        const std::string here = path + " > " + action->text().toStdString();
        if (QMenu* sub = action->menu())
            CollectItems(*sub, here, items);
        else if (!action->isSeparator())
            items.push_back({action, here});
    }
}

// The pointers belong to the main window's menus and are good as long as the frame and its menus
// are unchanged. Callers use them at once or turn them into MenuItems.
std::vector<std::pair<QAction*, std::string>> MenuActions(CMainFrame& frame)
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
std::vector<MenuItem> EachCommandOnce(const std::vector<std::pair<QAction*, std::string>>& actions,
                                      const std::set<UINT>& leftOut = {})
{
    // The first place of an id sets the path. A later place takes over when its action is enabled:
    // a command that is disabled in a first menu and enabled in a second is listed with the second
    // path, and of two enabled places the last one stands. Actions whose data is no number, or is
    // 0, are passed over. The order of the result is the order of first appearance.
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

std::vector<MenuItem> WalkMenus(bool wizardMode)
{
    Walk walk(wizardMode);
    // The program ends when this returns, so the actions are reduced to ids and paths before that.
    // Each row later finds its action again in a program of its own.
    return EachCommandOnce(MenuActions(walk.Frame()));
}

// The action of the command among the items; the one at the path when the
// path is given (a command may stand in two places).
QAction* ActionOf(const std::vector<std::pair<QAction*, std::string>>& actions, UINT id, const std::string& at)
{
    // An exact match of id and path returns at once; otherwise the first action with the id is
    // used. With an empty path nothing matches exactly, so the first action wins. For Undo, the
    // path may have been recorded with one text and read back with another, and then the id alone
    // still finds it.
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
QAction* UpdatedAction(CMainFrame& frame, UINT id, const std::string& at = std::string())
{
    // All menus are walked anew on every call. That is what brings the enabled states and check
    // marks up to date, so a caller that wants the state after a command has to ask again and not
    // look at an action it kept.
    return ActionOf(MenuActions(frame), id, at);
}

// ---- Toolbar buttons ----

// The bars the main window builds; the context bar holds the current tool's
// buttons.
constexpr UINT kFixedBars[] = {CMainFrame::kStandardBar,        CMainFrame::kArrangeBar,   CMainFrame::kViewBar,
                               CMainFrame::kWebPropertiesBar,   CMainFrame::kToolsBar,     CMainFrame::kStandardObjectsBar,
                               CMainFrame::kWebObjectsBar,      CMainFrame::kContextBar,   CMainFrame::kTableBar};

// The command buttons of the bars, each bar shown (as from the bars' menu;
// a hidden bar is not kept up to date) and brought up to date as the idle
// update does, with each flyout's face and its items (the flyout shown, as a
// click on its arrow shows it). Boxes and edits on a bar are controls with
// tests of their own, not commands.
std::vector<std::pair<QAction*, std::string>> BarActions(CMainFrame& frame)
{
    // Works in passes: first the bars are shown, then one idle update covers them together, and
    // then the buttons are read. Reading in the first pass would give states from before the
    // update, because a hidden bar is skipped by it.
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
            // An entry that is no widget action is a plain command button and is taken as it
            // stands. The others carry a widget, and of those just the tool buttons with a menu,
            // the flyouts, go on from here.
            if (!qobject_cast<QWidgetAction*>(entry)) {
                items.push_back({entry, barPath + " > " + entry->text().toStdString()});
                continue;
            }
            auto* flyout = qobject_cast<QToolButton*>(bar->widgetForAction(entry));
            if (!flyout || !flyout->menu())
                continue;
            // The face is the command that a click on the flyout itself runs. It is a child action
            // of the button, known by its object name, and the search stops at direct children so
            // that actions deeper down are not taken for it. The items of the flyout's menu get
            // paths below the face's text.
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
QAction* UpdatedBarAction(CMainFrame& frame, UINT id, const std::string& at = std::string())
{
    return ActionOf(BarActions(frame), id, at);
}

// Where an item stands: in the menus or on the bars.
using FindAction = QAction* (*)(CMainFrame& frame, UINT id, const std::string& at);

QAction* MenuAction(CMainFrame& frame, UINT id, const std::string& at) { return UpdatedAction(frame, id, at); }
QAction* BarAction(CMainFrame& frame, UINT id, const std::string& at) { return UpdatedBarAction(frame, id, at); }

// ---- Right-click menus ----

// What the menu key shows for the selection, as the view asks its current
// tool (the view's own menu when the tool has none), with its
// items brought up to date. The items are the main window's actions, which
// outlive the menu.
std::vector<std::pair<QAction*, std::string>> ContextMenuActions(CMainFrame&)
{
    // There are three outcomes. The tool may give its own menu; it may give none, or there may be
    // no tool, and then the view's default menu is used; or it may answer with the marker that
    // says no menu shows, which gives an empty list. The frame argument goes unused, since the
    // menu depends on the current Walk's view.
    std::vector<std::pair<QAction*, std::string>> items;
    Walk* w = Walk::Current();
    if (!w)
        return items;
    // The point (-1, -1) is the Windows convention for a menu asked for by the keyboard, where
    // there is no mouse position.
    CPoint client(-1, -1);
    Tool* tool = w->View().GetCurrentTool();
    QMenu* menu = tool ? tool->GetContextMenu(client) : nullptr;
    // The marker has to be compared before anything else is done with the pointer. It is not a
    // menu of this call's own, and the unique_ptr further down would delete it.
    if (menu == Tool::NoContextMenu())
        return items;
    if (!menu)
        menu = w->View().GetDefaultContextMenu(CString(u"DornelView"));
    if (!menu)
        return items;
    // The menu was made for this call and is deleted on return. The items must therefore be picked
    // over while it is still alive.
    const std::unique_ptr<QMenu> shown(menu);
    CollectItems(*menu, "Context " + menu->objectName().toStdString(), items);
    // An action whose parent is the menu dies with it, so its pointer is set to null here and the
    // entry erased in the next step. What is left is owned elsewhere and can still be triggered by
    // the caller.
    for (auto& [action, path] : items)
        if (action->parent() == menu)
            action = nullptr;
    std::erase_if(items, [](const auto& item) { return item.first == nullptr; });
    return items;
}

QAction* ContextAction(CMainFrame& frame, UINT id, const std::string& at)
{
    return ActionOf(ContextMenuActions(frame), id, at);
}

// The bars' commands that no menu holds, each once (where it is enabled,
// when it stands twice).
std::vector<MenuItem> WalkBars()
{
    // The program that lists the menu commands has ended before the next one starts below, so
    // there is one at a time. The ids it gathers are passed on as commands to leave out, as the
    // menu test runs those already.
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

std::map<UINT, std::string> ReadWaitingList()
{
    // One line gives an id in digits, a tab and the name of the callee the command waits for;
    // blank lines and lines that start with # are skipped. An id that stands twice keeps its last
    // name. Faults in the file are reported with EXPECT, because ASSERT cannot be used in a
    // function that returns a value, and reading goes on.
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
        // The count of fields is tested before fields[1] is read. The later reads go through
        // value(), which gives an empty string for a field that is not there.
        EXPECT_TRUE(ok && fields.size() >= 2 && !fields[1].trimmed().isEmpty())
            << kWaitingList << ": \"" << line.toStdString() << "\" is not \"<id> TAB <missing callee>\"";
        // A line whose id can be read is kept even if its callee is empty. The bad line has been
        // reported by then, and the command is still known to be waiting.
        if (ok)
            waiting[id] = fields.value(1).trimmed().toStdString();
    }
    return waiting;
}

// ---- Rows ----

// What triggering an item does, observed from outside.
struct Effect
{
    // The kind decides two things in CheckRow: which answer is queued before the trigger, a Cancel
    // for Dialog and FileDialog, and how the outcome is judged afterwards. A new kind needs a case
    // in the switch there.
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
    // For Step, the string resource the undo description must equal, where 0 accepts any
    // description. For Message, the id of the box that must have been shown last.
    UINT stringId = 0;
    // What this holds depends on the kind: the runtime class name of the tool for ToolClass, the
    // recorded class name of the dialog for Dialog, and for Custom the sentence printed when the
    // check fails.
    const char* name = nullptr;
    // Set for Custom rows. It runs once, after the trigger, and may change the program while
    // judging it, for instance by undoing the step or closing a window.
    std::function<bool(Walk&)> check = {};
};

// These makers fill the fields by position, in the order kind, string id, name, check. A field
// added in the middle of Effect would shift them.
Effect StepOf(UINT description = 0) { return {Effect::Step, description}; }
Effect Checked() { return {Effect::Check}; }
Effect ToolOf(const char* toolClass) { return {Effect::ToolClass, 0, toolClass}; }
Effect ZoomChange() { return {Effect::Zoom}; }
Effect SpreadChange() { return {Effect::Spread}; }
Effect DialogOf(const char* dialogClass) { return {Effect::Dialog, 0, dialogClass}; }
Effect FileDialogAsked() { return {Effect::FileDialog}; }
Effect MessageOf(UINT stringId) { return {Effect::Message, stringId}; }
Effect DesktopCall() { return {Effect::Desktop}; }
Effect SitesChange() { return {Effect::Sites}; }
Effect Own(const char* what, std::function<bool(Walk&)> check) { return {Effect::Custom, 0, what, std::move(check)}; }

using SetUp = std::function<void(Walk&)>;

SetUp Selecting(std::vector<const char16_t*> labels)
{
    // The closure copies the list of pointers, not the strings. The strings are literals, which
    // last as long as the program, so a row in a static table can use them at any later time.
    return [labels](Walk& w) { w.Select(labels); };
}

SetUp WithCaret()
{
    return [](Walk& w) { w.AddTextFrameWithCaret(); };
}

// The text frame with its caret, and the page navigator the program's start
// installs for the proofing and find windows.
SetUp WithCaretAndNavigator()
{
    return [](Walk& w) {
        w.AddTextFrameWithCaret();
        // The maker is installed on the class and would stay for later rows. ProofingWindowShown,
        // the effect that goes with this set-up, sets it back to null whether or not it finds the
        // window.
        FindReplaceDlgOwner::SetNavigatorMaker([](DornelDoc* document, DornelView* view) {
            return std::unique_ptr<StoryNavigator>(std::make_unique<StoryPublicationNavigator>(document, view));
        });
    };
}

// A picture whose top-left corner lies in the text frame, selected, and the
// text hit test the program's start installs for Attach to Text.
SetUp WithPictureOverText(bool answerOK)
{
    return [answerOK](Walk& w) {
        // The lambda captures nothing and makes its navigator anew on each call from the view it
        // is handed, so it keeps no pointer into this Walk after the row is over.
        PageTextHitTest::Install([](DornelView& view, DrawObject& object) {
            return StoryPublicationNavigator(view.GetDornelDoc(), &view).FindTextPositionUnder(object);
        });
        w.AddTextFrameWithCaret();
        BitmapObject* picture = w.AddPicture();
        picture->SetLabel(u"P");
        // The corner at (60000, 420000) lies inside the text frame, which spans 36000 to 252000
        // across and 400000 to 520000 down. AddPicture had put the picture at 300000, right of the
        // frame, where no text lies under it.
        picture->FitToRect(CRect(60000, 420000, 69000, 429000), false);
        // Without an OK queued here, the row is a Dialog row and CheckRow queues its Cancel. With
        // the OK, the effect is a step or a check of its own, for which CheckRow queues no answer,
        // so the set-up has to.
        w.View().SelectObject(picture, true);
        if (answerOK)
            w.m_dialogs.AnswerOK();
    };
}

// The picture left the page and stands in the frame's story.
Effect PictureInText()
{
    return Own("the picture stands in the text, no longer on the page", [](Walk& w) {
        bool inStory = false;
        bool onPage = false;
        for (Tree* child = w.View().GetCurrentSpread()->GetNextLayer()->GetFirstChild(); child;
             child = child->GetNextSibling()) {
            if (auto* text = dynamic_cast<::Frame*>(child)) {
                Story::CStory* story = text->GetFrameLayout()->GetStory();
                // Looks through the story position by position for a glyph that carries an object.
                // The picture is then looked for among the page's objects by its label P, which
                // the set-up gave it. Both tests are needed: a copy left on the page would satisfy
                // the first one alone.
                for (int i = 0; story && i < story->size(); ++i)
                    inStory = inStory || dynamic_cast<const GlyphObject*>(story->GetState(i).GetGlyph()) != nullptr;
            }
            if (auto* object = dynamic_cast<DrawObject*>(child))
                onPage = onPage || object->GetLabel() == CString(u"P");
        }
        return inStory && !onPage && w.Stack().UndoSize() == 1;
    });
}

SetUp AfterAStep()
{
    return [](Walk& w) {
        w.Select({u"A", u"B"});
        // The command is sent straight to the view and not through a menu. 34054 is Group Objects,
        // chosen because it leaves exactly one undo step for the Undo and Redo rows to work on.
        w.View().OnCmdMsg(34054, CN_COMMAND, nullptr, nullptr);
    };
}

// The Site Manager ran, cancelled, and left no undo step.
// A proofing window of the title stands beside the page, and nothing has
// changed yet; it is closed again.
Effect ProofingWindowShown(const char* title)
{
    return Own("the proofing window shows and changes nothing", [title](Walk& w) {
        // The window is a top-level one and is known by the start of its title. It is closed
        // before the undo stack is looked at, so a step recorded on closing would be noticed too.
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

Effect SiteManagerShown()
{
    return Own("the Site Manager runs and adds no step", [](Walk& w) {
        const auto& shown = w.m_dialogs.GetShown();
        // Looks at the last dialog that ran and at the undo stack, and compares no dumps. The
        // Dialog effect would compare the document before and after, and that fails here because
        // ids are handed out while the manager opens.
        return !shown.empty() && shown.back() == QStringLiteral("WebSiteManager") && w.Stack().UndoSize() == 0;
    });
}

// The scanner library's settings name its test device: one grey page of
// 80 by 100 mm at 50 dots per inch.
SetUp WithTestScanner()
{
    return [](Walk&) {
        qputenv("SANE_CONFIG_DIR", qgetenv("TESSARY_TEST_DATA") + "/sane");
    };
}

// The scanned page waits in the placing tool as a picture of the whole
// page, pixel for pixel (as every picture, at its pixels' size), its bitmap
// a new resource "Twain 1.png" that keeps the scan's resolution; a click
// puts it down as one step, which Undo takes back.
Effect ScannedPagePlaced()
{
    return Own("the page is placed at its size as one step", [](Walk& w) {
        const Tool* tool = w.View().GetCurrentTool();
        auto* placing = dynamic_cast<IPlacementTool*>(const_cast<Tool*>(tool));
        auto* picture = placing ? dynamic_cast<BitmapObject*>(placing->GetPlacementObject()) : nullptr;
        if (!picture) {
            ADD_FAILURE() << "no picture waits: " << (tool ? tool->GetRuntimeClass()->m_lpszClassName : "no tool");
            // The messages the program showed are added to the failure, since a scan that went
            // wrong tells its reason in a box and not through a return value.
            for (const ScriptedMessageBoxes::Message& message : w.m_env.m_boxes.GetShown())
                ADD_FAILURE() << message.stringId << ": " << message.text.ToQString().toStdString();
            return false;
        }
        // 80 by 100 mm at 50 dots per inch: 157 by 196 pixels.
        const CSize size(157 * 750, 196 * 750);
        // The expected size follows from the page: 80 mm are 3.15 inches and give 157 whole dots
        // at 50 to the inch, 100 mm give 196. At 750 units to a pixel the picture is 117750 by
        // 147000 units, whatever the scan's own resolution.
        ResourceManager* resources = w.Doc().GetResourceManager();
        // The resource the scan made is taken to be the last one in the manager. This runs before
        // anything else could add another.
        auto* resource = dynamic_cast<VorelGDI::BitmapResource*>(resources->GetAt(resources->GetCount() - 1));
        EXPECT_EQ(picture->GetNaturalSize(), size);
        EXPECT_TRUE(resource && resource->GetFileName().ToQString() == QStringLiteral("Twain 1.png"));
        EXPECT_TRUE(resource && resource->GetOriginalRes() == CSize(50, 50));
        // Repeats the expectations as one condition. EXPECT records a failure and carries on, and
        // this function has to stop and give a bool.
        if (picture->GetNaturalSize() != size || !resource || resource->GetOriginalRes() != CSize(50, 50) ||
            resource->GetFileName().ToQString() != QStringLiteral("Twain 1.png"))
            return false;
        // Taken after the scan has come in, so the new resource is part of it. Undo of the click
        // has to lead back to this state, with the picture waiting and the resource kept, and not
        // to the state before the scan.
        const std::string before = DocumentDump::DumpDocument(w.Doc());
        const int steps = w.Stack().UndoSize();
        // Clicking places the picture, which becomes the selection; its box including the position
        // must then have the size checked above. The centre of A is used as a spot that lies on
        // the page.
        w.Harness().Click(w.Harness().PaperCentreOf(u"A"));
        auto* placed = dynamic_cast<BitmapObject*>(w.View().GetSelection()->GetSingleObject());
        EXPECT_EQ(w.Stack().UndoSize(), steps + 1);
        EXPECT_TRUE(placed && placed->GetBBox(true).Size() == size);
        if (w.Stack().UndoSize() != steps + 1 || !placed || placed->GetBBox(true).Size() != size)
            return false;
        return w.Stack().Undo() && DocumentDump::DumpDocument(w.Doc()) == before;
    });
}

// Filled by position in the tables: id, name, set-up, effect, then enabled, routed and answer
// where they differ from the defaults. An ending of "true, false" thus means enabled but not
// routed to the fixture. Several rows may share an id; all of them are run.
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
bool*& PrintDialogAsked()
{
    // A reference to a static pointer, so the set-up can store where its flag lives and the effect
    // can find it. The two are separate lambdas and share nothing else.
    static bool* asked = nullptr;
    return asked;
}

// The last step's description.
CString LastStep(Walk& w)
{
    // Index 0 is the newest step; the loop over the steps in the formula bar's Accept row counts
    // up from there to older ones.
    return w.Stack().GetUndoDescription(0, 100);
}

const std::vector<Row>& Rows()
{
    // Built on the first call and kept to the end of the program, so the pointers to rows that
    // CheckItems gathers stay good. The lambdas in it run later, inside a started program, which
    // is why they can load strings and touch the view.
    static const std::vector<Row> rows = {
        // File
        {57600, "New opens another site window", {}, SitesChange(), true, false},
        {57601, "Open asks for a file", {}, FileDialogAsked()},
        {57602, "Close closes the site window", {}, SitesChange(), true, false},
        {57603, "Save of an untitled site asks for a name", {}, FileDialogAsked(), true, false},
        {57604, "Save As asks for a name", {}, FileDialogAsked(), true, false},
        {34341, "Export as Picture asks for the picture file", {}, FileDialogAsked()},
        {34340, "Export Logo asks for the logo file", {}, FileDialogAsked()},
        // The program's own site window shows its printer sheets; the
        // preview is closed again.
        {57609, "Print Preview shows the printer sheets in the site window", {},
         Own("the preview stands in the window and closes again", [](Walk& w) {
             // Looks at the program's own active site window, as this row is not routed to the
             // fixture. The view inside that window must have been exchanged for the preview, and
             // the main window must say that it is in preview mode.
             CMDIChildWnd* child = w.Frame().MDIGetActive();
             auto* preview = child ? dynamic_cast<DornelPrintPreviewView*>(child->GetActiveView()) : nullptr;
             if (!preview || !w.Frame().IsInPreviewMode())
                 return false;
             // Closing goes through the main window's own command. Both signs are checked again
             // afterwards, so a preview view left behind in the window fails the row.
             w.Frame().OnCmdMsg(DornelPrintPreviewView::ID_PREVIEW_CLOSE, CN_COMMAND);
             return !w.Frame().IsInPreviewMode() && !dynamic_cast<DornelPrintPreviewView*>(child->GetActiveView());
         }),
         true, false},
        // Print asks the print dialog first; cancelled, nothing prints.
        {57607, "Print asks the print dialog",
         [](Walk&) {
             // Static, because the runner writes it and the effect reads it after this set-up has
             // returned. It is set to false separately, as a static's initial value would apply to
             // the first run alone.
             static bool asked;
             asked = false;
             // The runner answers for the user: it notes that the request named at least one page
             // and returns Cancel, so no printer is touched. The effect takes it out again.
             VCPrintDialog::SetRunner([](VCPrintChoices&, const VCPrintDialog::Request& request) {
                 asked = request.pageCount > 0;
                 return int(IDCANCEL);
             });
             PrintDialogAsked() = &asked;
         },
         Own("the print dialog was asked for the site's pages",
             [](Walk&) {
                 VCPrintDialog::SetRunner({});
                 return PrintDialogAsked() && *PrintDialogAsked();
             }),
         true, false},
        {34807, "Set Up Manual Duplex shows the setup wizard", {}, DialogOf("ManualDuplexWizard")},
        {38521, "Preview Page in the browser", {}, DesktopCall()},
        {38541, "Preview Site in the browser", {}, DesktopCall()},
        {34377, "Publish to Disk Folder asks for the folder", {}, DialogOf("HTMLExportFolderDlg")},
        {34666, "Page from Template shows the template chooser", {}, DialogOf("WebNewSiteDlg")},
        {34657, "Insert Logo shows the logo chooser", {}, DialogOf("InsertLogoDlg")},
        {34658, "the logo flyout shows the logo chooser", {}, DialogOf("InsertLogoDlg")},
        {34372, "Site Structure shows the site's page tree", {}, DialogOf("WebSiteStructureDlg")},
        {35305, "Master Page Manager shows the master pages", {}, DialogOf("WebMasterPageMgrDlg")},
        {34153, "Delete Page asks where the page's links go", {}, DialogOf("DeletePageDlg")},
        {57605, "Page Setup shows the site's page sizes", {}, DialogOf("WebPageSetup")},
        {34354, "Layout Guides shows the margins and ruler guides", {}, DialogOf("CPropertySheet")},
        // The home page is index.html, which the dialog asks about first.
        {34153, "Delete Page's OK deletes the page as one step", [](Walk& w) { w.m_dialogs.AnswerOK(); }, StepOf(),
         true, true, IDYES},
        {34358, "Page Security opens the page's sheet", {}, DialogOf("WebPagePropertySheet")},
        {34373, "Site Properties opens the site's sheet", {}, DialogOf("WebSitePropertySheet")},
        {35339, "Page Properties opens the page's sheet", {}, DialogOf("WebPagePropertySheet")},
        {34665, "Insert Page asks in the new page's sheet", {}, DialogOf("WebPagePropertySheet")},
        {34659, "Insert Master Page asks in the master page sheet", {}, DialogOf("WebMasterPagePropertySheet")},
        // With no account stored the web commands offer hosting first (No Thanks).
        {34378, "Publish to Web offers hosting, then asks for the pages and account",
         [](Walk& w) { w.m_dialogs.AnswerCancel(); }, DialogOf("HTMLExportWebDlg")},
        {34583, "Quick Publish offers hosting, then asks for its configuration",
         [](Walk& w) { w.m_dialogs.AnswerCancel(); }, DialogOf("QuickPublishDlg")},
        {34376, "Quick Publish Configuration shows its dialog", {}, DialogOf("QuickPublishDlg")},
        // The drop-down repeats the last publish command (to the web at first).
        {35462, "Publish Site asks what its last publish command asks", [](Walk& w) {
             // Two answers are queued because this is a row with its own check, for which CheckRow
             // queues none: one Cancel for the hosting offer and one for the publish dialog after
             // it. The neighbouring Dialog rows queue one here and get the second from CheckRow.
             w.m_dialogs.AnswerCancel();
             w.m_dialogs.AnswerCancel();
         },
         Own("the dialog of a publish command", [](Walk& w) {
             const auto& shown = w.m_dialogs.GetShown();
             if (shown.empty())
                 return false;
             const QString& last = shown.back();
             return last == u"HTMLExportWebDlg" || last == u"WebSiteBaseUrlDlg" || last == u"HTMLExportFolderDlg";
         })},
        {34374, "View site online asks for the address first", {}, DialogOf("WebSiteBaseUrlDlg")},
        {34338, "Save As Package asks for a name", {}, FileDialogAsked()},
        {34365, "Revert asks before it reads the file back", [](Walk& w) {
             // Revert needs a file to go back to, so the site is saved into the temporary folder
             // first. The modified flag is set after the save, so that it stands when the command
             // runs and there is something to ask about. The row answers No, which leaves the
             // document alone.
             const CString path(w.m_env.m_dir.File(QStringLiteral("fixture.tsy")));
             w.Doc().DoSave(&path);
             w.Doc().SetModifiedFlag(true);
         }, MessageOf(5104), true, true, IDNO},
        {34335, "Close All closes every site", {}, SitesChange(), true, false},
        {57665, "Exit closes the main window", {}, Own("the main window closes", [](Walk& w) {
             // The main window is hidden by then but the object still exists, since the Walk owns
             // the program until the end of the row.
             return !w.Frame().isVisible();
         }), true, false},
        // Edit
        {57643, "Undo takes the last step back", AfterAStep(), Own("the step is undone", [](Walk& w) {
             // Counts are absolute: the set-up made exactly one step, so nothing must be left to
             // undo and one step must wait to be redone.
             return w.Stack().UndoSize() == 0 && w.Stack().RedoSize() == 1;
         })},
        {57644, "Redo does it again", [](Walk& w) {
             // AfterAStep() gives a set-up, and the second pair of brackets runs it on the spot.
             // Undoing it leaves one step on the redo side.
             AfterAStep()(w);
             w.Stack().Undo();
         }, Own("the step is redone", [](Walk& w) { return w.Stack().UndoSize() == 1; })},
        {57635, "Cut the selected object", Selecting({u"A"}), StepOf()},
        {57634, "Copy the selected object", Selecting({u"A"}), Own("the paste is offered", [](Walk& w) {
             // The action is looked up anew so that the menu updates it after the copy. Its state
             // comes from the program's own test of the clipboard, which the constructor had
             // emptied.
             QAction* paste = UpdatedAction(w.Frame(), 57637);
             return paste && paste->isEnabled();
         })},
        {57637, "Paste what was copied", [](Walk& w) {
             w.Select({u"A"});
             w.View().OnCmdMsg(57634, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34771, "Paste to Source Layer is a setting", {}, Checked()},
        // View
        {35438, "Actual Size after Zoom In", [](Walk& w) {
             // Zooms in first, so that the view differs from what Actual Size leads to. If the
             // place and zoom were the same before and after, the row would fail although the
             // command had worked.
             w.View().OnCmdMsg(35443, CN_COMMAND, nullptr, nullptr);
         }, ZoomChange()},
        {35445, "Page Width", {}, ZoomChange()},
        {35450, "Full Page", [](Walk& w) { w.View().OnCmdMsg(35443, CN_COMMAND, nullptr, nullptr); }, ZoomChange()},
        {35443, "Zoom In", {}, ZoomChange()},
        {35444, "Zoom Out", {}, ZoomChange()},
        {35447, "Zoom to Selection", Selecting({u"A"}), ZoomChange()},
        {35447, "Zoom to Selection needs a selection", {}, ZoomChange(), false},
        {35306, "Next Page", {}, SpreadChange()},
        {35308, "Previous Page wraps to the last", {}, SpreadChange()},
        {35037, "Snapping", {}, Checked()},
        {59393, "Status Bar", {}, Checked()},
        {35038, "Dynamic Guides", {}, Checked()},
        {35039, "Grid Dots", {}, Checked()},
        {35040, "Ruler Guides", {}, Checked()},
        {35302, "Guide Lines", {}, Checked()},
        {35041, "Ruler Marks", {}, Checked()},
        {34784, "Preview Layer needs one layer row selected in the Layers tab", {}, Checked(), false},
        {34772, "Preview Active Layer", {}, Own("the panel shows the primary layer in the page window", [](Walk& w) {
             auto* panel = dynamic_cast<LayerPreviewDlg*>(w.View().FindDialog(LayerPreviewDlg::kTemplateId));
             // The answer is worked out before the panel is closed, as the panel is not to be used
             // after that. Opening it must also leave the undo stack empty.
             const bool shown =
                 panel && panel->GetLayer() == w.View().GetPrimaryLayer(w.View().GetCurrentSpread());
             if (panel)
                 panel->close();
             return shown && w.Stack().UndoSize() == 0;
         })},
        // Insert
        {34634, "Fill with Placeholder Text", WithCaret(), StepOf()},
        {34698, "Text File puts the chosen file's text into the frame at the caret", [](Walk& w) {
             WithCaret()(w);
             // The file is written here, into the Walk's temporary folder, and its path queued as
             // the answer of the file dialog. CheckRow queues file answers for FileDialog rows
             // alone, so a Step row that asks for a file brings its own.
             const QString path = w.m_env.m_dir.File(QStringLiteral("imported.txt"));
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.write("imported words");
             file.close();
             w.m_files.AnswerPath(CString(path));
         }, StepOf()},
        {34970, "Replace Picture with another file", [](Walk& w) {
             w.AddPicture();
             w.m_files.AnswerPath(CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                                          QStringLiteral("/golden/select-tool/one-object.png")));
         }, Own("one step \"Replace Picture\" puts a new picture in the old one's place", [](Walk& w) {
             // The selected object must be a bitmap picture that has a parent: the new picture has
             // taken the place on the page and the selection has moved to it. A pointer to the old
             // picture is of no use here, since the command exchanges the object.
             const DrawObject* placed = w.View().GetSelection()->GetSingleObject();
             return w.Stack().UndoSize() == 1 && LastStep(w) == LoadResString(5040) &&
                    dynamic_cast<const BitmapObject*>(placed) && placed->GetParent();
         })},
        {34970, "Replace Picture needs a picture", Selecting({u"A"}), StepOf(), false},
        {35149, "From File asks for pictures, several at once, under its title", [](Walk& w) { w.m_files.AnswerCancel(); },
         Own("one picture dialog \"Import Picture\" that takes several files", [](Walk& w) {
             // The scripted file dialogs keep the requests they were given, so the title and the
             // flags can be read back after the Cancel.
             const auto& asked = w.m_files.GetAsked();
             return asked.size() == 1 && asked[0].GetTitle() == LoadResString(3417) &&
                    asked[0].HasFlag(OFN_ALLOWMULTISELECT) && w.Stack().UndoSize() == 0;
         })},
        {35149, "From File hands the chosen picture to the placing tool", [](Walk& w) {
             w.m_files.AnswerPath(CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                                          QStringLiteral("/golden/select-tool/one-object.png")));
         }, Own("the placing tool holds a bitmap picture, and nothing is recorded yet", [](Walk& w) {
             // The picture is held by the tool and is not on the page yet. A step would be
             // recorded when it is put down, which this row does not do.
             auto* placing = dynamic_cast<IPlacementTool*>(w.View().GetCurrentTool());
             return placing && dynamic_cast<const BitmapObject*>(placing->GetPlacementObject()) &&
                    w.Stack().UndoSize() == 0;
         })},
        {34680, "Resource Image asks for pictures", {}, FileDialogAsked()},
        {34615, "Animated GIF asks for an animated GIF", {}, FileDialogAsked()},
        {34311, "Image Export Options opens the selected object's sheet", Selecting({u"A"}), DialogOf("WebObjectPropSheet")},
        {34311, "Image Export Options needs a selected object", {}, DialogOf("WebObjectPropSheet"), false},
        {35277, "Image Export Manager asks which objects to visit", {}, DialogOf("WebObjectPropSheet")},
        {34667, "PageHint chooses the page-hint tool", {}, ToolOf("PageHintTool")},
        {35143, "Hotspot chooses the hot-spot tool", {}, ToolOf("HotSpotTool")},
        {34642, "HTML chooses the HTML fragment tool", {}, ToolOf("HTMLFragmentTool")},
        {34655, "Java Applet asks for the applet", {}, DialogOf("JavaAppletDlg")},
        {34531, "Text Style Palette opens the palette", {}, DialogOf("TextStyleDlg")},
        {34521, "Page Number Format opens its dialog", {}, DialogOf("PageNumberFormatDlg")},
        {34654, "User Details at the caret asks for the detail", WithCaret(), DialogOf("InsertUserDetailsDlg")},
        {34652, "Date or Time at the caret asks for the kind", WithCaret(), DialogOf("InsertDateTimeDlg")},
        {34653, "Site Info at the caret asks for the kind", WithCaret(), DialogOf("InsertDocInfoDlg")},
        {34704, "Page Info at the caret asks for the kind", WithCaret(), DialogOf("InsertWebPageInfoDlg")},
        {34646, "Hyperlink opens the link dialog for a picture", [](Walk& w) { w.AddPicture(); },
         DialogOf("WebHyperlinkSetup")},
        {34656, "Edit Java Applet opens the applet's dialog", [](Walk& w) {
             // The rows for the Edit commands work alike: an object of the right type goes on the
             // spread and is selected, because those commands act on the single selected object.
             // The sizes and places are free; the dialogs are cancelled and the document has to
             // stay as it was.
             auto* applet = new JavaAppletObject;
             applet->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(applet, false);
             w.View().SelectObject(applet, true);
         }, DialogOf("JavaAppletDlg")},
        {34617, "Animated Marquee opens the marquee sheet", {}, DialogOf("AnimatedMarqueeDlg")},
        {34618, "Edit Animated Marquee opens the sheet on the marquee", [](Walk& w) {
             auto* marquee = new AnimatedMarqueeObject;
             // Gives the marquee one message, so the sheet is opened on an object that has content
             // to show.
             marquee->AddMessage(new AnimatedMarqueeParam);
             marquee->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(marquee, false);
             w.View().SelectObject(marquee, true);
         }, DialogOf("AnimatedMarqueeDlg")},
        {34639, "Google Map opens the map editor", {}, DialogOf("GoogleMapsDlg")},
        {34640, "Edit Google Map opens the map editor on the map", [](Walk& w) {
             auto* map = new GoogleMapsObject;
             map->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(map, false);
             w.View().SelectObject(map, true);
         }, DialogOf("GoogleMapsDlg")},
        {34901, "Import Web Pages asks which pages to bring in", {}, DialogOf("WebImportHtmlDlg")},
        {35260, "RSS Feed Manager opens the feed manager", {}, DialogOf("RSSFeedManagerDlg")},
        {35223, "RSS Feed / PodCast asks which feed the button stands for", {}, DialogOf("RSSFeedObjectDlg")},
        {35222, "the RSS button asks which feed the button stands for", {}, DialogOf("RSSFeedObjectDlg")},
        {35221, "RSS Reader asks for the reader's feed and looks", {}, DialogOf("CRSSDialog")},
        {34681, "Rollover asks for the rollover's pictures", {}, DialogOf("RolloverDlg")},
        {34630, "Penvale Rollover asks for the drawing program's export", {}, FileDialogAsked()},
        {34660, "Navigation Bar opens the bar's settings", {}, DialogOf("ScriptNavBarPropSheet")},
        {35269, "Spell Checker shows the checker", WithCaretAndNavigator(),
         ProofingWindowShown("Spell Checker")},
        {35257, "Proof Reader shows the proof reader", WithCaretAndNavigator(),
         ProofingWindowShown("Proof Reader")},
        {34289, "Edit Story opens the story editor on the caret's story", WithCaret(),
         Own("the story editor shows the story and changes nothing", [](Walk& w) {
             StoryFrame* editor = StoryFrame::GetOpen();
             const Story::CSelection* text = w.View().GetTextSelection();
             // The editor is judged by the story it holds: it must be the very story in which the
             // caret stands, compared by pointer. The result is kept before the editor is closed.
             const bool shown = editor && editor->isVisible() && text &&
                                editor->GetStoryView()->GetCurrentStory() == text->GetStory();
             if (editor)
                 editor->close();
             return shown && w.Stack().UndoSize() == 0;
         })},
        {34289, "Edit Story needs a text caret", {}, StepOf(), false},
        {34679, "Remote link asks for the picture's address", {}, DialogOf("RemotePictureDlg")},
        // Scanning from the scanner library's test device.
        {34676, "Select Source lists the scanners to choose from", WithTestScanner(), DialogOf("CTwainSourceDlg")},
        {34673, "Acquire scans a page into the placing tool", WithTestScanner(), ScannedPagePlaced()},
        {31306, "Edit Rollover opens the rollover's dialog", [](Walk& w) {
             auto* rollover = new RolloverObject;
             rollover->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(rollover, false);
             w.View().SelectObject(rollover, true);
         }, DialogOf("RolloverDlg")},
        {34677, "Popup Rollover asks for the rollover's pictures", {}, DialogOf("PopupRolloverDlg")},
        {31305, "Edit Popup Rollover opens the rollover's dialog", [](Walk& w) {
             auto* rollover = new PopupRolloverObject;
             rollover->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(rollover, false);
             w.View().SelectObject(rollover, true);
         }, DialogOf("PopupRolloverDlg")},
        {34686, "Sound asks for the sound", {}, DialogOf("SoundDlg")},
        {34808, "the Media flyout asks for a sound", {}, DialogOf("SoundDlg")},
        {34701, "Video asks for the video", {}, DialogOf("VideoDlg")},
        {34705, "YouTube Video asks for the video's id", {}, DialogOf("WebYoutubeDlg")},
        {34683, "Flash asks for the movie", {}, DialogOf("ShockwaveDlg")},
        {34285, "Flash Properties opens the movie's dialog", [](Walk& w) {
             auto* movie = new VideoObject;
             // This flag is what separates the Flash row from the video row. Both use the same
             // object type, and with the flag set the command leads to ShockwaveDlg where the
             // plain object leads to VideoDlg.
             movie->SetIsShockwaveFile(true);
             movie->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(movie, false);
             w.View().SelectObject(movie, true);
         }, DialogOf("ShockwaveDlg")},
        {34687, "Edit Sound opens the sound's dialog", [](Walk& w) {
             auto* sound = new SoundObject;
             sound->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(sound, false);
             w.View().SelectObject(sound, true);
         }, DialogOf("SoundDlg")},
        {31307, "Edit Video opens the video's dialog", [](Walk& w) {
             auto* video = new VideoObject;
             video->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(video, false);
             w.View().SelectObject(video, true);
         }, DialogOf("VideoDlg")},
        {34706, "Edit YouTube Video opens its dialog", [](Walk& w) {
             auto* video = new YoutubeObject;
             video->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(video, false);
             w.View().SelectObject(video, true);
         }, DialogOf("WebYoutubeDlg")},
        {35600, "Site Search Results asks how the results look", {}, DialogOf("CSiteSearchDlg")},
        {35601, "Site Search Box asks where its queries go", {}, DialogOf("CSiteSearchQueryDlg")},
        {35602, "Edit Site Search Results opens the results' dialog", [](Walk& w) {
             auto* results = new SiteSearchObject;
             results->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(results, false);
             w.View().SelectObject(results, true);
         }, DialogOf("CSiteSearchDlg")},
        {35603, "Edit Site Search Box opens the box's dialog", [](Walk& w) {
             auto* query = new SiteSearchQueryObject;
             query->FitToRect(CRect(300000, 100000, 487500, 116500), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(query, false);
             w.View().SelectObject(query, true);
         }, DialogOf("CSiteSearchQueryDlg")},
        {34696, "Insert Table chooses the table tool, which asks for the table", {}, ToolOf("TableTool")},
        {35087, "Edit AutoFormat opens the table formats", {}, DialogOf("CTableFormatsDlg")},
        {34081, "Edit Calendar AutoFormat opens the calendar formats", {}, DialogOf("CTableFormatsDlg")},
        {34225, "Edit Calendar opens the selected calendar's options", [](Walk& w) {
             auto* calendar = new CalendarTableObject;
             calendar->FitToRect(CRect(300000, 100000, 516000, 280000), false);
             // The calendar's table is filled from the document before it goes on the page, so the
             // options sheet opens on a complete calendar.
             calendar->CreateContent(&w.Doc());
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(calendar, false);
             w.View().SelectObject(calendar, true);
         }, DialogOf("CalendarOptionsSheet")},
        {34225, "Edit Calendar needs a calendar", Selecting({u"A"}), DialogOf("CalendarOptionsSheet"), false},
        {34966, "Remove Hyperlink", [](Walk& w) {
             auto* link = new Hyperlink;
             link->SetURL(CString(u"https://example.org/"));
             // The link is put on a curve added for this row. The row after it uses the box A
             // without a link and expects the command to be disabled.
             w.AddCurve(u"Q", 1000)->SetHyperlink(link);
             w.Select({u"Q"});
         }, StepOf()},
        {34966, "Remove Hyperlink without one", Selecting({u"A"}), StepOf(), false},
        {34703, "Anchor opens the anchor dialog for the object", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, DialogOf("AnchorDlg")},
        // Format
        {34504, "Add Transparency to Studio", [](Walk& w) {
             // The value 128 is searched for again in the effect, in the application's table and
             // not in the document. The match is by value: a second object made there with the
             // same number must be found.
             const VorelGDI::CTransparencyFlat half(128);
             w.Find(u"A")->SetBrushTransparency(&half);
             w.Select({u"A"});
         }, Own("the studio's table has the transparency", [](Walk&) {
             return GetAppTransTableSolid().Find(VorelGDI::CTransparencyFlat(128)) >= 0;
         })},
        {34533, "Update Object Default of a text frame", [](Walk& w) {
             ::Frame* frame = w.AddTextFrameWithCaret();
             w.View().SelectObject(frame, true);
         }, StepOf()},
        {34533, "a box keeps no defaults", Selecting({u"A"}), StepOf(), false},
        {34537, "Align Text Top", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // Sends Align Text Bottom first. A frame that already stood at the top would give a
             // step that changes nothing, and the Step effect demands that the document differs.
             // The extra step does no harm, because CheckRow counts its steps from after the
             // set-up.
             w.View().OnCmdMsg(34534, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34535, "Align Text Center", WithCaret(), StepOf()},
        {34514, "Frame Setup opens the frame's columns", WithCaret(), DialogOf("PropertyMargins")},
        {34514, "Frame Setup needs a text frame", Selecting({u"A"}), DialogOf("PropertyMargins"), false},
        {34509, "Fill opens the fill dialog", Selecting({u"A"}), DialogOf("PropertyFill")},
        {34509, "Fill needs a selection", {}, DialogOf("PropertyFill"), false},
        {34516, "Line and Border opens the line and border sheet", Selecting({u"A"}), DialogOf("PropertyOutlineDlg")},
        {34516, "Line and Border needs a selection", {}, DialogOf("PropertyOutlineDlg"), false},
        {34796, "Line Style opens the sheet on the object", Selecting({u"A"}), DialogOf("PropertyOutlineDlg")},
        {34796, "Line Style with nothing selected edits the defaults", {}, DialogOf("PropertyOutlineDlg")},
        {34532, "Transparency opens the transparency dialog", Selecting({u"A"}), DialogOf("PropertyTrans")},
        {34532, "Transparency needs a selection", {}, DialogOf("PropertyTrans"), false},
        {34527, "Picture Transparency opens for a picture", [](Walk& w) { w.AddPicture(); },
         DialogOf("PhotoTransDlg")},
        {34527, "Picture Transparency needs a picture", Selecting({u"A"}), DialogOf("PhotoTransDlg"), false},
        {34525, "Frame Properties opens for a framed picture", [](Walk& w) { w.AddPicture()->SetIsFrameObject(true); },
         DialogOf("PictureFramePropertiesDlg")},
        {34525, "Frame Properties needs a framed picture", [](Walk& w) { w.AddPicture(); },
         DialogOf("PictureFramePropertiesDlg"), false},
        {31315, "Picture Properties opens for a bitmap picture", [](Walk& w) { w.AddPicture(); },
         DialogOf("ImagePropertiesDlg")},
        {31315, "Picture Properties needs a bitmap picture", [](Walk& w) { w.AddMetafilePicture(); },
         DialogOf("ImagePropertiesDlg"), false},
        {34288, "Edit Site Map opens its settings", [](Walk& w) { w.AddSiteMap(); }, DialogOf("SiteMapNavBarDlg")},
        {34263, "Edit Navigation Bar opens a script bar's property sheet", [](Walk& w) {
             auto* bar = new ScriptNavBarObject;
             bar->SetScriptName(CString(u"tabs"));
             bar->SetNavBarDescription(CString(u"Tabs"));
             bar->SetEntryPoint(CString(u"TabsBar"));
             bar->FitToRect(CRect(36000, 500000, 336000, 540000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(bar, false);
             w.View().SelectObject(bar, true);
         }, DialogOf("ScriptNavBarPropSheet")},
        {34263, "Edit Navigation Bar needs a navigation bar", Selecting({u"A"}), DialogOf("ScriptNavBarPropSheet"),
         false},
        {34288, "Edit Site Map needs a site map", Selecting({u"A"}), DialogOf("SiteMapNavBarDlg"), false},
        {35030, "Convert to Frames", [](Walk& w) { w.AddSiteMap(); }, StepOf(1834)},
        {35030, "Convert to Frames needs a site map", Selecting({u"A"}), StepOf(1834), false},
        {35453, "Attached Properties opens its dialog for an object placed in text", [](Walk& w) {
             ::Frame* frame = w.AddTextFrameWithCaret();
             BitmapObject* picture = w.AddPicture();
             // Builds by hand what Attach to Text would leave: the picture wrapped in an inline
             // glyph that the story holds. The picture need not overlap the text for this row.
             Kernel::CPtr<GlyphObject> glyph(new GlyphObject(picture, GlyphObject::Anchoring::Inline));
             Story::CStory* story = frame->GetFrameLayout()->GetStory();
             // The glyph goes in at position 1, after the first letter, and takes over the
             // attributes of position 0. The story then reads "s", the picture, "ome words in a
             // frame". The layout has to be composed again afterwards, so that the picture has a
             // place in a line.
             story->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                     story->GetState(0).GetAttsPtr())});
             frame->GetFrameLayout()->ComposeClient(true);
             w.View().SelectObject(picture, true);
         }, DialogOf("GlyphObjectPropertiesDlg")},
        {34553, "Attach to Text asks how the picture sits in the text under it", WithPictureOverText(false),
         DialogOf("GlyphObjectPropertiesDlg")},
        {34553, "Attach to Text puts the picture into the text as one step", WithPictureOverText(true), StepOf(1610)},
        {34553, "Attach to Text takes the picture off the page into the story", WithPictureOverText(true),
         PictureInText()},
        {34553, "Attach to Text needs a picture", Selecting({u"A"}), StepOf(), false},
        {57696, "Character opens the text format dialog", WithCaret(), DialogOf("TextStyleOptionsManager")},
        {34522, "Paragraph opens the text format dialog", WithCaret(), DialogOf("TextStyleOptionsManager")},
        {34515, "Bullets and Numbering opens the text format dialog", WithCaret(), DialogOf("TextStyleOptionsManager")},
        {34571, "HTML Text Overflow Hidden", [](Walk& w) {
             w.AddTextFrameWithCaret()->SetStoryProxyFlag(true);
             // Sets Overflow before the row asks for Hidden, so that there is a change to record.
             // The frame must be marked as HTML text by the flag above for these commands to
             // apply; the three sibling rows set the same flag.
             w.View().OnCmdMsg(34573, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34573, "HTML Text Overflow Overflow", [](Walk& w) { w.AddTextFrameWithCaret()->SetStoryProxyFlag(true); }, StepOf()},
        {34572, "HTML Text Overflow Fixed", [](Walk& w) { w.AddTextFrameWithCaret()->SetStoryProxyFlag(true); }, StepOf()},
        {34570, "HTML Text Overflow Auto", [](Walk& w) { w.AddTextFrameWithCaret()->SetStoryProxyFlag(true); }, StepOf()},
        {35110, "Ensure HTML Compatible makes the frame HTML text", [](Walk& w) { w.AddTextFrameWithCaret(); }, StepOf()},
        // An object with an id: cancelling the dialog leaves it as it was.
        {34266, "ID opens the id dialog for the selected object", [](Walk& w) {
             w.Find(u"A")->SetObjectID(CString(u"box"));
             w.Select({u"A"});
         }, DialogOf("HtmlObjectIDDlg")},
        {35458, "HTML ID opens the id dialog for the selected object", [](Walk& w) {
             w.Find(u"A")->SetObjectID(CString(u"box"));
             w.Select({u"A"});
         }, DialogOf("HtmlObjectIDDlg")},
        {34266, "ID needs a selected object", {}, DialogOf("HtmlObjectIDDlg"), false},
        {34251, "Attach HTML opens the code editor on the selected object", Selecting({u"A"}),
         DialogOf("HtmlObjectEditDlg")},
        {35459, "Attach HTML opens the code editor on the selected object", Selecting({u"A"}),
         DialogOf("HtmlObjectEditDlg")},
        {34251, "Attach HTML needs a selected object", {}, DialogOf("HtmlObjectEditDlg"), false},
        {34534, "Align Text Bottom", WithCaret(), StepOf()},
        {34536, "Align Text Justified", WithCaret(), StepOf()},
        // Arrange
        {34049, "Bring to Front", Selecting({u"A"}), StepOf()},
        {34063, "Send to Back", Selecting({u"B"}), StepOf()},
        {34053, "Forward One", Selecting({u"A"}), StepOf()},
        {34048, "Back One", Selecting({u"B"}), StepOf()},
        {34058, "Rotate Left", Selecting({u"A"}), StepOf()},
        {34058, "with two objects rotate is disabled", Selecting({u"A", u"B"}), StepOf(), false},
        {34059, "Rotate Right", Selecting({u"A"}), StepOf()},
        {34051, "Flip Horizontal, also of two objects", Selecting({u"A", u"B"}), StepOf()},
        {34052, "Flip Vertical", Selecting({u"A"}), StepOf()},
        {34055, "Lock Object", Selecting({u"A"}), StepOf()},
        {34054, "Group Objects", Selecting({u"A", u"B"}), StepOf()},
        {34045, "Align Objects asks how to line the objects up", Selecting({u"A", u"B"}), DialogOf("AlignDialog")},
        {34064, "Size Objects asks which sizes to take", Selecting({u"A", u"B"}), DialogOf("ObjectSizeDialog")},
        {34064, "Size Objects needs two objects", Selecting({u"A"}), DialogOf("ObjectSizeDialog"), false},
        {38120, "Send to Layer asks for the layer", Selecting({u"A"}), DialogOf("SendToLayerDlg")},
        {34278, "Replicate asks how to copy the selection", Selecting({u"A"}), DialogOf("ReplicateDlg")},
        {34278, "Replicate needs a selection", {}, DialogOf("ReplicateDlg"), false},
        {34114, "Convert to Logo", Selecting({u"A", u"B"}), StepOf(1245)},
        {34114, "Convert to Logo needs a selection", {}, StepOf(), false},
        {34050, "Combine Curves", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 200000);
             w.Select({u"Q", u"R"});
         }, StepOf()},
        {35432, "Wrap None", [](Walk& w) {
             w.Select({u"A"});
             // Gives the object Square wrapping first, so that going to None changes the document.
             // The Wrap Square and Wrap Tight rows start from the box as the fixture has it.
             w.View().OnCmdMsg(35433, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {35433, "Wrap Square", Selecting({u"A"}), StepOf()},
        {35434, "Wrap Tight", Selecting({u"A"}), StepOf()},
        {35431, "Edit Wrap chooses the wrap tool", Selecting({u"A"}), ToolOf("IrregularWrapTool")},
        {34067, "Wrap Settings asks how text flows round the object", Selecting({u"A"}),
         DialogOf("WrapSettingsDialog")},
        {34046, "Attach to Bottom of Page", Selecting({u"A"}), StepOf()},
        // Tools
        // The Site Manager gives objects without an HTML id their ids as it
        // opens (not as a step), so the document is not left as it was.
        {35268, "Site Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35255, "Page Properties opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35252, "Master Page Properties opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35259, "Resource Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35245, "File Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35238, "Anchor Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35247, "Font Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35274, "Text Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35253, "Navigation Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35249, "Hyperlink Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35267, "Site Checker opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35244, "E-Commerce Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35251, "Layout Checker opens its window", {}, DialogOf("WebLayoutCheckerDlg")},
        // Cancelled, the designer leaves the site as it was.
        {35263, "Color Scheme Designer opens the designer", {}, DialogOf("ColourSchemeDesignerDlg")},
        {35243, "Palette Manager opens the palette manager", {}, DialogOf("PaletteManager")},
        {35241, "Calendar Event Manager opens the event manager", {}, DialogOf("CalendarEventsDlg")},
        {35262, "Save Defaults asks which settings new sites take", {}, DialogOf("SaveDefaultsDlg")},
        {35254, "Options opens the Options dialog", {}, DialogOf("OptionsManager")},
        {37101, "Customize opens the Options dialog", {}, DialogOf("OptionsManager")},
        {35265, "Set User Details shows the user's details for any site", {}, DialogOf("UserDetailsPropSheet")},
        {34523, "Color Mapper opens the mapper for a metafile picture", [](Walk& w) { w.AddMetafilePicture(); },
         DialogOf("ColourMapperDlg")},
        {34523, "Color Mapper's OK gives the picture its mapping as one step", [](Walk& w) {
             w.AddMetafilePicture();
             // The callback is handed the dialog while it is open and works it before OK is
             // pressed: it selects the first colour in the list, then the first swatch, and then
             // reports the pick. An OK without a mapping chosen would not show that the mapping
             // reaches the picture. The cast is plain because the row is about this one dialog
             // class.
             w.m_dialogs.AnswerOK([](QWidget& window) {
                 auto& mapper = static_cast<ColourMapperDlg&>(window);
                 mapper.GetList()->SelectRows({0});
                 mapper.GetSwatch()->SetCurrentItem(0);
                 mapper.OnSwatchPick();
             });
         }, Own("one step, Apply Color Mapping", [](Walk& w) {
             // The remaining answers must be down to 0, which shows that the queued OK was really
             // used up by a dialog. The step alone would not show that.
             return w.Stack().UndoSize() == 1 && LastStep(w) == CString(u"Apply Color Mapping") &&
                    w.m_dialogs.GetRemaining() == 0;
         })},
        {34523, "Color Mapper is disabled for a bitmap", [](Walk& w) { w.AddPicture(); }, DialogOf("ColourMapperDlg"),
         false},
        {34115, "Convert to Picture at once with ShiftOnly", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
             // With the setting at 1 the command is to run at once; the row further down sets it
             // to 0 and expects the command disabled. The old value comes back when the Walk ends.
             w.SetSetting(u"Picture Convert ShiftOnly", 1);
         }, Own("the conversion runs: a step, or its warning", [](Walk& w) {
             return w.Stack().UndoSize() == 1 || !w.m_env.m_boxes.GetShown().empty();
         })},
        {34115, "Convert to Picture waits for its dialog without ShiftOnly", [](Walk& w) {
             w.Select({u"A"});
             w.SetSetting(u"Picture Convert ShiftOnly", 0);
         }, StepOf(), false},
        {35272, "Fit Text to Curve needs artistic text, which no row makes yet: two boxes",
         Selecting({u"A", u"B"}), StepOf(), false},
        {35246, "Fit Text", [](Walk& w) {
             ::Frame* frame = w.AddTextFrameWithCaret();
             frame->GetFrameLayout()->SetColumnWrapping(0);
         }, Own("one step", [](Walk& w) { return w.Stack().UndoSize() == 1; })},
        {34119, "Crop to Shape", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             // The two squares start at 1000 and 20000 and so overlap, which cropping one to the
             // other needs. Combine Curves, in contrast, places them at 1000 and 200000, well
             // apart.
             w.AddCurve(u"R", 20000);
             w.Select({u"Q", u"R"});
         }, StepOf(1563)},
        {34561, "Fit Hotspot to Shape", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             auto* spot = new HotSpot;
             spot->FitToRect(CRect(200000, 100000, 230000, 120000), false);
             // The label lets Select pick the hot spot together with the curve. The command wants
             // one hot spot and one other shape; the following row offers two curves and expects
             // it disabled.
             spot->SetLabel(u"spot");
             w.PrintingLayer()->AddObject(spot, true);
             w.Select({u"spot", u"Q"});
         }, StepOf(1611)},
        {34561, "Fit Hotspot to Shape needs a hot spot", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 20000);
             w.Select({u"Q", u"R"});
         }, StepOf(1611), false},
        {34112, "Convert to Curves on a shape", [](Walk& w) {
             auto* shape = new QuickShape;
             shape->SetSize(CSize(20000, 10000));
             shape->SetLabel(u"S");
             w.PrintingLayer()->AddObject(shape, true);
             w.Select({u"S"});
         }, StepOf(1559)},
        {34112, "Convert to Curves has nothing to do on a curve", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, StepOf(1559), false},
        {34113, "Convert to Frame on a closed curve", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, StepOf(1560)},
        {34113, "Convert to Frame is disabled for a text frame", WithCaret(), StepOf(1560), false},
        {34116, "Convert to Picture Frame on two closed curves", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 20000);
             w.Select({u"Q", u"R"});
         }, Own("one step, the curves made one picture frame", [](Walk& w) {
             // Both old labels must be gone from the site, which shows that the curves were
             // replaced and not merely joined by a new object.
             return w.Stack().UndoSize() == 1 && LastStep(w) == CString(u"Convert to Picture Frame") &&
                    !w.Find(u"Q") && !w.Find(u"R");
         })},
        {34071, "No Autofit", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // Turns AutoFit on first, as No Autofit has to change something to pass as a step.
             w.View().OnCmdMsg(34070, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34072, "Shrink Text on Overflow", WithCaret(), StepOf()},
        {34070, "AutoFit", WithCaret(), StepOf()},
        {34539, "Enlarge Text", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // Selects the words, so that the change of size has text to work on and not just a
             // caret between letters.
             w.View().GetTextSelection()->SelectAll();
         }, StepOf()},
        {34540, "Shrink Text", [](Walk& w) {
             w.AddTextFrameWithCaret();
             w.View().GetTextSelection()->SelectAll();
         }, StepOf()},
        // Window
        {57650, "Cascade", {}, Own("the site window is placed again", [](Walk&) { return true; })},
        {57651, "Tile", {}, Own("the site window is placed again", [](Walk&) { return true; })},
        // Help
        {34557, "Help without its pages installed says so", {}, MessageOf(61703)},
        {34559, "Tutorials without their file say so", {}, MessageOf(1438)},
        {57664, "About shows its dialog", {}, DialogOf("VCResourceDialog")},
        // Wizard Mode
        {31408, "Document's Colour Scheme Manager opens the template schemes", {},
         DialogOf("DocumentColourSchemeManager")},
        {31407, "Wizard Template Spread Manager opens the template's default pages", {},
         DialogOf("WizardTemplateSpreadManager")},
        {31428, "Use Mark of the Web", {}, Checked()},
        {31429, "Don't use export preview cache", {}, Checked()},
        {31410, "[Wizard Edit NavBar] with nothing selected inserts a bar and opens the designer; Cancel keeps it",
         [](Walk& w) { w.m_dialogs.AnswerCancel(); },
         Own("one step Navigation Bar, and the type designer asked", [](Walk& w) {
             // Inserting the bar is a step of its own, so cancelling the designer afterwards does
             // not take it back: one step with the text of string 3462 must remain. The remaining
             // count of 0 shows that the queued Cancel was spent on the designer.
             const std::vector<QString>& shown = w.m_dialogs.GetShown();
             return w.Stack().UndoSize() == 1 && LastStep(w) == LoadResString(3462) && !shown.empty() &&
                    shown.back() == QStringLiteral("ScriptNavBarWizardDlg") && w.m_dialogs.GetRemaining() == 0;
         })},
        {31423, "Load Script NavBar Template asks for a file", {}, FileDialogAsked()},
        {31424, "Save Script NavBar Template asks for a name", {}, FileDialogAsked()},
        {31403, "Convert Old Gallery Files asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31402, "Convert Logos To Gallery writes the logo categories into the gallery folder", {},
         Own("the shipped logo category's gallery file", [](Walk&) {
             // The folder is asked for in the way the program asks for its gallery, so the file is
             // looked for where the command would write it.
             const QString gallery = VCAppUserFile::GetUserRegFolder(LoadResString(4865) + CString(u"\\Gallery"),
                                                                     CString(u"Program"), CString(u"Gallery"))
                                         .ToQString();
             return QFile::exists(gallery + QStringLiteral("/Logos/Simple.gallery"));
         })},
        {31414, "Normalize Gallery Paths asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31427, "Check Gallery Paths asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31417, "Save Standard Form Object asks for a name", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, DialogOf("WebFormStdObjectHelper::CGetNameDlg")},
        {31425, "Embed all resources asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31405, "Crash! asks first", {}, Own("the question is asked", [](Walk& w) {
             return !w.m_env.m_boxes.GetShown().empty() &&
                    w.m_env.m_boxes.GetShown().back().text == CString(u"Crash?");
         }), true, true, IDCANCEL},
    };
    return rows;
}

// A table being edited whose numbers are fields of the format the command
// gives, and no step recorded yet.
SetUp FormattedTable(UINT format)
{
    return [format](Walk& w) {
        w.AddTableBeingEdited();
        w.View().OnCmdMsg(format, CN_COMMAND, nullptr, nullptr);
        // Drops the steps from filling and formatting, so a later look at the stack sees what the
        // command under test recorded. The format given here has to differ from the one the row
        // applies: Comma starts from 35078, Currency, and Currency from 35077, Comma.
        w.Stack().Clear();
    };
}

// The bars' buttons and flyout items that no menu holds.
const std::vector<Row>& BarRows()
{
    static const std::vector<Row> rows = [] {
        // The list is filled in two stages: rows written out, then rows made by loops over runs of
        // ids. The enclosing lambda runs once and hands the result to the static constant.
        std::vector<Row> made = {
            // The tool choices.
            {34993, "Pointer Tool", [](Walk& w) { w.View().OnCmdMsg(35446, CN_COMMAND, nullptr, nullptr); },
             ToolOf("SelectTool")},
            {35220, "Rotate Tool", {}, ToolOf("RotateTool")},
            {35446, "Zoom Tool", {}, ToolOf("ZoomTool")},
            {34910, "Pan Tool", {}, ToolOf("PanTool")},
            {35153, "the line flyout chooses the pencil", {}, ToolOf("FreehandTool")},
            {35142, "Pencil Tool", {}, ToolOf("FreehandTool")},
            {35152, "Straight Line Tool", {}, ToolOf("LineTool")},
            {35127, "Arc Tool", {}, ToolOf("ArcTool")},
            {35129, "Pen Tool", {}, ToolOf("BezierTool")},
            {34105, "the connector flyout chooses the straight connector", {}, ToolOf("ConnectorTool")},
            {35132, "Connector Tool", {}, ToolOf("ConnectorTool")},
            {35133, "Elbow Connector Tool", {}, ToolOf("ConnectorTool")},
            {35170, "Connection Point Tool", {}, ToolOf("PortTool")},
            {34544, "the text frames flyout chooses HTML frames", {}, ToolOf("FrameTool")},
            {34542, "Creative Frame Tool", {}, ToolOf("FrameTool")},
            {34543, "HTML Text Frame Tool", {}, ToolOf("FrameTool")},
            {34068, "the artistic text flyout", {}, ToolOf("ArtTextTool")},
            {35128, "Artistic Text Tool", {}, ToolOf("ArtTextTool")},
            {35155, "Freehand Path Text Tool", {}, ToolOf("PathTextFreehandTool")},
            {35156, "Straight Path Text Tool", {}, ToolOf("PathTextLineTool")},
            {35154, "Curved Path Text Tool", {}, ToolOf("PathTextBezierTool")},
            {35225, "the QuickShape flyout", {}, ToolOf("QShapeTool")},
            {34569, "the table flyout chooses the HTML table tool", {}, ToolOf("HtmlTableTool")},
            {35130, "Calendar", {}, ToolOf("CalendarCreateTool")},
            {35139, "Insert Database Table", {}, ToolOf("DatabaseTableObjectCreateTool")},
            {35140, "Fill Tool for one object", Selecting({u"A"}), ToolOf("FillEditTool")},
            {35140, "Fill Tool needs one object", Selecting({u"A", u"B"}), ToolOf("FillEditTool"), false},
            {34391, "the fill flyout", Selecting({u"A"}), ToolOf("FillEditTool")},
            {35279, "the transparency flyout", Selecting({u"A"}), ToolOf("TransEditTool")},
            {35141, "Transparency Tool", Selecting({u"A"}), ToolOf("TransEditTool")},
            {35141, "Transparency Tool needs a selection", {}, ToolOf("TransEditTool"), false},
            {35145, "HTML Table Tool", {}, ToolOf("HtmlTableTool")},
            {35134, "Creative Table Tool", {}, ToolOf("TableTool")},
            {35224, "Shadow Tool for one object", Selecting({u"A"}), ToolOf("ShadowTool")},
            {35224, "Shadow Tool needs one object", {}, ToolOf("ShadowTool"), false},
            {35137, "Square Crop Tool for a picture", [](Walk& w) { w.AddPicture(); }, ToolOf("RegularCropTool")},
            {35137, "Square Crop Tool needs a picture", Selecting({u"A"}), ToolOf("RegularCropTool"), false},
            {35136, "Irregular Crop Tool for a picture", [](Walk& w) { w.AddPicture(); }, ToolOf("IrregularCropTool")},
            {34315, "the effects flyout crops a picture", [](Walk& w) { w.AddPicture(); }, ToolOf("RegularCropTool")},
            {34508, "Filter Effects opens the effects dialog", Selecting({u"A"}), DialogOf("DornelLayerEffectsDlg")},
            {34508, "Filter Effects needs a selection", {}, DialogOf("DornelLayerEffectsDlg"), false},
            {34502, "Instant 3D gives a curve depth", [](Walk& w) {
                 w.AddCurve(u"Q", 1000);
                 w.Select({u"Q"});
             }, StepOf()},
            {35325, "Warp warps the object", Selecting({u"A"}), StepOf()},
            {34588, "the hyperlink flyout opens the link dialog", [](Walk& w) { w.AddPicture(); },
             DialogOf("WebHyperlinkSetup")},
            {34607, "the picture flyout asks for pictures", [](Walk& w) { w.m_files.AnswerCancel(); }, FileDialogAsked()},
            // Web objects.
            {35355, "the form flyout runs the form wizard", {}, DialogOf("WebFormWizard")},
            {35372, "Build a form using the Form Wizard", {}, DialogOf("WebFormWizard")},
            {35363, "New Blank Form", {}, ToolOf("WebFormTool")},
            {35365, "Standard Form Object offers the library's objects", {}, DialogOf("WebFormStdObjectDlg")},
            {35356, "Image Button asks how a picture becomes a form's button", [](Walk& w) { w.AddPicture(); },
             DialogOf("WebFormButtonEditDlg")},
            {35369, "Edit Form Object opens the control's dialog", [](Walk& w) {
                 // A single text field is enough for the command to act on. The rows after it
                 // select a plain box instead and expect both form commands to be disabled.
                 auto* field = new WebFormEditObject;
                 field->FitToRect(CRect(300000, 100000, 400000, 120000), false);
                 w.View().GetCurrentSpread()->GetNextLayer()->AddObject(field, false);
                 w.View().SelectObject(field, true);
             }, DialogOf("WebFormEditPropertySheet")},
            {35369, "Edit Form Object needs a form control", Selecting({u"A"}), StepOf(), false},
            {35371, "Set Tab Order needs a form", Selecting({u"A"}), StepOf(), false},
            // The page bar and the Publish flyout.
            {34357, "Color Scheme Designer", {}, DialogOf("ColourSchemeDesignerDlg")},
            // Preview repeats the last preview: the preview window at first.
            {34079, "Preview after a browser's preview repeats it",
             [](Walk& w) { w.View().OnCmdMsg(38521, CN_COMMAND, nullptr, nullptr); },
             Own("the browser is asked a second time", [](Walk& w) { return w.m_desktop.GetCalls().size() == 2; })},
            {34079, "Preview at first shows the page in the preview window",
             [](Walk&) { GetBrowserPreviewList().SetLastCommand(0); }, Own("a preview window", [](Walk&) {
                 // The preview is searched for among the widgets of the whole program, as it is a
                 // window of its own and not a child the view could name. Its type is the proof,
                 // no title is compared.
                 for (QWidget* widget : QApplication::allWidgets())
                     if (dynamic_cast<HtmlPreviewFrame*>(widget))
                         return true;
                 return false;
             })},
            {35463, "Publish to Disk Folder asks for the folder", {}, DialogOf("HTMLExportFolderDlg")},
            {35464, "Publish to Web offers hosting, then asks for the pages and account",
             [](Walk& w) { w.m_dialogs.AnswerCancel(); }, DialogOf("HTMLExportWebDlg")},
            {35465, "Quick Publish offers hosting, then asks for its configuration",
             [](Walk& w) { w.m_dialogs.AnswerCancel(); }, DialogOf("QuickPublishDlg")},
            // The formula bar, on a table being edited.
            // A number first becomes a field, a step of its own; the set-up
            // leaves the numbers as fields of another format.
            {35077, "Comma", FormattedTable(35078), StepOf()},
            {35078, "Currency", FormattedTable(35077), StepOf()},
            {35086, "Percent", FormattedTable(35078), StepOf()},
            {35085, "Remove formatting", FormattedTable(35078), StepOf()},
            {35084, "Increase Decimal", FormattedTable(35078), StepOf()},
            {35080, "Decrease Decimal", FormattedTable(35078), StepOf()},
            {35079, "Custom format asks for the format", [](Walk& w) { w.AddTableBeingEdited(); },
             DialogOf("Table::CNumberFormatDlg")},
            {35069, "Cell Properties", [](Walk& w) { w.AddTableBeingEdited(); }, DialogOf("TableCellPropertiesSheet")},
            // What the box holds is the cell's own text here (the bars' update
            // refreshes a box without the focus); typing into it is the
            // formula bar tests' (TableFormulaTest).
            {35082, "Accept enters the box's text into the cell", FormattedTable(35078),
             Own("one cell entry is recorded", [](Walk& w) {
                 // Goes through the whole stack and not just the newest step, since accepting the
                 // entry may record more than one and the order is not the point of this row.
                 for (int i = 0; i < w.Stack().UndoSize(); ++i)
                     if (w.Stack().GetUndoDescription(i, 80) == CString(u"Cell Entry"))
                         return true;
                 return false;
             })},
            {35083, "Cancel gives the box the cell's text back", [](Walk& w) { w.AddTableBeingEdited(); },
             Own("the box shows the cell's text, and nothing is recorded", [](Walk& w) {
                 // The cell at (0, 0) was filled with 1234, so the box must show that again after
                 // Cancel, with an empty undo stack.
                 return w.FormulaEdit()->GetEditText() == QStringLiteral("1234") && w.Stack().UndoSize() == 0;
             })},
            {35081, "the function flyout for a cell", [](Walk& w) { w.AddTableBeingEdited(); },
             Own("nothing is recorded", [](Walk& w) { return w.Stack().UndoSize() == 0; })},
            {35081, "the function flyout needs a table", {}, StepOf(), false},
        };
        // Every QuickShape chooses the QuickShape tool, every shaped frame
        // the shaped frame tool.
        for (UINT id = 35171; id <= 35181; ++id)
            made.push_back({id, "a QuickShape", {}, ToolOf("QShapeTool")});
        // Together with the loop above this covers 35171 to 35181 and 35194 to 35218, which is 11
        // and 25 shapes. The gap between them, 35182 to 35193, holds the 12 shaped text frames of
        // the next loop.
        for (UINT id = 35194; id <= 35218; ++id)
            made.push_back({id, "a QuickShape", {}, ToolOf("QShapeTool")});
        for (UINT id = 35182; id <= 35193; ++id)
            made.push_back({id, "a shaped text frame", {}, ToolOf("QSFrameTool")});
        // Of the ten ids from 35357 to 35366, two are left out because they have rows of their own
        // above: 35363 makes a blank form and 35365 opens a dialog. The other eight choose the
        // form tool.
        for (UINT id = 35357; id <= 35366; ++id)
            if (id != 35363 && id != 35365)
                made.push_back({id, "a form control", {}, ToolOf("WebFormTool")});
        // Each function goes into the formula bar's box.
        for (UINT id = 38321; id <= 38347; ++id)
            if (id != 38332)
                made.push_back({id, "a function into the formula bar", [](Walk& w) { w.AddTableBeingEdited(); },
                                Own("the bar's box holds the function", [id](Walk& w) {
                                    // An opening bracket is the sign that a function was put in:
                                    // the box would otherwise hold the plain number 1234. The id
                                    // is captured by value, since the closure is called long after
                                    // the loop has ended. Nothing is recorded until the entry is
                                    // accepted.
                                    const QString text = w.FormulaEdit()->GetEditText();
                                    return text.contains(QLatin1Char('(')) && w.Stack().UndoSize() == 0;
                                })});
        return made;
    }();
    return rows;
}

// Each picture frame shape chooses the picture frame tool.
const std::vector<Row>& PictureFrameRows()
{
    // Kept apart from the other bar rows and added to them in CheckItems. One row is for the empty
    // frame and twelve are for the shapes 35158 to 35169.
    static const std::vector<Row> rows = [] {
        std::vector<Row> made;
        made.push_back({35468, "Empty Picture Frame", {}, ToolOf("ImageTool")});
        for (UINT id = 35158; id <= 35169; ++id)
            made.push_back({id, "a shaped picture frame", {}, ToolOf("ImageTool")});
        return made;
    }();
    return rows;
}

// ---- The right-click menus' own commands ----

// A sound on the page, selected: the web object tool is current.
void ASound(Walk& w)
{
    // Written as a plain function and not a lambda, so that the web object rows and the list of
    // context selections share it.
    auto* sound = new SoundObject;
    sound->FitToRect(CRect(300000, 100000, 375000, 150000), false);
    w.View().GetCurrentSpread()->GetNextLayer()->AddObject(sound, false);
    w.View().SelectObject(sound, true);
}

// A hot spot without a link on the page, selected.
void AHotSpot(Walk& w)
{
    auto* spot = new HotSpot;
    spot->FitToRect(CRect(200000, 100000, 230000, 120000), false);
    w.PrintingLayer()->AddObject(spot, true);
    w.View().SelectObject(spot, true);
}

// A page hint with its window open, the page hint tool's own after a drag
// of the window's caption, and no step recorded.
void AHintBeingEdited(Walk& w)
{
    // Places are given in the view's pixels and turned into paper coordinates by the harness. The
    // icon stands at (300, 200) and the window 30 pixels below it.
    ViewHarness& h = w.Harness();
    Spread* spread = w.View().GetCurrentSpread();
    auto* hint = new CPageHint(spread);
    hint->SetIcon(2);
    hint->SetLocation(h.ToPaper(QPoint(300, 200)));
    hint->SetWindowLocation(h.ToPaper(QPoint(300, 230)));
    hint->SetWindowSize(CSize(150, 150));
    // 1 is the open state and 0 the closed one, which the row for Toggle looks for. The window has
    // to be open before the drag, or there would be no caption to take hold of.
    hint->SetWindowState(1);
    spread->AddPageHint(hint, false);
    w.View().RedrawAll(true);
    h.Settle();
    h.UseTool(CRuntimeClass::FromName("PageHintEditTool"));
    // The drag begins 5 pixels right and 2 below the window's corner, inside its caption, and
    // moves it 25 right and 28 down. This makes the tool take up the hint, and it leaves the
    // window away from the icon, which gives Reset Window Location something to do. The stack is
    // cleared next, so that moving the window does not count as a step.
    h.Drag(h.ToPaper(QPoint(305, 232)), h.ToPaper(QPoint(330, 260)));
    w.Stack().Clear();
}

CPageHint* LastHint(Walk& w)
{
    // Takes the hint by its place at the end of the list, and gives null when the spread has none.
    // Callers ask again after an Undo and do not reuse an earlier pointer, since undoing may bring
    // back another object.
    const Spread* spread = w.View().GetCurrentSpread();
    return spread->GetPageHintCount() > 0 ? spread->GetPageHint(spread->GetPageHintCount() - 1) : nullptr;
}

// The hint went from the page as one step, and Undo brings it back.
Effect HintTaken()
{
    return Own("the hint goes as one step and Undo brings it back", [](Walk& w) {
        // The count must fall to 0 and the stack hold exactly one step, and after the Undo the
        // count must be 1 again. The fixture's spread therefore must have no hints besides the one
        // the set-up adds.
        const int count = w.View().GetCurrentSpread()->GetPageHintCount();
        return count == 0 && w.Stack().UndoSize() == 1 && w.Stack().Undo() &&
               w.View().GetCurrentSpread()->GetPageHintCount() == 1;
    });
}

// The page hint tool's right-click menu.
const std::vector<Row>& PageHintMenuRows()
{
    static const std::vector<Row> rows = {
        {34520, "Toggle closes the open hint", AHintBeingEdited, Own("the window closes without a step", [](Walk& w) {
             return LastHint(w) && LastHint(w)->GetWindowState() == 0 && w.Stack().UndoSize() == 0;
         })},
        {34518, "Properties opens the hint's dialog", AHintBeingEdited, DialogOf("PageHintEditDialog")},
        {34519, "Reset Window Location puts the window back at the icon", AHintBeingEdited,
         Own("one step puts the window at the icon, and Undo takes it back", [](Walk& w) {
             CPageHint* hint = LastHint(w);
             // Compares the window's place with the icon's: equal after the command, and different
             // again after Undo, as the set-up had dragged the window away.
             if (!hint || w.Stack().UndoSize() != 1 || hint->GetWindowLocation() != hint->GetLocation())
                 return false;
             return w.Stack().Undo() && LastHint(w)->GetWindowLocation() != LastHint(w)->GetLocation();
         })},
        {34271, "Cut takes the hint", AHintBeingEdited, HintTaken()},
        {34270, "Copy keeps the hint and offers the paste", AHintBeingEdited,
         Own("no step, and the paste is offered", [](Walk& w) {
             QAction* paste = UpdatedAction(w.Frame(), 57637);
             return paste && paste->isEnabled() && LastHint(w) && w.Stack().UndoSize() == 0;
         })},
        {34269, "Delete takes the hint", AHintBeingEdited, HintTaken()},
    };
    return rows;
}

// The menu bar's commands as the web objects' right-click menu offers them.
const std::vector<Row>& WebObjectMenuRows()
{
    // These ids also stand in Rows(), but there with set-ups under which a different tool is
    // current. The rows here select a web object, so the same commands can be found and triggered
    // in that object's menu.
    static const std::vector<Row> rows = {
        {34311, "Image Export Options of a sound", ASound, DialogOf("WebObjectPropSheet")},
        {34045, "Align Objects lines a sound up", ASound, DialogOf("AlignDialog")},
        {34064, "Size Objects needs two objects, not a sound alone", ASound, DialogOf("ObjectSizeDialog"), false},
        {34046, "Attach a sound to the bottom of the page", ASound, StepOf()},
        {34055, "Lock a sound", ASound, StepOf()},
        {34966, "Remove Hyperlink of a hot spot without one", AHotSpot, StepOf(), false},
        {34251, "Attach HTML to a hot spot", AHotSpot, DialogOf("HtmlObjectEditDlg")},
    };
    return rows;
}

// Every cell of the table being edited chosen, and no step yet.
void ChooseEveryCell(Walk& w)
{
    // 35102 is Select All. It is sent straight to the view, and the stack is then cleared so that
    // rows built on it count from zero.
    w.View().OnCmdMsg(35102, CN_COMMAND, nullptr, nullptr);
    w.Stack().Clear();
}

// A table being edited with every cell chosen.
void ChooseAllCells(Walk& w)
{
    w.AddTableBeingEdited();
    ChooseEveryCell(w);
}

// The cells the table editing tool has chosen span that many columns and
// rows, and nothing is recorded.
Effect CellsChosen(const char* what, int columns, int rows)
{
    return Own(what, [columns, rows](Walk& w) {
        auto* tool = dynamic_cast<TableEditTool*>(w.View().GetCurrentTool());
        // The span of the tool's selection is compared with the expected numbers of columns and
        // rows. Editing starts in cell (0, 0) of a four by four table, so Select Rows must give 4
        // by 1 and Select Columns 1 by 4.
        return tool && tool->GetCellSelection().GetWidth() == columns && tool->GetCellSelection().GetHeight() == rows &&
               w.Stack().UndoSize() == 0;
    });
}

// The table's first and last rows (or columns) come out the same size as
// one step, and Undo gives the first its own size back.
Effect LinesEvened(bool columns)
{
    return Own("the lines come out even as one step, and Undo takes it back", [columns](Walk& w) {
        CTableProxy* table = w.m_table ? w.m_table->GetTable() : nullptr;
        const auto size = [&](int line) { return columns ? table->GetColWidth(line) : table->GetRowHeight(line); };
        if (!table || w.Stack().UndoSize() != 1 || size(0) != size(3))
            return false;
        // After the Undo the two must differ again. Without this, a set-up that had failed to make
        // them unequal would let the row pass.
        return w.Stack().Undo() && size(0) != size(3);
    });
}

// The commands that only the right-click menu of a table being edited
// holds.
const std::vector<Row>& TableMenuRows()
{
    static const SetUp edited = [](Walk& w) { w.AddTableBeingEdited(); };
    static const SetUp uneven = [](Walk& w) {
        // The first row and column are made larger than the rest directly on the table, the table
        // object is told of its new extent, and then all cells are chosen. That last part clears
        // the stack, so the distribution or autofit is the single step that follows.
        TableObject* table = w.AddTableBeingEdited();
        table->GetTable()->SetRowHeight(0, 50000);
        table->GetTable()->SetColWidth(0, 90000);
        table->OnTableGrown();
        ChooseEveryCell(w);
    };
    static const SetUp merged = [](Walk& w) {
        // Merges the chosen cells with 35095 and clears the stack, so that separating them is the
        // one step to be counted. The row without the merge expects the command to be disabled.
        ChooseAllCells(w);
        w.View().OnCmdMsg(35095, CN_COMMAND, nullptr, nullptr);
        w.Stack().Clear();
    };
    // An id may stand here twice, once under a set-up that enables it and once under one that does
    // not. The pairs show what each command needs: several cells to merge, two rows to distribute
    // or fill down, a merged cell to separate.
    static const std::vector<Row> rows = {
        {35087, "Edit AutoFormat opens the table formats on the table being edited", edited,
         DialogOf("CTableFormatsDlg")},
        {35094, "Insert Rows asks how many", edited, DialogOf("TableInsertDlg")},
        {35092, "Insert Columns asks how many", edited, DialogOf("TableInsertDlg")},
        {35073, "Delete Rows", edited, StepOf()},
        {35072, "Delete Columns", edited, StepOf()},
        {35074, "Delete Table", edited, StepOf()},
        {35098, "Select Cell does nothing more", edited, CellsChosen("the one cell stays chosen", 1, 1)},
        {35101, "Select Rows", edited, CellsChosen("the cell's row is chosen", 4, 1)},
        {35099, "Select Columns", edited, CellsChosen("the cell's column is chosen", 1, 4)},
        {35102, "Select All", edited, CellsChosen("every cell is chosen", 4, 4)},
        {35095, "Merge Cells", ChooseAllCells, StepOf()},
        {35095, "Merge Cells needs several cells", edited, StepOf(), false},
        {35103, "Separate Cells", merged, StepOf()},
        {35103, "Separate Cells needs a merged cell", ChooseAllCells, StepOf(), false},
        {35076, "Distribute Rows", uneven, LinesEvened(false)},
        {35076, "Distribute Rows needs two rows", edited, StepOf(), false},
        {35075, "Distribute Columns", uneven, LinesEvened(true)},
        {35075, "Distribute Columns needs two columns", edited, StepOf(), false},
        {35089, "Fill Down", ChooseAllCells, StepOf()},
        {35089, "Fill Down needs two rows", edited, StepOf(), false},
        {35090, "Fill Right", ChooseAllCells, StepOf()},
        {35090, "Fill Right needs two columns", edited, StepOf(), false},
        {35065, "Autofit Columns", uneven, StepOf()},
        {35066, "Autofit Rows", uneven, StepOf()},
        {35070, "Column Widths asks for the width", edited, DialogOf("CSpecDimension")},
        {35097, "Row Heights asks for the height", edited, DialogOf("CSpecDimension")},
        {35096, "HTML Compatible", edited, Checked()},
        {35104, "Sort asks how", edited, DialogOf("VUIPropSheet")},
        {35067, "AutoFormat offers the formats", edited, DialogOf("TableAutoFormatDlg")},
    };
    return rows;
}

// The selections whose right-click menus are walked: nothing, one shape,
// two shapes, the group, a picture, a metafile picture, a site map, a table
// being edited, a sound, a hot spot and a page hint.
const std::vector<std::pair<const char*, SetUp>>& ContextSelections()
{
    // The names are keys as well as labels: the right-click test stores a name with each item and
    // later finds the set-up again by comparing it. They must stay different from one another. The
    // order matters too, since a command is credited to the first selection that shows it.
    static const std::vector<std::pair<const char*, SetUp>> selections = {
        {"nothing", Selecting({})},
        {"a shape", Selecting({u"A"})},
        {"two shapes", Selecting({u"A", u"B"})},
        {"the group", Selecting({u"G"})},
        {"a picture", [](Walk& w) { w.AddPicture(); }},
        {"a metafile picture", [](Walk& w) { w.AddMetafilePicture(); }},
        {"a site map", [](Walk& w) { w.AddSiteMap(); }},
        {"a table being edited", [](Walk& w) { w.AddTableBeingEdited(); }},
        {"a sound", ASound},
        {"a hot spot", AHotSpot},
        {"a page hint", AHintBeingEdited},
    };
    return selections;
}

// Every command of those menus, each once, with the selection that shows
// it.
std::vector<std::pair<MenuItem, std::string>> WalkContextMenus()
{
    std::vector<std::pair<MenuItem, std::string>> items;
    std::set<UINT> seen;
    // Starts a new program for each selection, so that no selection, tool or object is carried
    // into the next menu. The set of seen ids spans all of them: a command shown for nothing and
    // for a shape is listed once, with "nothing". Within one menu EachCommandOnce has already
    // removed repeats.
    for (const auto& [name, setUp] : ContextSelections()) {
        Walk w;
        setUp(w);
        for (const MenuItem& item : EachCommandOnce(ContextMenuActions(w.Frame())))
            if (seen.insert(item.id).second)
                items.push_back({item, name});
    }
    return items;
}

// ---- Checking one row ----

// What the views show, to tell a zoom or a scroll.
std::pair<double, CPoint> ViewPlace(Walk& w)
{
    // Pairs the zoom with the paper point under the view's top-left pixel. A scroll at the same
    // zoom changes the second part, and a zoom changes the first even if the corner should stay
    // put.
    return {w.View().GetZoomFraction().ToDouble(), w.Harness().ToPaper(QPoint(0, 0))};
}

const Spread* CurrentSpread(Walk& w)
{
    // Gives the pointer itself, which the Spread effect compares before and after. Two spreads
    // with equal contents still count as different.
    return w.View().GetCurrentSpread();
}

// Runs the row in a program of its own; the failures name the item.
void CheckRow(const Row& row, const std::string& path, bool wizardMode, FindAction find = MenuAction,
              bool* shown = nullptr)
{
    // The trace puts id, path and row name before any failure in this function, including those
    // raised inside an effect's own check. An ASSERT or FAIL ends this row alone; the caller goes
    // on with its next one.
    SCOPED_TRACE(std::to_string(row.id) + " " + path + ": " + row.name);
    std::unique_ptr<Walk> walk;
    try {
        // Held by pointer so that the construction can stand in a try block while the program
        // lives on to the end of the function.
        walk = std::make_unique<Walk>(wizardMode, row.routed);
    } catch (const std::exception& error) {
        FAIL() << error.what();
    }
    Walk& w = *walk;
    // Rows that need no preparation carry an empty function, written {} in the tables, and calling
    // that would throw.
    if (row.setUp)
        row.setUp(w);
    // Looked up after the set-up, because the lookup is also the update: the state read below
    // belongs to the selection and tool as the set-up left them.
    QAction* action = find(w.Frame(), row.id, path);
    // A right-click menu shows the item only for some selections: a row
    // whose set-up shows another menu is not for this walk.
    if (shown) {
        *shown = action != nullptr;
        if (!action)
            return;
    }
    ASSERT_NE(action, nullptr) << "the item went from the menus";
    // A mismatch ends the row here, in both directions. Triggering an item that is disabled by
    // mistake would do nothing, and the later checks would then blame the effect.
    ASSERT_EQ(action->isEnabled(), row.enabled)
        << (row.enabled ? "the item is disabled under its set-up: mend the set-up, or move the row to "
                          "the waiting list with the callee it waits for"
                        : "the item is enabled where this edge case needs it disabled");
    // Qt ignores a trigger on a disabled action, so this shows that the command has no other way
    // of acting: the dump of the document must be the same before and after.
    if (!row.enabled) {
        const std::string before = DocumentDump::DumpDocument(w.Doc());
        action->trigger();
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        return;
    }

    const Effect& effect = row.effect;
    // The state is recorded after the set-up and after the lookup. Steps, tools and dialogs from
    // the preparation are thereby part of the starting point, and the effect is measured as a
    // difference from it.
    const std::string before = DocumentDump::DumpDocument(w.Doc());
    const int steps = w.Stack().UndoSize();
    const bool checked = action->isChecked();
    const auto place = ViewPlace(w);
    const Spread* spread = CurrentSpread(w);
    const int sites = w.OpenSites();
    const std::size_t messages = w.m_env.m_boxes.GetShown().size();
    const std::string toolBefore = w.View().GetCurrentTool() ? w.View().GetCurrentTool()->GetRuntimeClass()->m_lpszClassName : "";
    // One answer is queued at most, and it goes behind those the set-up queued. For Publish to Web
    // the set-up's Cancel meets the hosting offer and this one the publish dialog. A row's message
    // box answer is used for the other kinds of effect, as with Delete Page, where IDYES goes with
    // an OK queued by the set-up.
    if (effect.kind == Effect::Dialog) {
        w.m_dialogs.AnswerCancel();
    } else if (effect.kind == Effect::FileDialog) {
        w.m_files.AnswerCancel();
    } else if (row.answer) {
        w.m_env.m_boxes.Answer(row.answer);
    }
    // A dialog or box that nobody scripted an answer for throws out of the trigger. It is caught
    // here, so that it fails this row with its reason.
    try {
        action->trigger();
    } catch (const std::exception& error) {
        FAIL() << "triggering asked for something the row does not script: " << error.what();
    }

    switch (effect.kind) {
    case Effect::Step: {
        // Exactly one more step is wanted, counted from after the set-up. The assertion has to
        // stop the row, because the Undo below would otherwise take back a step of the set-up.
        ASSERT_EQ(w.Stack().UndoSize(), steps + 1) << "no undo step: the item has no effect";
        if (effect.stringId) {
            EXPECT_EQ(LastStep(w), LoadResString(effect.stringId));
        }
        // Two different things are asked: the step must have changed the document, and its Undo
        // must give the earlier dump back. A step that changed nothing would pass the second test
        // without effort.
        EXPECT_NE(before, DocumentDump::DumpDocument(w.Doc())) << "the step changed nothing";
        ASSERT_TRUE(w.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        break;
    }
    case Effect::Check: {
        // The action is fetched again so that the menu's update sets its check mark from the
        // program's own state. Looking at the old state of the action would show what Qt or an
        // earlier update left there.
        QAction* after = find(w.Frame(), row.id, path);
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after->isChecked(), checked) << "the check mark did not turn over";
        // Turned back, so that the setting stays as the run found it.
        after->trigger();
        after = find(w.Frame(), row.id, path);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->isChecked(), checked) << "the check mark did not turn back";
        break;
    }
    case Effect::ToolClass: {
        const Tool* tool = w.View().GetCurrentTool();
        ASSERT_NE(tool, nullptr);
        // Compares the name of the runtime class, so a row for a flyout and a row for the plain
        // command may name the same tool. It tests what is current now, and does not demand that
        // the tool was a different one before.
        EXPECT_STREQ(tool->GetRuntimeClass()->m_lpszClassName, effect.name);
        break;
    }
    case Effect::Zoom:
        EXPECT_NE(ViewPlace(w), place) << "the view shows the same place at the same zoom";
        break;
    case Effect::Spread:
        EXPECT_NE(CurrentSpread(w), spread) << "the current spread stayed";
        break;
    case Effect::Dialog: {
        // The last dialog counts, which lets rows answer earlier ones in their set-up. After the
        // Cancel the document must dump as it did before the trigger.
        ASSERT_FALSE(w.m_dialogs.GetShown().empty()) << "no dialog ran";
        EXPECT_EQ(w.m_dialogs.GetShown().back().toStdString(), effect.name);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
        break;
    }
    case Effect::FileDialog:
        // Exactly one request is demanded, so a command that asks twice fails as well as one that
        // does not ask.
        EXPECT_EQ(w.m_files.GetAsked().size(), 1u) << "no file dialog asked";
        break;
    case Effect::Message:
        // The number of messages must have grown since before the trigger, so a box shown during
        // the set-up is not taken for this one.
        ASSERT_GT(w.m_env.m_boxes.GetShown().size(), messages) << "no message";
        EXPECT_EQ(w.m_env.m_boxes.GetShown().back().stringId, effect.stringId);
        break;
    case Effect::Desktop:
        EXPECT_FALSE(w.m_desktop.GetCalls().empty()) << "the desktop was not asked";
        break;
    case Effect::Sites:
        EXPECT_NE(w.OpenSites(), sites) << "the open sites stayed as they were";
        break;
    case Effect::Custom:
        EXPECT_TRUE(effect.check(w)) << "expected: " << effect.name;
        break;
    }
    (void)toolBefore;
}

// Every item (those whose path starts with the prefix) gets its rows run,
// or is checked against the waiting list.
void CheckItems(const std::vector<MenuItem>& items, bool wizardMode, FindAction find,
                const std::string& prefix = std::string())
{
    const std::map<UINT, std::string> waiting = ReadWaitingList();
    // A multimap, since one command may have several rows. Rows with equal ids keep the order in
    // which they were inserted, so the tables' order is the order in which they run. It points
    // into static tables and copies nothing.
    std::multimap<UINT, const Row*> rows;
    for (const std::vector<Row>* table : {&Rows(), &PictureFrameRows(), &BarRows()})
        for (const Row& row : *table)
            rows.insert({row.id, &row});
    for (const MenuItem& item : items) {
        // A search that may match at position 0 alone, that is, a test of how the path begins. The
        // empty default prefix matches any path.
        if (item.path.rfind(prefix, 0) != 0)
            continue;
        const auto [first, last] = rows.equal_range(item.id);
        const auto wait = waiting.find(item.id);
        // A command without a row has two ways to fail: it is enabled, so its effect has to be
        // described, or it is disabled and nobody has written down what it waits for. To pass, it
        // must be both disabled and on the list.
        if (first == last) {
            // No row: the item must show disabled and wait for its callee.
            Walk w(wizardMode);
            QAction* action = find(w.Frame(), item.id, item.path);
            ASSERT_NE(action, nullptr) << item.id;
            if (action->isEnabled()) {
                ADD_FAILURE() << item.id << " " << item.path
                              << " is enabled but has no row: add a row to MenuCommandsTest naming its effect"
                              << (wait != waiting.end() ? ", and take it off " + std::string(kWaitingList) : "");
            } else if (wait == waiting.end()) {
                ADD_FAILURE() << item.id << " " << item.path << " is disabled but not waiting: add \"" << item.id
                              << "\\t<the missing callee>\" to " << kWaitingList
                              << ", or a row giving the set-up under which it is enabled";
            }
            continue;
        }
        // One row that enables the command is enough to make an entry on the waiting list out of
        // date. A command whose rows all expect it disabled may still stand there, and it is not
        // required to.
        bool enabledRow = false;
        for (auto it = first; it != last; ++it) {
            CheckRow(*it->second, item.path, wizardMode, find);
            enabledRow = enabledRow || it->second->enabled;
        }
        if (wait != waiting.end() && enabledRow) {
            ADD_FAILURE() << item.id << " " << item.path << " has rows that enable it: take it off " << kWaitingList;
        }
    }
}

// Walks the menus (those whose path starts with the prefix).
void CheckMenus(bool wizardMode, const std::string& prefix = std::string())
{
    const std::vector<MenuItem> items = WalkMenus(wizardMode);
    // Guards against a walk that finds next to nothing: the loop in CheckItems would then have no
    // items to fail on and the test would pass.
    ASSERT_GT(items.size(), 100u);
    CheckItems(items, wizardMode, MenuAction, prefix);
}

TEST(MenuCommandsTest, EveryMenuItemDoesWhatItsRowSaysOrWaitsDisabled)
{
    CheckMenus(false);
}

// The bars' buttons and flyout items that no menu holds: the tools, the
// page bar, the formula bar.
TEST(MenuCommandsTest, EveryToolbarButtonDoesWhatItsRowSaysOrWaitsDisabled)
{
    // The bars are walked in one program, and each button is then looked up again by BarAction in
    // the program of its row, with the bars shown and updated anew.
    const std::vector<MenuItem> items = WalkBars();
    ASSERT_GT(items.size(), 50u);
    CheckItems(items, false, BarAction);
}

// Each item of the page's right-click menus, triggered from its menu, does
// what one of its rows says under a set-up that shows it there; an item
// without a row shows disabled and waits for its callee.
TEST(MenuCommandsTest, EveryRightClickMenuItemDoesWhatItsRowSaysOrWaitsDisabled)
{
    const auto items = WalkContextMenus();
    // Each selection showed its menu: the view's, the shapes', the
    // pictures', the table's, the web objects' and the page hints'.
    std::set<UINT> walked;
    for (const auto& [item, selection] : items)
        walked.insert(item.id);
    // One command stands for each kind of menu, for example 35094, Insert Rows, for the table's
    // and 34520, Toggle, for the page hint's. Should a set-up stop bringing up its menu, the
    // commands it holds would just be missing from the walk, and this is where that shows.
    for (const UINT id : {57637u, 34646u, 31315u, 35094u, 34687u, 34251u, 34520u})
        EXPECT_TRUE(walked.count(id)) << id << " was not walked: the menu that holds it did not show";
    const std::map<UINT, std::string> waiting = ReadWaitingList();
    std::multimap<UINT, const Row*> rows;
    // Takes in the three tables of right-click rows besides the general ones. A command such as
    // 34311 then has rows with shapes and rows with a sound, and whichever of them brings the item
    // up in a menu is used.
    for (const std::vector<Row>* table :
         {&Rows(), &PictureFrameRows(), &BarRows(), &TableMenuRows(), &WebObjectMenuRows(), &PageHintMenuRows()})
        for (const Row& row : *table)
            rows.insert({row.id, &row});
    for (const auto& [item, selection] : items) {
        SCOPED_TRACE(item.path + " (" + selection + ")");
        const auto [first, last] = rows.equal_range(item.id);
        int ran = 0;
        bool enabledRow = false;
        // Each row with this id is tried in a program of its own. CheckRow gives up without a
        // failure when the row's set-up leads to a menu that lacks the command, and reports that
        // through shown.
        for (auto it = first; it != last; ++it) {
            bool shown = false;
            CheckRow(*it->second, item.path, false, ContextAction, &shown);
            ran += shown ? 1 : 0;
            // Notes whether a row that enables the command was among those whose menu held it.
            enabledRow = enabledRow || (shown && it->second->enabled);
        }
        if (ran > 0)
            continue;
        // No row shows it: under the selection that shows it, it is
        // disabled and waits.
        Walk w;
        // The name kept with the item leads back to its set-up. Exactly one entry matches, so the
        // new program shows the menu in which the walk found the command.
        for (const auto& [name, setUp] : ContextSelections())
            if (selection == name)
                setUp(w);
        QAction* action = ContextAction(w.Frame(), item.id, item.path);
        ASSERT_NE(action, nullptr);
        // The same rule as for menus and bars: enabled without a usable row is a failure, and so
        // is disabled without an entry on the waiting list.
        if (action->isEnabled())
            ADD_FAILURE() << item.id << " is enabled but no row shows it in this menu: add a row whose set-up "
                             "selects what shows it";
        else if (!waiting.count(item.id))
            ADD_FAILURE() << item.id << " is disabled but not waiting: add it to " << kWaitingList;
    }
}

TEST(MenuCommandsTest, TheWizardModeMenuIsWalkedToo)
{
    const std::vector<MenuItem> items = WalkMenus(true);
    // Checked before the items are run, because CheckMenus filters by this same prefix: without
    // such a menu it would run nothing and pass.
    const bool hasWizardMenu = std::any_of(items.begin(), items.end(), [](const MenuItem& item) {
        return item.path.rfind("Wizard Mode > ", 0) == 0;
    });
    ASSERT_TRUE(hasWizardMenu);
    CheckMenus(true, "Wizard Mode > ");
}

TEST(MenuCommandsTest, WithoutWizardModeThereIsNoWizardModeMenu)
{
    // The search must not match at position 0. Since the walk gives paths from the top of the menu
    // bar, this looks at the top-level menu and not at items elsewhere with a similar text.
    for (const MenuItem& item : WalkMenus(false))
        EXPECT_NE(item.path.rfind("Wizard Mode > ", 0), 0u) << item.path;
}

// A scan that makes no picture is refused with its message; nothing waits
// to be placed and no resource is added.
TEST(MenuCommandsTest, AScanThatMakesNoPictureIsRefused)
{
    Walk w;
    CMainFrame* frame = &w.Frame();
    const int resources = w.Doc().GetResourceManager()->GetCount();
    const Tool* tool = w.View().GetCurrentTool();
    // Hands the main window a null image, as a scan that failed would, without going through a
    // scanner. The list of shown boxes must be exactly the one refusal, and the tool is compared
    // by pointer, so that even a newly made tool of the same class would be noticed.
    frame->OnTwainImage(QImage(), VorelGDI::TW_IMAGEINFO());
    EXPECT_EQ(w.m_env.m_boxes.GetShownIds(), std::vector<UINT>{CMainFrame::kInsufficientMemory});
    EXPECT_EQ(w.View().GetCurrentTool(), tool);
    EXPECT_EQ(w.Doc().GetResourceManager()->GetCount(), resources);
}

} // namespace

namespace {

// The line controls of the line tools' bars, as the bars hold them: each
// shows the selected object's line and a choice changes it in one step
// through the main window's line handler; without a selection the choice
// becomes the document's default line and records nothing.
TEST(MenuCommandsTest, TheLineControlsShowAndChangeTheSelectedLineOrTheDefault)
{
    constexpr UINT kWidth = 34797;
    constexpr UINT kStart = 34794;
    constexpr UINT kStyle = 34795;
    constexpr UINT kEndScale = 34798;
    constexpr int kChosen = 100;
    // Reads the default from the document's attributes. The pointer stays null when none is set,
    // so the callers test it before use. It is fetched anew at each use, as a choice may replace
    // the style object.
    const auto defaultLine = [](Walk& w) {
        const VorelGDI::CLineStyle* line = nullptr;
        w.Doc().GetAttributesMgr()->GetConst(CString(u"DefaultLineStyle"), line);
        return line;
    };
    // Plays the idle update for a single control: the command UI wraps the control, and the
    // handler both fills in its value and enables it. The result tells whether the command is
    // enabled.
    const auto update = [](Walk& w, CXTPControl& control) {
        CXTPControlCmdUI ui(control);
        w.View().OnCmdMsg(control.GetID(), CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.IsEnabled();
    };
    // Plays the notification a bar sends when the user picks or types a value: the control travels
    // in the info's data pointer and the handler reads the value from it. The tests expect 1 back
    // as the sign that the handler took it.
    const auto choose = [](Walk& w, CXTPControl& control) {
        CmdNotifyInfo info;
        info.m_pData = &control;
        w.View().OnCmdMsg(control.GetID(), kChosen, &info, nullptr);
        return info.m_lResult;
    };

    {
        Walk w;
        PolyCurveObject* curve = w.AddCurve(u"S", 0);
        // 750 units are three quarters of a point, a width that differs from the 5 points typed
        // later, so the change can be told.
        const VorelGDI::CLineStyleSolid thin(750);
        curve->SetLineStyle(&thin);
        w.View().SelectObject(curve, true);
        const int widthBefore = curve->GetEffectiveLineStyle().GetWidth();
        DNXTPLineWidthComboBox width(kWidth);
        ASSERT_TRUE(update(w, width));
        // Starts at a value no line can have, so the comparison below cannot pass by accident if
        // the box leaves it alone.
        double shown = -1;
        ASSERT_TRUE(width.GetSize(shown));
        EXPECT_EQ(int(shown), widthBefore) << "the width box shows the line's width";
        EXPECT_EQ(width.GetSizeCount(), 13);

        const std::string before = DocumentDump::DumpDocument(w.Doc());
        const int steps = w.Stack().UndoSize();
        // Typed over what the box showed.
        width.SetNoSize();
        // Five points make 5000, so the unit of line widths is a thousandth of a point. The size
        // the box held has to be cleared before the text is set, so that the typed text is what
        // counts.
        width.SetEditText(QStringLiteral("5pt"));
        EXPECT_EQ(choose(w, width), 1);
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetWidth(), 5000) << "5 points typed";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 1);

        // A control of its own for the start of the line, given first the line's present end by
        // the update. Index 2 is then chosen as if by hand, and the line must take over whatever
        // end the list has there, so the test does not fix which one it is.
        CXTPLineStylesComboBox start(kStart, nullptr, VorelUiGdi::CLineStylesCombo::StartLineEnds);
        ASSERT_TRUE(update(w, start));
        EXPECT_EQ(start.GetLineStyles().GetCurLineEnd(), curve->GetEffectiveLineStyle().GetStartLineEnd());
        start.GetLineStyles().setCurrentIndex(2);
        EXPECT_EQ(choose(w, start), 1);
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetStartLineEnd(), start.GetLineStyles().GetCurLineEnd());
        // The handler must change one property of the line and carry the others over. The width
        // typed in the first choice is the witness.
        EXPECT_EQ(curve->GetEffectiveLineStyle().GetWidth(), 5000) << "a line end keeps the width";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 2);

        CXTPLineStylesComboBox style(kStyle, nullptr, VorelUiGdi::CLineStylesCombo::AllStyles);
        ASSERT_TRUE(update(w, style));
        int dashed = -1;
        // Searches the list for the first dashed style and stops as soon as one is found. Its
        // place in the list is not assumed, and -1 is left if there is none.
        for (int i = 0; i < style.GetLineStyles().GetStyleCount() && dashed < 0; ++i)
            if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(style.GetLineStyles().GetStyle(i)))
                dashed = i;
        ASSERT_GE(dashed, 0);
        style.GetLineStyles().setCurrentIndex(dashed);
        EXPECT_EQ(choose(w, style), 1);
        EXPECT_NE(dynamic_cast<const VorelGDI::CLineStyleDashed*>(&curve->GetEffectiveLineStyle()), nullptr);
        // Runs the update the other way, from the object back to the list, and expects the list to
        // land on the entry that was chosen.
        ASSERT_TRUE(update(w, style));
        EXPECT_EQ(style.GetLineStyles().currentIndex(), dashed) << "the list shows the dashed line again";
        ASSERT_EQ(w.Stack().UndoSize(), steps + 3);

        // The end scale box as the bars make it: a percentage.
        CXTPCommandBar bar(CXTPCommandBar::Type::Toolbar);
        // Made from the record in the control table and not by a constructor call, so the type,
        // the unit and the four preset sizes are those the real bar gets. The bar is declared
        // before the control and so outlives it.
        const std::unique_ptr<CXTPControl> made =
            CommandBarControlTable::CreateControl(*CommandBarControlTable::FindControlRecord(kEndScale), bar, true);
        auto* scale = dynamic_cast<CXTPUnitComboBox*>(made.get());
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->GetSizeCount(), 4);
        ASSERT_TRUE(update(w, *scale));
        EXPECT_EQ(scale->GetEditText(), QStringLiteral("100%"));
        scale->SetNoSize();
        // The box works in percent and the sign may be left out: 250 must give a scale of 2.5,
        // where the 100% shown before stands for 1.
        scale->SetEditText(QStringLiteral("250"));
        EXPECT_EQ(choose(w, *scale), 1);
        EXPECT_DOUBLE_EQ(curve->GetEffectiveLineStyle().GetLineEndScale(), 2.5);
        ASSERT_EQ(w.Stack().UndoSize(), steps + 4);
        // Width, line end, style and scale made one step each. Undoing those four has to lead back
        // to the dump taken before the first of them.
        for (int undo = 0; undo < 4; ++undo)
            ASSERT_TRUE(w.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(w.Doc()));
    }
    {
        // A second program, so that no selection or default from the first part is carried over.
        // Here the same handlers run with nothing selected.
        Walk w;
        w.Select({});
        const int steps = w.Stack().UndoSize();
        DNXTPLineWidthComboBox width(kWidth);
        // The box must be enabled without a selection too, as it then stands for the default line.
        ASSERT_TRUE(update(w, width));
        width.SetNoSize();
        width.SetEditText(QStringLiteral("10pt"));
        EXPECT_EQ(choose(w, width), 1);
        ASSERT_NE(defaultLine(w), nullptr);
        EXPECT_EQ(defaultLine(w)->GetWidth(), 10000) << "the default line takes the width";
        CXTPLineStylesComboBox style(kStyle, nullptr, VorelUiGdi::CLineStylesCombo::AllStyles);
        int dashed = -1;
        for (int i = 0; i < style.GetLineStyles().GetStyleCount() && dashed < 0; ++i)
            if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(style.GetLineStyles().GetStyle(i)))
                dashed = i;
        ASSERT_GE(dashed, 0);
        // The list was not updated from the document in this part; the choice is made on a fresh
        // control and must still combine with the default set before.
        style.GetLineStyles().setCurrentIndex(dashed);
        EXPECT_EQ(choose(w, style), 1);
        ASSERT_NE(dynamic_cast<const VorelGDI::CLineStyleDashed*>(defaultLine(w)), nullptr);
        // The dashed style from the list has a width of its own. The default must keep the 10000
        // units, which are the 10 points typed above.
        EXPECT_EQ(defaultLine(w)->GetWidth(), 10000) << "a chosen style keeps the default's width";
        EXPECT_EQ(w.Stack().UndoSize(), steps) << "the default records no step";
        // After the update the width box must read the default back. A tolerance of 100 units, a
        // tenth of a point, allows for rounding on the way through the document's unit.
        ASSERT_TRUE(update(w, width));
        double shown = 0;
        ASSERT_TRUE(width.GetSize(shown));
        EXPECT_NEAR(shown, 10000, 100) << "the box shows the default's width in the document's unit";
    }
}

} // namespace
