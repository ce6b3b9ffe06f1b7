/*
 * Chooses which form fields a reset action covers. OnInitDialog offers the document's field names
 * with the action's stored names chosen, and Apply writes the name list and the exclude flag back
 * together.
 */
#include "pdf/ui/FormResetActionDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <utility>
#include <QListWidget>
#include <QRadioButton>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormSubmitVisitor.h"
#include "pdf/forms/actions/CFormAction.h"

FormResetActionDlg::FormResetActionDlg() : FormActionDlg(IDD) {}

BOOL FormResetActionDlg::OnInitDialog()
{
    FormSubmitVisitor fields;
    if (IDornelDoc* document = GetField() ? GetField()->GetDocument() : nullptr)
        fields.VisitDocument(document);
    std::vector<CString> chosen;
    GetAction()->GetNameList(chosen);
    m_pWhich = new QButtonGroup(this);
    int index = 0;
    // The button ids count up from 0 in this order: 0 is all fields, 1 the selected ones. The code
    // below relies on both numbers.
    for (const auto& [id, text] :
         {std::pair<UINT, const char*>{IDC_ALL, "&All fields"}, {IDC_SELECTED, "&Selected fields:"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), this);
        radio->setObjectName(QString::number(id));
        m_pWhich->addButton(radio, index++);
        Layout().addWidget(radio);
    }
    m_pFields = AddFieldList(fields.GetNames(), chosen);
    m_pWhich->button(chosen.empty() ? 0 : 1)->setChecked(true);
    // Set by hand because idClicked answers only to the user's clicks, not to setChecked.
    m_pFields->setEnabled(!chosen.empty());
    connect(m_pWhich, &QButtonGroup::idClicked, this, [this](int id) { m_pFields->setEnabled(id == 1); });
    return TRUE;
}

BOOL FormResetActionDlg::Apply()
{
    const bool selected = m_pWhich->checkedId() == 1;
    GetAction()->SetNameList(selected ? SelectedNames(m_pFields) : std::vector<CString>());
    // All fields is stored as an empty list with exclude 1: everything except nothing.
    GetAction()->SetExclude(selected ? 0 : 1);
    return TRUE;
}
