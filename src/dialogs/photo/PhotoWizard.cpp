/*
 * Runs the wizard's pages as one modal sheet and holds what they share: the picture, the test
 * region and the two choices. The pages are made at the first DoModal and kept for later calls.
 * The coarse page writes its choice here, and the fine page reads it back as its offset.
 */
#include "dialogs/photo/PhotoWizard.h"

#include "dialogs/photo/PhotoWizardPage1.h"
#include "dialogs/photo/PhotoWizardPage4.h"
#include "dialogs/photo/PhotoWizardPage5.h"
#include "dialogs/photo/PhotoWizardPage6.h"
#include "platform/mfc/CWinApp.h"

namespace {
// The help command that opens a topic by its context number.
constexpr UINT kHelpContext = 1;
} // namespace

PhotoWizard::PhotoWizard(DrawObject* picture, QWidget* parent)
    : CPropertySheet(CString(kCaption), parent), m_pPicture(picture)
{
    setObjectName(QStringLiteral("PhotoWizard"));
}

PhotoWizard::~PhotoWizard()
{
    // The owning members are destroyed after this body but before the base sheet, so the pages
    // leave the sheet while they still exist. They are null if DoModal never ran.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{m_pPage1.get(), m_pPage4.get(), m_pPage5.get(),
                                                                     m_pPage6.get()})
        if (page)
            RemovePage(page);
}

void PhotoWizard::SetCoarse(int brightness, int contrast)
{
    m_nCoarseBrightness = brightness;
    m_nCoarseContrast = contrast;
}

void PhotoWizard::SetFine(int brightness, int contrast)
{
    m_nFineBrightness = brightness;
    m_nFineContrast = contrast;
}

INT_PTR PhotoWizard::DoModal()
{
    // The first page stands for all four; without this test a second call would destroy pages that
    // the sheet still lists.
    if (!m_pPage1) {
        m_pPage1 = std::make_unique<PhotoWizardPage1>();
        m_pPage4 = std::make_unique<PhotoWizardPage4>(*this);
        m_pPage5 = std::make_unique<PhotoWizardPage5>(*this);
        m_pPage6 = std::make_unique<PhotoWizardPage6>();
        for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{m_pPage1.get(), m_pPage4.get(),
                                                                         m_pPage5.get(), m_pPage6.get()})
            AddPage(page);
    }
    SetWizardMode();
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    return CPropertySheet::DoModal();
}

void PhotoWizard::OnHelp()
{
    if (CWinApp* app = CWinApp::Get())
        app->WinHelpInternal(0, kHelpContext);
}
