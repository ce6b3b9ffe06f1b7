/*
 * Builds the tables of commands to try from the bars and right-click menus, with the set-ups and
 * checks they share. A row gives a command's number, a label, a set-up that prepares the Walk, the
 * effect to look for afterwards and, in some rows, a final false for a command expected to be
 * unavailable. Set-ups and effects are called later, so they capture values and not references.
 * Several effects count steps on the command stack, so their set-ups clear it where their own
 * commands would add steps. The tables are function-local statics, handed out by reference.
 */
#include "MenuWalk.h"

namespace MenuWalk {

// Returns a set-up for the number format rows. They pass another format than the one they test:
// Comma (35077) starts from a table given 35078, so the button has a format to change.
SetUp FormattedTable(UINT format)
{
    return [format](Walk& w) {
        w.AddTableBeingEdited();
        w.View().OnCmdMsg(format, CN_COMMAND, nullptr, nullptr);
        // Giving the format records steps too; clearing them leaves just those of the row's
        // command to be counted.
        w.Stack().Clear();
    };
}

// The bars' buttons and flyout items that no menu holds.
const std::vector<Row>& BarRows()
{
    // The lambda runs once, at the first call, and joins a fixed list with rows made in loops. The
    // reference stays valid to the end of the program.
    static const std::vector<Row> rows = [] {
        // An empty set-up leaves the Walk as it is. The pointer row first switches to the zoom
        // tool with 35446, so that SelectTool has to replace another tool; if it were already
        // current, the row would prove nothing.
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
                 // The field goes onto the layer before it is selected, and the pointer is not
                 // deleted here because the layer takes the object over.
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
                 // The preview window is looked for among all widgets of the application, so its
                 // parent does not matter. The test is for its existence, not for what the page
                 // shows.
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
                 // The entry may share the stack with another step, since a number first becomes a
                 // field, so the descriptions are searched instead of expecting a stack size of 1.
                 // The set-up cleared the stack, so a match comes from this command.
                 for (int i = 0; i < w.Stack().UndoSize(); ++i)
                     if (w.Stack().GetUndoDescription(i, 80) == CString(u"Cell Entry"))
                         return true;
                 return false;
             })},
            {35083, "Cancel gives the box the cell's text back", [](Walk& w) { w.AddTableBeingEdited(); },
             Own("the box shows the cell's text, and nothing is recorded", [](Walk& w) {
                 // The set-up's cell already shows 1234. An unchanged text and an empty stack
                 // together mean that Cancel neither left other text in the box nor recorded an
                 // entry.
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
        // The QuickShape numbers come in two runs with the shaped frames between them: 35171 to
        // 35181 gives 11 rows, 35182 to 35193 gives 12 frame rows, and 35194 to 35218 gives 25
        // more shapes.
        for (UINT id = 35194; id <= 35218; ++id)
            made.push_back({id, "a QuickShape", {}, ToolOf("QShapeTool")});
        for (UINT id = 35182; id <= 35193; ++id)
            made.push_back({id, "a shaped text frame", {}, ToolOf("QSFrameTool")});
        // 35363 and 35365 have rows of their own above, the second with a dialog and not a tool as
        // its effect, so they are left out here. The other eight numbers choose the form tool.
        for (UINT id = 35357; id <= 35366; ++id)
            if (id != 35363 && id != 35365)
                made.push_back({id, "a form control", {}, ToolOf("WebFormTool")});
        // Each function goes into the formula bar's box.
        for (UINT id = 38321; id <= 38347; ++id)
            if (id != 38332)
                made.push_back({id, "a function into the formula bar", [](Walk& w) { w.AddTableBeingEdited(); },
                                Own("the bar's box holds the function", [id](Walk& w) {
                                    // The cell's text, 1234, has no bracket, so a bracket in the
                                    // box shows that the command put its function there. The stack
                                    // must stay empty because the function is just text in the box
                                    // until it is accepted.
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
    // One row for the empty frame and twelve from 35158 to 35169 make 13. They share one effect,
    // so the table checks the tool and not the shape it will draw.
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
    // Added straight to the layer and not by an insert command, so the set-up needs no dialog
    // answers. Selection comes last because the object must be on the page first.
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
    ViewHarness& h = w.Harness();
    Spread* spread = w.View().GetCurrentSpread();
    auto* hint = new CPageHint(spread);
    hint->SetIcon(2);
    // The points are view pixels turned into paper coordinates. The window starts 30 pixels below
    // the icon, at (300, 230) against (300, 200), so the two places differ from the start.
    hint->SetLocation(h.ToPaper(QPoint(300, 200)));
    hint->SetWindowLocation(h.ToPaper(QPoint(300, 230)));
    hint->SetWindowSize(CSize(150, 150));
    // 1 is the open state; the Toggle row expects 0 once the window is closed.
    hint->SetWindowState(1);
    spread->AddPageHint(hint, false);
    w.View().RedrawAll(true);
    // The redraw and Settle come before the drag, which needs the window in place to hit its
    // caption.
    h.Settle();
    h.UseTool(CRuntimeClass::FromName("PageHintEditTool"));
    // The drag starts 5 pixels right of and 2 below the window's location and moves by (25, 28),
    // away from the icon. The Reset Window Location row relies on the two places being apart,
    // because its Undo must show that distance again.
    h.Drag(h.ToPaper(QPoint(305, 232)), h.ToPaper(QPoint(330, 260)));
    w.Stack().Clear();
}

// Takes the hint with the highest index, so with one hint it is index 0. Null means that the page
// has none.
CPageHint* LastHint(Walk& w)
{
    const Spread* spread = w.View().GetCurrentSpread();
    return spread->GetPageHintCount() > 0 ? spread->GetPageHint(spread->GetPageHintCount() - 1) : nullptr;
}

// The hint went from the page as one step, and Undo brings it back.
Effect HintTaken()
{
    // The order of these tests matters, because Undo is one of them. It runs only if the page has
    // no hints and the stack holds exactly one step, and the count is then read anew: 0 hints and
    // 1 step must become 1 hint.
    return Own("the hint goes as one step and Undo brings it back", [](Walk& w) {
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
             // The two places are compared before Undo and again after it, where they must differ.
             // The hint is looked up anew the second time, so the check does not depend on Undo
             // keeping the same object.
             CPageHint* hint = LastHint(w);
             if (!hint || w.Stack().UndoSize() != 1 || hint->GetWindowLocation() != hint->GetLocation())
                 return false;
             return w.Stack().Undo() && LastHint(w)->GetWindowLocation() != LastHint(w)->GetLocation();
         })},
        {34271, "Cut takes the hint", AHintBeingEdited, HintTaken()},
        {34270, "Copy keeps the hint and offers the paste", AHintBeingEdited,
         Own("no step, and the paste is offered", [](Walk& w) {
             // The enabled paste action is what shows that Copy did something, since the hint
             // staying and the empty stack would also be true if the command had done nothing.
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
    // The two rows ending in false need something that their set-up lacks: a second object to
    // match sizes with, and a link to remove.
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
    // 35102 is Select All, so a table must already be in editing when this is called.
    w.View().OnCmdMsg(35102, CN_COMMAND, nullptr, nullptr);
    w.Stack().Clear();
}

// A table being edited with every cell chosen.
void ChooseAllCells(Walk& w)
{
    // Serves the commands that need several cells; a table that has just been put in editing has
    // one cell chosen.
    w.AddTableBeingEdited();
    ChooseEveryCell(w);
}

// The cells the table editing tool has chosen span that many columns and
// rows, and nothing is recorded.
Effect CellsChosen(const char* what, int columns, int rows)
{
    // If the current tool is not TableEditTool, the cast gives null and the effect fails without a
    // crash. The table has four columns and four rows, so Select Rows from one cell gives a width
    // of 4 and a height of 1, and Select Columns the reverse.
    return Own(what, [columns, rows](Walk& w) {
        auto* tool = dynamic_cast<TableEditTool*>(w.View().GetCurrentTool());
        return tool && tool->GetCellSelection().GetWidth() == columns && tool->GetCellSelection().GetHeight() == rows &&
               w.Stack().UndoSize() == 0;
    });
}

// The table's first and last rows (or columns) come out the same size as
// one step, and Undo gives the first its own size back.
Effect LinesEvened(bool columns)
{
    return Own("the lines come out even as one step, and Undo takes it back", [columns](Walk& w) {
        // A Walk without a table gives null here. The lambda below dereferences table, so the null
        // test must stay first in the condition that calls it.
        CTableProxy* table = w.m_table ? w.m_table->GetTable() : nullptr;
        const auto size = [&](int line) { return columns ? table->GetColWidth(line) : table->GetRowHeight(line); };
        if (!table || w.Stack().UndoSize() != 1 || size(0) != size(3))
            return false;
        return w.Stack().Undo() && size(0) != size(3);
    });
}

// The commands that only the right-click menu of a table being edited
// holds.
const std::vector<Row>& TableMenuRows()
{
    // The plain state, a table in editing with one cell chosen. It also serves rows that end in
    // false, where one cell is too few.
    static const SetUp edited = [](Walk& w) { w.AddTableBeingEdited(); };
    static const SetUp uneven = [](Walk& w) {
        // The sizes are set on the table itself and not by a command. Row 0 gets 50000 and column
        // 0 gets 90000, both before OnTableGrown is called, and ChooseEveryCell comes last so that
        // the row starts with all cells chosen and an empty stack.
        TableObject* table = w.AddTableBeingEdited();
        table->GetTable()->SetRowHeight(0, 50000);
        table->GetTable()->SetColWidth(0, 90000);
        table->OnTableGrown();
        ChooseEveryCell(w);
    };
    static const SetUp merged = [](Walk& w) {
        // 35095 is Merge Cells, run on all sixteen cells. Its step is cleared, so Separate Cells
        // starts from a merged table and an empty stack.
        ChooseAllCells(w);
        w.View().OnCmdMsg(35095, CN_COMMAND, nullptr, nullptr);
        w.Stack().Clear();
    };
    // Several commands appear twice, once where they can run and once with false, where too few
    // cells are chosen or nothing is merged.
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
    // A label goes with the set-up that makes the selection. The sound, hot spot and page hint
    // entries reuse the set-ups of the rows above, so a menu and its commands start from the same
    // state.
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
} // namespace MenuWalk
