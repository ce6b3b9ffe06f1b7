/*
 * Copies an object's id and its four id-writing choices into members at construction, builds the
 * widgets from them in OnInitDialog, and takes the widgets' state back only when OnOK finds a
 * valid id. The object is const here and stays as it was: the caller reads the outcome through
 * GetId and GetWriteIds. Until OK succeeds, both still give the values the object had at
 * construction.
 */
#include "web/export/ui/HtmlObjectIDDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "model/DrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/export/text/HtmlTextHelpers.h"

HtmlObjectIDDlg::HtmlObjectIDDlg(const DrawObject& object, UINT templateId, bool fixedObjectChoice, QWidget* parent)
    : VCResourceDialog(templateId, parent), m_bFixedObjectChoice(fixedObjectChoice), m_strId(object.GetObjectID())
{
    setObjectName(QStringLiteral("HtmlObjectIDDlg"));
    setWindowTitle(QStringLiteral("Edit Object ID"));
    object.GetWriteIds(m_nWriteObject, m_nWriteColumn, m_nWriteRow, m_nWriteCell);
}

void HtmlObjectIDDlg::GetWriteIds(LONG& object, LONG& column, LONG& row, LONG& cell) const
{
    object = m_nWriteObject;
    column = m_nWriteColumn;
    row = m_nWriteRow;
    cell = m_nWriteCell;
}

// Also null for all four before OnInitDialog has run, since the boxes are made there.
QComboBox* HtmlObjectIDDlg::GetChoice(UINT controlId) const
{
    switch (controlId) {
    case IDC_WRITE_OBJECT:
        return m_pWriteObject;
    case IDC_WRITE_COLUMN:
        return m_pWriteColumn;
    case IDC_WRITE_ROW:
        return m_pWriteRow;
    case IDC_WRITE_CELL:
        return m_pWriteCell;
    default:
        return nullptr;
    }
}

QComboBox* HtmlObjectIDDlg::AddChoice(QFormLayout& form, UINT controlId, const char16_t* label, LONG value)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QString::number(controlId));
    // The order of the entries is the stored value: index 0 the site's default, 1 yes, 2 no.
    // ChoiceOf returns the index as it is, so another order would change what is saved.
    for (UINT text : {IDS_SITE_DEFAULT, IDS_YES, IDS_NO})
        box->addItem(LoadResString(text).ToQString());
    // A value outside 0 to 2 is shown as the site's default: 5 selects index 0, and OK then stores
    // 0.
    box->setCurrentIndex(value >= 0 && value <= 2 ? int(value) : 0);
    form.addRow(QString::fromUtf16(label), box);
    return box;
}

BOOL HtmlObjectIDDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please set the HTML ID of the object:"), this));
    m_pId = new QLineEdit(m_strId.ToQString(), this);
    m_pId->setObjectName(QString::number(IDC_ID));
    layout->addWidget(m_pId);
    auto* form = new QFormLayout;
    const UINT templateId = GetTemplateId();
    m_pWriteObject = AddChoice(*form, IDC_WRITE_OBJECT, u"Write ID for this object:", m_nWriteObject);
    // Index 1 is Yes. A disabled box is still read in OnOK, so the choice comes back as 1 even if
    // the object held 2.
    if (m_bFixedObjectChoice) {
        m_pWriteObject->setCurrentIndex(1);
        m_pWriteObject->setEnabled(false);
    }
    if (templateId == IDD_TEXT_FRAME)
        m_pWriteColumn = AddChoice(*form, IDC_WRITE_COLUMN, u"Write ID for each column:", m_nWriteColumn);
    if (templateId == IDD_TABLE) {
        m_pWriteRow = AddChoice(*form, IDC_WRITE_ROW, u"Write ID for each row:", m_nWriteRow);
        m_pWriteCell = AddChoice(*form, IDC_WRITE_CELL, u"Write ID for each cell:", m_nWriteCell);
    }
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    m_pId->setFocus();
    m_pId->selectAll();
    return TRUE;
}

LONG HtmlObjectIDDlg::ChoiceOf(const QComboBox* box, LONG unchanged)
{
    // A box the template does not show is null, and its value passes through: for IDD_OBJECT the
    // row, cell and column choices stay as the object had them.
    return box && box->currentIndex() >= 0 ? LONG(box->currentIndex()) : unchanged;
}

void HtmlObjectIDDlg::OnOK()
{
    const CString id(m_pId->text().trimmed());
    // An invalid id returns before any member is written and before the base class gets the OK,
    // with the text selected for retyping.
    if (!IsValidHtmlName(id)) {
        MessageBoxService::Show(IDS_INVALID_ID, MB_OK | MB_ICONWARNING, this);
        m_pId->setFocus();
        m_pId->selectAll();
        return;
    }
    m_strId = id;
    m_nWriteObject = ChoiceOf(m_pWriteObject, m_nWriteObject);
    m_nWriteColumn = ChoiceOf(m_pWriteColumn, m_nWriteColumn);
    m_nWriteRow = ChoiceOf(m_pWriteRow, m_nWriteRow);
    m_nWriteCell = ChoiceOf(m_pWriteCell, m_nWriteCell);
    VCResourceDialog::OnOK();
}
