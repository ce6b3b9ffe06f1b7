/*
 * Runs the commands for authors of templates and galleries. The constructor binds command ids to
 * handlers and enabling rules; the gallery handlers find a folder and pass it to methods that work
 * on plain paths. Those methods share one pattern: walk the files, load each into a quiet
 * document, skip the ones that do not load, then inspect, embed or convert the objects. Apart from
 * the check, which writes logs, they end by saving category archives, and they lean on the small
 * helpers that list an object's pictures and typefaces.
 */
#include "app/cmdtargets/WizardModeCmdTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <memory>

#include "app/CMainFrame.h"
#include "app/cmdtargets/ViewCentreLayer.h"
#include "app/cmdtargets/WebObjectEditor.h"
#include "app/view/DornelView.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "dialogs/objects/WizardTemplateSpreadManager.h"
#include "web/navbars/ScriptNavBarObject.h"
#include "app/cmdtargets/CheckAssertion.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "document/designgallery/LogoGalleryItem.h"
#include "document/templates/WizardCategoryHelper.h"
#include "model/logo/LogoObject.h"
#include "document/TypefaceVisitor.h"
#include "model/Layer.h"
#include "model/visitors/ResourceVisitor.h"
#include "model/visitors/StoryFinder.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/gdi/DocResource.h"
#include "platform/gdi/fonts/VCInstalledFonts.h"
#include "platform/story/text/CStory.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "commands/DialogByName.h"
#include "commands/pages/IDocumentDlg.h"
#include "commands/text/InsertWizardStringGlyphCmd.h"
#include "dialogs/fields/InsertWizardStringDlg.h"
#include "document/DornelDoc.h"
#include "model/text/fields/GlyphFieldWizardString.h"
#include "platform/story/selection/CSelection.h"
#include "platform/common/ResourceStrings.h"
#include "ui/panels/CWizardModeGalleryDlg.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/NavBarResources.h"

IMPLEMENT_DYNCREATE(WizardModeCmdTarget, BaseCmdTarget)

bool WizardModeCmdTarget::s_bMarkOfTheWeb = false;
// Both switches are static, so every instance of the target reads and toggles the same values.
bool WizardModeCmdTarget::s_bNoExportCache = false;

namespace {

// Command ids and string ids share this enum. IDS_DONE is zero, and the calls that use it pass the
// message text itself alongside.
enum : UINT
{
    ID_EDIT_SCRIPT_NAVBAR = 31410,
    ID_LOAD_NAVBAR_TEMPLATE = 31423,
    ID_SAVE_NAVBAR_TEMPLATE = 31424,
    ID_MARK_OF_THE_WEB = 31428,
    ID_NO_EXPORT_CACHE = 31429,
    ID_CRASH = 31405,
    ID_CONVERT_OLD_GALLERY_FILES = 31403,
    ID_EMBED_ALL_RESOURCES = 31425,
    ID_NORMALISE_GALLERIES = 31414,
    ID_CHECK_GALLERIES = 31427,
    ID_CONVERT_LOGOS = 31402,
    IDS_DIRECTORIES = 4865,
    // The site files' extension.
    IDS_DOCUMENT_EXTENSION = 2379,
    // Texts the template authors read, not in the string table.
    IDS_DONE = 0,
    ID_DOCUMENT_SCHEMES = 31408,
    ID_WIZARD_STRING = 31413,
    ID_TEMPLATE_SPREAD_MANAGER = 31407,
    IDS_NAVBAR_TEMPLATE_EXTENSION = 6909,
    IDS_NAVIGATION_BAR = 3462,
};

constexpr LONG kHintSchemesChanged = 24;
// Looked up by name at run time, both to enable the command and to create the dialog, so it must
// match the registered class name exactly.
constexpr const char* kDocumentSchemesDialog = "DocumentColourSchemeRequest";

// Commands whose dialog, object kind or gallery model is not built yet.
constexpr UINT kWaitingCommands[] = {
    31415, // Refresh Wizards: the text styles progress dialog
    31406, // Generate Wizard Previews: the preview generator dialog
    31411, // Force Save All Object Style: saving the sheet as the program's
    31418, // DrawObject Label: the label dialog
    31400, // Generate Images From SMFs: its dialog
    31426, // Reset picture frame: the pictures' replacement without a picture
    31422, // Wizard XML Editor: the template XML editor
};

} // namespace

WizardModeCmdTarget::WizardModeCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    // These ids get an update rule that disables them and no command handler, so an entry taken
    // out of the list needs both added here.
    for (UINT id : kWaitingCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    const std::pair<UINT, bool*> switches[] = {{ID_MARK_OF_THE_WEB, &s_bMarkOfTheWeb},
                                               {ID_NO_EXPORT_CACHE, &s_bNoExportCache}};
    for (const auto& [id, value] : switches) {
        // A C++17 lambda cannot capture a structured binding, so the pointer is copied to a plain
        // local first. The handlers keep that copy after the array is gone, which works because it
        // points to a static flag.
        bool* flag = value;
        map.OnCommand(id, [flag] { *flag = !*flag; });
        map.OnUpdate(id, [flag](CCmdUI* ui) {
            ui->Enable(TRUE);
            ui->SetCheck(*flag ? 1 : 0);
        });
    }
    map.OnCommand(ID_WIZARD_STRING, [this] { OnWizardString(); });
    // Needs a site document and a text selection that holds a position; the handler makes the same
    // tests again before it opens its dialog.
    map.OnUpdate(ID_WIZARD_STRING, [this](CCmdUI* ui) {
        const Story::CSelection* text = GetTextSelection();
        ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) && text && text->HasPosition());
    });
    map.OnCommand(ID_EDIT_SCRIPT_NAVBAR, [this] { OnEditScriptNavBar(); });
    map.OnUpdate(ID_EDIT_SCRIPT_NAVBAR, [this](CCmdUI* ui) { ui->Enable(dynamic_cast<DornelView*>(GetView()) != nullptr); });
    map.OnCommand(ID_LOAD_NAVBAR_TEMPLATE, [this] { OnLoadNavBarTemplate(); });
    map.OnCommand(ID_SAVE_NAVBAR_TEMPLATE, [this] { OnSaveNavBarTemplate(); });
    map.OnCommand(ID_CRASH, [this] { OnCrash(); });
    map.OnCommand(ID_CONVERT_OLD_GALLERY_FILES, [this] { OnConvertOldGalleryFiles(); });
    map.OnUpdate(ID_CONVERT_OLD_GALLERY_FILES, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_NORMALISE_GALLERIES, [this] { OnNormaliseGalleries(); });
    map.OnCommand(ID_CHECK_GALLERIES, [this] { OnCheckGalleries(); });
    map.OnCommand(ID_EMBED_ALL_RESOURCES, [this] { OnEmbedAllResources(); });
    for (const UINT id : {ID_NORMALISE_GALLERIES, ID_CHECK_GALLERIES, ID_EMBED_ALL_RESOURCES})
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_CONVERT_LOGOS, [this] { OnConvertLogosToGallery(); });
    map.OnUpdate(ID_CONVERT_LOGOS, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_TEMPLATE_SPREAD_MANAGER, [this] { OnTemplateSpreadManager(); });
    map.OnUpdate(ID_TEMPLATE_SPREAD_MANAGER,
                 [this](CCmdUI* ui) { ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) != nullptr); });
    map.OnCommand(ID_DOCUMENT_SCHEMES, [this] { OnDocumentSchemes(); });
    // Without a registered dialog class the handler would create nothing and return, so the
    // command is greyed in that case too.
    map.OnUpdate(ID_DOCUMENT_SCHEMES, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) && CRuntimeClass::FromName(kDocumentSchemesDialog));
    });
}

// Takes the name, text, prefix and postfix from the dialog, builds one field glyph from them and
// inserts it at the text selection inside a transaction. Cancelling returns before the glyph is
// made, so the document stays as it was.
void WizardModeCmdTarget::OnWizardString()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    Story::CSelection* text = GetTextSelection();
    if (!document || !text || !text->HasPosition())
        return;
    InsertWizardStringDlg dialog(dynamic_cast<DornelView*>(GetView()));
    if (dialog.DoModal() != IDOK)
        return;
    Kernel::CPtr<GlyphFieldWizardString> field(
        new GlyphFieldWizardString(dialog.GetName(), dialog.GetWizardString()));
    field->SetPrefix(dialog.GetPrefix());
    field->SetPostfix(dialog.GetPostfix());
    CmdTransaction transaction(document, CString());
    transaction.DoCmd(Kernel::CPtr<VCCmd>(new InsertWizardStringGlyphCmd(field)), text);
    transaction.FastUpdate();
}

void WizardModeCmdTarget::OnTemplateSpreadManager()
{
    if (auto* document = dynamic_cast<DornelDoc*>(GetDocument())) {
        // Over the site's view, as the document's other dialogs stand.
        QWidget* parent = dynamic_cast<DornelView*>(GetView());
        // The main frame stands in as the parent when the current view is not a site view.
        WizardTemplateSpreadManager dialog(*document, parent ? parent : static_cast<QWidget*>(GetMainFrame()));
        dialog.DoModal();
    }
}

void WizardModeCmdTarget::OnDocumentSchemes()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    // The pointer owns the dialog and deletes it on every way out. It is null when the name cannot
    // be created, and then the views are not told of any change.
    std::unique_ptr<IDocumentDlg> dialog(
        CreateDialogByName<IDocumentDlg>(kDocumentSchemesDialog));
    if (!dialog)
        return;
    dialog->SetUp(document);
    dialog->Run(GetMainFrame());
    // Closed or cancelled, the views show the list as it now stands.
    document->UpdateAllViews(nullptr, kHintSchemesChanged, nullptr);
}

// Edits the selected script bar, or makes one first. A new bar is inserted and selected before it
// reaches the editor, so both cases end in the same call with a bar that is already part of the
// document.
void WizardModeCmdTarget::OnEditScriptNavBar()
{
    auto* view = dynamic_cast<DornelView*>(GetView());
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!view || !document)
        return;
    auto* bar = dynamic_cast<ScriptNavBarObject*>(GetSingleSelectedObject());
    if (!bar) {
        // A new bar to design, its corner at the centre of what is shown.
        CPoint centre;
        // The call gives back the layer and also fills in the centre point. With no layer there is
        // nowhere to insert, so the command ends before a bar is allocated.
        Layer* layer = FindLayerAtViewCentre(*view, centre);
        if (!layer)
            return;
        bar = new ScriptNavBarObject;
        // The first four numbers are the identity matrix and the last two a shift, so with a
        // centre of (300, 200) the bar moves by 300 and 200 without being scaled or turned.
        bar->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, centre.x, centre.y), 0);
        view->ClearSelection(false);
        {
            // The inner scope destroys the transaction before the bar is selected and its editor
            // opens, so the insertion is finished by then.
            CmdTransaction transaction(document, LoadResString(IDS_NAVIGATION_BAR));
            transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new InsertObject(bar, layer, false)));
        }
        view->SelectObject(bar, true);
    }
    WebObjectEditor(document).EditNavBar(bar, view, true);
}

CString WizardModeCmdTarget::NavBarTemplateFilter()
{
    // The extension replaces both marks: "abc" would give "*.abc" in the label and again in the
    // pattern. A bar separates each label from its pattern, and two bars end the list, as MFC file
    // dialogs expect.
    const QString extension = LoadResString(IDS_NAVBAR_TEMPLATE_EXTENSION).ToQString();
    return CString(QStringLiteral("Tessary NavBarTemplates (*.%1)|*.%1|All Files (*.*)|*.*||").arg(extension));
}

CString WizardModeCmdTarget::NavBarTemplateFolder()
{
    // The types folder as the catalogue reads it: a relative value lies
    // beside the installation's registry.
    return GetNavBarTypesFolder();
}

void WizardModeCmdTarget::OnLoadNavBarTemplate()
{
    VCFileDialog dialog(true, LoadResString(IDS_NAVBAR_TEMPLATE_EXTENSION), CString(),
                        OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, NavBarTemplateFilter());
    dialog.SetInitialDir(NavBarTemplateFolder());
    if (dialog.DoModal() != IDOK)
        return;
    // The template is opened through the application as a document in its own right; the site in
    // the current view is not touched.
    if (CWinApp* app = CWinApp::Get())
        app->OpenDocumentFile(dialog.GetPathName());
}

void WizardModeCmdTarget::OnSaveNavBarTemplate()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    // The document's title is offered as the file name, and the overwrite flag makes the dialog
    // ask before an existing template is replaced.
    VCFileDialog dialog(false, LoadResString(IDS_NAVBAR_TEMPLATE_EXTENSION), document->GetTitle(),
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, NavBarTemplateFilter());
    dialog.SetInitialDir(NavBarTemplateFolder());
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    document->DoSave(&path);
}

void WizardModeCmdTarget::OnCrash()
{
    if (MessageBoxService::ShowText(0, CString(u"Crash?"), MB_OKCANCEL | MB_ICONERROR, GetMainFrame()) != IDOK)
        return;
    // Tries the failure reports: both go to the report and nothing else
    // happens.
    CheckAssertion(false, "Verify failed", "WizardModeCmdTarget::OnCrash", __FILE__, __LINE__);
    // The condition is false here as well, so the check fails each time; the different message
    // tells the two reports apart.
    CheckAssertion(false, "Message", "WizardModeCmdTarget::OnCrash", __FILE__, __LINE__);
}

namespace {

// The designs' objects of every gallery file under the folder.
QStringList GalleryFilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, {QStringLiteral("*.gallery")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.push_back(found.next());
    // QDirIterator promises no order. Sorting makes the galleries come up, and the log lines
    // appear, in the same order on each run.
    files.sort();
    return files;
}

// The pictures the object refers to, each once.
std::vector<VorelGDI::DocResource*> ResourcesOf(DrawObject* object)
{
    ResourceVisitor visitor(false, false);
    object->Accept(&visitor);
    // Links to the same picture collapse to one entry in the order first seen: links A, B, A give
    // A, B. The list holds plain pointers and keeps nothing alive, so use it while the object
    // still exists.
    std::vector<VorelGDI::DocResource*> resources;
    for (const auto& link : visitor.GetLinks())
        if (link->Resource && std::find(resources.begin(), resources.end(), link->Resource) == resources.end())
            resources.push_back(link->Resource);
    return resources;
}

// The faces the object's text uses, each once.
std::vector<CString> TypefacesOf(DrawObject* object)
{
    StoryFinder finder(StoryFinder::FinalOwner | StoryFinder::EnterWarp | StoryFinder::EnterThreeD |
                       StoryFinder::SkipBrokenCells);
    object->Accept(&finder);
    // One visitor takes all the stories, so the faces are gathered across the whole object and not
    // story by story. Null entries in the finder's list are passed over.
    TypefaceVisitor typefaces(0);
    for (Story::CStory* story : finder.Stories)
        if (story)
            typefaces.VisitStory(*story);
    std::vector<CString> names;
    for (const TypefaceVisitor::UsedTypeface& used : typefaces.GetUsedTypefaces())
        names.push_back(used.name);
    return names;
}

// The gallery folder the authoring commands start in.
QString GalleryFolder()
{
    return VCAppUserFile::GetUserRegFolder(LoadResString(IDS_DIRECTORIES) + CString(u"\\Gallery"), CString(u"Program"),
                                           CString(u"Gallery"))
        .ToQString();
}

// An empty string means that the user cancelled, and the callers stop on it.
QString BrowseForGalleryFolder()
{
    VUIBrowseForFolder browse(CString(), 0, CString(GalleryFolder()));
    if (browse.DoModal() != IDOK)
        return QString();
    return browse.GetFolder().ToQString();
}

} // namespace

// Rewrites the galleries under the folder in place with their pictures embedded, and returns how
// many were saved. The name kept with a picture is cut to the bare file name, so "C:/art/logo.png"
// ends as "logo.png".
int WizardModeCmdTarget::NormaliseGalleries(const QString& folder)
{
    int written = 0;
    for (const QString& path : GalleryFilesUnder(folder)) {
        // Each gallery gets a fresh document. It is declared before the category loaded with it,
        // so it is destroyed after the category's pointer.
        DornelDoc scratch;
        scratch.SetQuiet(true);
        Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(path), &scratch);
        if (!category)
            continue;
        bool flash = false;
        for (int i = 0; i < category->GetItemCount(); ++i) {
            // Once one item is Flash the flag stays set, so the previews dialog opens once for the
            // gallery and not once for each such item.
            flash = flash || category->GetItem(i)->IsFlash();
            for (DrawObject* object : category->GetItem(i)->GetObjects())
                for (VorelGDI::DocResource* resource : ResourcesOf(object)) {
                    // Read before the name is shortened below, because the existence test and the
                    // embedding need the full path.
                    const CString file = resource->GetFileName();
                    // A picture whose file is gone keeps the data it has.
                    if (!file.IsEmpty() && QFileInfo::exists(file.ToQString()))
                        resource->EmbedFile(file, nullptr);
                    // Done for each picture, also when its file was not found. An empty file name
                    // stays empty after the shortening.
                    resource->SetEmbedding(true);
                    resource->SetFileName(CString(QFileInfo(file.ToQString()).fileName()));
                }
        }
        // Flash previews take time to render: the author makes them again.
        if (flash) {
            // The dialog works on the loaded category and closes before the save below, so
            // previews made in it go into the archive. The gallery is saved however the dialog is
            // closed.
            CWizardModeGalleryDlg previews(&scratch, CString(path), category.get());
            previews.DoModal();
        }
        if (SaveCategoryArchive(CString(path), *category, &scratch))
            ++written;
    }
    return written;
}

// Writes two logs and leaves the galleries as they are: missing pictures and missing fonts go to
// the check log, installed faces to the fonts log. False means that a log could not be opened or
// written; missing items do not change the result.
bool WizardModeCmdTarget::CheckGalleries(const QString& folder, const QString& logFolder)
{
    QFile check(QDir(logFolder).filePath(QString::fromLatin1(kCheckLog)));
    QFile fonts(QDir(logFolder).filePath(QString::fromLatin1(kFontsLog)));
    if (!check.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !fonts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& path : GalleryFilesUnder(folder)) {
        DornelDoc scratch;
        scratch.SetQuiet(true);
        Kernel::CPtr<GalleryCategory> category = LoadCategoryArchive(CString(path), &scratch);
        if (!category)
            continue;
        const QString gallery = QFileInfo(path).fileName();
        for (int i = 0; i < category->GetItemCount(); ++i) {
            GalleryItem* item = category->GetItem(i);
            const QString name = item->GetName().ToQString();
            for (DrawObject* object : item->GetObjects()) {
                // An embedded picture carries its own data, so the link is tested just for the
                // others.
                for (VorelGDI::DocResource* resource : ResourcesOf(object))
                    if (!resource->IsEmbedded() && !resource->ValidateLink(false))
                        check.write(QStringLiteral("Missing Image - %1(%2): %3\r\n")
                                        .arg(gallery, name, resource->GetFileName().ToQString())
                                        .toUtf8());
                // Faces are unique within one object, not within the gallery: a font used by two
                // objects is logged twice.
                for (const CString& face : TypefacesOf(object)) {
                    if (VCInstalledFonts::HasFont(face))
                        fonts.write((face.ToQString() + QStringLiteral("\r\n")).toUtf8());
                    else
                        check.write(
                            QStringLiteral("Missing Font - %1(%2): %3\r\n").arg(gallery, name, face.ToQString()).toUtf8());
                }
            }
        }
    }
    // The writes above are not tested one by one; the error state of both files is read here
    // instead.
    return check.error() == QFile::NoError && fonts.error() == QFile::NoError;
}

// Gathers the sites under the folder into one gallery named after it, with an item for each spread
// that carries its site's file name. A folder "Cards" with two sites of three spreads gives
// "Cards/Cards.gallery" with six items. A site with a picture that cannot be embedded still goes
// in, and its path is appended to the missing list, which is not cleared first.
bool WizardModeCmdTarget::EmbedAllResources(const QString& folder, std::vector<CString>& missing)
{
    const QDir root(folder);
    const QString extension = LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSION).ToQString();
    Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(root.dirName())));
    // The site documents are destroyed one by one as the loop goes on, so the save is given this
    // one, which lasts for the whole run.
    DornelDoc scratch;
    scratch.SetQuiet(true);
    QDirIterator files(folder, {QStringLiteral("*.") + extension}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths.push_back(files.next());
    // Fixes the order of the items in the gallery, which would otherwise follow whatever order the
    // file system gives.
    paths.sort();
    for (const QString& path : paths) {
        auto document = std::make_unique<DornelDoc>();
        document->SetQuiet(true);
        if (!document->OnOpenDocument(CString(path)))
            continue;
        // Covers the whole site: one failed picture on any spread clears it, and the path is
        // reported once however many pictures failed.
        bool complete = true;
        SpreadArray& spreads = document->GetSpreads();
        for (INT_PTR i = 0; i < spreads.GetSize(); ++i) {
            Spread* spread = spreads.GetAt(i);
            Kernel::CPtr<GalleryItem> item(new GalleryItem(CString(QFileInfo(path).completeBaseName())));
            Selection objects(document.get());
            // Called without an argument, GetNextLayer starts the walk; given a layer, it moves on
            // from there until null. Only direct children of a layer are added, so objects deeper
            // in the tree do not become entries of their own.
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                    if (auto* object = dynamic_cast<DrawObject*>(child)) {
                        // The pictures are embedded before the objects are handed to the item, so
                        // the item is built from objects that already hold their data.
                        for (VorelGDI::DocResource* resource : ResourcesOf(object)) {
                            if (resource->IsEmbedded())
                                continue;
                            // The link is checked first, so embedding is tried just for a picture
                            // that can be found. If either step fails, control falls through and
                            // marks the site incomplete.
                            if (resource->ValidateLink(false) && resource->EmbedFile(resource->GetFileName(), nullptr))
                                continue;
                            complete = false;
                        }
                        objects.AddObject(object, true);
                    }
            item->AddSelection(objects);
            // Rendered after the objects are in the item and while their document is still alive,
            // since it is destroyed at the end of this pass.
            item->RenderPreview(document.get());
            category->AddItem(item.get());
        }
        if (!complete) {
            CheckAssertion(false, "Missing images", "WizardModeCmdTarget::EmbedAllResources", __FILE__, __LINE__);
            missing.emplace_back(path);
        }
    }
    return SaveCategoryArchive(CString(root.filePath(root.dirName() + QStringLiteral(".gallery"))), *category, &scratch);
}

void WizardModeCmdTarget::OnNormaliseGalleries()
{
    const QString folder = BrowseForGalleryFolder();
    if (folder.isEmpty())
        return;
    NormaliseGalleries(folder);
    MessageBoxService::ShowText(IDS_DONE, CString(u"Done"), MB_OK);
}

void WizardModeCmdTarget::OnCheckGalleries()
{
    const QString folder = BrowseForGalleryFolder();
    if (folder.isEmpty())
        return;
    // The logs go beside the galleries checked.
    CheckGalleries(folder, folder);
    MessageBoxService::ShowText(IDS_DONE, CString(u"Done"), MB_OK);
}

void WizardModeCmdTarget::OnEmbedAllResources()
{
    // The browser gets no starting folder here, unlike in the commands that begin at the gallery
    // folder.
    VUIBrowseForFolder browse(CString(), 0, CString());
    if (browse.DoModal() != IDOK || browse.GetFolder().IsEmpty())
        return;
    std::vector<CString> missing;
    EmbedAllResources(browse.GetFolder().ToQString(), missing);
    // The gallery is already written at this point; each incomplete site gets its own message
    // before the closing one.
    for (const CString& path : missing)
        MessageBoxService::ShowText(IDS_DONE, CString(QStringLiteral("Missing images %1").arg(path.ToQString())),
                                    MB_OK);
    MessageBoxService::ShowText(IDS_DONE, CString(u"Done"), MB_OK);
}

// Turns each site under the folder into a gallery of its own in the "Converted" subfolder and
// returns how many were saved. Items take the labels of their spreads: a site "Birthday" with four
// spreads becomes "Converted/Birthday.gallery" with four items.
int WizardModeCmdTarget::ConvertOldGalleryFiles(const QString& folder)
{
    const QString output = QDir(folder).filePath(QStringLiteral("Converted"));
    const QString extension = LoadResStringWithPlaceholders(IDS_DOCUMENT_EXTENSION).ToQString();
    int written = 0;
    QDirIterator files(folder, {QStringLiteral("*.") + extension}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        // What this command writes is not read again.
        if (file.absolutePath().startsWith(QDir(output).absolutePath()))
            continue;
        auto document = std::make_unique<DornelDoc>();
        document->SetQuiet(true);
        if (!document->OnOpenDocument(CString(file.absoluteFilePath())))
            continue;
        Kernel::CPtr<GalleryCategory> category(new GalleryCategory(CString(file.completeBaseName())));
        SpreadArray& spreads = document->GetSpreads();
        for (INT_PTR i = 0; i < spreads.GetSize(); ++i) {
            Spread* spread = spreads.GetAt(i);
            Kernel::CPtr<GalleryItem> item(new GalleryItem(spread->GetLabel()));
            // One selection collects the objects of all the layers, so a spread becomes a single
            // item however many layers it has.
            Selection objects(document.get());
            for (Layer* layer = spread->GetNextLayer(); layer; layer = spread->GetNextLayer(layer))
                for (Tree* child = layer->GetFirstChild(); child; child = child->GetNextSibling())
                    if (auto* object = dynamic_cast<DrawObject*>(child))
                        objects.AddObject(object, true);
            item->AddSelection(objects);
            item->RenderPreview(document.get());
            category->AddItem(item.get());
        }
        const QString path = QDir(output).filePath(file.completeBaseName() + QStringLiteral(".gallery"));
        // Each gallery holds the spreads of one site, so that site's document, still open here,
        // serves for the save and no scratch document is needed.
        if (SaveCategoryArchive(CString(path), *category, document.get()))
            ++written;
    }
    return written;
}

void WizardModeCmdTarget::OnConvertOldGalleryFiles()
{
    VUIBrowseForFolder browse(CString(), 0, CString());
    // OK with an empty folder counts as a cancel.
    if (browse.DoModal() != IDOK || browse.GetFolder().IsEmpty())
        return;
    ConvertOldGalleryFiles(browse.GetFolder().ToQString());
    MessageBoxService::ShowText(IDS_DONE, CString(u"Done"), MB_OK);
}

// Builds one gallery for each root entry of the logo catalogue, with an item for each template
// that opens and has a spread, and returns how many were saved. The files go to "Logos" under the
// given folder.
int WizardModeCmdTarget::ConvertLogosToGallery(const QString& galleryFolder)
{
    WizardCategoryHelper catalogue(CString(u"LogoWizard"), false);
    catalogue.Populate();
    const QDir logos(QDir(galleryFolder).filePath(QStringLiteral("Logos")));
    DornelDoc scratch;
    scratch.SetQuiet(true);
    int written = 0;
    for (const auto& entry : catalogue.GetRootEntries()) {
        Kernel::CPtr<GalleryCategory> category(new GalleryCategory(entry->m_strName));
        const std::size_t count = entry->m_files.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The names and the guids may be shorter than the list of files, so each index is
            // tested and a missing value becomes an empty string.
            CString name = i < entry->m_templateNames.size() ? entry->m_templateNames[i] : CString();
            // The literal name "none" is replaced by the entry's own: in an entry "Stars" with
            // three files the second becomes "Stars 2", while a lone file is just "Stars". An
            // empty name is left empty.
            if (name.ToQString() == QLatin1String("none"))
                name = count > 1 ? CString(QStringLiteral("%1 %2").arg(entry->m_strName.ToQString()).arg(i + 1))
                                 : entry->m_strName;
            auto document = std::make_unique<DornelDoc>();
            document->SetQuiet(true);
            // Comes before the open, so that background work is already held back when the
            // template loads; the document lives for this one pass.
            document->SuspendBackgroundWork(true, true, true);
            // The spread count is asked for after a successful open, and a document without
            // spreads is skipped because the next line takes spread 0.
            if (!document->OnOpenDocument(entry->m_files[i]) || document->GetSpreadCount() == 0)
                continue;
            // The artwork is taken to be the first child of the first layer on the first spread;
            // other objects in the template are not looked at.
            Layer* first = document->GetSpread(0)->GetNextLayer();
            Tree* object = first ? first->GetFirstChild() : nullptr;
            // A template without artwork ends the run: nothing more is written.
            if (!object)
                return written;
            Kernel::CPtr<LogoGalleryItem> item(
                new LogoGalleryItem(name, i < entry->m_guids.size() ? entry->m_guids[i] : CString()));
            if (auto* logo = dynamic_cast<LogoObject*>(object))
                item->SetLogo(document.get(), logo);
            category->AddItem(item.get());
        }
        const QString path = logos.filePath(entry->m_strName.ToQString() + QStringLiteral(".gallery"));
        // The template documents are gone by now, so the scratch document shared by all the
        // entries is used for the save.
        if (SaveCategoryArchive(CString(path), *category, &scratch))
            ++written;
    }
    return written;
}

void WizardModeCmdTarget::OnConvertLogosToGallery()
{
    // Asks for no folder and shows no closing message; the output goes below the gallery folder
    // that the browsing commands start in.
    ConvertLogosToGallery(GalleryFolder());
}
