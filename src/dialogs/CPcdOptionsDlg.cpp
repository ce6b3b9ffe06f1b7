#include "dialogs/CPcdOptionsDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <iterator>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/mfc/StringFormat.h"

namespace {

// The colour choices in the combo's order: their text and their value.
struct ColourChoice
{
    UINT text;
    int colour;
};
constexpr ColourChoice kColours[] = {
    {4573, CPcdOptionsDlg::TrueColour},
    {4571, CPcdOptionsDlg::Colours256},
    {4570, CPcdOptionsDlg::Colours16},
    {4572, CPcdOptionsDlg::Greyscale},
};

} // namespace

CPcdOptionsDlg::CPcdOptionsDlg(PhotoCDLibrary& library, PhotoCDLibrary::Handle image, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_library(library), m_image(image), m_pColour(new QComboBox(this)),
      m_pResolution(new QComboBox(this))
{
    setWindowTitle(LoadResString(IDD).ToQString());
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    m_pResolution->setObjectName(QString::number(IDC_RESOLUTION));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Color:"), m_pColour);
    form->addRow(QStringLiteral("&Resolution:"), m_pResolution);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

BOOL CPcdOptionsDlg::OnInitDialog()
{
    VCResourceDialog::OnInitDialog();
    m_pColour->clear();
    int selected = 0;
    for (int i = 0; i < int(std::size(kColours)); ++i) {
        m_pColour->addItem(LoadResString(kColours[i].text).ToQString());
        if (kColours[i].colour == m_nColour)
            selected = i;
    }
    m_pColour->setCurrentIndex(selected);

    m_pResolution->clear();
    if (!m_library.PCDgetResolution || !m_library.PCDgetCount || !m_library.PCDlistResolution)
        return TRUE;
    int16_t standard = 0;
    m_library.PCDgetResolution(m_image, &standard);
    uint32_t mask = 0;
    int16_t count = 0;
    m_library.PCDgetCount(m_image, &mask, &count);
    int added = 0;
    for (int bit = 0; bit < 32 && added < count; ++bit) {
        if (!(mask & (uint32_t(1) << bit)))
            continue;
        int16_t width = 0;
        int16_t height = 0;
        m_library.PCDlistResolution(int16_t(bit), &width, &height);
        CString size;
        size.Format(LoadResString(IDS_SIZE), int(width), int(height));
        m_pResolution->addItem(size.ToQString().left(63), bit);
        if (bit == standard)
            m_pResolution->setCurrentIndex(m_pResolution->count() - 1);
        ++added;
    }
    return TRUE;
}

void CPcdOptionsDlg::OnOK()
{
    const int colour = m_pColour->currentIndex();
    if (colour >= 0 && colour < int(std::size(kColours)))
        m_nColour = kColours[colour].colour;
    // Without a resolution to choose, the combo's error value.
    m_nResolution = m_pResolution->currentIndex() >= 0 ? m_pResolution->currentData().toInt() : -1;
    VCResourceDialog::OnOK();
}
