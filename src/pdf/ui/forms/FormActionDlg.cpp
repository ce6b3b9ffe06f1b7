#include "pdf/ui/forms/FormActionDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

#include "pdf/forms/FormObject.h"
#include "pdf/ui/forms/DialogRows.h"
#include "pdf/forms/FormSubmitVisitor.h"
#include "pdf/forms/actions/CFormAction.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileDialog.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {
constexpr UINT IDC_FILE_NAME = 24953;
constexpr UINT IDC_BROWSE = 24191;
constexpr UINT IDC_FIELD_LIST = 25295;
constexpr UINT IDC_ALL_FIELDS = 25252;
constexpr UINT IDC_CHOSEN_FIELDS = 25253;
constexpr DWORD kOpenFlags = 6;
} // namespace

FormActionDlg::FormActionDlg(UINT templateId) : VCResourceDialog(templateId, nullptr) {}

FormActionDlg::~FormActionDlg() = default;

BOOL FormActionDlg::Create(FormObject* field, CFormAction* action, QWidget* parent, CmdTransaction* transaction)
{
    m_pField = field;
    m_pAction = action;
    m_pTransaction = transaction;
    setParent(parent, Qt::Widget);
    return InitDialog();
}

BOOL FormActionDlg::Apply()
{
    return TRUE;
}

QBoxLayout& FormActionDlg::Layout()
{
    if (!m_pLayout) {
        m_pLayout = new QVBoxLayout(this);
        m_pLayout->setContentsMargins(0, 0, 0, 0);
    }
    return *m_pLayout;
}

QLineEdit* FormActionDlg::AddEdit(UINT id, const QString& label, const QString& text)
{
    return DialogRows::AddEdit(*this, Layout(), id, label, text, 0);
}

QCheckBox* FormActionDlg::AddCheck(UINT id, const QString& text, bool on)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::number(id));
    box->setChecked(on);
    Layout().addWidget(box);
    return box;
}

QLineEdit* FormActionDlg::AddFileName(const CString& path, UINT filterString)
{
    QLineEdit* edit = AddEdit(IDC_FILE_NAME, QStringLiteral("&File name:"), path.ToQString());
    auto* browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QString::number(IDC_BROWSE));
    Layout().addWidget(browse, 0, Qt::AlignRight);
    connect(browse, &QPushButton::clicked, this, [this, edit, filterString] {
        VCFileDialog dialog(true, CString(), CString(edit->text()), kOpenFlags, LoadResString(filterString));
        if (dialog.DoModal() == IDOK)
            edit->setText(dialog.GetPathName().ToQString());
    });
    return edit;
}

QListWidget* FormActionDlg::AddFieldList(const std::vector<CString>& names, const std::vector<CString>& chosen)
{
    auto* list = new QListWidget(this);
    list->setObjectName(QString::number(IDC_FIELD_LIST));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const CString& name : names)
        list->addItem(name.ToQString());
    for (const CString& name : chosen)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().compare(name.ToQString(), Qt::CaseInsensitive) == 0) {
                list->item(i)->setSelected(true);
                break;
            }
    Layout().addWidget(list);
    return list;
}

std::vector<CString> FormActionDlg::SelectedNames(const QListWidget* list)
{
    std::vector<CString> names;
    for (int i = 0; list && i < list->count(); ++i)
        if (list->item(i)->isSelected())
            names.push_back(CString(list->item(i)->text()));
    return names;
}

QListWidget* FormActionDlg::AddFieldChoice(const QString& selectedText, QButtonGroup*& which)
{
    FormSubmitVisitor fields;
    if (IDornelDoc* document = m_pField ? m_pField->GetDocument() : nullptr)
        fields.VisitDocument(document);
    std::vector<CString> chosen;
    m_pAction->GetNameList(chosen);
    which = new QButtonGroup(this);
    const std::pair<UINT, QString> choices[] = {{IDC_ALL_FIELDS, QStringLiteral("&All fields")},
                                                {IDC_CHOSEN_FIELDS, selectedText}};
    int index = 0;
    for (const auto& [id, text] : choices) {
        auto* radio = new QRadioButton(text, this);
        radio->setObjectName(QString::number(id));
        which->addButton(radio, index++);
        Layout().addWidget(radio);
    }
    QListWidget* list = AddFieldList(fields.GetNames(), chosen);
    which->button(chosen.empty() ? 0 : 1)->setChecked(true);
    list->setEnabled(!chosen.empty());
    connect(which, &QButtonGroup::idClicked, list, [list](int id) { list->setEnabled(id == 1); });
    return list;
}

void FormActionDlg::StoreFieldChoice(const QButtonGroup* which, const QListWidget* list)
{
    const bool chosen = which->checkedId() == 1;
    m_pAction->SetNameList(chosen ? SelectedNames(list) : std::vector<CString>());
    m_pAction->SetExclude(chosen ? 0 : 1);
}

BOOL FormActionDlg::Refuse(UINT stringId, QWidget* focus)
{
    MessageBoxService::Show(stringId, MB_OK, this);
    if (focus)
        focus->setFocus();
    return FALSE;
}

int FormActionDlg::PageNumber(const QLineEdit* edit)
{
    bool ok = false;
    const int page = edit ? edit->text().trimmed().toInt(&ok) : 0;
    return ok && page > 0 ? page : 0;
}
