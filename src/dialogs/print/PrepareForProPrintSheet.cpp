/*
 * Runs the wizard that publishes a design for a print service, and holds the state its pages
 * share: the settings, the profile path and the output path. Step 1 sets the profile path and
 * calls PublishForPrintService, which loads that profile, asks for a file and writes it. Step 2
 * then calls ReviewFile on the path that was stored. The bool results tell the pages whether the
 * wizard may move on.
 */
#include "dialogs/print/PrepareForProPrintSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "dialogs/COutputWindow.h"
#include "dialogs/print/PrepareForProPrintIntro.h"
#include "dialogs/print/PrepareForProPrintStep1.h"
#include "dialogs/print/PrepareForProPrintStep2.h"
#include "dialogs/print/PrepareForProPrintStep3.h"
#include "document/DornelDoc.h"
#include "pdf/PublishBrevantPrint.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/InstallRegistryPath.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/mfc/DialogResults.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DesktopService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

// Texts for the save dialog come in two sets, one for a PDF and one for page pictures; the
// profile's settings decide which is used.
constexpr UINT kIdsPdfTitle = 4786;
constexpr UINT kIdsPdfExtension = 4489;
constexpr UINT kIdsPdfFilter = 4491;
constexpr UINT kIdsImageTitle = 3382;
constexpr UINT kIdsImageExtension = 2365;
constexpr UINT kIdsImageFilter = 2497;
constexpr UINT kIdsFailedToOpen = 2389;

} // namespace

PrepareForProPrintSheet::PrepareForProPrintSheet(QWidget* owner, DornelDoc* document)
    : VUIPropSheet(LoadResString(kCaption), owner),
      m_pSettings(std::make_unique<PublishPDFSettings>(LoadResString(kIdsSettingsName))), m_pOwner(owner),
      m_pDocument(document)
{
    setObjectName(QStringLiteral("PrepareForProPrintSheet"));
    // The order here is the order of the wizard's steps.
    m_Pages.push_back(std::make_unique<PrepareForProPrintIntro>(*this));
    m_Pages.push_back(std::make_unique<PrepareForProPrintStep1>(*this));
    m_Pages.push_back(std::make_unique<PrepareForProPrintStep2>(*this));
    m_Pages.push_back(std::make_unique<PrepareForProPrintStep3>(*this));
    // The base class gets plain pointers, while m_Pages keeps ownership.
    for (const auto& page : m_Pages)
        AddPage(page.get());
    SetWizardMode();
    HideButtons(false, false, true);
}

// The members are destroyed before the base class, so the base must let go of its page pointers
// here or it would be left with dangling ones.
PrepareForProPrintSheet::~PrepareForProPrintSheet()
{
    // Forgotten, not removed: removing the active page would make another
    // active, and a page made active may ask the user something.
    for (const auto& page : m_Pages)
        ForgetPage(page.get());
}

QString PrepareForProPrintSheet::GetProfileFolder()
{
    const CString folder = VCAppUserFile::GetUserRegFolder(CString(u"Directories"), CString(kProfilesFolderValue),
                                                           CString(u"Print Service Profiles"));
    // Missing parent folders are made too, and an existing folder is left as it is, so this can
    // run on each call.
    QDir().mkpath(folder.ToQString());
    return folder.ToQString();
}

bool PrepareForProPrintSheet::PublishForPrintService()
{
    PublishPDFSettings& settings = *m_pSettings;
    // The profile is read anew on each attempt, so the settings match the path chosen last.
    if (!settings.LoadSettings(CString(m_strProfilePath))) {
        CString text;
        text.Format(LoadResString(kIdsCannotLoadProfile), CString(m_strProfilePath));
        MessageBoxService::ShowText(kIdsCannotLoadProfile, text, MB_OK | MB_ICONWARNING, this);
        return false;
    }
    // All pages are published, numbered from 1: a three-page document gives 1, 2, 3, and no
    // document gives an empty list. The settings outlive this call, so without the clear a second
    // attempt could list pages twice.
    settings.m_PageList.clear();
    for (int page = 1; page <= (m_pDocument ? m_pDocument->GetPageCount() : 0); ++page)
        settings.m_PageList.push_back(page);
    PublishBrevantPrint publish(m_pDocument, settings);
    // Known only once the profile is loaded; extension, filter and title all follow from it.
    const bool images = settings.m_bImagesOnly;
    const CString extension = LoadResString(images ? kIdsImageExtension : kIdsPdfExtension);
    VCFileDialog dialog(false, extension, m_pDocument ? m_pDocument->GetTitle() : CString(),
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(images ? kIdsImageFilter : kIdsPdfFilter),
                     CString(QStringLiteral("*.") + extension.ToQString()));
    dialog.SetSelectedFilter(0);
    dialog.SetTitle(LoadResString(images ? kIdsImageTitle : kIdsPdfTitle));
    if (dialog.DoModal() != IDOK)
        return false;
    m_strOutputPath = dialog.GetPathName();
    // Retry tries the same path again without asking for another name, which helps when the file
    // was merely in use. Cancel leaves the loop with false, so the wizard stays on its page.
    for (;;) {
        if (publish.BeginDocument(m_strOutputPath)) {
            publish.WritePages();
            publish.EndDocument();
            // Warnings are shown to the user but do not count as failure: the wizard still moves
            // on.
            if (!publish.GetWarnings().empty()) {
                QStringList warnings;
                for (const CString& warning : publish.GetWarnings())
                    warnings << warning.ToQString();
                COutputWindow window(warnings, this);
                window.DoModal();
            }
            // The pictures are reviewed from the first.
            if (images && !publish.GetPageImages().isEmpty())
                m_strOutputPath = CString(publish.GetPageImages().front());
            return true;
        }
        CString text;
        text.Format(LoadResString(kIdsFailedToOpen), m_strOutputPath);
        if (MessageBoxService::ShowText(kIdsFailedToOpen, text, MB_RETRYCANCEL | MB_ICONWARNING, this) != IDRETRY)
            return false;
    }
}

// Opens whatever path the last publishing stored, which for pictures is the first page's image. On
// failure the user is told and false keeps the wizard on step 2.
bool PrepareForProPrintSheet::ReviewFile()
{
    if (DesktopService::OpenUrl(QUrl::fromLocalFile(m_strOutputPath.ToQString())))
        return true;
    MessageBoxService::Show(kIdsCannotShowFile, MB_OK | MB_ICONWARNING, this);
    return false;
}

void PrepareForProPrintSheet::OpenPrintingResources(bool fromWizardEnd)
{
    QUrl address = GetInstallRegistryAddress(CString(u"HELP"), CString(kResourcesValue));
    // With no address registered the button does nothing, and no message is shown.
    if (address.isEmpty())
        return;
    QString query = LoadResString(kIdsVisit).ToQString();
    if (fromWizardEnd)
        query += LoadResString(kIdsFromWizard).ToQString();
    // The parts start with "&": the first becomes the query's start.
    const QString existing = address.query();
    // With parts "&b=2", an address without a query gets "b=2", and one that has "a=1" gets
    // "a=1&b=2".
    address.setQuery(existing.isEmpty() ? query.mid(1) : existing + query);
    if (!DesktopService::OpenUrl(address))
        MessageBoxService::Show(kIdsCannotLaunchBrowser, MB_OK | MB_ICONWARNING, this);
}
