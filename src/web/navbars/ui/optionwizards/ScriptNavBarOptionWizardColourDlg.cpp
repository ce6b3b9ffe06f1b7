/*
 * Edits a colour option's definition on a private copy of its default colour. AddOwnControls fills
 * the controls from the option, OnColourButton replaces the private colour through a flyout, and
 * ShowColour repaints the button from it. UpdateEnabling greys out what the chosen export method
 * cannot use. Only OnOK writes to the option, after the base validation and a possible warning
 * about transparency.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardColourDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "platform/gdi/colour/CColour.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "web/navbars/options/ScriptNavBarOptionColour.h"

// The colour is cloned so that picking another one, or cancelling, leaves the option's own colour
// alone. Null stands for no colour.
ScriptNavBarOptionWizardColourDlg::ScriptNavBarOptionWizardColourDlg(ScriptNavBarOptionColour& option,
                                                                     DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionWizardBaseDlg(IDD, option, parent), m_pDocument(document),
      m_pColour(option.GetColour() ? option.GetColour()->Clone() : nullptr)
{
}

// Defaulted here and not in the header, where CColour is only forward declared and the unique_ptr
// could not delete it.
ScriptNavBarOptionWizardColourDlg::~ScriptNavBarOptionWizardColourDlg() = default;

void ScriptNavBarOptionWizardColourDlg::AddOwnControls(QFormLayout& form)
{
    const auto& option = static_cast<const ScriptNavBarOptionColour&>(GetOption());
    m_pProperty = NamedControl(new QComboBox(this), IDC_PROPERTY);
    // One entry per property number, in order, so the box's index is the property number itself.
    // OnOK relies on this when it stores currentIndex.
    for (int property = 0; property < ScriptNavBarOptionColour::kPropertyCount; ++property)
        m_pProperty->addItem(ScriptNavBarOptionColour::GetCssName(property).ToQString());
    m_pProperty->setCurrentIndex(option.GetExportProperty());
    form.addRow(QStringLiteral("Export property:"), m_pProperty);
    m_pButton = NamedControl(new VUIColourButton(this), IDC_COLOUR);
    m_pButton->SetFlat(true);
    // Needs m_pButton, so it has to follow the button's creation.
    ShowColour();
    form.addRow(QStringLiteral("Default Color"), m_pButton);
    m_pAllowTransparent = NamedControl(new QCheckBox(QStringLiteral("Allow transparent:"), this), IDC_ALLOW_TRANSPARENT);
    m_pAllowTransparent->setChecked(option.GetAllowTransparent());
    form.addRow(QString(), m_pAllowTransparent);
    m_pDontExport =
        NamedControl(new QCheckBox(QStringLiteral("Transparent = Don't export value:"), this), IDC_DONT_EXPORT_TRANSPARENT);
    m_pDontExport->setChecked(option.GetDontExportTransparent());
    form.addRow(QString(), m_pDontExport);
    connect(m_pButton, &QAbstractButton::clicked, this, &ScriptNavBarOptionWizardColourDlg::OnColourButton);
    // Qt does not emit clicked for setChecked, so code that sets this box itself must also call
    // UpdateEnabling.
    connect(m_pAllowTransparent, &QCheckBox::clicked, this, [this] { UpdateEnabling(); });
}

void ScriptNavBarOptionWizardColourDlg::ShowColour()
{
    if (m_pColour)
        m_pButton->SetColour(m_pColour->GetRGB());
    else
        m_pButton->SetColourNone();
}

void ScriptNavBarOptionWizardColourDlg::UpdateEnabling()
{
    // The controls do not exist before AddOwnControls has run, so an earlier call has nothing to
    // do.
    if (!m_pProperty)
        return;
    EnableMethodWithExported();
    const bool exported = GetExportedCheck()->isChecked();
    const int method = GetChosenMethod();
    // The property matters only to these three methods. With Exported ticked and JS chosen the
    // property box is enabled, and the "don't export" box too if transparent is allowed; with
    // Flash both are disabled.
    const bool css = method == static_cast<int>(ScriptNavBarExportMethod::CSS) ||
                     method == static_cast<int>(ScriptNavBarExportMethod::JS) ||
                     method == static_cast<int>(ScriptNavBarExportMethod::CSSFile);
    m_pProperty->setEnabled(exported && css);
    m_pDontExport->setEnabled(exported && css && m_pAllowTransparent->isChecked());
}

void ScriptNavBarOptionWizardColourDlg::OnColourButton()
{
    // The fifth argument follows the check box as it stands now, not the value saved in the
    // option.
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, m_pAllowTransparent->isChecked() ? 1 : 0, 1);
    flyout.Init(IDC_COLOUR, CRect(0, 0, kFlyoutSize, kFlyoutSize), this, m_pColour.get());
    // Lines up the right edges of flyout and button. For a button 100 wide, x starts at 100 - 136
    // = -36 relative to the button, and y is just below it.
    const QPoint corner = m_pButton->mapToGlobal(QPoint(m_pButton->width() - kFlyoutSize, m_pButton->height()));
    if (!flyout.TrackFlyout(corner.x(), corner.y(), this))
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    // The clone is made while the local flyout still exists, and before reset deletes the old
    // colour, which the flyout was given as its starting value.
    m_pColour.reset(chosen ? chosen->Clone() : nullptr);
    ShowColour();
}

void ScriptNavBarOptionWizardColourDlg::OnOK()
{
    if (!ValidateBase())
        return;
    const bool allowTransparent = m_pAllowTransparent->isChecked();
    // Asked before anything is assigned, so any answer but Yes returns to the dialog with the
    // option unchanged.
    if (m_nExportMethod == static_cast<int>(ScriptNavBarExportMethod::Flash) && allowTransparent &&
        MessageBoxService::ShowText(0,
                                    CString(u"You have set output method to Flash but are allowing colour to be "
                                            u"transparent.\r\nAre you sure you want to continue?"),
                                    MB_ICONWARNING | MB_YESNO, this) != IDYES)
        return;
    // The property and the "don't export" flag are stored even when their controls are disabled.
    const ScriptNavBarOptionColour fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                         static_cast<ScriptNavBarExportMethod>(m_nExportMethod),
                                         m_pProperty->currentIndex(), m_pColour.get(), allowTransparent,
                                         m_pDontExport->isChecked());
    static_cast<ScriptNavBarOptionColour&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
