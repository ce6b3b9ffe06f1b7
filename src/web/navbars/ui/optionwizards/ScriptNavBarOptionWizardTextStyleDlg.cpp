/*
 * Edits a text style option: the default style in the right column and, beside it, one box per
 * property for the user's right to change it. The table drives both the boxes and their flags, and
 * AddOwnControls records each box with its bit so that OnOK can fold them back into the flags. The
 * option itself is assigned last.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextStyleDlg.h"

#include <QGroupBox>

#include "web/navbars/options/ScriptNavBarOptionTextStyle.h"
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardTextDecorationDlg.h"

namespace {
// The user-editing boxes, in the rows' order.
struct UserEditRow
{
    UINT id;
    DWORD flag;
};
// A row's index here is also its grid row, so the order must match that of the style controls, not
// that of the bits: 0x008 comes sixth, after 0x020.
constexpr UserEditRow kUserEdit[] = {{25734, 0x001}, {25742, 0x002}, {25744, 0x004}, {25736, 0x010},
                                     {25750, 0x020}, {25759, 0x008}, {25756, 0x040}, {25753, 0x080},
                                     {25748, 0x100}, {25760, 0x200}};
} // namespace

ScriptNavBarOptionWizardTextStyleDlg::ScriptNavBarOptionWizardTextStyleDlg(ScriptNavBarOptionTextStyle& option,
                                                                           DornelDoc* document, QWidget* parent)
    : ScriptNavBarTextStyleDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetStyle(), IDD, option, parent),
      m_dwEnableFlags(option.GetEnableFlags())
{
}

// Matches one exact bit: a combination such as 0x003 gives null, as does any flag before
// AddOwnControls has run.
QCheckBox* ScriptNavBarOptionWizardTextStyleDlg::GetUserEditCheck(DWORD flag) const
{
    for (const auto& [bit, box] : m_UserEdit)
        if (bit == flag)
            return box;
    return nullptr;
}

void ScriptNavBarOptionWizardTextStyleDlg::AddOwnControls(QFormLayout& form)
{
    auto* group = new QGroupBox(QStringLiteral("Default"), this);
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < int(std::size(kUserEdit)); ++row) {
        auto* box = NamedControl(new QCheckBox(QStringLiteral("User may edit"), group), kUserEdit[row].id);
        box->setChecked((m_dwEnableFlags & kUserEdit[row].flag) != 0);
        grid->addWidget(box, row, 0);
        m_UserEdit.emplace_back(kUserEdit[row].flag, box);
    }
    AddStyleControls(*grid, 0, 1);
    form.addRow(group);
}

void ScriptNavBarOptionWizardTextStyleDlg::OnOK()
{
    if (!ValidateBase())
        return;
    UpdateValue();
    if (RefuseNormalTextExport(*this, m_nExportMethod))
        return;
    // Bits above the ten properties stay as they were.
    for (const auto& [bit, box] : m_UserEdit)
        m_dwEnableFlags = box->isChecked() ? (m_dwEnableFlags | bit) : (m_dwEnableFlags & ~bit);
    // With flags 0x0401, clearing box 0x001 and checking 0x002 gives 0x0402 here; 0x0400 has no
    // box and survives.
    const ScriptNavBarOptionTextStyle fresh(m_strName, m_strDescription, m_bHidden, m_bExported,
                                            static_cast<ScriptNavBarExportMethod>(m_nExportMethod), GetResult(),
                                            m_dwEnableFlags);
    static_cast<ScriptNavBarOptionTextStyle&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
