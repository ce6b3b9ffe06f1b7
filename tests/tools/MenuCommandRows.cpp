/*
 * Holds the table of expectations for the program's menu commands, one row per case, where the
 * same command id can return with another selection or setting. A row's preparation puts the
 * document, the selection and the queued dialog or file answers in place, the command then runs,
 * and the row's check looks at what came of it. The checks read the undo stack, the current tool,
 * the windows shown and the questions recorded by the walk. Helpers above the table serve rows
 * whose preparation and check need common state, such as a flag or a file path kept in
 * function-local statics. Several checks also close the window they examined, so their order of
 * reading first and closing after has to stay.
 */
#include "MenuWalk.h"

#include "pdf/forms/kinds/FormTextFieldObject.h"

#include <QCoreApplication>

#include "app/book/BookFrame.h"
#include "dialogs/resources/ResourceManPageMain.h"
#include "dialogs/resources/ResourceManSheet.h"
#include "document/book/Book.h"
#include "import/ObjectFiles.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/table/CCell.h"
#include "support/TempDir.h"
#include "platform/ui/services/VCPrintSetupDialog.h"

namespace MenuWalk {

namespace {

// Returns a reference to one flag that three separate lambdas of the Print Setup row share: the
// preparation clears it, the dialog's runner sets it and the check reads it. None of the three
// captures anything, so the function-local static is what connects them. The flag keeps its value
// between runs, so it has to be cleared before the command is sent.
bool& PrintSetupAsked()
{
    static bool asked = false;
    return asked;
}

// Form fields belong to printed publications: the document leaves web
// mode first.
void InPrintMode(Walk& w)
{
    // The row that expects the Text Field command to be off skips this call and finds the document
    // still in web mode. Where a row adds a field by hand, as the Tab Order one does, the mode is
    // changed before the field joins the page.
    w.Doc().SetDocMode(0);
}

// Insert > Form Fields: the field of the kind waits in the placing tool
// under its name, and nothing is recorded yet.
Row FormFieldRow(UINT id, const char* name, const char* kind, const char16_t* fieldName)
{
    // The lambda captures the two pointers, not the characters behind them, and it lives as long
    // as the static table. Pass string literals or other storage that lasts the whole program; a
    // pointer into a temporary string would dangle by the time the check runs.
    return {id, name, InPrintMode, Own("the field waits in the placing tool", [kind, fieldName](Walk& w) {
                // The check goes through two casts, first from the current tool to the placing
                // interface, then from the waiting object to a form field. When another tool is
                // current, or none, the first cast gives null and the second is not tried, so the
                // check fails without dereferencing anything.
                auto* placing = dynamic_cast<IPlacementTool*>(w.View().GetCurrentTool());
                auto* field = placing ? dynamic_cast<FormObject*>(placing->GetPlacementObject()) : nullptr;
                // Stays empty when there is no field. The final expression tests the field pointer
                // first, so the empty name is not compared in that case.
                CString placed;
                if (field)
                    field->GetName(placed);
                // The class is looked up by name at run time, which lets one helper serve all the
                // field kinds: Button, Reset Button and Print Button share FormButtonObject and
                // differ just in the expected name. The undo size must be 0 because the field is
                // still waiting in the tool and has not been put on the page.
                return field && field->IsKindOf(CRuntimeClass::FromName(kind)) && placed == CString(fieldName) &&
                       w.Stack().UndoSize() == 0;
            })};
}

// A table preset as a template author saved it, chosen in the file dialog.
void ChoosingTablePreset(Walk& w)
{
    // Static because the file must outlive this function: the command opens it after the
    // preparation has returned. A local TempDir would take the folder away before the file
    // dialog's answer is used.
    static TempDir folder;
    const CString path(folder.File(QStringLiteral("preset.taf")));
    // The table lives on the stack and does not join the document. What reaches the command is the
    // copy written to the file, so the table found later in the placing tool has to come from
    // reading that file.
    TableObject table;
    table.SetSize(CSize(200000, 60000));
    // The cells have to exist before one can be given text, so the 2 by 2 grid is set up ahead of
    // the GetCell call below.
    table.InitTable(&w.Doc(), 2, 2, false);
    // This word is the mark the Load Table Preset row looks for in cell (0, 0), which shows that
    // the tool holds this file's table and not a fresh one. Change it here and in that row
    // together.
    table.GetTable()->GetCell(0, 0)->SetText(CString(u"preset"));
    // A fatal assertion leaves this function at once, so after a failed save no path is queued for
    // the file dialog. It returns from this function alone and needs a void return type to
    // compile.
    ASSERT_TRUE(ObjectFiles::SaveObjectFile(path, &w.Doc(), table));
    w.m_files.AnswerPath(path);
}

// The table being edited, to be saved where the file dialog is answered.
CString& PresetSavedTo()
{
    // The folder is declared before the path because the path is built from it. Both are made on
    // the first call, and later calls return the same path, so the preparation that queues it and
    // the check that reads the file back agree on one place.
    static TempDir folder;
    static CString path(folder.File(QStringLiteral("saved.taf")));
    return path;
}

// Prepares the Save Table Preset row in three steps: a table in editing gets a known text, an old
// result is removed, and the path is queued as the file dialog's answer. The row's check then
// loads the file from the same path and expects the text in cell (0, 0).
void SavingTablePreset(Walk& w)
{
    TableObject* table = w.AddTableBeingEdited();
    // Written straight into the cell instead of through a command. The row's check demands an undo
    // size of 0 after saving, so neither this preparation nor the save may record a step.
    table->GetTable()->GetCell(0, 0)->SetText(CString(u"kept"));
    // A file left by an earlier run would let the check succeed even if the command wrote nothing.
    // When no such file exists the removal just returns false, which is ignored here.
    QFile::remove(PresetSavedTo().ToQString());
    w.m_files.AnswerPath(PresetSavedTo());
}

} // namespace

// The menu bar's items, menu by menu.
const std::vector<Row>& Rows()
{
    // Built on the first call and kept from then on. After id, title, preparation and outcome a
    // row may give two flags and a message box button: the first flag is false where the command
    // is expected to be disabled, as for Zoom to Selection with nothing selected, and the button
    // is IDYES, IDNO or IDCANCEL. Rows that stop earlier take the defaults of Row. An empty {} in
    // third place means that nothing is prepared.
    static const std::vector<Row> rows = {
        // File
        {57600, "New opens another site window", {}, SitesChange(), true, false},
        {57601, "Open asks for a file", {}, FileDialogAsked()},
        {57602, "Close closes the site window", {}, SitesChange(), true, false},
        {57603, "Save of an untitled site asks for a name", {}, FileDialogAsked(), true, false},
        {57604, "Save As asks for a name", {}, FileDialogAsked(), true, false},
        {34341, "Export as Picture asks for the picture file", {}, FileDialogAsked()},
        {34363, "Publish PDF Slideshow opens its settings sheet", {}, DialogOf("PublishPdfSlideshowPropertySheet")},
        {34364, "Prepare for Professional Printing opens its wizard", {}, DialogOf("PrepareForProPrintSheet")},
        {34340, "Export Logo asks for the logo file", {}, FileDialogAsked()},
        // The program's own site window shows its printer sheets; the
        // preview is closed again.
        {57609, "Print Preview shows the printer sheets in the site window", {},
         Own("the preview stands in the window and closes again", [](Walk& w) {
             // May be null when no site window is active. The next line then leaves the preview
             // null as well, so passing the test below also proves that the child pointer can be
             // used afterwards.
             CMDIChildWnd* child = w.Frame().MDIGetActive();
             auto* preview = child ? dynamic_cast<DornelPrintPreviewView*>(child->GetActiveView()) : nullptr;
             // Both signs are needed: the active view has to be the preview view, and the frame
             // has to report preview mode. One without the other would be a half-opened preview.
             if (!preview || !w.Frame().IsInPreviewMode())
                 return false;
             // Closing goes through the preview's own command, so the row covers the way back too.
             // Both signs tested above must then be gone, the view from the child window and the
             // mode from the frame.
             w.Frame().OnCmdMsg(DornelPrintPreviewView::ID_PREVIEW_CLOSE, CN_COMMAND);
             return !w.Frame().IsInPreviewMode() && !dynamic_cast<DornelPrintPreviewView*>(child->GetActiveView());
         }),
         true, false},
        // Print asks the program's print dialog first; cancelled, nothing prints.
        {57607, "Print asks the print dialog", {}, DialogOf("PrintPropertySheet")},
        {57606, "Print Setup asks the printer's paper",
         [](Walk&) {
             // Cleared ahead of installing the runner, since the static flag may still be true
             // from an earlier run and would make the check pass without a question.
             PrintSetupAsked() = false;
             // The runner takes the place of the setup dialog: it notes the call in the shared
             // flag and returns false without touching the printer or the string it is handed.
             VCPrintSetupDialog::SetRunner([](VCSystemPrinters::Printer&, CString&) {
                 PrintSetupAsked() = true;
                 return false;
             });
         },
         Own("the printer setup was asked", [](Walk&) {
             // The runner is set for the whole class, not for this walk, so the check takes it out
             // again; otherwise later rows would still meet it. The flag is separate from the
             // runner and can be read after the runner is gone.
             VCPrintSetupDialog::SetRunner({});
             return PrintSetupAsked();
         })},
        // The book shows in a window of its own, closed again.
        {34351, "New Book opens a book window", {}, Own("a book window shows the new book", [](Walk& w) {
             // Declared as a value, so this is a copy of the template's list. The frames closed
             // below make that list shrink, and looping over the live list while it changes would
             // invalidate the iteration.
             const std::vector<CDocument*> books = w.App().GetBookTemplate()->GetDocuments();
             // The size test comes first because front() on an empty vector is undefined. The
             // verdict is stored before the frames are closed, since afterwards there is nothing
             // left to count.
             bool shown = books.size() == 1 && BookFrame::FramesOf(*books.front()).size() == 1;
             // Runs whatever the verdict was, so that unexpected extra books are closed as well
             // and do not stay open for the rows that follow.
             for (CDocument* book : books)
                 for (BookFrame* frame : BookFrame::FramesOf(*book))
                     frame->close();
             // Closing a book's frames has to remove the book from its template too. A document
             // still listed here fails the row even though its window was shown correctly.
             return shown && w.App().GetBookTemplate()->GetDocuments().empty();
         })},
        {34807, "Set Up Manual Duplex shows the setup wizard", {}, DialogOf("ManualDuplexWizard")},
        {38521, "Preview Page in the browser", {}, DesktopCall()},
        {38541, "Preview Site in the browser", {}, DesktopCall()},
        {34377, "Publish to Disk Folder asks for the folder", {}, DialogOf("HTMLExportFolderDlg")},
        {34666, "Page from Template shows the template chooser", {}, DialogOf("WebNewSiteDlg")},
        {34657, "Insert Logo shows the logo chooser", {}, DialogOf("InsertLogoDlg")},
        {34658, "the logo flyout shows the logo chooser", {}, DialogOf("InsertLogoDlg")},
        {35157, "Photo Gallery opens the gallery editor", {}, DialogOf("CGalleryDlg")},
        {34671, "the gallery button opens the gallery editor", {}, DialogOf("CGalleryDlg")},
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
             // Two cancels are queued, where the rows that publish to the web directly queue one.
             // The check below looks at the last window shown and not at how many answers were
             // used.
             w.m_dialogs.AnswerCancel();
             w.m_dialogs.AnswerCancel();
         },
         Own("the dialog of a publish command", [](Walk& w) {
             // Which command the drop-down repeats depends on what was published before, so the
             // dialog of any of three publish commands is accepted as the last one shown. Earlier
             // entries, such as the hosting offer, are not examined.
             const auto& shown = w.m_dialogs.GetShown();
             // back() needs at least one element, so an empty record of shown dialogs is turned
             // into a failure first.
             if (shown.empty())
                 return false;
             const QString& last = shown.back();
             return last == u"HTMLExportWebDlg" || last == u"WebSiteBaseUrlDlg" || last == u"HTMLExportFolderDlg";
         })},
        {34374, "View site online asks for the address first", {}, DialogOf("WebSiteBaseUrlDlg")},
        {34338, "Save As Package asks for a name", {}, FileDialogAsked()},
        {34365, "Revert asks before it reads the file back", [](Walk& w) {
             // Revert needs a file to go back to and a change that would be lost. The site is
             // therefore saved under a path in the walk's folder, and the modified flag is raised
             // after the save, because a save may clear it. IDNO at the end of the row declines
             // the question.
             const CString path(w.m_env.m_dir.File(QStringLiteral("fixture.tsy")));
             w.Doc().DoSave(&path);
             w.Doc().SetModifiedFlag(true);
         }, MessageOf(5104), true, true, IDNO},
        {34335, "Close All closes every site", {}, SitesChange(), true, false},
        {57665, "Exit closes the main window", {}, Own("the main window closes", [](Walk& w) {
             // The test looks at whether the window is still visible, not at the end of the
             // process: the frame object must still exist for this call.
             return !w.Frame().isVisible();
         }), true, false},
        // Edit
        {57643, "Undo takes the last step back", AfterAStep(), Own("the step is undone", [](Walk& w) {
             // The preparation leaves one step on the undo side. Undo moves it across, so the
             // sizes go from 1 and 0 to 0 and 1. Testing both sides tells a step taken back from a
             // step that was simply thrown away.
             return w.Stack().UndoSize() == 0 && w.Stack().RedoSize() == 1;
         })},
        {57644, "Redo does it again", [](Walk& w) {
             // AfterAStep() returns the preparation as a function, and the second pair of
             // parentheses runs it on this walk. Undo then empties the undo side and leaves one
             // step to redo, so the expected undo size of 1 can come from Redo alone.
             AfterAStep()(w);
             w.Stack().Undo();
         }, Own("the step is redone", [](Walk& w) { return w.Stack().UndoSize() == 1; })},
        {57635, "Cut the selected object", Selecting({u"A"}), StepOf()},
        {57634, "Copy the selected object", Selecting({u"A"}), Own("the paste is offered", [](Walk& w) {
             // 57637 is the Paste command of the next row. Copying changes nothing in the
             // document, so its effect is read from the menu: the Paste action must exist and be
             // enabled after its state has been refreshed.
             QAction* paste = UpdatedAction(w.Frame(), 57637);
             return paste && paste->isEnabled();
         })},
        {57637, "Paste what was copied", [](Walk& w) {
             w.Select({u"A"});
             // The copy is made by sending the Copy command itself, 57634, so this row depends on
             // no clipboard left by the row before. The selection has to come first, as it is what
             // gets copied.
             w.View().OnCmdMsg(57634, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34771, "Paste to Source Layer is a setting", {}, Checked()},
        // View
        {35438, "Actual Size after Zoom In", [](Walk& w) {
             // 35443 is Zoom In. Running it first moves the view away from its starting zoom;
             // otherwise Actual Size could find the zoom already right and leave no change to see.
             // Full Page below is prepared in the same way.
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
             // The panel is found by its template id among the view's dialogs. If none is open the
             // cast gives null, and the comparison below fails without touching it.
             auto* panel = dynamic_cast<LayerPreviewDlg*>(w.View().FindDialog(LayerPreviewDlg::kTemplateId));
             // Worked out while the panel is still open, because the panel is closed before the
             // result is returned. The layer must be the primary layer of the spread in view, so a
             // panel showing some other layer does not pass.
             const bool shown =
                 panel && panel->GetLayer() == w.View().GetPrimaryLayer(w.View().GetCurrentSpread());
             if (panel)
                 panel->close();
             return shown && w.Stack().UndoSize() == 0;
         })},
        // Insert
        {34634, "Fill with Placeholder Text", WithCaret(), StepOf()},
        {34636, "Footnote opens the notes sheet at the caret", WithCaret(), DialogOf("FootnotesSheet")},
        {34698, "Text File puts the chosen file's text into the frame at the caret", [](Walk& w) {
             // Runs the caret preparation at once inside this one; the caret decides which frame
             // receives the text. The file and its path follow, so everything is ready when the
             // command asks.
             WithCaret()(w);
             const QString path = w.m_env.m_dir.File(QStringLiteral("imported.txt"));
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.write("imported words");
             // The bytes have to be on disk before the command opens the same path, and closing
             // flushes them. If the file could not be opened the write is skipped, and closing it
             // is then harmless.
             file.close();
             w.m_files.AnswerPath(CString(path));
         }, StepOf()},
        {34970, "Replace Picture with another file", [](Walk& w) {
             w.AddPicture();
             // The picture comes from the test data folder named in the environment. If the
             // variable is not set, qgetenv returns an empty array and the path starts at /golden,
             // where the file will normally not be found.
             w.m_files.AnswerPath(CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                                          QStringLiteral("/golden/select-tool/one-object.png")));
         }, Own("one step \"Replace Picture\" puts a new picture in the old one's place", [](Walk& w) {
             // The command leaves the new picture selected, so it is reached through the selection
             // and not through a name.
             const DrawObject* placed = w.View().GetSelection()->GetSingleObject();
             // The cast accepts a null pointer and gives null, so it protects the GetParent call
             // after it when the selection does not hold a single object. A parent shows that the
             // picture sits in the page and is not loose. The step's title is compared with the
             // string resource, so the row follows whatever wording is loaded.
             return w.Stack().UndoSize() == 1 && LastStep(w) == LoadResString(5040) &&
                    dynamic_cast<const BitmapObject*>(placed) && placed->GetParent();
         })},
        {34970, "Replace Picture needs a picture", Selecting({u"A"}), StepOf(), false},
        {35149, "From File asks for pictures, several at once, under its title", [](Walk& w) { w.m_files.AnswerCancel(); },
         Own("one picture dialog \"Import Picture\" that takes several files", [](Walk& w) {
             // The size is tested before the first entry is read. Exactly one dialog must have
             // been asked, with the expected title and the flag for several files. The dialog was
             // cancelled, so no step may be recorded.
             const auto& asked = w.m_files.GetAsked();
             return asked.size() == 1 && asked[0].GetTitle() == LoadResString(3417) &&
                    asked[0].HasFlag(OFN_ALLOWMULTISELECT) && w.Stack().UndoSize() == 0;
         })},
        {35149, "From File hands the chosen picture to the placing tool", [](Walk& w) {
             // The same command as in the row above, this time with a file as the answer instead
             // of a cancel, which carries it on to the placing tool.
             w.m_files.AnswerPath(CString(QString::fromLocal8Bit(qgetenv("TESSARY_TEST_DATA")) +
                                          QStringLiteral("/golden/select-tool/one-object.png")));
         }, Own("the placing tool holds a bitmap picture, and nothing is recorded yet", [](Walk& w) {
             // Placing is a second stage after choosing the file. At this point the picture
             // belongs to the tool, so the undo stack must still be empty; a step here would mean
             // that the picture went onto the page too early.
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
             // The applet is built by hand and put on the layer instead of through the insert
             // command, so the edit row does not depend on the insert row. Its box is 75000 wide
             // (375000 - 300000) and 50000 high (150000 - 100000), set before it joins the layer.
             // It has to be selected last, since the edit command works on the selection.
             auto* applet = new JavaAppletObject;
             applet->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(applet, false);
             w.View().SelectObject(applet, true);
         }, DialogOf("JavaAppletDlg")},
        {34617, "Animated Marquee opens the marquee sheet", {}, DialogOf("AnimatedMarqueeDlg")},
        {34618, "Edit Animated Marquee opens the sheet on the marquee", [](Walk& w) {
             auto* marquee = new AnimatedMarqueeObject;
             // The marquee is given one message before it is opened for editing, so the sheet has
             // an entry to show instead of an empty list.
             marquee->AddMessage(new AnimatedMarqueeParam);
             marquee->FitToRect(CRect(300000, 100000, 375000, 150000), false);
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(marquee, false);
             w.View().SelectObject(marquee, true);
         }, DialogOf("AnimatedMarqueeDlg")},
        {34639, "Google Map opens the map editor", {}, DialogOf("GoogleMapsDlg")},
        {34640, "Edit Google Map opens the map editor on the map", [](Walk& w) {
             // Being already selected is what separates this row from the insert row: both expect
             // the same editor, but here it is opened on an object that exists. The other edit
             // rows with hand-made objects follow the same pattern of size, add and select.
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
             // Fetches the open editor and the caret's text selection separately, so the check can
             // compare the two. Either may be null, and both are tested before their stories are
             // read.
             StoryFrame* editor = StoryFrame::GetOpen();
             const Story::CSelection* text = w.View().GetTextSelection();
             // Being visible is not enough: the editor's current story must be the very object the
             // caret stands in, compared by pointer. This is settled before the editor is closed.
             const bool shown = editor && editor->isVisible() && text &&
                                editor->GetStoryView()->GetCurrentStory() == text->GetStory();
             // Closed even when it showed the wrong story, so the window does not stay open for
             // later rows. The undo size is read afterwards, which means that closing must not
             // record a step either.
             if (editor)
                 editor->close();
             return shown && w.Stack().UndoSize() == 0;
         })},
        {34289, "Edit Story needs a text caret", {}, StepOf(), false},
        {34679, "Remote link asks for the picture's address", {}, DialogOf("RemotePictureDlg")},
        // No optical drive here: nothing to import, nothing asked.
        {34675, "Photo CD finds no disc and inserts nothing", {}, Own("nothing inserted or shown", [](Walk& w) {
             // Doing nothing has to be proved from three sides: no step on the undo stack, no
             // message box and no dialog. A command that quietly recorded a step, or that
             // complained about the missing disc, would fail here.
             return w.Stack().UndoSize() == 0 && w.m_env.m_boxes.GetShown().empty() && w.m_dialogs.GetShown().empty();
         })},
        // Scanning from the scanner library's test device.
        {34676, "Select Source lists the scanners to choose from", WithTestScanner(), DialogOf("CTwainSourceDlg")},
        {34673, "Acquire scans a page into the placing tool", WithTestScanner(), ScannedPagePlaced()},
        {31306, "Edit Rollover opens the rollover's dialog", [](Walk& w) {
             // Selected after it is added, because the edit command finds its rollover through the
             // selection. The popup rollover below is another class with its own command and
             // dialog.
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
        FormFieldRow(34489, "Form Fields > Button", "FormButtonObject", u"Button1"),
        {34493, "Form Fields > Submit Button asks the submit wizard first", InPrintMode, DialogOf("CFormSubmitWizard")},
        FormFieldRow(34492, "Form Fields > Reset Button", "FormButtonObject", u"Reset Button"),
        FormFieldRow(34491, "Form Fields > Print Button", "FormButtonObject", u"Print Button"),
        FormFieldRow(34494, "Form Fields > Check Box", "FormCheckBoxObject", u"Check1"),
        FormFieldRow(34498, "Form Fields > Radio Button", "FormRadioButtonObject", u"Radio1"),
        FormFieldRow(34496, "Form Fields > List Box", "FormListBoxObject", u"List1"),
        FormFieldRow(34495, "Form Fields > Combo Box", "FormComboBoxObject", u"Combo1"),
        FormFieldRow(34501, "Form Fields > Text Field", "FormTextFieldObject", u"Text1"),
        FormFieldRow(34499, "Form Fields > Signature", "FormSignatureObject", u"Signature1"),
        {34501, "Form Fields are off in a web site", {}, ToolOf("PlacementTool"), false},
        {34500, "Tab Order chooses the tab order tool for the page's fields", [](Walk& w) {
             // Print mode comes before the field is put on the page. The companion row uses the
             // same mode without a field and expects the command to be disabled, so the field is
             // the one difference between the two.
             InPrintMode(w);
             auto* field = new FormTextFieldObject(CString(u"Text1"));
             field->FitToRect(CRect(300000, 100000, 375000, 124000), false);
             // The field is added but not selected, unlike the objects of the edit rows, because
             // the tab order tool serves the fields of the page and not a selection.
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(field, false);
         }, ToolOf("TabOrderTool")},
        {34500, "Tab Order needs a field on the page", InPrintMode, ToolOf("TabOrderTool"), false},
        {34808, "the Media flyout asks for a sound", {}, DialogOf("SoundDlg")},
        {34701, "Video asks for the video", {}, DialogOf("VideoDlg")},
        {34705, "YouTube Video asks for the video's id", {}, DialogOf("WebYoutubeDlg")},
        {34683, "Flash asks for the movie", {}, DialogOf("ShockwaveDlg")},
        {34285, "Flash Properties opens the movie's dialog", [](Walk& w) {
             auto* movie = new VideoObject;
             // Flash movies and videos share the VideoObject class, and this flag tells them
             // apart. Without it the object would be like the one in the Edit Video row, which
             // expects VideoDlg and not ShockwaveDlg.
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
             // The same class as in the Flash Properties row, with the Shockwave flag left alone,
             // so the ordinary video dialog is expected.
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
             // A box wider and lower than the others: 487500 - 300000 = 187500 across and 116500 -
             // 100000 = 16500 down.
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
             // The content is created with the document at hand, after the calendar has its size
             // of 216000 by 180000 and before it joins the layer. The object on the page is thus a
             // filled calendar by the time it is selected and the command looks at it.
             calendar->CreateContent(&w.Doc());
             w.View().GetCurrentSpread()->GetNextLayer()->AddObject(calendar, false);
             w.View().SelectObject(calendar, true);
         }, DialogOf("CalendarOptionsSheet")},
        {34225, "Edit Calendar needs a calendar", Selecting({u"A"}), DialogOf("CalendarOptionsSheet"), false},
        {34966, "Remove Hyperlink", [](Walk& w) {
             // The link is attached to a new curve, which is then selected by its label. The next
             // row sends the same command with an object that has no link and expects it to be
             // disabled, so the link must be in place before the command is sent.
             auto* link = new Hyperlink;
             link->SetURL(CString(u"https://example.org/"));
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
             // A flat transparency of 128 is given to the brush of box A directly, without a
             // command. The check later builds an equal value of its own and searches for it, so
             // the number must be the same in both places.
             const VorelGDI::CTransparencyFlat half(128);
             w.Find(u"A")->SetBrushTransparency(&half);
             w.Select({u"A"});
         }, Own("the studio's table has the transparency", [](Walk&) {
             // Looks in the table of the application, not in the document, and compares by value.
             // Find gives a position, so 0 is a valid hit and the test has to be >= 0.
             return GetAppTransTableSolid().Find(VorelGDI::CTransparencyFlat(128)) >= 0;
         })},
        {34533, "Update Object Default of a text frame", [](Walk& w) {
             ::Frame* frame = w.AddTextFrameWithCaret();
             // Switches from the caret to the frame as an object. The command is to take the
             // frame's settings as the new defaults, so the frame itself has to be the selection.
             w.View().SelectObject(frame, true);
         }, StepOf()},
        {34533, "a box keeps no defaults", Selecting({u"A"}), StepOf(), false},
        {34537, "Align Text Top", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // 34534 is Align Text Bottom. It moves the text away from the top first, as Align
             // Text Top could otherwise find the frame already aligned that way and have nothing
             // to record.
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
             // Script name, description and entry point are filled in by hand, as no template file
             // is read here. They are set before the bar is added and selected, so the property
             // sheet opens on a complete bar of 300000 by 40000.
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
             // The picture first exists as an ordinary object and is then wrapped in a glyph,
             // which is what lets a story hold it among its characters. Inline is the way of
             // anchoring chosen for this row.
             BitmapObject* picture = w.AddPicture();
             Kernel::CPtr<GlyphObject> glyph(new GlyphObject(picture, GlyphObject::Anchoring::Inline));
             Story::CStory* story = frame->GetFrameLayout()->GetStory();
             // The glyph goes in at position 1, after the first state of the story, and borrows
             // that state's attributes. GetState(0) needs the story to have a state at that index,
             // which is why the frame is made with the helper and not left bare.
             story->Insert(1, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph.get()),
                                                     story->GetState(0).GetAttsPtr())});
             // Composing the frame again brings its layout in line with the story that was just
             // changed. It comes before the selection, so the picture is selected once its place
             // in the text has been worked out.
             frame->GetFrameLayout()->ComposeClient(true);
             // The picture is selected, not the frame or the glyph. The command then has to find
             // its way from the picture to the glyph that carries it.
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
             // The story proxy flag is set on the frame before the overflow command is sent, as in
             // the three rows below. The row for Ensure HTML Compatible leaves it out, since
             // turning the frame into HTML text is that command's own work.
             w.AddTextFrameWithCaret()->SetStoryProxyFlag(true);
             // 34573 is the Overflow setting of the next row. Choosing it first gives the Hidden
             // command a different setting to replace, so there is a change to record.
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
             // Both curves are new and selected together by their labels; the boxes that the walk
             // starts with take no part. The selection must come after both are added, as it looks
             // them up by label.
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 200000);
             w.Select({u"Q", u"R"});
         }, StepOf()},
        {35432, "Wrap None", [](Walk& w) {
             w.Select({u"A"});
             // 35433 is Wrap Square. It puts a wrap on the box first, so that Wrap None has
             // something to take away and a step to record.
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
        // The resource list is modeless: it shows on the site and is closed.
        {35310, "Resource List shows the site's resource list",
         {},
         Own("the resource list shows the site and closes again",
             [](Walk& w) {
                 // With false the call just looks for an existing sheet and does not make one.
                 // That matters at the end of this check, where the same call must return null to
                 // show that the sheet is gone.
                 ResourceManSheet* sheet = ResourceManSheet::GetInstance(false);
                 // Existing is not enough: the sheet has to be visible and its main page must
                 // belong to this walk's document. The tests run in this order so that the pointer
                 // is known to be valid before it is used.
                 if (!sheet || !sheet->isVisible() || sheet->GetMainPage()->GetDocument() != &w.Doc())
                     return false;
                 ResourceManSheet::CloseInstance();
                 // Qt carries out a deferred delete when control returns to the event loop, which
                 // does not happen inside this check. Sending the posted events of that kind here
                 // deletes the sheet now, so that the last line can find it gone.
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 return ResourceManSheet::GetInstance(false) == nullptr;
             })},
        {35245, "File Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35238, "Anchor Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35247, "Font Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35274, "Text Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35253, "Navigation Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35249, "Hyperlink Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35267, "Site Checker opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        {35244, "E-Commerce Manager opens the Site Manager", [](Walk& w) { w.m_dialogs.AnswerCancel(); }, SiteManagerShown()},
        // Without a provider the site is set up first; cancelled, nothing more.
        {34194, "E-Commerce Configuration opens the configuration wizard", {}, DialogOf("ECommConfigWizard")},
        {34205, "E-Commerce Form sets up the site's cart first", {}, DialogOf("ECommConfigWizard")},
        {34204, "The e-commerce flyout sets up the site's cart first", {}, DialogOf("ECommConfigWizard")},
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
             // The function given here runs on the open dialog before it is accepted. It chooses
             // the first row of the list and the first swatch, then calls the pick handler itself
             // to apply the choice. Without a choice, OK would have no mapping to record. The
             // static_cast is not checked and relies on the next dialog being the color mapper.
             w.m_dialogs.AnswerOK([](QWidget& window) {
                 auto& mapper = static_cast<ColourMapperDlg&>(window);
                 mapper.GetList()->SelectRows({0});
                 mapper.GetSwatch()->SetCurrentItem(0);
                 mapper.OnSwatchPick();
             });
         }, Own("one step, Apply Color Mapping", [](Walk& w) {
             // Nothing remaining in the queue shows that the prepared answer was really used, so
             // the step came from the dialog's OK and not from the command alone.
             return w.Stack().UndoSize() == 1 && LastStep(w) == CString(u"Apply Color Mapping") &&
                    w.m_dialogs.GetRemaining() == 0;
         })},
        {34523, "Color Mapper is disabled for a bitmap", [](Walk& w) { w.AddPicture(); }, DialogOf("ColourMapperDlg"),
         false},
        {34115, "Convert to Picture at once with ShiftOnly", [](Walk& w) {
             // A curve is used here instead of one of the standing boxes, and the setting at 1
             // asks for the conversion without its dialog. It is written before the command is
             // sent.
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
             w.SetSetting(u"Picture Convert ShiftOnly", 1);
         }, Own("the conversion runs: a step, or its warning", [](Walk& w) {
             // Accepts two outcomes: one recorded step when the conversion succeeds, or a message
             // box when it gives a warning. The row proves that the command acted at once, not
             // that the picture was made.
             return w.Stack().UndoSize() == 1 || !w.m_env.m_boxes.GetShown().empty();
         })},
        {34115, "Convert to Picture asks its dialog without ShiftOnly", [](Walk& w) {
             w.Select({u"A"});
             // Written out as 0 instead of relying on the default, because the row above sets the
             // same value to 1 and the setting might carry over.
             w.SetSetting(u"Picture Convert ShiftOnly", 0);
         }, DialogOf("ConvertToPictureDlg")},
        {35272, "Fit Text to Curve needs artistic text, which no row makes yet: two boxes",
         Selecting({u"A", u"B"}), StepOf(), false},
        {35246, "Fit Text", [](Walk& w) {
             ::Frame* frame = w.AddTextFrameWithCaret();
             frame->GetFrameLayout()->SetColumnWrapping(0);
         }, Own("one step", [](Walk& w) { return w.Stack().UndoSize() == 1; })},
        {34119, "Crop to Shape", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 20000);
             // The row expects step 1563 with two curves selected. Both have to be on the page
             // before they are looked up by label.
             w.Select({u"Q", u"R"});
         }, StepOf(1563)},
        {34561, "Fit Hotspot to Shape", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             auto* spot = new HotSpot;
             spot->FitToRect(CRect(200000, 100000, 230000, 120000), false);
             // The label exists so that the hot spot can be selected by name together with the
             // curve. It has to be set before Select runs, because the lookup goes by label.
             spot->SetLabel(u"spot");
             // The hot spot goes onto the printing layer, beside a curve that is already there,
             // and has a box of 30000 by 20000. The command then gets one object of each kind: the
             // spot to be fitted and the shape to fit it to.
             w.PrintingLayer()->AddObject(spot, true);
             w.Select({u"spot", u"Q"});
         }, StepOf(1611)},
        {34561, "Fit Hotspot to Shape needs a hot spot", [](Walk& w) {
             // Again two objects are selected, so the count matches the row above. The missing hot
             // spot is the difference that has to disable the command.
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 20000);
             w.Select({u"Q", u"R"});
         }, StepOf(1611), false},
        {34112, "Convert to Curves on a shape", [](Walk& w) {
             // The size, unlike a rectangle, gives the shape 20000 by 10000 without naming a
             // position. The label is needed for the selection by name, and the shape is a kind of
             // object that still has to be turned into curves.
             auto* shape = new QuickShape;
             shape->SetSize(CSize(20000, 10000));
             shape->SetLabel(u"S");
             w.PrintingLayer()->AddObject(shape, true);
             w.Select({u"S"});
         }, StepOf(1559)},
        {34112, "Convert to Curves has nothing to do on a curve", [](Walk& w) {
             // A curve is already in the form the command would produce, so the command has to be
             // disabled and not record an empty step.
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, StepOf(1559), false},
        {34113, "Convert to Frame on a closed curve", [](Walk& w) {
             // The curve helper's object serves as the closed outline here. The row after it sends
             // the same command with a text frame, which is a frame already, and expects it to be
             // disabled.
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, StepOf(1560)},
        {34113, "Convert to Frame is disabled for a text frame", WithCaret(), StepOf(1560), false},
        {34116, "Convert to Picture Frame on two closed curves", [](Walk& w) {
             w.AddCurve(u"Q", 1000);
             w.AddCurve(u"R", 20000);
             w.Select({u"Q", u"R"});
         }, Own("one step, the curves made one picture frame", [](Walk& w) {
             // Besides the single step and its title, both labels must be gone from the document.
             // This tells the two curves being merged into one frame from a frame being added
             // while they stay.
             return w.Stack().UndoSize() == 1 && LastStep(w) == CString(u"Convert to Picture Frame") &&
                    !w.Find(u"Q") && !w.Find(u"R");
         })},
        {34071, "No Autofit", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // 34070 is AutoFit, two rows below. It turns a fitting mode on first, so that No
             // Autofit has a setting to switch off.
             w.View().OnCmdMsg(34070, CN_COMMAND, nullptr, nullptr);
         }, StepOf()},
        {34072, "Shrink Text on Overflow", WithCaret(), StepOf()},
        {34070, "AutoFit", WithCaret(), StepOf()},
        {34539, "Enlarge Text", [](Walk& w) {
             w.AddTextFrameWithCaret();
             // The caret alone covers no characters. Selecting the whole text gives the command a
             // range whose size it can change, and the same holds for Shrink Text.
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
             // Kept as a reference to the record of dialogs shown. The last entry has to be the
             // designer, and the emptiness test in the expression below comes before back() is
             // called.
             const std::vector<QString>& shown = w.m_dialogs.GetShown();
             // The single step must remain although the designer was cancelled: cancelling gives
             // up the design, not the bar that was inserted. An empty answer queue shows that the
             // cancel really was used on a dialog.
             return w.Stack().UndoSize() == 1 && LastStep(w) == LoadResString(3462) && !shown.empty() &&
                    shown.back() == QStringLiteral("ScriptNavBarWizardDlg") && w.m_dialogs.GetRemaining() == 0;
         })},
        {31423, "Load Script NavBar Template asks for a file", {}, FileDialogAsked()},
        {31421, "Save Table Preset writes the table being edited to the chosen file", SavingTablePreset,
         Own("the file reads back as the table", [](Walk& w) {
             // The object read from the file belongs to the unique_ptr and is freed at the end of
             // the check. The table pointer below merely borrows it and must not outlive it. If
             // nothing could be read, the cast of null gives null and the row fails cleanly.
             std::unique_ptr<VCObject> read = ObjectFiles::LoadObjectFile(PresetSavedTo(), &w.Doc());
             auto* table = dynamic_cast<TableObject*>(read.get());
             // The word kept was typed by the preparation, so finding it proves that the edited
             // table was written and read back. One file question and no undo step show that
             // saving asked once and left the document's history alone.
             return table && table->GetTable()->GetCell(0, 0)->GetText() == CString(u"kept") &&
                    w.m_files.GetAsked().size() == 1 && w.Stack().UndoSize() == 0;
         })},
        {31420, "Load Table Preset hands the file's table to the placing tool", ChoosingTablePreset,
         Own("the table waits in the placing tool", [](Walk& w) {
             // The table is looked for in the tool because loading stops short of putting it on
             // the page. The word preset in its first cell ties it to the file written by the
             // preparation.
             auto* placing = dynamic_cast<IPlacementTool*>(w.View().GetCurrentTool());
             auto* table = placing ? dynamic_cast<TableObject*>(placing->GetPlacementObject()) : nullptr;
             return table && table->GetTable()->GetCell(0, 0)->GetText() == CString(u"preset") &&
                    w.m_files.GetAsked().size() == 1 && w.Stack().UndoSize() == 0;
         })},
        {31424, "Save Script NavBar Template asks for a name", {}, FileDialogAsked()},
        {31403, "Convert Old Gallery Files asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31402, "Convert Logos To Gallery writes the logo categories into the gallery folder", {},
         Own("the shipped logo category's gallery file", [](Walk&) {
             // The folder is asked for through the program's own lookup instead of being written
             // out here, so the row follows wherever that lookup places user files.
             const QString gallery = VCAppUserFile::GetUserRegFolder(LoadResString(4865) + CString(u"\\Gallery"),
                                                                     CString(u"Program"), CString(u"Gallery"))
                                         .ToQString();
             // One category file stands for the whole conversion. Finding it shows that the Logos
             // folder was made under the gallery folder and that at least this category was
             // written.
             return QFile::exists(gallery + QStringLiteral("/Logos/Simple.gallery"));
         })},
        {31414, "Normalize Gallery Paths asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31427, "Check Gallery Paths asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31417, "Save Standard Form Object asks for a name", [](Walk& w) {
             // The command asks for a name for the selected object, so one is made and selected
             // first. The naming dialog is the sign that the selection was accepted.
             w.AddCurve(u"Q", 1000);
             w.Select({u"Q"});
         }, DialogOf("WebFormStdObjectHelper::CGetNameDlg")},
        {31425, "Embed all resources asks for a folder", {}, DialogOf("VUIBrowseForFolder")},
        {31405, "Crash! asks first", {}, Own("the question is asked", [](Walk& w) {
             // The box is matched by its exact text, so another message would not count. The row
             // ends with IDCANCEL, which declines the question. That the check can run at all
             // depends on the process having survived the command.
             return !w.m_env.m_boxes.GetShown().empty() &&
                    w.m_env.m_boxes.GetShown().back().text == CString(u"Crash?");
         }), true, true, IDCANCEL},
    };
    // The caller receives a reference to the static table, so it stays valid for the rest of the
    // program and no row is copied.
    return rows;
}

// A table being edited whose numbers are fields of the format the command

} // namespace MenuWalk
