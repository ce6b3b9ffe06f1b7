/*
 * Lets the user tick which of a set of fields to use. SetFields must come before the dialog opens,
 * since OnInitDialog fills the list from m_fields; OnOK then turns the ticks into m_selected,
 * which IsFieldSelected reads. A list row, its name and its flag share one index, so the rows must
 * keep the order of m_fields.
 */
#include "merge/ui/DlgFields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/CException.h"
#include "platform/mfc/CWinApp.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogText.h"

DlgFields::DlgFields(QWidget* parent) : VCResourceDialog(IDD, parent)
{
    setWindowTitle(DialogText(IDD));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(DialogText(IDS_COLUMN), this);
    layout->addWidget(title);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList);
    auto* buttons = new QHBoxLayout;
    const std::pair<UINT, void (DlgFields::*)()> actions[] = {
        {IDC_SELECT_ALL, &DlgFields::OnSelectAll},
        {IDC_SELECT_NONE, &DlgFields::OnSelectNone},
        {IDC_TOGGLE, &DlgFields::OnToggleSelect},
    };
    for (const auto& [id, handler] : actions) {
        auto* button = new QPushButton(DialogText(id), this);
        button->setObjectName(QString::number(id));
        button->setAutoDefault(false);
        // The handler is copied into the slot, which runs long after the loop and the actions
        // array are gone.
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void DlgFields::SetFields(const CStringArray& names)
{
    m_fields.clear();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        m_fields.push_back(names[i]);
    // Fields count as unselected until OnOK stores the ticks, even though OnInitDialog shows them
    // ticked.
    m_selected.assign(m_fields.size(), false);
}

bool DlgFields::IsFieldSelected(int index) const
{
    // With 3 fields, 0 to 2 are valid; anything else throws.
    if (index < 0 || index >= int(m_selected.size()))
        throw CInvalidArgException();
    return m_selected[size_t(index)];
}

BOOL DlgFields::OnInitDialog()
{
    // Without clearing, a second opening would add the rows again and break the match of row to
    // field.
    m_pList->clear();
    for (const CString& name : m_fields) {
        auto* item = new QListWidgetItem(name.ToQString(), m_pList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    return TRUE;
}

void DlgFields::OnSelectAll()
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_pList->item(i)->setCheckState(Qt::Checked);
}

void DlgFields::OnSelectNone()
{
    for (int i = 0; i < m_pList->count(); ++i)
        m_pList->item(i)->setCheckState(Qt::Unchecked);
}

void DlgFields::OnToggleSelect()
{
    for (int i = 0; i < m_pList->count(); ++i) {
        QListWidgetItem* item = m_pList->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void DlgFields::OnOK()
{
    bool any = false;
    for (int i = 0; i < m_pList->count(); ++i)
        any = any || m_pList->item(i)->checkState() == Qt::Checked;
    // With nothing ticked, or no rows at all, the dialog stays open and m_selected keeps its old
    // flags.
    if (!any) {
        if (CWinApp* app = CWinApp::Get())
            app->DoMessageBox(CString(DialogText(IDS_SELECT_ONE)), MB_OK | MB_ICONERROR, IDS_SELECT_ONE);
        return;
    }
    m_selected.assign(m_fields.size(), false);
    // The second bound keeps the writes inside m_selected if the list has more rows than there are
    // fields.
    for (int i = 0; i < m_pList->count() && i < int(m_selected.size()); ++i)
        m_selected[size_t(i)] = m_pList->item(i)->checkState() == Qt::Checked;
    VCResourceDialog::OnOK();
}
