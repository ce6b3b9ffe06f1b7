/*
 * Edits the picture size and JPEG quality of a gallery without touching the gallery itself. The
 * constructor copies the three values, OnInitDialog puts them in the spin boxes, and OnOK copies
 * them back for the caller to read through the getters. After Cancel the members still hold the
 * starting values.
 */
#include "gallery/ui/dialogs/CGalleryAdvancedDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "gallery/objects/CGalleryObject.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

namespace {

QSpinBox* NumberBox(QWidget* parent, UINT id, int low, int high)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::number(id));
    // The range also bounds what OnInitDialog puts in: a stored width of 100 shows as 150, and OK
    // then returns 150.
    box->setRange(low, high);
    return box;
}

} // namespace

CGalleryAdvancedDlg::CGalleryAdvancedDlg(const CGalleryObject& imageSet, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_nWidth(imageSet.GetDefaultImageSize().cx),
      m_nHeight(imageSet.GetDefaultImageSize().cy), m_nQuality(imageSet.GetImageQuality())
{
    setObjectName(QStringLiteral("CGalleryAdvancedDlg"));
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(DialogText(IDC_EXPLANATION), this);
    explanation->setObjectName(QString::number(IDC_EXPLANATION));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* form = new QFormLayout;
    m_pWidth = NumberBox(this, IDC_WIDTH, 150, 3000);
    m_pHeight = NumberBox(this, IDC_HEIGHT, 150, 3000);
    m_pQuality = NumberBox(this, IDC_QUALITY, 1, 100);
    form->addRow(DialogText(IDC_WIDTH), m_pWidth);
    form->addRow(DialogText(IDC_HEIGHT), m_pHeight);
    form->addRow(DialogText(IDC_QUALITY), m_pQuality);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CGalleryAdvancedDlg::OnInitDialog()
{
    m_pWidth->setValue(m_nWidth);
    m_pHeight->setValue(m_nHeight);
    m_pQuality->setValue(m_nQuality);
    return TRUE;
}

void CGalleryAdvancedDlg::OnOK()
{
    m_nWidth = m_pWidth->value();
    m_nHeight = m_pHeight->value();
    m_nQuality = m_pQuality->value();
    // The base class closes the dialog, so the values are read before this call.
    VCResourceDialog::OnOK();
}
