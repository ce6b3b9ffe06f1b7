/*
 * Asks for a width and height, which callers give and receive in whole pixels while the dialog
 * holds them in document units. SetSize converts on the way in and GetSize on the way out.
 * OnInitDialog loads the stored values into the edits, and OnOK brings them back, so a cancelled
 * dialog still reports the earlier size.
 */
#include "dialogs/WebResolutionDlg.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"

namespace
{
double DocumentUnitsOf(int pixels)
{
    return VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits);
}

// Rounds to the nearest pixel because the conversion runs through floating point: a stored 800
// that comes back as 799.9999 must not turn into 799.
int PixelsOf(double documentUnits)
{
    return static_cast<int>(std::lround(VCUnit(documentUnits, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels)));
}
}  // namespace

WebResolutionDlg::WebResolutionDlg(QWidget* parent)
    : VCResourceDialog(IDD, parent),
      m_pWidth(new VUIUnitEdit(this)),
      m_pHeight(new VUIUnitEdit(this)),
      m_pWidthSpin(new VUIUnitSpin(this)),
      m_pHeightSpin(new VUIUnitSpin(this)),
      m_dWidth(DocumentUnitsOf(800)),
      m_dHeight(DocumentUnitsOf(600))
{
    setWindowTitle(QStringLiteral("Preview Custom Size"));
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pHeight->setObjectName(QString::number(IDC_HEIGHT));
    m_pWidthSpin->setObjectName(QString::number(IDC_WIDTH_SPIN));
    m_pHeightSpin->setObjectName(QString::number(IDC_HEIGHT_SPIN));
    // Ties the spin to its edit, so the arrows work on the number shown beside them.
    m_pWidthSpin->SetBuddy(m_pWidth);
    m_pHeightSpin->SetBuddy(m_pHeight);

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* width = new QHBoxLayout;
    width->addWidget(m_pWidth, 1);
    width->addWidget(m_pWidthSpin);
    form->addRow(QStringLiteral("Width:"), width);
    auto* height = new QHBoxLayout;
    height->addWidget(m_pHeight, 1);
    height->addWidget(m_pHeightSpin);
    form->addRow(QStringLiteral("Height:"), height);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QString::number(IDOK));
    ok->setDefault(true);
    cancel->setObjectName(QString::number(IDCANCEL));
    // The buttons go through OnOK and OnCancel, so the edits are read before the dialog ends.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    layout->addWidget(buttons);
}

// Changes the stored size but not the edits, so it has to be called before OnInitDialog runs. The
// limits are not applied here.
void WebResolutionDlg::SetSize(int width, int height)
{
    m_dWidth = DocumentUnitsOf(width);
    m_dHeight = DocumentUnitsOf(height);
}

void WebResolutionDlg::GetSize(int& width, int& height) const
{
    width = PixelsOf(m_dWidth);
    height = PixelsOf(m_dHeight);
}

BOOL WebResolutionDlg::OnInitDialog()
{
    const VCUnit display(1.0, VCUnit::Pixels);
    const VCUnit minimum(kMinimumPixels, VCUnit::Pixels);
    const VCUnit maximum(kMaximumPixels, VCUnit::Pixels);
    const VCUnit step(1.0, VCUnit::Pixels);
    // Spins and edits get the same limits, step and display unit, so that arrows and typing agree
    // on what is allowed.
    for (VUIUnitSpin* spin : {m_pWidthSpin, m_pHeightSpin})
    {
        spin->Initialise(minimum, maximum, step, display);
        spin->EnableUnits();
    }
    for (VUIUnitEdit* edit : {m_pWidth, m_pHeight})
    {
        edit->Initialise(minimum, maximum, step, display);
        edit->EnableUnits();
    }
    // The edits take document units here although they display pixels, so the stored values go in
    // unconverted.
    m_pWidth->SetValue(m_dWidth);
    m_pHeight->SetValue(m_dHeight);
    return TRUE;
}

void WebResolutionDlg::OnOK()
{
    // The edits keep their values within the range; an empty or unreadable
    // one leaves its side as it was.
    double value = 0;
    // A separate variable takes the result, so a failed read cannot disturb the stored width.
    if (m_pWidth->GetValue(value))
        m_dWidth = value;
    if (m_pHeight->GetValue(value))
        m_dHeight = value;
    EndDialog(IDOK);
}
