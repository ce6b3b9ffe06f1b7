#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"

#include <QGridLayout>
#include <QGroupBox>

#include "platform/ui/services/DialogText.h"

namespace {

QGroupBox* Frame(QWidget* parent, UINT id)
{
    auto* frame = new QGroupBox(DialogText(id), parent);
    frame->setObjectName(QString::number(id));
    return frame;
}

} // namespace

CGalleryPreviewDlg::CGalleryPreviewDlg(UINT templateId, void* galleryData, QWidget* parent)
    : VUIPageDlg(templateId, parent), m_pGalleryData(galleryData),
      m_pStyleFrame(Frame(this, IDC_STYLE_FRAME)), m_pPreviewFrame(Frame(this, IDC_PREVIEW_FRAME)),
      m_pSettingsFrame(Frame(this, IDC_SETTINGS_FRAME))
{
    // The style strip stretches across the top, the preview takes what
    // grows, the settings keep their width at the right.
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pStyleFrame, 0, 0, 1, 2);
    layout->addWidget(m_pPreviewFrame, 1, 0);
    layout->addWidget(m_pSettingsFrame, 1, 1);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(0, 1);
}

CGalleryPreviewDlg::~CGalleryPreviewDlg() = default;

BOOL CGalleryPreviewDlg::OnInitDialog()
{
    return TRUE;
}

void CGalleryPreviewDlg::Activate()
{
    BuildPreview(true);
    ClearPreview();
    LayoutPage();
}
