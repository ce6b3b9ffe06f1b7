/*
 * Edits an option with several choices: its prompt, whether it appears as radio buttons or a combo
 * box, and the list of choices. The list control holds the working copy, filled from the option at
 * the start and read back in OnOK, so a cancel drops the edits. Every action on the list ends in
 * UpdateButtons, which enables the buttons according to what the list reports. The column widths
 * are shared by all dialogs of this kind and are saved on OK and on cancel alike.
 */
#include "web/ecommerce/ui/ECommOptionMultipleDlg.h"

#include <functional>
#include <utility>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/links/ECommOptionInfo.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/ECommOptionText.h"

namespace {

// The list's column widths for the rest of the program's run.
std::array<int, 4>& ColumnWidths()
{
    // The first dialog opens with these widths; SaveColumnWidths overwrites them through the
    // returned reference.
    static std::array<int, 4> widths{120, 80, 54, 55};
    return widths;
}

} // namespace

ECommOptionMultipleDlg::ECommOptionMultipleDlg(ECommOptionInfo& option, int provider, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_Option(option), m_nProvider(provider)
{
    setObjectName(QStringLiteral("ECommOptionMultipleDlg"));
    setWindowTitle(QStringLiteral("Multiple Option"));
}

BOOL ECommOptionMultipleDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    m_pPrompt = new QComboBox(this);
    m_pPrompt->setEditable(true);
    m_pPrompt->setObjectName(QString::number(IDC_PROMPT));
    VUIDlgUtils::FillHistory(m_pPrompt, ECommOptionText::kSection, ECommOptionText::kPromptHistory);
    m_pPrompt->setCurrentText(m_Option.m_strPrompt.ToQString());
    fields->addRow(QStringLiteral("Prompt:"), m_pPrompt);
    layout->addLayout(fields);
    // The two buttons share a parent, so Qt keeps them exclusive. An option of any type but Radio
    // starts as a combo box.
    m_pRadio = new QRadioButton(QStringLiteral("Radio Buttons"), this);
    m_pRadio->setObjectName(QString::number(IDC_RADIO));
    m_pCombo = new QRadioButton(QStringLiteral("Combo Box"), this);
    m_pCombo->setObjectName(QString::number(IDC_COMBO));
    (m_Option.m_nType == ECommOptionInfo::Radio ? m_pRadio : m_pCombo)->setChecked(true);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(m_pRadio);
    kinds->addWidget(m_pCombo);
    layout->addLayout(kinds);

    m_pList = new ECommOptionListCtrl(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    // Decides which item dialog the list opens, so it is set before the user can add or edit a
    // choice.
    m_pList->SetProvider(m_nProvider);
    m_pList->InitColumns(ColumnWidths());
    m_pList->Fill(m_Option.m_Items);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pList, 1);
    auto* buttons = new QVBoxLayout;
    // Each button runs a plain lambda: a slot calling through a member
    // pointer read a stale object in the sanitized build.
    const auto button = [this, buttons](UINT id, const char* text, std::function<void()> action) {
        auto* push = new QPushButton(QString::fromUtf8(text), this);
        push->setObjectName(QString::number(id));
        // The states are refreshed after each action as well as on a selection change, because an
        // action can alter what is possible without changing the selection: a row moved to the top
        // may still be selected but can't go further up.
        connect(push, &QPushButton::clicked, this, [this, action = std::move(action)] {
            action();
            UpdateButtons();
        });
        buttons->addWidget(push);
        return push;
    };
    m_pAdd = button(IDC_ADD, "Add Option...", [this] { m_pList->AddOption(); });
    m_pEdit = button(IDC_EDIT, "Edit...", [this] { m_pList->EditSelected(); });
    m_pDelete = button(IDC_DELETE, "Delete", [this] { m_pList->DeleteSelected(); });
    m_pMoveUp = button(IDC_MOVE_UP, "Move Up", [this] { m_pList->MoveUp(); });
    m_pMoveUp->setFlat(true);
    m_pMoveUp->setToolTip(QStringLiteral("Move Up"));
    m_pMoveDown = button(IDC_MOVE_DOWN, "Move Down", [this] { m_pList->MoveDown(); });
    m_pMoveDown->setFlat(true);
    m_pMoveDown->setToolTip(QStringLiteral("Move Down"));
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A double click does the same as the Edit button, including the refresh afterwards.
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        m_pList->EditSelected();
        UpdateButtons();
    });
    layout->addWidget(MakeOkCancelButtons(*this));
    // No signal has reached the handlers yet, so the first states are set here. All the buttons
    // must exist by now, since UpdateButtons uses four of them without a null check.
    UpdateButtons();
    return TRUE;
}

// The Add button is left out because it doesn't depend on the selection and stays enabled.
void ECommOptionMultipleDlg::UpdateButtons()
{
    const auto states = m_pList->GetButtonStates();
    m_pEdit->setEnabled(states[WebFormComboboxListCtrl::CanEdit]);
    m_pDelete->setEnabled(states[WebFormComboboxListCtrl::CanDelete]);
    m_pMoveUp->setEnabled(states[WebFormComboboxListCtrl::CanMoveUp]);
    m_pMoveDown->setEnabled(states[WebFormComboboxListCtrl::CanMoveDown]);
}

void ECommOptionMultipleDlg::OnOK()
{
    CString prompt;
    if (!ECommOptionText::ReadLimited(m_pPrompt, prompt))
        return;
    // The choices go into a local array first, so that an empty list can be turned down with the
    // option still unchanged.
    WebFormComboItemArray items;
    m_pList->ApplyTo(items);
    if (items.empty()) {
        MessageBoxService::Show(IDS_NO_ITEMS, MB_OK | MB_ICONWARNING, this);
        // Puts the user on the button that mends the empty list; the dialog stays open.
        m_pAdd->setFocus();
        return;
    }
    // From here on nothing can be refused, so the prompt, type and choices are stored together.
    m_Option.m_strPrompt = prompt;
    VUIDlgUtils::SaveHistory(prompt, ECommOptionText::kSection, ECommOptionText::kPromptHistory);
    m_Option.m_nType = m_pRadio->isChecked() ? ECommOptionInfo::Radio : ECommOptionInfo::Combo;
    m_Option.m_Items = items;
    // Not reached when the prompt or the list is turned down, but the dialog is still open then
    // and the widths are saved when it closes.
    m_pList->SaveColumnWidths(ColumnWidths());
    VCResourceDialog::OnOK();
}

void ECommOptionMultipleDlg::OnCancel()
{
    // Widths are a matter of display and not part of the option, so they are kept even when the
    // edits are dropped.
    m_pList->SaveColumnWidths(ColumnWidths());
    VCResourceDialog::OnCancel();
}
