/*
 * Edits the definition of an array option: the base option that sets the element type, and the
 * list of default elements. Choosing a type replaces the base option and goes straight on to
 * editing it, and each edit passes the base option's export method to the listed defaults. Nothing
 * is assigned to the option from here until OK, which checks the name and the base option,
 * collects the rows and then assigns a newly built array option.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardArrayDlg.h"

#include <QCursor>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOptionArray.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionTypeMenu.h"

ScriptNavBarOptionWizardArrayDlg::ScriptNavBarOptionWizardArrayDlg(ScriptNavBarOptionArray& option,
                                                                   DornelDoc* document, QWidget* parent)
    : ScriptNavBarOptionArrayDlg<ScriptNavBarOptionWizardBaseDlg>(document, option.GetBaseOption(),
                                                                   &option.GetElements(), IDD, option, parent)
{
}

void ScriptNavBarOptionWizardArrayDlg::AddOwnControls(QFormLayout& form)
{
    m_pBaseText = NamedControl(new QLineEdit(this), IDC_BASE_OPTION);
    m_pBaseText->setReadOnly(true);
    auto* select = NamedControl(new QPushButton(QStringLiteral("Select type"), this), IDC_SELECT_TYPE);
    // Needs its object name before ShowBaseOption runs below, which finds this button by that id.
    auto* edit = NamedControl(new QPushButton(QStringLiteral("Edit"), this), IDC_EDIT_BASE);
    // Push buttons in a Qt dialog are auto-default; left so, Enter could press one of these
    // instead of OK.
    select->setAutoDefault(false);
    edit->setAutoDefault(false);
    auto* base = new QHBoxLayout;
    base->addWidget(m_pBaseText, 1);
    base->addWidget(select);
    base->addWidget(edit);
    form.addRow(QStringLiteral("Base Option:"), base);
    auto* defaults = new QVBoxLayout;
    AddArrayControls(*defaults);
    form.addRow(QStringLiteral("Defaults:"), defaults);
    connect(select, &QPushButton::clicked, this, [this] { OnTypeChosen(ChooseOptionType(this, QCursor::pos())); });
    connect(edit, &QPushButton::clicked, this, [this] { OnEditBase(); });
    ShowBaseOption();
}

void ScriptNavBarOptionWizardArrayDlg::ShowBaseOption()
{
    const ScriptNavBarOption* base = GetBaseOption();
    m_pBaseText->setText(base ? base->GetTypeName().ToQString() : QStringLiteral("Select"));
    if (auto* edit = findChild<QPushButton*>(QString::number(IDC_EDIT_BASE)))
        edit->setEnabled(base != nullptr);
}

void ScriptNavBarOptionWizardArrayDlg::OnTypeChosen(ScriptNavBarOption* chosen)
{
    // Takes ownership at once, so every early return below deletes the chosen option. A dismissed
    // popup arrives here as null and changes nothing.
    std::unique_ptr<ScriptNavBarOption> option(chosen);
    if (!option)
        return;
    const ScriptNavBarOption* base = GetBaseOption();
    // Asks only if defaults would be lost: going from String to Int with three rows asks, while an
    // empty list or the same class goes straight on. Any answer but OK keeps the old base option.
    if (base && GetElementList()->GetItemCount() > 0 && base->GetRuntimeClass() != option->GetRuntimeClass() &&
        MessageBoxService::ShowText(0,
                                    CString(u"Changing the option type will remove all items from the default "
                                            u"list.\r\nAre you sure you want to continue?"),
                                    MB_ICONWARNING | MB_OKCANCEL, this) != IDOK)
        return;
    ReplaceBaseOption(option.release());
    ShowBaseOption();
    OnEditBase();
}

void ScriptNavBarOptionWizardArrayDlg::OnEditBase()
{
    ScriptNavBarOption* base = GetEditableBaseOption();
    if (!base)
        return;
    base->EditDefinition(GetArrayDocument(), nullptr);
    ShowBaseOption();
    // The defaults publish by their base option's method.
    ScriptNavBarOptionListCtrl* list = GetElementList();
    // Runs however the edit ended, so the rows match the base option's method even if it did not
    // change.
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->GetOption(row)->SetExportMethod(base->GetExportMethod());
    UpdateArrayButtons();
}

void ScriptNavBarOptionWizardArrayDlg::OnOK()
{
    // ValidateBase comes first because it also reads the controls into the fields used to build
    // the new option below.
    if (!ValidateBase())
        return;
    if (!GetBaseOption()) {
        ShowNavBarWarning(CString(u"Choose a base option"), findChild<QPushButton*>(QString::number(IDC_SELECT_TYPE)),
                          this);
        return;
    }
    // Has to precede GetElements below, so that the elements passed on include what the rows now
    // hold.
    CollectRows();
    const ScriptNavBarOptionArray fresh(m_strName, m_strDescription, m_bHidden, m_bExported, GetBaseOption(),
                                        GetElements());
    // The downcast holds because the constructor accepts only a ScriptNavBarOptionArray.
    static_cast<ScriptNavBarOptionArray&>(GetOption()).Assign(fresh);
    ScriptNavBarOptionWizardBaseDlg::OnOK();
}
