/*
 * Turns the align and spacing buttons into AlignItemsCmd commands on the view's selection and
 * keeps the controls in step with that selection. Activation, hints and showing lead to
 * FollowSelection, which enables the controls and switches the reference choice between single and
 * multiple selections. A button click leads to Align, which looks up the modes in kButtons, adds
 * the typed gap where it applies and runs the command. The controls exist only after OnInitDialog,
 * and m_pSpacing being null marks the time before that.
 */
#include "ui/panels/CAlignPropertiesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

#include "commands/objects/AlignItemsCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/VCUnit.h"
#include "platform/ui/CView.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"

// Creation by run-time class needs the constructor without arguments, so the controls are built
// later, in OnInitDialog.
IMPLEMENT_DYNCREATE(CAlignPropertiesDlg, DNDockDialogBase)

int CAlignPropertiesDlg::s_nRemembered = CAlignPropertiesDlg::kPage;

namespace {

enum : int
{
    kHintSelection = 3,
    kHintObjects = 7,
    kHintNine = 9,
    kHintEighteen = 18,
    kHintUnits = 20,
};

constexpr int kMargin = 4;
constexpr int kButtonWidth = 30;
constexpr int kButtonGap = 4;
constexpr int kSeparatorHeight = 6;
constexpr int kSpacingWidth = 67;
constexpr int kSpacingHeight = 20;

// One button with its picture in the strip and the two modes handed to AlignItemsCmd; 0 stands in
// the direction a button does not act on.
struct ButtonRow
{
    UINT id;
    int image;
    const char* tooltip;
    int horizontal;
    int vertical;
};
// The spacing buttons' modes are those without "Spaced"; with it they
// space by the typed gap (vertical 7, horizontal 8).
constexpr ButtonRow kButtons[] = {
    {CAlignPropertiesDlg::IDC_TOP, 0, "Top", 0, 2},
    {CAlignPropertiesDlg::IDC_BOTTOM, 1, "Bottom", 0, 4},
    {CAlignPropertiesDlg::IDC_LEFT, 2, "Left", 1, 0},
    {CAlignPropertiesDlg::IDC_RIGHT, 3, "Right", 3, 0},
    {CAlignPropertiesDlg::IDC_CENTER_HORIZONTALLY, 4, "Center Horizontally", 5, 0},
    {CAlignPropertiesDlg::IDC_CENTER_VERTICALLY, 5, "Center Vertically", 0, 6},
    {CAlignPropertiesDlg::IDC_SPACE_DOWN, 6, "Space Evenly Down", 0, 10},
    {CAlignPropertiesDlg::IDC_SPACE_ACROSS, 7, "Space Evenly Across", 9, 0},
};
// The first six rows are the align buttons. The position in kButtons is also the index in
// m_buttons, and the layout and enabling code uses the indices 4 to 7 directly, so the order of
// the rows must not change.
constexpr int kAlignButtons = 6;

} // namespace

CAlignPropertiesDlg::CAlignPropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CAlignPropertiesDlg"));
}

CAlignPropertiesDlg::~CAlignPropertiesDlg() = default;

BOOL CAlignPropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    m_strip = LoadStrip(IDD, 16, int(m_buttons.size()));
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const ButtonRow& row = kButtons[i];
        auto* button = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
        button->Create(this, QRect(), row.id);
        button->SetVCImage(m_strip, row.image);
        button->SetTooltips(QString::fromLatin1(row.tooltip));
        // The id is captured by value because row is a reference local to the loop.
        connect(button, &QAbstractButton::clicked, this, [this, id = row.id] { Align(id); });
        m_buttons[i] = button;
    }
    // The separators share the spacing buttons' ids; they carry no name, so
    // that the names find the buttons.
    for (auto& separator : m_separators) {
        separator = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StyleSeparator, this);
        separator->Create(this, QRect(), 0);
        separator->setObjectName(QString());
    }
    m_pSpacing = new VUIUnitSpinningEdit(this);
    m_pSpacing->Create(this, QRect(), IDC_SPACING);
    m_pSpacing->Initialise(VCUnit(-99999, VCUnit::Points), VCUnit(99999, VCUnit::Points), VCUnit(1, VCUnit::Points),
                           VCUnit(1, VCUnit::Points));
    m_pSpacing->SetValue(0);
    m_pRelativeTo = new QComboBox(this);
    m_pRelativeTo->setObjectName(QString::number(IDC_RELATIVE_TO));
    m_pRelativeTo->addItems({QStringLiteral("Selection"), QStringLiteral("Margins"), QStringLiteral("Page")});
    m_pRelativeTo->setCurrentIndex(kPage);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so the
    // switches FollowSelection makes do not pass through here. A choice made for several objects
    // is not remembered.
    connect(m_pRelativeTo, qOverload<int>(&QComboBox::activated), this, [this](int choice) {
        if (!m_bMultiple)
            s_nRemembered = choice;
        FocusView();
    });
    m_pSpaced = new QCheckBox(QStringLiteral("Spaced"), this);
    m_pSpaced->setObjectName(QString::number(IDC_SPACED));
    connect(m_pSpaced, &QCheckBox::clicked, this, [this] {
        m_pSpacing->setEnabled(m_bMultiple && m_pSpaced->isChecked());
        FocusView();
    });
    m_pLabel = new QLabel(QStringLiteral("Relative to:"), this);
    m_pLabel->setObjectName(QString::number(IDC_RELATIVE_LABEL));
    m_pLabel->adjustSize();
    m_pSpaced->adjustSize();
    RepositionControls();
    // Nothing can be used until FollowSelection finds something to align.
    EnableAllChildren(false);
    return TRUE;
}

VorelUiGdi::FlexiDlgButton* CAlignPropertiesDlg::GetButton(UINT id) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtons[i].id == id)
            return m_buttons[i];
    return nullptr;
}

// Places the rows from top to bottom. With the panel at 0, 0 the align buttons start at y 2, the
// first separator at 33, the spacing row at 40, the second separator at 71 and the reference row
// at 78. The align buttons stand at x 4, 38, 72 and so on, in steps of 34.
void CAlignPropertiesDlg::RepositionControls()
{
    if (!m_pSpacing)
        return;
    const QRect area = rect();
    const int left = area.left() + kMargin;
    const int width = std::max(0, area.width() - 2 * kMargin);
    int top = area.top() + 2;
    for (int i = 0; i < kAlignButtons; ++i)
        m_buttons[std::size_t(i)]->setGeometry(left + i * (kButtonWidth + kButtonGap), top, kButtonWidth,
                                               kButtonWidth);
    top += kButtonWidth + 1;
    m_separators[0]->setGeometry(left, top, width, kSeparatorHeight);
    top += kSeparatorHeight + 1;
    // "Spaced" and its gap on the left; the two spacing buttons under the
    // fifth and sixth align buttons.
    m_pSpaced->move(left, top + 7);
    m_pSpacing->setGeometry(m_pSpaced->x() + m_pSpaced->width() + kButtonGap, top + 5, kSpacingWidth, kSpacingHeight);
    // Button 7 goes under the fifth align button and button 6 under the sixth, so these two lines
    // rely on the align buttons having been placed above.
    m_buttons[7]->setGeometry(m_buttons[4]->x(), top, kButtonWidth, kButtonWidth);
    m_buttons[6]->setGeometry(m_buttons[5]->x(), top, kButtonWidth, kButtonWidth);
    top += kButtonWidth + 1;
    m_separators[1]->setGeometry(left, top, width, kSeparatorHeight);
    top += kSeparatorHeight + 1;
    m_pLabel->move(left, top + 3);
    const int comboLeft = m_pLabel->x() + m_pLabel->width() + kButtonGap;
    m_pRelativeTo->setGeometry(comboLeft, top, std::max(60, area.right() + 1 - kMargin - comboLeft),
                               m_pRelativeTo->sizeHint().height());
}

void CAlignPropertiesDlg::FocusView()
{
    if (CView* view = GetView(); view && view->GetWidget())
        view->GetWidget()->setFocus(Qt::OtherFocusReason);
}

void CAlignPropertiesDlg::Align(UINT button)
{
    Selection* selection = GetSelection();
    const ButtonRow* row = std::find_if(std::begin(kButtons), std::end(kButtons),
                                        [button](const ButtonRow& r) { return r.id == button; });
    if (!selection || row == std::end(kButtons))
        return;
    int horizontal = row->horizontal;
    int vertical = row->vertical;
    const bool spaced = m_pSpaced->isChecked();
    // The typed gap replaces even spacing only while the box is checked: down changes from mode 10
    // to 7, across from 9 to 8. The align buttons ignore the box.
    if (button == IDC_SPACE_DOWN && spaced)
        vertical = 7;
    if (button == IDC_SPACE_ACROSS && spaced)
        horizontal = 8;
    if (button == IDC_SPACE_DOWN || button == IDC_SPACE_ACROSS) {
        // The text being typed counts.
        emit m_pSpacing->editingFinished();
    }
    Kernel::CPtr<AlignItemsCmd> command(new AlignItemsCmd(horizontal, vertical, m_pRelativeTo->currentIndex()));
    // The gap stays 0 if the edit yields no value. Rounding is to the nearest whole number with
    // halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
    double gap = 0;
    m_pSpacing->GetValue(gap);
    const int spacing = int(std::lround(gap));
    if (vertical == 7)
        command->SetVerticalSpacing(spacing);
    else if (horizontal == 8)
        command->SetHorizontalSpacing(spacing);
    command->Execute(selection, true);
    FocusView();
}

void CAlignPropertiesDlg::SetSpacingUnit()
{
    DornelDoc* document = GetDocument();
    if (document && m_pSpacing)
        m_pSpacing->SetDisplayUnit(VCUnit(1, document->GetDefaultUnits()));
}

void CAlignPropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // Set before FollowSelection, which treats the selection as missing while the flag is false.
    m_bViewActive = true;
    SetSpacingUnit();
    FollowSelection();
}

void CAlignPropertiesDlg::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    // With the flag cleared, a later hint cannot enable the controls again through
    // FollowSelection.
    m_bViewActive = false;
    EnableAllChildren(false);
}

void CAlignPropertiesDlg::OnHint(int hint, CObject*)
{
    switch (hint) {
    case kHintSelection:
    case kHintObjects:
    case kHintNine:
    case kHintEighteen:
        FollowSelection();
        break;
    case kHintUnits:
        SetSpacingUnit();
        break;
    default:
        break;
    }
}

// Enables the controls for what is selected and keeps the reference choice for single objects
// apart from the one for several. If the choice is Page and a second object is selected, Page is
// remembered and the box goes to Selection; back at one object, Page returns.
void CAlignPropertiesDlg::FollowSelection()
{
    if (!m_pSpacing)
        return;
    Selection* selection = m_bViewActive ? GetSelection() : nullptr;
    bool alignable = selection && !selection->IsEmpty();
    if (alignable && selection->GetCount() == 1) {
        // An object off the pages (the pasteboard has no number) stays put.
        const auto* spread = dynamic_cast<const Spread*>(selection->GetAt(0)->GetSpread());
        // The spread is looked at only for a lone object; with several selected no such test is
        // made.
        alignable = spread && spread->GetSpreadNumber() >= 0;
    }
    if (!alignable) {
        EnableAllChildren(false);
        return;
    }
    for (int i = 0; i < kAlignButtons; ++i)
        m_buttons[std::size_t(i)]->setEnabled(true);
    m_pLabel->setEnabled(true);
    m_pRelativeTo->setEnabled(true);
    m_bMultiple = selection->GetCount() > 1;
    m_buttons[6]->setEnabled(m_bMultiple);
    m_buttons[7]->setEnabled(m_bMultiple);
    m_pSpaced->setEnabled(m_bMultiple);
    m_pSpacing->setEnabled(m_bMultiple && m_pSpaced->isChecked());
    // m_bForced makes the switch happen once per multiple selection, so a reference the user then
    // picks survives further hints. An empty selection returns earlier and leaves the flag alone;
    // only a single object clears it.
    if (m_bMultiple && !m_bForced) {
        s_nRemembered = m_pRelativeTo->currentIndex();
        m_pRelativeTo->setCurrentIndex(kSelection);
        m_bForced = true;
    } else if (!m_bMultiple) {
        m_pRelativeTo->setCurrentIndex(s_nRemembered);
        m_bForced = false;
    }
}

void CAlignPropertiesDlg::showEvent(QShowEvent* event)
{
    DNDockDialogBase::showEvent(event);
    if (!m_pSpacing)
        return;
    for (int i = 0; i < kAlignButtons; ++i)
        m_buttons[std::size_t(i)]->setEnabled(true);
    m_pLabel->setEnabled(true);
    // Has the last word: it disables the controls just enabled if there is nothing to align.
    FollowSelection();
}

void CAlignPropertiesDlg::hideEvent(QHideEvent* event)
{
    DNDockDialogBase::hideEvent(event);
    if (m_pSpacing)
        EnableAllChildren(false);
}
