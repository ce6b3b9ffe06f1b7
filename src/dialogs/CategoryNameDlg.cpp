#include "dialogs/CategoryNameDlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"

CategoryNameDlg::CategoryNameDlg(const CString& name, QWidget* parent, bool subcategory)
    : VCResourceDialog(IDD, parent), m_strName(name), m_bSubcategory(subcategory), m_pEdit(new QLineEdit(this))
{
    setObjectName(QStringLiteral("CategoryNameDlg"));
    setWindowTitle(tr("Category Name"));
    m_pEdit->setObjectName(QString::number(IDC_NAME));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(MakeOkCancelButtons(*this));
}

CategoryNameDlg::~CategoryNameDlg() = default;

BOOL CategoryNameDlg::OnInitDialog()
{
    if (m_bSubcategory)
        setWindowTitle(LoadResString(kSubcategoryCaption).ToQString());
    m_pEdit->setText(m_strName.ToQString());
    m_pEdit->selectAll();
    return TRUE;
}

bool CategoryNameDlg::IsValidName(const CString& name)
{
    const QString text = name.ToQString().trimmed();
    if (text.isEmpty() || text == QStringLiteral(".") || text == QStringLiteral(".."))
        return false;
    // The folder is deleted with its contents later: a name that walks out
    // of the gallery or that the file system would change is refused.
    if (text.endsWith(u'.') || text.endsWith(u' '))
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("\"<>?*|\\/:").contains(c))
            return false;
    return true;
}

bool CategoryNameDlg::ValidateName(CString& name, QWidget* parent)
{
    name = CString(name.ToQString().trimmed());
    if (IsValidName(name))
        return true;
    MessageBoxService::Show(kInvalidNameMessage, MB_OK | MB_ICONINFORMATION, parent);
    return false;
}

void CategoryNameDlg::OnOK()
{
    CString name(m_pEdit->text());
    if (!ValidateName(name, this))
        return;
    m_strName = name;
    VCResourceDialog::OnOK();
}
