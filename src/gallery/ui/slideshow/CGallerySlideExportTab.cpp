/*
 * Opens the media source dialog and moves the gallery's settings to and from a file. Both file
 * commands go through ChooseSettingsFile, which remembers the chosen file in m_strSettingsFile and
 * its folder in the registry settings. An export leaves the gallery's page alone, while a
 * successful import replaces settings the page is showing, so the preview, the tabs and the style
 * selection are then brought up to date. The buttons call their handlers directly and are not tied
 * to player parameters.
 */
#include "gallery/ui/slideshow/CGallerySlideExportTab.h"

#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gallery/objects/FlashSlideGalleryObject.h"
#include "gallery/ui/dialogs/CGallerySlideMediaDlg.h"
#include "gallery/ui/slideshow/CGalleryPreviewSlideShowDlg.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/DialogResults.h"

namespace {

// Null when there is no application registry, so callers test the result before using it.
VCRegistry* UserSettings()
{
    VCAppRegistry* app = VCAppRegistry::Instance();
    return app ? app->GetRegistry(0) : nullptr;
}

// Takes over buttons made without a parent: they become children of the group box, and Qt deletes
// them with it.
QGroupBox* Group(QWidget* parent, const QString& title, const QString& text, std::initializer_list<QWidget*> buttons)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    auto* note = new QLabel(text, group);
    note->setWordWrap(true);
    layout->addWidget(note);
    for (QWidget* button : buttons) {
        button->setParent(group);
        layout->addWidget(button);
    }
    return group;
}

// The button has no parent yet and nothing owns it until Group adopts it.
QPushButton* Button(const QString& text, UINT id)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::number(id));
    // Keeps Enter pressed elsewhere in a dialog from triggering this button.
    button->setAutoDefault(false);
    return button;
}

// The wait cursor while a file is written or read.
struct WaitCursor
{
    // Qt stacks override cursors, so each set needs one restore. The destructor gives it on early
    // returns too, such as a failed import.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

CGallerySlideExportTab::CGallerySlideExportTab(DornelDoc* document, FlashSlideGalleryObject* gallery,
                                               CGalleryPreviewSlideShowDlg* page, QWidget* parent)
    : CGallerySlideTabBase(IDD, document, gallery, page, parent)
{
    setObjectName(QStringLiteral("CGallerySlideExportTab"));
    QPushButton* media = Button(QStringLiteral("Media..."), IDC_MEDIA);
    QPushButton* exporting = Button(QStringLiteral("Export Settings..."), IDC_EXPORT);
    QPushButton* importing = Button(QStringLiteral("Import Settings..."), IDC_IMPORT);
    GetForm()->addRow(Group(this, QStringLiteral("Media"),
                            QStringLiteral("Rather than loading your own images, the gallery can load images from an "
                                           "RSS 2.0 Media feed or the SlideShowPro Director content system."),
                            {media}));
    GetForm()->addRow(Group(this, QStringLiteral("Export"),
                            QStringLiteral("You can save the gallery settings by exporting them to a file. Then if "
                                           "you wish to use these settings in the future, simply import this file "
                                           "and the settings will be reloaded."),
                            {exporting, importing}));
    connect(media, &QPushButton::clicked, this, &CGallerySlideExportTab::OnMedia);
    connect(exporting, &QPushButton::clicked, this, &CGallerySlideExportTab::OnExportSettings);
    connect(importing, &QPushButton::clicked, this, &CGallerySlideExportTab::OnImportSettings);
}

CGallerySlideExportTab::~CGallerySlideExportTab() = default;

// The dialog starts from the gallery's current media type and address, and cancelling leaves both
// as they were.
void CGallerySlideExportTab::OnMedia()
{
    CGallerySlideMediaDlg dialog(m_pGallery->GetMediaType(), m_pGallery->GetMediaUrl(), this);
    if (dialog.DoModal() != IDOK)
        return;
    m_pGallery->SetMedia(dialog.GetMediaType(), dialog.GetUrl());
}

// Both m_strSettingsFile and the stored folder change only after a file is chosen, so a cancelled
// dialog keeps the previous ones.
bool CGallerySlideExportTab::ChooseSettingsFile(bool open)
{
    const CString extension = LoadResString(IDS_XML_EXTENSION);
    // A default extension is given for saving alone. Opening asks for a file that exists, and
    // saving asks before overwriting one.
    VCFileDialog dialog(open, open ? CString() : extension, m_strSettingsFile,
                        open ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY : OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    // The dot is added here, so the extension resource has to be stored without one.
    dialog.AddFilter(LoadResString(IDS_SETTINGS_FILTER), CString(QStringLiteral("*.") + extension.ToQString()));
    dialog.SetSelectedFilter(0);
    VCRegistry* settings = UserSettings();
    const CString section = LoadResString(IDS_IMPORT_EXPORT_SECTION);
    const CString key = LoadResString(IDS_FOLDER_KEY);
    // The folder of the file last used on this tab comes first, then the one kept in the registry.
    // If neither is there, the dialog is given an empty folder.
    CString folder =
        m_strSettingsFile.IsEmpty() ? CString() : CString(QFileInfo(m_strSettingsFile.ToQString()).absolutePath());
    if (folder.IsEmpty() && settings)
        folder = settings->GetString(section, key);
    dialog.SetInitialDir(folder);
    // An accepted dialog with no file in its results counts as cancelled, which makes front()
    // valid below.
    if (dialog.DoModal() != IDOK || dialog.GetResults().empty())
        return false;
    m_strSettingsFile = dialog.GetResults().front();
    // Only the folder is kept: for C:/Galleries/a.xml that is C:/Galleries, passed through ToUNC.
    if (settings)
        settings->Set(section, key,
                      VCFileName::ToUNC(CString(QFileInfo(m_strSettingsFile.ToQString()).absolutePath())));
    return true;
}

void CGallerySlideExportTab::OnExportSettings()
{
    if (!ChooseSettingsFile(false))
        return;
    // Set after the file dialog has closed, so the user does not choose a file under the wait
    // cursor.
    const WaitCursor wait;
    m_pGallery->ExportSettingsFile(m_strSettingsFile);
}

void CGallerySlideExportTab::OnImportSettings()
{
    if (!ChooseSettingsFile(true))
        return;
    const WaitCursor wait;
    // The import stands first in the condition so that it runs even without an owning page. A
    // failed import leaves the page's preview and tabs as they are.
    if (!m_pGallery->ImportSettingsFile(m_strSettingsFile) || !m_pPage)
        return;
    m_pPage->BuildPreview(true);
    m_pPage->ClearPreview();
    // The tabs still show the values from before the import until they are reloaded.
    m_pPage->ReloadTabs();
    // The imported settings need not match the style picked in the strip, so that choice is
    // dropped.
    m_pPage->ClearStyleSelection();
}
