/*
 * Runs a settings page for the default page layout, the site's favourites icon and the naming of
 * published files. The constructor copies the document's state into members and OnInitDialog
 * builds the controls from them. OnKillActive checks only the icon; OnOK reads the controls into
 * the members and imports a changed icon, and Apply then sends the differences to the command.
 * OnOK therefore has to run before Apply, or edits in the controls go unnoticed. The icon's output
 * path is the exception, as the export dialog writes it straight into m_Icon.
 */
#include "web/sitemanager/sheets/WebSiteOptionsDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebSitePropertiesCmd.h"
#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/PageSize.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCFileName.h"
#include "platform/common/VCRegistry.h"
#include "platform/kernel/RefRawData.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace {

// Document units of one pixel.
constexpr LONG kUnitsPerPixel = 750;
const CString kCentreKey(u"WebSiteCentre");
// Section and value under which the folder of the last chosen icon is remembered.
const CString kImportSection(u"Import/Export Options");
const CString kIconFolderKey(u"IconImportDir");
// Output name for a site with no icon yet, and the proposal while no icon file is chosen.
const CString kIconName(u"favicon.ico");

// Null when the application has no registry object, so callers test the result before using it.
VCRegistry* UserRegistry()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

// Plain text replacement, not printf formatting, so a '%' within the path is not read as a format.
CString WithPath(UINT id, const CString& path)
{
    QString text = LoadResString(id).ToQString();
    text.replace(QStringLiteral("%s"), path.ToQString());
    return CString(text);
}

// Null both for a pair without a resource and for a resource of another type. The pointer is
// borrowed from the pair; do not keep it once the pair gets another resource.
FileResource* IconFile(const ResourceOutputPair& icon)
{
    return dynamic_cast<FileResource*>(icon.GetResource().get());
}

} // namespace

WebSiteOptionsDlg::WebSiteOptionsDlg(DornelDoc* document) : CPropertyPage(IDD), m_pDocument(document)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Options");
    if (!document)
        return;
    document->GetPageFileExtension(m_strExtension);
    document->GetAttributes().Get(kCentreKey, m_bCentre);
    const DocumentKeyValues& values = document->GetKeyValues();
    m_bWarnUpperCase = values.m_bWarnAboutUpperCaseFileNames;
    m_bRemoveSymbols = values.m_bRemoveSymbolsFromResFileNames;
    // Removing symbols implies removing spaces, so a document with only the first set shows both.
    // OnOK applies the same rule.
    m_bRemoveSpaces = values.m_bRemoveSpacesFromResFileNames || m_bRemoveSymbols;
    m_bLowerCase = values.m_bMakeResFileNamesLowerCase;
    if (DocModel* model = document->GetDocModel()) {
        const CSize size = model->GetPageSize();
        // Adding half a pixel, 375 units, rounds to the nearest: 1000 units give 1 pixel and 1200
        // give 2. A size of zero or less shows as 100.
        m_nWidth = size.cx > 0 ? static_cast<int>((size.cx + kUnitsPerPixel / 2) / kUnitsPerPixel) : 100;
        m_nHeight = size.cy > 0 ? static_cast<int>((size.cy + kUnitsPerPixel / 2) / kUnitsPerPixel) : 100;
    }
    // Copies the pair with its output path, so the export dialog changes only this page's copy
    // until Apply.
    if (const ResourceOutputPair* icon = document->GetFavIcon())
        m_Icon = *icon;
    if (const FileResource* file = IconFile(m_Icon)) {
        m_bShowIcon = true;
        m_bEmbed = file->IsEmbedded();
        m_strIconPath = file->GetFileName();
    } else {
        // With no icon file, embedding is preselected and the output starts as the default name in
        // the site's root.
        m_bEmbed = true;
        m_Icon.GetOutputFile() = WebOutputFile(kIconName, document->GetWebRootDir());
    }
}

BOOL WebSiteOptionsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QGroupBox(this);
    auto* pageForm = new QFormLayout(pages);
    m_pAlignment = new QComboBox(pages);
    m_pAlignment->setObjectName(QString::number(IDC_ALIGNMENT));
    m_pAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Centred")});
    m_pAlignment->setCurrentIndex(m_bCentre ? 1 : 0);
    pageForm->addRow(QStringLiteral("Default page &alignment:"), m_pAlignment);
    auto spin = [pages](UINT id, int value) {
        auto* edit = new QSpinBox(pages);
        edit->setObjectName(QString::number(id));
        // The range must come before the value: a new QSpinBox stops at 99 and would cut 800 down
        // to that. A value outside this range is clamped, and OnOK reads the clamped one.
        edit->setRange(kMinPixels, kMaxPixels);
        edit->setSuffix(QStringLiteral(" px"));
        edit->setValue(value);
        return edit;
    };
    m_pWidth = spin(IDC_WIDTH, m_nWidth);
    m_pHeight = spin(IDC_HEIGHT, m_nHeight);
    pageForm->addRow(QStringLiteral("&Width:"), m_pWidth);
    pageForm->addRow(QStringLiteral("&Height:"), m_pHeight);
    layout->addWidget(pages);

    auto* icon = new QGroupBox(this);
    auto* iconBox = new QVBoxLayout(icon);
    m_pShowIcon = new QCheckBox(QStringLiteral("Show a &favourites icon for the site"), icon);
    m_pShowIcon->setObjectName(QString::number(IDC_SHOW_ICON));
    m_pShowIcon->setChecked(m_bShowIcon);
    iconBox->addWidget(m_pShowIcon);
    auto* fileRow = new QHBoxLayout;
    m_pIconPicture = new QLabel(icon);
    m_pIconPicture->setObjectName(QString::number(IDC_ICON_PICTURE));
    m_pIconPicture->setFixedSize(32, 32);
    m_pIconFile = new QLineEdit(m_strIconPath.ToQString(), icon);
    m_pIconFile->setObjectName(QString::number(IDC_ICON_FILE));
    // Read-only, so the path can change only through OnBrowse.
    m_pIconFile->setReadOnly(true);
    m_pBrowse = new QPushButton(QStringLiteral("&Browse..."), icon);
    m_pBrowse->setObjectName(QString::number(IDC_BROWSE));
    fileRow->addWidget(m_pIconPicture);
    fileRow->addWidget(m_pIconFile, 1);
    fileRow->addWidget(m_pBrowse);
    iconBox->addLayout(fileRow);
    auto* optionRow = new QHBoxLayout;
    m_pEmbed = new QCheckBox(QStringLiteral("&Embed file"), icon);
    m_pEmbed->setObjectName(QString::number(IDC_EMBED));
    m_pEmbed->setChecked(m_bEmbed);
    m_pExportOptions = new QPushButton(QStringLiteral("Ex&port Options..."), icon);
    m_pExportOptions->setObjectName(QString::number(IDC_EXPORT_OPTIONS));
    optionRow->addWidget(m_pEmbed);
    optionRow->addStretch(1);
    optionRow->addWidget(m_pExportOptions);
    iconBox->addLayout(optionRow);
    layout->addWidget(icon);

    auto* files = new QGroupBox(this);
    auto* fileBox = new QFormLayout(files);
    m_pExtension = new QComboBox(files);
    m_pExtension->setObjectName(QString::number(IDC_EXTENSION));
    m_pExtension->addItems(LoadResString(IDS_PAGE_EXTENSIONS).ToQString().split(QLatin1Char(',')));
    // findText gives -1 for an extension that is not in the list; the first entry is then
    // selected, and OnOK takes that one.
    m_pExtension->setCurrentIndex(std::max(0, m_pExtension->findText(m_strExtension.ToQString())));
    fileBox->addRow(QStringLiteral("Default page file e&xtension:"), m_pExtension);
    auto check = [files](const char* text, UINT id, bool on) {
        auto* box = new QCheckBox(QString::fromUtf8(text), files);
        box->setObjectName(QString::number(id));
        box->setChecked(on);
        return box;
    };
    m_pWarnUpperCase = check("&Warn about upper case characters in filenames", IDC_WARN_UPPER_CASE, m_bWarnUpperCase);
    m_pRemoveSymbols = check("Remove s&ymbol characters", IDC_REMOVE_SYMBOLS, m_bRemoveSymbols);
    m_pRemoveSpaces = check("Remove &spaces", IDC_REMOVE_SPACES, m_bRemoveSpaces);
    m_pLowerCase = check("&Make lower case", IDC_LOWER_CASE, m_bLowerCase);
    for (QCheckBox* box : {m_pWarnUpperCase, m_pRemoveSymbols, m_pRemoveSpaces, m_pLowerCase})
        fileBox->addRow(box);
    layout->addWidget(files);
    layout->addStretch(1);

    if (m_bShowIcon)
        LoadPreview();
    // clicked is not emitted by setChecked, so OnShowIcon can clear the box without being called
    // again.
    connect(m_pShowIcon, &QCheckBox::clicked, this, [this] { OnShowIcon(); });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExportOptions, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    // The spaces box follows the symbols box both ways: ticking sets it, unticking clears it and
    // frees it for a choice of its own.
    connect(m_pRemoveSymbols, &QCheckBox::clicked, this, [this](bool on) {
        m_pRemoveSpaces->setChecked(on);
        UpdateEnabling();
    });
    UpdateEnabling();
    return TRUE;
}

// Works out the enabling from the icon and symbols boxes alone, so it has to be called after
// either one changes.
void WebSiteOptionsDlg::UpdateEnabling()
{
    const bool icon = m_pShowIcon->isChecked();
    // The casts give the list a single element type; with mixed pointer types it would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(m_pBrowse), static_cast<QWidget*>(m_pIconPicture),
                             static_cast<QWidget*>(m_pIconFile), static_cast<QWidget*>(m_pEmbed),
                             static_cast<QWidget*>(m_pExportOptions)})
        control->setEnabled(icon);
    m_pIconPicture->setVisible(icon);
    m_pRemoveSpaces->setEnabled(!m_pRemoveSymbols->isChecked());
}

void WebSiteOptionsDlg::OnShowIcon()
{
    // Ticking the box with no file opens the file dialog at once. If that is cancelled the path is
    // still empty, and the box is cleared again. A path left from earlier is kept without asking.
    if (m_pShowIcon->isChecked() && m_pIconFile->text().isEmpty()) {
        OnBrowse();
        if (m_pIconFile->text().isEmpty())
            m_pShowIcon->setChecked(false);
    }
    UpdateEnabling();
}

bool WebSiteOptionsDlg::LoadPreview()
{
    QString path = m_pIconFile->text();
    // The name keeps its .ico ending after the placeholder letters are filled in. The object
    // deletes its file when this method returns.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/iconXXXXXX.ico"));
    const FileResource* held = IconFile(m_Icon);
    // The embedded bytes serve only while the edit still names the held file; once another file is
    // chosen, the picture comes from disk. If the temporary file cannot be opened, the original
    // path is tried.
    if (held && held->IsEmbedded() && held->GetResourceData() && path == held->GetFileName().ToQString()) {
        // The embedded bytes are read through a file of their own, gone
        // after loading.
        if (copy.open()) {
            copy.write(held->GetResourceData()->GetBytes());
            // The icon is read by file name, so buffered bytes must reach the file first.
            copy.flush();
            path = copy.fileName();
        }
    }
    // QIcon may read the file only when a pixmap is asked for, so this has to happen while the
    // temporary file exists. An unreadable file gives a null pixmap, which empties the label and
    // returns false.
    const QPixmap picture = QIcon(path).pixmap(32, 32);
    m_pIconPicture->setPixmap(picture);
    return !picture.isNull();
}

void WebSiteOptionsDlg::OnBrowse()
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST);
    dialog.AddFilter(LoadResString(IDS_ICON_FILES), CString(u"*.") + LoadResString(IDS_ICON_PATTERN));
    VCRegistry* registry = UserRegistry();
    const QString current = m_pIconFile->text();
    // Starts in the folder of the current file, otherwise in the remembered one, otherwise with no
    // folder set.
    dialog.SetInitialDir(!current.isEmpty() ? VCFileName::GetFolder(CString(current))
                         : registry         ? registry->GetString(kImportSection, kIconFolderKey)
                                            : CString());
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Set before LoadPreview, which takes the path from the edit. The path stays there even if the
    // picture cannot be loaded.
    m_pIconFile->setText(path.ToQString());
    // Remembered as soon as a file is chosen, whether or not the page is applied later.
    if (registry)
        registry->Set(kImportSection, kIconFolderKey, VCFileName::GetFolder(path));
    if (!LoadPreview())
        MessageBoxService::Show(IDS_ICON_LOAD_FAILED, MB_OK | MB_ICONWARNING, this);
}

void WebSiteOptionsDlg::OnExportOptions()
{
    if (!m_pDocument)
        return;
    // The naming rules come from the document, not from this page's boxes, so ticks not yet
    // applied do not affect the proposal.
    const DocumentKeyValues& values = m_pDocument->GetKeyValues();
    const WebFileNameOptions options{values.m_bRemoveSymbolsFromResFileNames, values.m_bRemoveSpacesFromResFileNames,
                                     values.m_bMakeResFileNamesLowerCase};
    // Only the last part of the path counts: "C:/art/logo.ico" goes into the naming rules as
    // "logo.ico".
    const CString proposed = m_pIconFile->text().isEmpty()
                                 ? kIconName
                                 : MakeWebFileName(options, CString(QFileInfo(m_pIconFile->text()).fileName()));
    // A reference into m_Icon, so SetPathName below changes the page's pair directly; the document
    // follows in Apply.
    WebOutputFile& output = m_Icon.GetOutputFile();
    WebSiteDirectory* root = m_pDocument->GetWebRootDir();
    WebSiteDirectory* folder = root ? output.GetDirectory(root) : nullptr;
    // An output name already set wins over the proposal.
    const CString name = output.GetName().IsEmpty() ? proposed : output.GetName();
    WebDirBrowserDlg dialog(m_pDocument, GetCaption(), LoadResString(IDS_ICON_EXPORT_PROMPT), name, false,
                            CString(u"ico"), CString(u"ico"), &proposed, folder ? folder : root, this);
    if (DialogService::RunModal(dialog) != IDOK)
        return;
    const WebSiteDirectory* chosen = dialog.GetFolder();
    // An empty name from the dialog falls back to the proposal, so the output always gets a file
    // name.
    const CString chosenName = dialog.GetName().IsEmpty() ? proposed : dialog.GetName();
    output.SetPathName(root, kIconName, (chosen ? chosen->GetWebPath() : CString()) + chosenName);
}

BOOL WebSiteOptionsDlg::OnKillActive()
{
    // With the icon off, or before the controls exist, there is nothing to check.
    if (!m_pShowIcon || !m_pShowIcon->isChecked())
        return TRUE;
    const QString path = m_pIconFile->text();
    if (path.isEmpty()) {
        MessageBoxService::Show(IDS_ICON_NEEDED, MB_OK | MB_ICONWARNING, this);
        m_pBrowse->setFocus();
        return FALSE;
    }
    const FileResource* held = IconFile(m_Icon);
    // An embedded icon passes even if its file has gone from disk, but only while the path is
    // unchanged and embedding stays ticked. To turn embedding off, the file itself must be there.
    const bool heldEmbedded = held && held->IsEmbedded() && m_pEmbed->isChecked() &&
                              held->GetFileName().ToQString() == path;
    if (!QFileInfo(path).isFile() && !heldEmbedded) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, CString(path)),
                                    MB_OK | MB_ICONWARNING, this);
        m_pIconFile->setFocus();
        return FALSE;
    }
    return TRUE;
}

void WebSiteOptionsDlg::OnOK()
{
    if (!m_pAlignment)
        return;
    m_bCentre = m_pAlignment->currentIndex() == 1;
    m_nWidth = m_pWidth->value();
    m_nHeight = m_pHeight->value();
    m_strExtension = CString(m_pExtension->currentText());
    m_bWarnUpperCase = m_pWarnUpperCase->isChecked();
    m_bRemoveSymbols = m_pRemoveSymbols->isChecked();
    m_bRemoveSpaces = m_pRemoveSpaces->isChecked() || m_bRemoveSymbols;
    m_bLowerCase = m_pLowerCase->isChecked();
    m_bShowIcon = m_pShowIcon->isChecked();
    m_bEmbed = m_pEmbed->isChecked();
    m_strIconPath = CString(m_pIconFile->text());
    // With the icon off, m_Icon keeps its resource; Apply drops it from the pair it sends.
    if (!m_bShowIcon || !m_pDocument)
        return;
    FileResource* held = IconFile(m_Icon);
    // Same path and same embedding means no new import. This is what lets an embedded icon survive
    // when its file no longer exists.
    if (held && held->GetFileName() == m_strIconPath && held->IsEmbedded() == m_bEmbed)
        return;
    ResourceManager* resources = m_pDocument->GetResourceManager();
    Kernel::CPtr<VorelGDI::DocResource> file =
        resources ? resources->FindOrImportResource(m_strIconPath, m_bEmbed, RUNTIME_CLASS(FileResource)) : nullptr;
    // Covers a null result, a missing resource manager and a resource of another type. m_Icon then
    // keeps the resource it had, while the other members have already been updated.
    if (!dynamic_cast<FileResource*>(file.get())) {
        MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, m_strIconPath),
                                    MB_OK | MB_ICONWARNING, this);
        return;
    }
    m_Icon.SetResource(file);
}

void WebSiteOptionsDlg::Apply(CmdTransaction& /*transaction*/, WebSitePropertiesCmd& command)
{
    if (!m_pDocument)
        return;
    // These settings are compared only if the controls were built; the icon below is compared in
    // either case.
    if (m_pAlignment) {
        CString current;
        m_pDocument->GetPageFileExtension(current);
        if (m_strExtension != current)
            command.SetPageFileExt(m_strExtension);
        // The preset value is what a document without the attribute counts as.
        bool centre = true;
        m_pDocument->GetAttributes().Get(kCentreKey, centre);
        if (m_bCentre != centre)
            command.SetCentre(m_bCentre);
        const DocumentKeyValues& values = m_pDocument->GetKeyValues();
        if (m_bWarnUpperCase != values.m_bWarnAboutUpperCaseFileNames)
            command.SetWarnUpperCase(m_bWarnUpperCase);
        // The three rules travel together, so a change in one sends them all.
        if (m_bRemoveSymbols != values.m_bRemoveSymbolsFromResFileNames ||
            m_bRemoveSpaces != values.m_bRemoveSpacesFromResFileNames ||
            m_bLowerCase != values.m_bMakeResFileNamesLowerCase)
            command.SetResourceNameRules(m_bRemoveSymbols, m_bRemoveSpaces, m_bLowerCase);
    }
    // A copy, so that clearing the resource leaves m_Icon intact.
    ResourceOutputPair icon = m_Icon;
    if (!m_bShowIcon)
        icon.SetResource(nullptr);
    const ResourceOutputPair* current = m_pDocument->GetFavIcon();
    const bool hadIcon = current && current->GetResource();
    // With no icon before or after, the output name is not a change.
    if ((icon.GetResource() || hadIcon) && (!current || icon != *current))
        command.SetFavIcon(icon);
    // The size for new pages is not a document edit: it is not undone.
    DocModel* model = m_pDocument->GetDocModel();
    if (m_pAlignment && model) {
        const CSize size = model->GetPageSize();
        // The reverse of the constructor's conversion: 800 pixels become 600000 units. A stored
        // size that is not a whole number of pixels is replaced by the rounded one, as 600100
        // units show as 800 pixels and return as 600000.
        const LONG width = m_nWidth * kUnitsPerPixel;
        const LONG height = m_nHeight * kUnitsPerPixel;
        if (size.cx != width || size.cy != height)
            model->SetPageSize(PageSize(LoadResString(IDS_CUSTOM), width, height), model->IsPortrait(), false);
    }
}
