/*
 * Edits which fields an action shows or hides. OnInitDialog collects the field names of the
 * document and marks those the action already holds; Apply stores the selected names and the
 * chosen direction.
 */
#include "pdf/ui/forms/FormHideActionDlg.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <utility>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "pdf/forms/FormObject.h"
#include "pdf/forms/FormObjectVisitor.h"
#include "pdf/forms/actions/CFormAction.h"

FormHideActionDlg::FormHideActionDlg() : FormActionDlg(IDD) {}

BOOL FormHideActionDlg::OnInitDialog()
{
    FormObjectVisitor fields;
    // Without a field or a document nothing is visited, and the collected names stay empty.
    if (IDornelDoc* document = GetField() ? GetField()->GetDocument() : nullptr)
        fields.VisitDocument(document);
    std::vector<CString> chosen;
    GetAction()->GetNameList(chosen);
    Layout().addWidget(new QLabel(QStringLiteral("&Fields:"), this));
    m_pFields = AddFieldList(fields.GetNames(), chosen);
    m_pShow = new QButtonGroup(this);
    int index = 0;
    for (const auto& [id, text] : {std::pair<UINT, const char*>{IDC_SHOW, "&Show"}, {IDC_HIDE, "&Hide"}}) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), this);
        radio->setObjectName(QString::number(id));
        // The button ids follow the action's hide value: 0 is Show and 1 is Hide. Reordering the
        // pairs would swap the meaning in the lines below and in Apply.
        m_pShow->addButton(radio, index++);
        Layout().addWidget(radio);
    }
    int hide = 1;
    GetAction()->GetHide(hide);
    m_pShow->button(hide ? 1 : 0)->setChecked(true);
    return TRUE;
}

BOOL FormHideActionDlg::Apply()
{
    GetAction()->SetNameList(SelectedNames(m_pFields));
    GetAction()->SetHide(m_pShow->checkedId() == 1 ? 1 : 0);
    return TRUE;
}
