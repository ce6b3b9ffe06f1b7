/*
 * Lets the user pick a name from a sorted list or type a new one. The text reaches m_strName only
 * through OnOK, once it has passed validation, and the caller then reads it with GetName. After a
 * cancel the name is still empty and GetName returns false.
 */
#include "ui/panels/CategoryNameSelectDlg.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "platform/ui/services/DialogButtons.h"
#include "dialogs/CategoryNameDlg.h"

CategoryNameSelectDlg::CategoryNameSelectDlg(const std::vector<CString>& names, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_names(names), m_pList(new QComboBox(this))
{
    setObjectName(QStringLiteral("CategoryNameSelectDlg"));
    setWindowTitle(tr("Select Subcategory"));
    m_pList->setObjectName(QString::number(IDC_NAMES));
    m_pList->setEditable(true);
    // A typed name stays in the edit field and doesn't become a list entry.
    m_pList->setInsertPolicy(QComboBox::NoInsert);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancelButtons(*this));
}

CategoryNameSelectDlg::~CategoryNameSelectDlg() = default;

BOOL CategoryNameSelectDlg::OnInitDialog()
{
    QStringList names;
    for (const CString& name : m_names)
        names << name.ToQString();
    names.sort(Qt::CaseInsensitive);
    m_pList->clear();
    m_pList->addItems(names);
    // Comes after the filling, because adding items to an empty combo box selects the first one
    // and would put its name in the field.
    m_pList->setEditText(m_strName.ToQString());
    return TRUE;
}

bool CategoryNameSelectDlg::GetName(CString& name) const
{
    if (m_strName.IsEmpty())
        return false;
    name = m_strName;
    return true;
}

void CategoryNameSelectDlg::OnOK()
{
    CString name(m_pList->currentText());
    // A refused name returns before the base call, so the dialog stays open for another try.
    if (!CategoryNameDlg::ValidateName(name, this))
        return;
    m_strName = name;
    VCResourceDialog::OnOK();
}
