/*
 * Provides the common part of the option definition dialogs: name, description, the two check
 * boxes and the export method, plus small helpers for warnings and number edits. The constructor
 * copies the option's values into fields, opening the dialog builds the controls from those
 * fields, and ValidateBase reads the controls back and checks them. The option itself is not
 * written here; a derived dialog does that from the fields once its own checks have passed.
 */
#include "web/navbars/ui/optionwizards/ScriptNavBarOptionWizardBaseDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

#include "platform/ui/services/DialogButtons.h"
#include "model/links/ScriptText.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/navbars/options/ScriptNavBarOption.h"

void ShowNavBarWarning(const CString& text, QWidget* control, QWidget* parent, bool warningIcon)
{
    MessageBoxService::ShowText(0, text, MB_OK | (warningIcon ? MB_ICONWARNING : 0), parent);
    if (!control)
        return;
    // Focus moves after the message box has closed, and the text is selected so that typing
    // replaces the refused entry.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(control))
        text->selectAll();
}

QSpinBox* NewNavBarIntegerEdit(QWidget* parent, UINT id, int value)
{
    auto* edit = NamedControl(new QSpinBox(parent), id);
    // The range must be set before the value: a new QSpinBox allows 0 to 99 and would cut 250 down
    // to 99.
    edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    edit->setValue(value);
    return edit;
}

// The option is kept by reference and must outlive the dialog.
ScriptNavBarOptionWizardBaseDlg::ScriptNavBarOptionWizardBaseDlg(UINT templateId, ScriptNavBarOption& option,
                                                                 QWidget* parent)
    : VCResourceDialog(templateId, parent), m_strName(option.GetName()), m_strDescription(option.GetDescription()),
      m_bHidden(option.IsHidden()), m_bExported(option.IsExported()),
      m_nExportMethod(static_cast<int>(option.GetExportMethod())), m_Option(option)
{
}

ScriptNavBarOptionWizardBaseDlg::~ScriptNavBarOptionWizardBaseDlg() = default;

BOOL ScriptNavBarOptionWizardBaseDlg::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(m_Option.GetTypeName().ToQString());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_pName = NamedControl(new QPlainTextEdit(m_strName.ToQString(), this), IDC_NAME);
    // Without this, Tab would insert a tab character into the name instead of moving to the next
    // control.
    m_pName->setTabChangesFocus(true);
    m_pName->setFixedHeight(m_pName->fontMetrics().height() * 3);
    m_pDescription = NamedControl(new QLineEdit(m_strDescription.ToQString(), this), IDC_DESCRIPTION);
    m_pHidden = NamedControl(new QCheckBox(QStringLiteral("Hidden"), this), IDC_HIDDEN);
    m_pHidden->setChecked(m_bHidden);
    m_pExported = NamedControl(new QCheckBox(QStringLiteral("Exported"), this), IDC_EXPORTED);
    m_pExported->setChecked(m_bExported);
    form->addRow(QStringLiteral("Name:"), m_pName);
    form->addRow(QStringLiteral("Description:"), m_pDescription);
    form->addRow(QString(), m_pHidden);
    form->addRow(QString(), m_pExported);
    if (HasExportMethodBox()) {
        m_pExportMethod = NamedControl(new QComboBox(this), IDC_EXPORT_METHOD);
        const int mask = GetExportMethodMask();
        // Each set bit offers one method: mask 14 is binary 01110 and gives methods 1, 2 and 3.
        // The method number is stored as item data because it differs from the index; here method
        // 2 sits at index 1.
        for (int method = 0; method < kMethodBits; ++method)
            if (mask & (1 << method))
                m_pExportMethod->addItem(GetExportMethodText(method).ToQString(), method);
        const int found = m_pExportMethod->findData(m_nExportMethod);
        // A method the mask does not offer falls back to the first entry, so method 0 under mask
        // 14 opens showing method 1.
        m_pExportMethod->setCurrentIndex(found >= 0 ? found : 0);
        form->addRow(QStringLiteral("Export method:"), m_pExportMethod);
        // Connected after the box is filled, so that filling it cannot call UpdateEnabling before
        // the derived dialog's controls exist.
        connect(m_pExportMethod, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    }
    connect(m_pExported, &QCheckBox::clicked, this, [this] { UpdateEnabling(); });
    // Must come before UpdateEnabling, whose overrides may use the controls added here.
    AddOwnControls(*form);
    layout->addLayout(form);
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    layout->addWidget(buttons);
    UpdateEnabling();
    // Key events go to the focused child first, so each child needs the filter as well as the
    // dialog. The loop runs last because it reaches only the children that exist by now.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    installEventFilter(this);
    return answer;
}

void ScriptNavBarOptionWizardBaseDlg::EnableMethodWithExported()
{
    if (m_pExportMethod)
        m_pExportMethod->setEnabled(m_pExported->isChecked());
}

void ScriptNavBarOptionWizardBaseDlg::ReadBase()
{
    m_strName = CString(m_pName->toPlainText());
    m_strDescription = CString(m_pDescription->text());
    m_bHidden = m_pHidden->isChecked();
    m_bExported = m_pExported->isChecked();
    // Without a method box, the field keeps the method the option had when the dialog was created.
    if (m_pExportMethod && m_pExportMethod->currentIndex() >= 0)
        m_nExportMethod = m_pExportMethod->currentData().toInt();
}

int ScriptNavBarOptionWizardBaseDlg::GetChosenMethod() const
{
    return m_pExportMethod && m_pExportMethod->currentIndex() >= 0 ? m_pExportMethod->currentData().toInt()
                                                                   : m_nExportMethod;
}

bool ScriptNavBarOptionWizardBaseDlg::ValidateName(const CString& text, QWidget* control)
{
    if (!IsNameChecked())
        return true;
    CString refusal;
    // A CSS selector such as "#nav li" is accepted here, though it is no script identifier.
    // Newlines need a test of their own because the name box takes several lines.
    if (GetChosenMethod() == static_cast<int>(ScriptNavBarExportMethod::CSSFile)) {
        if (text.IsEmpty())
            refusal = CString(u"Enter a CSS selector as the variable name");
        else if (text.Find(u'\n') >= 0)
            refusal = CString(u"CSS selector should not include newlines characters");
    } else if (!IsValidScriptIdentifier(text)) {
        refusal = CString(u"The name must be a valid JavaScript identifier");
    }
    if (refusal.IsEmpty())
        return true;
    ShowNavBarWarning(refusal, control, this);
    return false;
}

// The fields are overwritten even when a check fails, so they hold the latest input and not
// necessarily a valid one.
bool ScriptNavBarOptionWizardBaseDlg::ValidateBase()
{
    ReadBase();
    // Trimming before the check lets a name typed with a line break at its end pass. Only the
    // field is trimmed; the box keeps its text.
    m_strName.Trim();
    if (!ValidateName(m_strName, m_pName))
        return false;
    // A hidden option may go without a description.
    if (!m_bHidden && m_strDescription.IsEmpty()) {
        ShowNavBarWarning(CString(u"For non-hidden values you must enter a user-friendly description of the value"),
                          m_pDescription, this, false);
        return false;
    }
    return true;
}

bool ScriptNavBarOptionWizardBaseDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride ahead of the key press. Accepting it makes Ctrl+A arrive as an
    // ordinary key press instead of firing a shortcut, and the selection is made only then.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
            if (event->type() == QEvent::KeyPress) {
                m_pName->selectAll();
                m_pName->setFocus(Qt::ShortcutFocusReason);
            }
            event->accept();
            // Stops the event here, so a focused edit such as the description does not also select
            // its own text.
            return true;
        }
    }
    return VCResourceDialog::eventFilter(watched, event);
}
