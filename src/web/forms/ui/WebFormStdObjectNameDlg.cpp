/*
 * Saves a drawing object to the library by way of two dialogs: CGetNameDlg asks for a name and
 * type, then a file dialog asks for the path. SaveStandardObject runs them in turn and leaves at
 * the first cancel, before anything is written. CGetNameDlg copies its widgets into members in
 * OnOK, which is what GetName and GetType return afterwards.
 */
#include "web/forms/ui/WebFormStdObjectNameDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/DialogService.h"
#include "web/forms/StdObject.h"
#include "web/forms/WebFormObject.h"

namespace WebFormStdObjectHelper {

namespace {

constexpr UINT IDS_FORM_OBJECT_FILES = 6813;

} // namespace

CGetNameDlg::CGetNameDlg(int proposedType, QWidget* parent) : VCResourceDialog(IDD, parent), m_nType(proposedType)
{
    setObjectName(QStringLiteral("CGetNameDlg"));
    setWindowTitle(QStringLiteral("Standard Web Object Name"));
}

BOOL CGetNameDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pName = new QLineEdit(m_strName.ToQString(), this);
    m_pName->setObjectName(QString::number(IDC_NAME));
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QString::number(IDC_TYPE));
    for (const char* type : {"Form (Default for form wizard)", "Complex object (general use on page)",
                             "Simple object (suitable for inserting into text)"})
        m_pType->addItem(QString::fromUtf8(type));
    // The type serves directly as the index, so the order of the three entries must match the
    // StdObject type values.
    m_pType->setCurrentIndex(m_nType);
    fields->addRow(QStringLiteral("Name:"), m_pName);
    fields->addRow(QStringLiteral("Type:"), m_pType);
    layout->addLayout(fields);
    layout->addWidget(MakeOkCancelButtons(*this));
    return TRUE;
}

void CGetNameDlg::OnOK()
{
    // Any name, an empty one too.
    m_strName = CString(m_pName->text());
    // With no current entry the combo box answers -1, which becomes 0, the first entry.
    m_nType = std::max(0, m_pType->currentIndex());
    VCResourceDialog::OnOK();
}

bool SaveStandardObject(DrawObject* object, QWidget* parent)
{
    if (!object)
        return false;
    CGetNameDlg naming(dynamic_cast<WebFormObject*>(object) ? StdObject::Form : StdObject::ComplexObject, parent);
    if (DialogService::RunModal(naming) != IDOK)
        return false;
    // The typed name is only proposed as the file name; it is still written as the object's name
    // when the user picks another file name.
    VCFileDialog save(false, CString(u"tfo"), naming.GetName(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    save.AddFilter(LoadResString(IDS_FORM_OBJECT_FILES), CString(u"*.tfo"));
    save.SetInitialDir(GetStandardObjectFolder());
    if (save.DoModal() != IDOK)
        return false;
    const CString path = WithStandardObjectExtension(save.GetPathName());
    return WriteStandardObjectFile(dynamic_cast<DornelDoc*>(object->GetDocument()), path, naming.GetName(), naming.GetType(), object);
}

} // namespace WebFormStdObjectHelper
