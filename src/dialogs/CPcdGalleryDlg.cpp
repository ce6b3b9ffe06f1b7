#include "dialogs/CPcdGalleryDlg.h"

#include <QVBoxLayout>

#include "dialogs/DNMcGalleryLb.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"

CPcdGalleryDlg::CPcdGalleryDlg(PhotoCDLibrary& library, const CString& overviewPath, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_library(library), m_pGallery(new DNMcGalleryLb(library, &m_overview, this)),
      m_strFileName(overviewPath)
{
    setWindowTitle(LoadResString(IDD).ToQString());
    m_pGallery->setObjectName(QString::number(IDC_GALLERY));
    if (m_library.PCDOopen)
        m_bOpen = m_library.PCDOopen(overviewPath.ToQString().toLocal8Bit().constData(), &m_overview) == 0;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pGallery, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
}

CPcdGalleryDlg::~CPcdGalleryDlg()
{
    if (m_bOpen && m_library.PCDOclose)
        m_library.PCDOclose(m_overview);
}

BOOL CPcdGalleryDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    m_pGallery->ResetContent();
    m_pGallery->SetArraySize(3, 4);
    if (!m_bOpen || !m_library.PCDOsetResolution || !m_library.PCDOgetCount)
        return TRUE;
    m_library.PCDOsetResolution(m_overview, 0);
    int16_t count = 0;
    m_library.PCDOgetCount(m_overview, &count);
    m_pGallery->Fill(count);
    return TRUE;
}

void CPcdGalleryDlg::OnOK()
{
    VCResourceDialog::OnOK();
    if (!m_bOpen || !m_library.PCDOsetSelect || !m_library.PCDOgetFriend)
        return;
    // The toolkit counts images from 1.
    m_library.PCDOsetSelect(m_overview, int16_t(m_pGallery->currentRow() + 1));
    char name[260] = {};
    if (m_library.PCDOgetFriend(m_overview, name, int32_t(sizeof(name) - 1)) == 0)
        m_strFileName = CString(QString::fromLocal8Bit(name));
}
