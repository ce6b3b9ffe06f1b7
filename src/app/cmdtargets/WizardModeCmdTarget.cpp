#include "app/cmdtargets/WizardModeCmdTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <memory>

#include "app/CMainFrame.h"
#include "app/cmdtargets/CheckAssertion.h"
#include "document/designgallery/GalleryArchive.h"
#include "document/designgallery/GalleryCategory.h"
#include "document/designgallery/GalleryItem.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/ui/VUIBrowseForFolder.h"
#include "commands/DialogByName.h"
#include "commands/IDocumentDlg.h"
#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/MessageBoxService.h"
#include "web/navbars/options/NavBarResources.h"

IMPLEMENT_DYNCREATE(WizardModeCmdTarget, BaseCmdTarget)

bool WizardModeCmdTarget::s_bMarkOfTheWeb = false;
bool WizardModeCmdTarget::s_bNoExportCache = false;

namespace {

enum : UINT
{
    ID_LOAD_NAVBAR_TEMPLATE = 31423,
    ID_SAVE_NAVBAR_TEMPLATE = 31424,
    ID_MARK_OF_THE_WEB = 31428,
    ID_NO_EXPORT_CACHE = 31429,
    ID_CRASH = 31405,
    ID_CONVERT_OLD_GALLERY_FILES = 31403,
    // The site files' extension.
    IDS_DOCUMENT_EXTENSION = 2379,
    // Texts the template authors read, not in the string table.
    IDS_DONE = 0,
    ID_DOCUMENT_SCHEMES = 31408,
    IDS_NAVBAR_TEMPLATE_EXTENSION = 6909,
};

constexpr LONG kHintSchemesChanged = 24;
constexpr const char* kDocumentSchemesDialog = "DocumentColourSchemeRequest";

// Commands whose dialog, object kind or gallery model is not built yet.
constexpr UINT kWaitingCommands[] = {
    31407, // Wizard Template Spread Manager: its dialog
    31415, // Refresh Wizards: the text styles progress dialog
    31406, // Generate Wizard Previews: the preview generator dialog
    31413, // Wizard String: the wizard string dialog
    31411, // Force Save All Object Style: saving the sheet as the program's
    31418, // DrawObject Label: the label dialog
    31400, // Generate Images From SMFs: its dialog
    31425, // Embed all resources: the gallery model
    31426, // Reset picture frame: the pictures' replacement without a picture
    31402, // Convert Logos To Gallery: the gallery model and logo objects
    31414, // Normalize Gallery Paths: the gallery model
    31427, // Check Gallery Paths: the gallery model
    31410, // Edit Script NavBar: the script navigation bar object
    31422, // Wizard XML Editor: the template XML editor
};

} // namespace

WizardModeCmdTarget::WizardModeCmdTarget()
{
    CMessageMap& map = GetMessageMap();
    for (UINT id : kWaitingCommands)
        map.OnUpdate(id, [](CCmdUI* ui) { ui->Enable(FALSE); });
    const std::pair<UINT, bool*> switches[] = {{ID_MARK_OF_THE_WEB, &s_bMarkOfTheWeb},
                                               {ID_NO_EXPORT_CACHE, &s_bNoExportCache}};
    for (const auto& [id, value] : switches) {
        bool* flag = value;
        map.OnCommand(id, [flag] { *flag = !*flag; });
        map.OnUpdate(id, [flag](CCmdUI* ui) {
            ui->Enable(TRUE);
            ui->SetCheck(*flag ? 1 : 0);
        });
    }
    map.OnCommand(ID_LOAD_NAVBAR_TEMPLATE, [this] { OnLoadNavBarTemplate(); });
    map.OnCommand(ID_SAVE_NAVBAR_TEMPLATE, [this] { OnSaveNavBarTemplate(); });
    map.OnCommand(ID_CRASH, [this] { OnCrash(); });
    map.OnCommand(ID_CONVERT_OLD_GALLERY_FILES, [this] { OnConvertOldGalleryFiles(); });
    map.OnUpdate(ID_CONVERT_OLD_GALLERY_FILES, [](CCmdUI* ui) { ui->Enable(TRUE); });
    map.OnCommand(ID_DOCUMENT_SCHEMES, [this] { OnDocumentSchemes(); });
    map.OnUpdate(ID_DOCUMENT_SCHEMES, [this](CCmdUI* ui) {
        ui->Enable(dynamic_cast<DornelDoc*>(GetDocument()) && CRuntimeClass::FromName(kDocumentSchemesDialog));
    });
}

void WizardModeCmdTarget::OnDocumentSchemes()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    std::unique_ptr<IDocumentDlg> dialog(
        CreateDialogByName<IDocumentDlg>(kDocumentSchemesDialog));
    if (!dialog)
        return;
    dialog->SetUp(document);
    dialog->Run(GetMainFrame());
    // Closed or cancelled, the views show the list as it now stands.
    document->UpdateAllViews(nullptr, kHintSchemesChanged, nullptr);
}

CString WizardModeCmdTarget::NavBarTemplateFilter()
{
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
    if (CWinApp* app = CWinApp::Get())
        app->OpenDocumentFile(dialog.GetPathName());
}

void WizardModeCmdTarget::OnSaveNavBarTemplate()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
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
    CheckAssertion(false, "Message", "WizardModeCmdTarget::OnCrash", __FILE__, __LINE__);
}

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
        if (SaveCategoryArchive(CString(path), *category, document.get()))
            ++written;
    }
    return written;
}

void WizardModeCmdTarget::OnConvertOldGalleryFiles()
{
    VUIBrowseForFolder browse(CString(), 0, CString());
    if (browse.DoModal() != IDOK || browse.GetFolder().IsEmpty())
        return;
    ConvertOldGalleryFiles(browse.GetFolder().ToQString());
    MessageBoxService::ShowText(IDS_DONE, CString(u"Done"), MB_OK);
}
