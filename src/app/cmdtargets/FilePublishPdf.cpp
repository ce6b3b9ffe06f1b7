// File > Publish PDF Slideshow and File > Prepare for Professional
// Printing (a part of FileCmdTarget).
#include "app/cmdtargets/FileCmdTarget.h"

#include <QFileInfo>

#include "app/CMainFrame.h"
#include "dialogs/print/PrepareForProPrintSheet.h"
#include "document/DornelDoc.h"
#include "pdf/PublishPDF.h"
#include "pdf/PublishPDFSettings.h"
#include "pdf/ui/PublishPDFStatusDlg.h"
#include "pdf/ui/PublishPDFWindows.h"
#include "pdf/ui/PublishPdfSlideshowPropertySheet.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/mfc/DialogResults.h"

namespace {

constexpr UINT kIdsSlideshowSettings = 4917;

} // namespace

// One settings object runs through the whole method: it is loaded from the registry, handed to the
// sheet, used by the publishing run and stored at the end.
void FileCmdTarget::OnPublishPdfSlideshow()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    VCRegistry* user = VCAppRegistry::User();
    PublishPDFSettings settings(LoadResString(kIdsSlideshowSettings));
    if (user)
        settings.LoadSettings(*user);
    // Set after loading, so stored values cannot turn the slide show or its full screen opening
    // off.
    settings.m_bSlideshow = true;
    settings.m_nOpenMode = PublishPDFSettings::OpenFullScreen;
    QWidget* owner = GetMainFrame();
    {
        // The block destroys the sheet before the file chooser opens. Cancelling here returns
        // before anything is stored, whereas cancelling the file chooser still saves the settings
        // below.
        PublishPdfSlideshowPropertySheet sheet(document, settings, owner);
        if (sheet.DoModal() != IDOK)
            return;
    }
    const CString directories(u"Directories");
    const CString folderValue(u"PublishPDFDir");
    CString path;
    // Only the last extension is cut: "Menu.v2.abc" proposes "Menu.v2". A document without a path
    // has an empty name and proposes its title.
    const CString name(QFileInfo(document->GetPathName().ToQString()).completeBaseName());
    if (PublishPDFWindows::ChooseFile(name.IsEmpty() ? document->GetTitle() : name,
                                      user ? user->GetString(directories, folderValue) : CString(), path, owner)) {
        if (user)
            user->Set(directories, folderValue, CString(QFileInfo(path.ToQString()).absolutePath()));
        // Only a failed BeginDocument leads to another try, with a new status window and a new
        // run. Once the document has begun, its result is shown and the loop ends, whether or not
        // it finished.
        for (;;) {
            // Declared before the run, which holds a pointer to it, so that it is destroyed after
            // the run.
            PublishPDFStatusDlg status(owner);
            PublishPDF publish(document, settings, &status);
            if (publish.BeginDocument(path)) {
                publish.WritePages();
                const bool finished = publish.EndDocument();
                PublishPDFWindows::ShowResult(publish, settings, path, finished, owner);
                break;
            }
            if (!PublishPDFWindows::AskRetry(path, owner))
                break;
        }
    }
    if (user)
        settings.SaveSettings(*user);
}

void FileCmdTarget::OnPrepareForPrinting()
{
    DornelDoc* document = GetDornelDoc();
    if (!document)
        return;
    PrepareForProPrintSheet wizard(GetMainFrame(), document);
    wizard.DoModal();
}
