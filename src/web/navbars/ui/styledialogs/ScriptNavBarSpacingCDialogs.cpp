// The two spacing value dialogs share one layout.
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/mfc/StringFormat.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/common/ResourceStrings.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarMarginPaddingCDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverPaddingCDialog.h"

// The order is that of the constructor's values and of GetTop to GetLeft, with the top as entry 0.
// The header's extern declaration makes both tables visible elsewhere; a namespace-level const
// alone would stay private to this source.
const std::array<NavBarSpacingField, 4> kMarginPaddingFields = {
    {{27100, u"Top", 0, 1000}, {26405, u"Right", 0, 1000}, {24182, u"Bottom", 0, 1000}, {25377, u"Left", 0, 1000}}};
// Offsets may be negative, so their ranges reach below zero; the tighter limit, which depends on
// the spacings, is checked on OK.
const std::array<NavBarSpacingField, 4> kRolloverPaddingFields = {{{25692, u"Horizontal Spacing:", 0, 1000},
                                                                        {25697, u"Vertical Spacing:", 0, 1000},
                                                                        {25695, u"On rollover offset by: X:", -1000, 1000},
                                                                        {25699, u"Y:", -1000, 1000}}};

// Changes the values in place, but only once the user presses OK. Spacings of 10 and 5 with
// offsets of 15 and -8 give 10 and -5; offsets already inside, such as 10 and 5, return true with
// no message.
bool ClampNavBarRolloverOffsets(QWidget* parent, std::array<int, 4>& values)
{
    const int horizontal = values[0];
    const int vertical = values[1];
    // std::clamp needs a lower bound not above the upper one, so the spacings must not be
    // negative; their fields start at 0.
    const int x = std::clamp(values[2], -horizontal, horizontal);
    const int y = std::clamp(values[3], -vertical, vertical);
    if (x == values[2] && y == values[3])
        return true;
    CString text;
    // The clamped numbers, not the typed ones, are passed to the message.
    text.Format(LoadResString(ScriptNavBarRolloverPaddingCDialog::IDS_OFFSET_TOO_LARGE), x, y);
    if (MessageBoxService::ShowText(ScriptNavBarRolloverPaddingCDialog::IDS_OFFSET_TOO_LARGE, text,
                                    MB_ICONWARNING | MB_OKCANCEL, parent) != IDOK)
        return false;
    values[2] = x;
    values[3] = y;
    return true;
}

namespace {

// Puts an empty form above the buttons and hands it back through the reference, so the callers can
// fill it afterwards and the buttons stay below.
template <class Dialog> void LayOut(Dialog& dialog, QFormLayout*& form)
{
    auto* layout = new QVBoxLayout(&dialog);
    form = new QFormLayout;
    layout->addLayout(form);
    QDialogButtonBox* buttons = MakeOkCancelButtons(dialog);
    layout->addWidget(buttons);
}
} // namespace

ScriptNavBarMarginPaddingCDialog::ScriptNavBarMarginPaddingCDialog(int top, int right, int bottom, int left,
                                                                   const CString* caption, QWidget* parent)
    : ScriptNavBarMarginPaddingDlg<VCResourceDialog>(top, right, bottom, left, caption, IDD, parent)
{
}

BOOL ScriptNavBarMarginPaddingCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Margin / Padding"));
    // Comes after the fixed title, so that a given caption replaces it; a null one leaves it.
    SetCaption();
    QFormLayout* form = nullptr;
    LayOut(*this, form);
    AddSpacingControls(*form);
    return answer;
}

void ScriptNavBarMarginPaddingCDialog::OnOK()
{
    // Read before the base ends the dialog, so the opener's getters give the edited numbers.
    ReadSpacing();
    VCResourceDialog::OnOK();
}

ScriptNavBarRolloverPaddingCDialog::ScriptNavBarRolloverPaddingCDialog(int xPadding, int yPadding, int xOffset,
                                                                       int yOffset, const CString* caption,
                                                                       QWidget* parent)
    : ScriptNavBarRolloverPaddingDlg<VCResourceDialog>(xPadding, yPadding, xOffset, yOffset, caption, IDD, parent)
{
}

BOOL ScriptNavBarRolloverPaddingCDialog::OnInitDialog()
{
    const BOOL answer = VCResourceDialog::OnInitDialog();
    setWindowTitle(QStringLiteral("Rollover Border"));
    SetCaption();
    QFormLayout* form = nullptr;
    LayOut(*this, form);
    AddSpacingControls(*form);
    return answer;
}

void ScriptNavBarRolloverPaddingCDialog::OnOK()
{
    // UpdateValue reads the edits itself, so no separate ReadSpacing is needed, and an accepted
    // correction is shown in them too.
    if (UpdateValue())
        VCResourceDialog::OnOK();
}
