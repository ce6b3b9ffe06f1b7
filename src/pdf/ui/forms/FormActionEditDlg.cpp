#include "pdf/ui/forms/FormActionEditDlg.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <typeinfo>

#include "pdf/forms/FormObject.h"
#include "pdf/forms/actions/CFormGotoAction.h"
#include "pdf/forms/actions/CFormGotoRAction.h"
#include "pdf/forms/actions/CFormHideAction.h"
#include "pdf/forms/actions/CFormImportDataAction.h"
#include "pdf/forms/actions/CFormJavaScriptAction.h"
#include "pdf/forms/actions/CFormLaunchAction.h"
#include "pdf/forms/actions/CFormNamedAction.h"
#include "pdf/forms/actions/CFormResetAction.h"
#include "pdf/forms/actions/CFormSubmitAction.h"
#include "pdf/forms/actions/CFormURLAction.h"
#include "pdf/forms/actions/FormActionTables.h"
#include "pdf/forms/options/CNameProperty.h"
#include "pdf/ui/forms/FormGotoActionDlg.h"
#include "pdf/ui/forms/FormGotoRActionDlg.h"
#include "pdf/ui/forms/FormHideActionDlg.h"
#include "pdf/ui/forms/FormImportDataActionDlg.h"
#include "pdf/ui/forms/FormJavaScriptActionDlg.h"
#include "pdf/ui/forms/FormLaunchActionDlg.h"
#include "pdf/ui/forms/FormNamedActionDlg.h"
#include "pdf/ui/forms/FormResetActionDlg.h"
#include "pdf/ui/forms/FormSubmitActionDlg.h"
#include "pdf/ui/forms/FormURLActionDlg.h"
#include "platform/ui/services/DialogButtons.h"

namespace {

constexpr int kMouseEvents = 6;

template <class Dialog> FormActionDlg* MakeDialog()
{
    return new Dialog;
}

using DialogMaker = FormActionDlg* (*)();

// The kinds in their order, each with its settings dialog.
struct Kind
{
    const CRuntimeClass* action;
    DialogMaker makeDialog;
    const std::type_info& dialog;
};

const Kind kKinds[FormActionEditDlg::kKindCount] = {
    {RUNTIME_CLASS(CFormGotoAction), &MakeDialog<FormGotoActionDlg>, typeid(FormGotoActionDlg)},
    {RUNTIME_CLASS(CFormGotoRAction), &MakeDialog<FormGotoRActionDlg>, typeid(FormGotoRActionDlg)},
    {RUNTIME_CLASS(CFormLaunchAction), &MakeDialog<FormLaunchActionDlg>, typeid(FormLaunchActionDlg)},
    {RUNTIME_CLASS(CFormURLAction), &MakeDialog<FormURLActionDlg>, typeid(FormURLActionDlg)},
    {RUNTIME_CLASS(CFormHideAction), &MakeDialog<FormHideActionDlg>, typeid(FormHideActionDlg)},
    {RUNTIME_CLASS(CFormNamedAction), &MakeDialog<FormNamedActionDlg>, typeid(FormNamedActionDlg)},
    {RUNTIME_CLASS(CFormSubmitAction), &MakeDialog<FormSubmitActionDlg>, typeid(FormSubmitActionDlg)},
    {RUNTIME_CLASS(CFormResetAction), &MakeDialog<FormResetActionDlg>, typeid(FormResetActionDlg)},
    {RUNTIME_CLASS(CFormImportDataAction), &MakeDialog<FormImportDataActionDlg>, typeid(FormImportDataActionDlg)},
    {RUNTIME_CLASS(CFormJavaScriptAction), &MakeDialog<FormJavaScriptActionDlg>, typeid(FormJavaScriptActionDlg)},
};

} // namespace

FormActionEditDlg::FormActionEditDlg(CmdTransaction* transaction, FormObject* field, CFormAction** action,
                                     QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pTransaction(transaction), m_pField(field), m_ppAction(action)
{
    setObjectName(QStringLiteral("FormActionEditDlg"));
    setWindowTitle(QStringLiteral("Action"));
}

FormActionEditDlg::~FormActionEditDlg() = default;

BOOL FormActionEditDlg::OnInitDialog()
{
    if (!m_ppAction)
        return FALSE;
    if (!*m_ppAction)
        *m_ppAction = new CFormGotoAction;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pFieldName = new QLabel(this);
    m_pFieldName->setObjectName(QString::number(IDC_FIELD_NAME));
    form->addRow(QStringLiteral("Field:"), m_pFieldName);
    m_pEvent = new QComboBox(this);
    m_pEvent->setObjectName(QString::number(IDC_EVENT));
    for (int event = 0; event < kMouseEvents; ++event)
        m_pEvent->addItem(FormActionTables::EventDisplayName(event).ToQString());
    form->addRow(QStringLiteral("&Event:"), m_pEvent);
    m_pKind = new QComboBox(this);
    m_pKind->setObjectName(QString::number(IDC_KIND));
    int selected = 0;
    for (int i = 0; i < kKindCount; ++i) {
        std::unique_ptr<CObject> sample(kKinds[i].action->CreateObject());
        auto* action = dynamic_cast<CFormAction*>(sample.get());
        m_pKind->addItem(action ? action->GetDescription().ToQString() : QString());
        if ((*m_ppAction)->GetRuntimeClass() == kKinds[i].action)
            selected = i;
    }
    m_pKind->setCurrentIndex(selected);
    form->addRow(QStringLiteral("&Action:"), m_pKind);
    layout->addLayout(form);
    m_pPlaceholder = new QWidget(this);
    m_pPlaceholder->setObjectName(QString::number(IDC_PLACEHOLDER));
    m_pPlaceholderLayout = new QVBoxLayout(m_pPlaceholder);
    m_pPlaceholderLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pPlaceholder, 1);
    layout->addWidget(MakeOkCancelButtons(*this));
    if (auto* cancel = findChild<QPushButton*>(QString::number(IDCANCEL)))
        cancel->installEventFilter(this);

    if (m_pField && m_pField->FindProperty(RUNTIME_CLASS(CNameProperty))) {
        CString name;
        m_pField->GetName(name);
        m_pFieldName->setText(name.ToQString());
    }
    int event = -1;
    (*m_ppAction)->GetEvent(event);
    m_pEvent->setCurrentIndex(event >= 0 && event < kMouseEvents ? event : -1);
    SwitchKind();
    connect(m_pKind, &QComboBox::currentIndexChanged, this, [this] { SwitchKind(); });
    connect(m_pEvent, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (*m_ppAction && index >= 0)
            (*m_ppAction)->SetEvent(index);
    });
    return TRUE;
}

void FormActionEditDlg::SwitchKind()
{
    const int kind = m_pKind->currentIndex();
    if (kind < 0 || kind >= kKindCount)
        return;
    CFormAction* current = *m_ppAction;
    if (!current || current->GetRuntimeClass() != kKinds[kind].action) {
        auto* fresh = dynamic_cast<CFormAction*>(kKinds[kind].action->CreateObject());
        if (!fresh)
            return;
        int event = -1;
        if (current)
            current->GetEvent(event);
        fresh->SetEvent(event);
        delete current;
        *m_ppAction = fresh;
    }
    if (!m_pKindDialog || typeid(*m_pKindDialog) != kKinds[kind].dialog) {
        m_pKindDialog.reset(kKinds[kind].makeDialog());
        m_pKindDialog->Create(m_pField, *m_ppAction, m_pPlaceholder, m_pTransaction);
        m_pPlaceholderLayout->addWidget(m_pKindDialog.get());
        m_pKindDialog->show();
    }
}

void FormActionEditDlg::OnOK()
{
    if (m_pKindDialog && !m_pKindDialog->Apply())
        return;
    VCResourceDialog::OnOK();
}

void FormActionEditDlg::OnCancel()
{
    if (m_ppAction) {
        delete *m_ppAction;
        *m_ppAction = nullptr;
    }
    VCResourceDialog::OnCancel();
}

bool FormActionEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == findChild<QPushButton*>(QString::number(IDCANCEL)))
        m_bScriptNameCheck = false;
    return VCResourceDialog::eventFilter(watched, event);
}
