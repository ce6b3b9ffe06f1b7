/*
 * Runs a dialog that edits two private copies of a border, one for the normal state and one for
 * rollover. The constructor copies the caller's borders, OnInitDialog fills the controls from the
 * copies, and the control handlers write changes straight back into them. Style and width go to
 * both copies together, while OnColour changes one side of one copy. The caller reads the outcome
 * through the getters, where the two check boxes decide whether a rollover border is reported.
 */
#include "web/navbars/ui/ScriptNavBarRolloverBorderCDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/gdi/CColour.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/VUIColourButton.h"
#include "web/navbars/ui/NavBarBorderControls.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

namespace {
// Passed in place of a side number, one past the last real side 3, to set the four sides in one
// call.
constexpr int kAllSides = 4;
// Indexed by side number; the button arrays and the border's colours use the same order.
const char* const kSideNames[4] = {"Top:", "Right:", "Bottom:", "Left:"};
} // namespace

ScriptNavBarRolloverBorderCDialog::ScriptNavBarRolloverBorderCDialog(DornelDoc* document,
                                                                     const ScriptNavBarBorder* normal,
                                                                     const ScriptNavBarBorder* rollover,
                                                                     const CString* caption, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pCaption(caption),
      m_pNormal(std::make_unique<ScriptNavBarBorder>()), m_pRollover(std::make_unique<ScriptNavBarBorder>()),
      m_bSet(normal != nullptr), m_bChange(normal && rollover)
{
    if (normal)
        m_pNormal->Assign(*normal);
    // Without a rollover border the copy starts from the normal one, so ticking the change box
    // begins with the normal colours. With neither border given, both copies keep their default
    // values.
    if (rollover)
        m_pRollover->Assign(*rollover);
    else if (normal)
        m_pRollover->Assign(*normal);
}

ScriptNavBarRolloverBorderCDialog::~ScriptNavBarRolloverBorderCDialog() = default;

const ScriptNavBarBorder* ScriptNavBarRolloverBorderCDialog::GetRolloverBorder() const
{
    // Null means that no separate rollover border is wanted. With "Set border" ticked and the
    // change box clear the answer is null, although m_pRollover still holds its colours for a
    // later tick.
    return m_bSet && m_bChange ? m_pRollover.get() : nullptr;
}

VUIColourButton* ScriptNavBarRolloverBorderCDialog::GetButton(bool rollover, int side) const
{
    return (rollover ? m_Rollover : m_Normal)[size_t(side)];
}

BOOL ScriptNavBarRolloverBorderCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    // Stays set until the controls are filled and connected, so that handlers which test it cannot
    // write start values back into the borders.
    m_bInitialising = true;
    setWindowTitle(m_pCaption ? m_pCaption->ToQString() : QStringLiteral("Rollover Border"));
    auto* layout = new QVBoxLayout(this);
    m_pSet = new QCheckBox(QStringLiteral("Set border"), this);
    m_pSet->setObjectName(QString::number(IDC_SET));
    m_pSet->setChecked(m_bSet);
    layout->addWidget(m_pSet);
    auto* form = new QFormLayout;
    m_pStyle = new QComboBox(this);
    m_pStyle->setObjectName(QString::number(IDC_STYLE));
    FillNavBarBorderStyles(*m_pStyle);
    // One style box and one width box serve four sides, so side 0, the top, supplies the values
    // shown.
    SelectNavBarBorderStyle(*m_pStyle, m_pNormal->GetStyle(0));
    m_pWidth = new QSpinBox(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidth->setRange(0, 99);
    m_pWidth->setValue(m_pNormal->GetWidth(0));
    form->addRow(QStringLiteral("Style:"), m_pStyle);
    form->addRow(QStringLiteral("Width:"), m_pWidth);
    layout->addLayout(form);
    m_pChange = new QCheckBox(QStringLiteral("Change border colors on rollover"), this);
    m_pChange->setObjectName(QString::number(IDC_CHANGE_COLOURS));
    m_pChange->setChecked(m_bChange);
    auto* grid = new QGridLayout;
    for (int side = 0; side < 4; ++side) {
        const size_t i = size_t(side);
        grid->addWidget(new QLabel(QString::fromLatin1(kSideNames[side]), this), side, 0);
        m_Normal[i] = new VUIColourButton(this);
        m_Normal[i]->setObjectName(QString::number(kNormalButtons[i]));
        ShowNavBarColour(*m_Normal[i], m_pNormal->GetColour(side));
        grid->addWidget(m_Normal[i], side, 1);
        grid->addWidget(new QLabel(QString::fromLatin1(kSideNames[side]), this), side, 2);
        m_Rollover[i] = new VUIColourButton(this);
        m_Rollover[i]->setObjectName(QString::number(kRolloverButtons[i]));
        ShowNavBarColour(*m_Rollover[i], m_pRollover->GetColour(side));
        grid->addWidget(m_Rollover[i], side, 3);
        // The side is captured by value, so the handler keeps its own number after the loop has
        // moved on.
        connect(m_Normal[i], &QAbstractButton::clicked, this, [this, side] { OnColour(false, side); });
        connect(m_Rollover[i], &QAbstractButton::clicked, this, [this, side] { OnColour(true, side); });
    }
    layout->addWidget(m_pChange);
    layout->addLayout(grid);
    layout->addWidget(MakeOkCancelButtons(*this));
    connect(m_pSet, &QCheckBox::clicked, this, [this] {
        m_bSet = m_pSet->isChecked();
        UpdateEnabling();
    });
    connect(m_pChange, &QCheckBox::clicked, this, [this] {
        if (m_bInitialising)
            return;
        m_bChange = m_pChange->isChecked();
        UpdateEnabling();
    });
    connect(m_pStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_bInitialising || index < 0)
            return;
        // The style is kept as the item's data; the row number is not the style value.
        const int style = m_pStyle->itemData(index).toInt();
        m_pNormal->SetStyle(kAllSides, style);
        m_pRollover->SetStyle(kAllSides, style);
    });
    connect(m_pWidth, &QSpinBox::valueChanged, this, [this](int width) {
        if (m_bInitialising)
            return;
        m_pNormal->SetWidth(kAllSides, width);
        m_pRollover->SetWidth(kAllSides, width);
    });
    m_bInitialising = false;
    UpdateEnabling();
    return answer;
}

void ScriptNavBarRolloverBorderCDialog::UpdateEnabling()
{
    const bool set = m_pSet->isChecked();
    m_pStyle->setEnabled(set);
    m_pWidth->setEnabled(set);
    m_pChange->setEnabled(set);
    for (VUIColourButton* button : m_Normal)
        button->setEnabled(set);
    // The rollover buttons need both ticks: with "Set border" on and the change box off, the
    // normal buttons are live and these stay grey.
    for (VUIColourButton* button : m_Rollover)
        button->setEnabled(set && m_pChange->isChecked());
}

void ScriptNavBarRolloverBorderCDialog::OnColour(bool rollover, int side)
{
    if (m_bInitialising)
        return;
    ScriptNavBarBorder& border = rollover ? *m_pRollover : *m_pNormal;
    VUIColourButton& button = *GetButton(rollover, side);
    // A null answer means that no colour was picked, and then the button and the border both stay
    // as they were.
    if (auto chosen = PickNavBarColour(m_pDocument, button, border.GetColour(side), this)) {
        ShowNavBarColour(button, chosen.get());
        border.SetColour(side, chosen.get());
    }
}

void ScriptNavBarRolloverBorderCDialog::OnOK()
{
    VCResourceDialog::OnOK();
    // The two borders differ only in their colours.
    m_pRollover->SetStyle(kAllSides, m_pNormal->GetStyle(0));
    // The normal copy's top side is the source. If its width is 3, the four rollover sides become
    // 3 even when the user did not touch the width box.
    m_pRollover->SetWidth(kAllSides, m_pNormal->GetWidth(0));
}
