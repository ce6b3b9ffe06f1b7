/*
 * Shows the line style of the selection, or the document's default style when nothing is selected,
 * and turns changes of the controls into commands. Hints ask for a refresh over the command route,
 * and UpdateLineState writes the resulting style into the controls. In the other direction the
 * control signals meet in Changed, which either sends a style to the selection or stores a
 * complete default style. m_bUpdating stops the panel's own writes from counting as edits, and
 * m_bEditingDefaults, set at each refresh that has a style, picks the direction of Changed.
 */
#include "ui/panels/CStrokePropertiesDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

#include "commands/SelectionAttributes.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/swatches/CDashEdit.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/CView.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitCombo.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/panels/DockTabManager.h"

IMPLEMENT_DYNCREATE(CStrokePropertiesDlg, DNDockDialogBase)

namespace {

enum : int
{
    kHintSelection = 3,
    kHintObjects = 7,
    kHintSixteen = 16,
    kHintUnits = 20,
};

constexpr int kMargin = 4;
constexpr int kButton = 20;
constexpr int kBarHeight = 6;
constexpr int kWidthBoxWidth = 66;
// The width box and the lists: as high as the buttons, so the panel keeps
// its pane's height.
constexpr int kRowHeight = 22;
constexpr int kLineTimer = 1;
constexpr const char16_t* kDefaultLineStyle = u"DefaultLineStyle";
constexpr int kWidthPresets[] = {0, 750, 1500, 2250, 3000, 3750, 7500, 11250, 15000, 18750, 22500, 33750, 45000};

// Cap and join values of the buttons, in button order.
constexpr int kCaps[] = {2, 1, 0};
// Must keep the order in which OnInitDialog fills m_joins, as kCaps must for m_caps: the press and
// query methods pair button and value by index alone.
constexpr int kJoins[] = {2, 0, 1};
// The one join that uses the mitre limit; with any other join pressed the limit box is disabled.
constexpr int kDirectJoin = 0;

// How the line width is divided between the two sides of the outline. The table below is indexed
// by alignment button, so its order, that of m_alignments and the ids counted up from
// IDC_ALIGN_CENTER must all agree.
struct Shares
{
    double inner;
    double outer;
};
// Centre, inner, outer.
constexpr Shares kShares[] = {{0.5, 0.5}, {1, 0}, {0, 1}};

QLabel* MakeLabel(QWidget* parent, UINT id, const char* text)
{
    // The object name carries the control id, and adjustSize gives the label its real width, from
    // which RepositionControls places the neighbouring controls.
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::number(id));
    label->adjustSize();
    return label;
}

// The display angle of a nib in whole degrees, 0 to 179.
int NibDegrees(double radians)
{
    // Angles half a turn apart count as the same nib, hence the modulo. The remainder keeps the
    // sign in C++, so negative angles are lifted afterwards: -30 degrees becomes 150, while 200
    // becomes 20.
    int degrees = int(std::lround(radians * 180 / M_PI)) % 180;
    return degrees < 0 ? degrees + 180 : degrees;
}

} // namespace

CStrokePropertiesDlg::CStrokePropertiesDlg() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("CStrokePropertiesDlg"));
}

CStrokePropertiesDlg::~CStrokePropertiesDlg() = default;

VorelUiGdi::FlexiDlgButton* CStrokePropertiesDlg::MakeButton(UINT id, int image, UINT tooltip)
{
    auto* button = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
    // Created with an empty rectangle; the size is set below and RepositionControls supplies the
    // position.
    button->Create(this, QRect(), id);
    button->SetVCImage(GetButtonStrip(), image);
    button->SetTooltips(tooltip);
    button->resize(kButton, kButton);
    return button;
}

BOOL CStrokePropertiesDlg::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    // Held until the controls are built, connected and given their first state, so that no signal
    // raised on the way is taken for a user's change.
    m_bUpdating = true;
    m_pWidth = new VUIUnitCombo(this);
    m_pWidth->setObjectName(QString::number(IDC_WIDTH));
    m_pWidth->setEditable(true);
    m_pWidth->setInsertPolicy(QComboBox::NoInsert);
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName(QString::number(IDC_SLIDER));
    m_pSlider->setTickPosition(QSlider::NoTicks);
    m_pSlider->setRange(0, kSliderPositions);
    m_pSlider->setValue(0);
    m_pStart = new VorelUiGdi::CLineStylesCombo(VorelUiGdi::CLineStylesCombo::StartLineEnds, this);
    m_pStart->setObjectName(QString::number(IDC_START));
    m_pStyles = new VorelUiGdi::CLineStylesCombo(VorelUiGdi::CLineStylesCombo::AllStyles, this);
    m_pStyles->setObjectName(QString::number(IDC_STYLE));
    m_pEnd = new VorelUiGdi::CLineStylesCombo(VorelUiGdi::CLineStylesCombo::FinishLineEnds, this);
    m_pEnd->setObjectName(QString::number(IDC_END));

    // Round, extended, flat: the same order as kCaps. The joins below follow kJoins and the
    // alignments follow kShares.
    m_caps = {MakeButton(IDC_CAP_ROUND, 15, 3630), MakeButton(IDC_CAP_EXTENDED, 13, 3628),
              MakeButton(IDC_CAP_FLAT, 14, 3629)};
    m_joins = {MakeButton(IDC_JOIN_BEVELLED, 16, 3536), MakeButton(IDC_JOIN_DIRECT, 17, 3537),
               MakeButton(IDC_JOIN_ROUNDED, 18, 3538)};
    m_alignments = {MakeButton(IDC_ALIGN_CENTER, 61, 5531), MakeButton(IDC_ALIGN_INNER, 62, 5532),
                    MakeButton(IDC_ALIGN_OUTER, 63, 5533)};
    for (auto& bar : m_bars) {
        bar = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StyleSeparator |
                                                 VorelUiGdi::FlexiDlgButton::StyleFlat,
                                             this);
        bar->Create(this, QRect(), IDC_SEPARATOR);
    }
    m_pMitreLimit = new VUIUnitSpinningEdit(this);
    m_pMitreLimit->Create(this, QRect(), IDC_MITRE_LIMIT);
    m_pMitreLimit->SetUnitRange(0, 16, VUIUnitEdit::WholeNumber);
    m_pLimitLabel = MakeLabel(this, IDC_LIMIT_LABEL, "Limit");
    m_pBehind = new QCheckBox(QStringLiteral("Behind"), this);
    m_pBehind->setObjectName(QString::number(IDC_BEHIND));
    m_pBehind->adjustSize();
    m_pScale = new QCheckBox(QStringLiteral("Scale"), this);
    m_pScale->setObjectName(QString::number(IDC_SCALE));
    m_pScale->adjustSize();
    m_pDash = new VorelUiGdi::CDashEdit(100, 12, this);
    m_pDash->setObjectName(QString::number(IDC_DASH));
    m_pDashLabel = MakeLabel(this, IDC_DASH_LABEL, "Dash Pattern");
    m_pAngle = new VUIUnitSpinningEdit(this);
    m_pAngle->Create(this, QRect(), IDC_ANGLE);
    // The same range that NibDegrees produces.
    m_pAngle->SetUnitRange(0, 179, VUIUnitEdit::WholeNumber);
    // The angle box and the dash box share one place in the layout; the dash box is the one shown
    // at first, and ShowSpecialEdit swaps them.
    m_pAngle->hide();
    m_pAngleLabel = MakeLabel(this, IDC_ANGLE_LABEL, "Calligraphic Angle");
    m_pAngleLabel->hide();
    m_pCapLabel = MakeLabel(this, IDC_CAP_LABEL, "Cap");
    m_pJoinLabel = MakeLabel(this, IDC_JOIN_LABEL, "Join");
    m_pAlignmentLabel = MakeLabel(this, IDC_ALIGNMENT_LABEL, "Stroke Alignment");

    m_pStyles->Fill(VorelUiGdi::CLineStylesCombo::AllStyles);
    m_pStart->Fill(VorelUiGdi::CLineStylesCombo::StartLineEnds);
    m_pEnd->Fill(VorelUiGdi::CLineStylesCombo::FinishLineEnds);
    FillWidthBox();

    // Each control's change; every handler returns at once while the panel
    // writes its own values.
    connect(m_pSlider, &QSlider::valueChanged, this, [this] { OnSlider(); });
    // activated fires only when the user picks an entry, unlike currentIndexChanged, so filling or
    // selecting in code does not arrive here.
    connect(m_pWidth, qOverload<int>(&QComboBox::activated), this, [this] { OnWidthBox(false); });
    connect(m_pWidth->lineEdit(), &QLineEdit::returnPressed, this, [this] { OnWidthBox(false); });
    // The filter catches the loss of focus, which applies a typed width without the Enter key.
    m_pWidth->lineEdit()->installEventFilter(this);
    connect(m_pStyles, qOverload<int>(&QComboBox::activated), this, [this] { Changed(Field::Style); });
    connect(m_pStart, qOverload<int>(&QComboBox::activated), this, [this] { Changed(Field::Start); });
    connect(m_pEnd, qOverload<int>(&QComboBox::activated), this, [this] { Changed(Field::End); });
    for (std::size_t i = 0; i < m_caps.size(); ++i)
        connect(m_caps[i], &QAbstractButton::clicked, this, [this, i] {
            if (m_bUpdating)
                return;
            // The button is pressed before Changed runs, because StoreDefault reads the cap back
            // from the pressed buttons. The join and alignment handlers depend on the same order.
            PressCap(kCaps[i]);
            Changed(Field::Cap, kCaps[i]);
        });
    for (std::size_t i = 0; i < m_joins.size(); ++i)
        connect(m_joins[i], &QAbstractButton::clicked, this, [this, i] {
            if (m_bUpdating)
                return;
            PressJoin(kJoins[i]);
            Changed(Field::Join, kJoins[i]);
        });
    for (std::size_t i = 0; i < m_alignments.size(); ++i)
        connect(m_alignments[i], &QAbstractButton::clicked, this, [this, i] {
            if (m_bUpdating)
                return;
            PressAlignment(IDC_ALIGN_CENTER + UINT(i));
            // Passes the button index, not a style value as cap and join do; SendToSelection looks
            // the shares up with it.
            Changed(Field::Alignment, int(i));
        });
    connect(m_pMitreLimit, &VUIUnitSpinningEdit::valueChanged, this, [this] {
        if (GetView())
            Changed(Field::MitreLimit);
    });
    connect(m_pBehind, &QCheckBox::clicked, this, [this] { Changed(Field::Behind); });
    connect(m_pScale, &QCheckBox::clicked, this, [this] { Changed(Field::Scale); });
    connect(m_pDash, &VorelUiGdi::CDashEdit::SegmentsChanged, this, [this] { Changed(Field::Dash); });
    connect(m_pAngle, &VUIUnitSpinningEdit::valueChanged, this, [this] { Changed(Field::Angle); });

    PressCap(0);
    PressJoin(kDirectJoin);
    PressAlignment(IDC_ALIGN_CENTER);
    m_bUpdating = false;
    RepositionControls();
    // Nothing can be edited until OnViewActivate enables the controls.
    EnableAllChildren(false);
    return TRUE;
}

bool CStrokePropertiesDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only a width the user typed is applied when the box loses the focus:
    // focus moves between windows on their own too.
    if (m_pWidth && watched == m_pWidth->lineEdit() && event->type() == QEvent::FocusOut &&
        m_pWidth->lineEdit()->isModified())
        OnWidthBox(true);
    return DNDockDialogBase::eventFilter(watched, event);
}

VCUnit CStrokePropertiesDlg::GetLineUnits(DornelDoc* document)
{
    // Without a document the panel falls back to points.
    return VCUnit(1, document ? document->GetLineUnits() : int(VCUnit::Points));
}

void CStrokePropertiesDlg::FillWidthBox()
{
    // Rebuilds the list in the document's line unit while keeping the width shown. The value is
    // read before the box is cleared and written back at the end, so a change of unit alters the
    // display but not the width, and the blocker keeps the refill silent.
    const QSignalBlocker blocker(m_pWidth);
    double current = 0;
    const bool hadValue = m_pWidth->GetValue(current);
    m_pWidth->clear();
    const VCUnit unit = GetLineUnits(GetDocument());
    // The upper bound is the largest 32-bit int, because OnWidthBox rounds the value it reads to
    // an int.
    m_pWidth->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(2147483647.0, VCUnit::DocumentUnits),
                         VCUnit(1, unit.GetUnitType()), unit);
    m_pWidth->EnableUnits(true);
    for (const int width : kWidthPresets)
        m_pWidth->AddValue(width);
    if (hadValue)
        m_pWidth->SetValue(current);
}

int CStrokePropertiesDlg::SliderPosition(int width)
{
    // Position 0 stands for one step, so a width of three steps gives position 2. Widths between
    // steps go to the nearest one: 2.4 steps gives position 1. The division is done in double,
    // since integer division would cut off instead of rounding. Width 0 gives -1 and is clamped to
    // 0.
    const int position = int(std::lround(double(width - kSliderStep) / kSliderStep));
    return std::clamp(position, 0, kSliderPositions);
}

int CStrokePropertiesDlg::SliderWidth(int position)
{
    // Inverse of SliderPosition for whole steps: position 2 gives three steps. The smallest result
    // is one step, so a width of zero can be entered only in the width box.
    return kSliderStep + std::clamp(position, 0, kSliderPositions) * kSliderStep;
}

int CStrokePropertiesDlg::GetSliderWidth() const
{
    return SliderWidth(m_pSlider->value());
}

VorelUiGdi::FlexiDlgButton* CStrokePropertiesDlg::GetButton(UINT id) const
{
    // Searches the three groups by object name. The null test covers calls made before
    // OnInitDialog has created the buttons, and an unknown id gives null.
    for (const auto* group : {&m_caps, &m_joins, &m_alignments})
        for (auto* button : *group)
            if (button && button->objectName() == QString::number(id))
                return button;
    return nullptr;
}

// ---- Layout ----

void CStrokePropertiesDlg::RepositionControls()
{
    // m_pWidth serves as the sign that the controls exist, because the constructor creates none.
    // OnHint and UpdateLineState test it in the same way.
    if (!m_pWidth)
        return;
    const QRect area = rect();
    const int left = area.left() + kMargin;
    // QRect::right() is the last pixel inside, hence the added 1. In a panel 200 pixels wide this
    // gives 196.
    const int right = area.right() + 1 - kMargin;
    const int inner = std::max(0, right - left);
    const int boxHeight = kRowHeight;
    // The 70 is the box width of 66 plus the margin of 4: in a panel 200 wide the box starts at
    // 130 and ends at the right margin, and the slider gets 122 pixels from 4 on.
    m_pWidth->setGeometry(area.right() + 1 - 70, area.top() + kMargin, kWidthBoxWidth, boxHeight);
    m_pSlider->setGeometry(left, m_pWidth->y() + 1, std::max(10, m_pWidth->x() - kMargin - left), 20);

    int top = m_pWidth->y() + boxHeight + kMargin;
    // Three lists side by side, the last taking what rounding leaves over. At a width of 200 a
    // third is 62, so the first two lists are 60 wide at 4 and 68, and the end list gets 64 from
    // 132 on.
    const int third = std::max(10, (area.width() - 12) / 3);
    const int listHeight = kRowHeight;
    m_pStart->setGeometry(left, top, third - kMargin / 2, listHeight);
    m_pStyles->setGeometry(m_pStart->x() + m_pStart->width() + kMargin, top, third - kMargin / 2, listHeight);
    m_pEnd->setGeometry(m_pStyles->x() + m_pStyles->width() + kMargin, top, std::max(10, right - (m_pStyles->x() + m_pStyles->width() + kMargin)),
                        listHeight);
    top += listHeight + 2;
    m_bars[0]->setGeometry(left, top, inner, kBarHeight);
    top += kBarHeight + 1;

    const int capTop = top;
    // Places three buttons from the left margin with the label after them. Each button advances x
    // by 24, so the label starts 72 pixels right of the margin.
    auto placeRow = [&](const std::array<VorelUiGdi::FlexiDlgButton*, 3>& row, QLabel* label, int rowTop) {
        int x = left;
        for (auto* button : row) {
            button->setGeometry(x, rowTop, kButton, kButton);
            x += kButton + kMargin;
        }
        label->move(x, rowTop + 4);
    };
    placeRow(m_caps, m_pCapLabel, capTop);
    placeRow(m_joins, m_pJoinLabel, capTop + kButton + 1);

    // This block is built from the right edge towards the left, each control placed from the one
    // before it. The limit box comes last because it spans from the left edge of Behind to the
    // limit label, so both must already be in place.
    m_pLimitLabel->move(area.right() + 1 - 8 - m_pLimitLabel->width(), capTop + 2);
    m_pScale->move(area.right() + 1 - 8 - m_pScale->width(), capTop + 2 + 18 + 4);
    m_pBehind->move(m_pScale->x() - kMargin - m_pBehind->width(), m_pScale->y());
    m_pMitreLimit->setGeometry(m_pBehind->x(), capTop + 2, std::max(20, m_pLimitLabel->x() - kMargin - m_pBehind->x()), 18);

    // Below two button rows, the one-pixel gap between them and one more pixel.
    top = capTop + 2 * kButton + 1 + 1;
    m_bars[1]->setGeometry(left, top, inner, kBarHeight);
    top += kBarHeight + 1;
    // Outer, centre, inner from the left.
    const std::array<VorelUiGdi::FlexiDlgButton*, 3> alignmentRow = {m_alignments[2], m_alignments[0], m_alignments[1]};
    placeRow(alignmentRow, m_pAlignmentLabel, top);
    top += kButton + 1;
    m_bars[2]->setGeometry(left, top, inner, kBarHeight);
    top += kBarHeight;

    // Angle and dash controls are laid out on top of each other; this works because
    // ShowSpecialEdit never shows both pairs at once.
    m_pAngleLabel->move(left, top + 6);
    m_pAngle->setGeometry(m_pAngleLabel->x() + m_pAngleLabel->width() + kMargin, top + 4, 96, 19);
    m_pDashLabel->move(left, top + 6);
    const int dashLeft = m_pDashLabel->x() + m_pDashLabel->width() + kMargin;
    m_pDash->setGeometry(dashLeft, top + 2, std::max(20, right - dashLeft), 22);
}

// ---- Following the view ----

void CStrokePropertiesDlg::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    m_bViewActive = true;
    EnableAllChildren(true);
    // Units come first: this rebuilds the width box in the document's unit, and the selection
    // refresh can then write the width into it.
    OnHint(kHintUnits, nullptr);
    OnHint(kHintSelection, nullptr);
}

void CStrokePropertiesDlg::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    m_bViewActive = false;
    EnableAllChildren(false);
}

void CStrokePropertiesDlg::OnHint(int hint, CObject*)
{
    if (!m_pWidth)
        return;
    switch (hint) {
    case kHintSelection:
    case kHintObjects:
    case kHintSixteen: {
        // Without a view there is no selection to ask about, so the defaults are shown directly.
        if (!GetView())
            UpdateFromSelection(nullptr);
        DockTabManager* manager = GetTabManager();
        // The panel does not read the selection here. It sends a refresh notification along the
        // command route with itself as the data, and whoever handles it decides what the panel
        // shows. Without a tab manager or target nothing is sent.
        if (CCmdTarget* route = manager ? manager->GetCommandTarget() : nullptr) {
            CmdNotifyInfo info;
            // The cast fixes the pointer type that a handler finds in m_pData: the base dialog,
            // not this class.
            info.m_pData = static_cast<DNDockDialogBase*>(this);
            route->OnCmdMsg(IDD, int(kRefreshCode), &info);
        }
        break;
    }
    case kHintUnits:
        FillWidthBox();
        break;
    default:
        break;
    }
}

void CStrokePropertiesDlg::UpdateFromSelection(Selection* selection)
{
    // The common style may be null, which UpdateLineState takes as nothing to show.
    if (selection && !selection->IsEmpty()) {
        UpdateLineState(SelectionAttributes(*selection).GetCommonLineStyle());
        return;
    }
    DornelDoc* document = GetDocument();
    const VorelGDI::CLineStyle* defaults = nullptr;
    if (document && document->GetAttributesMgr())
        document->GetAttributesMgr()->GetConst(CString(kDefaultLineStyle), defaults);
    // Used when there is no document or no stored default, so the panel still shows a style. It is
    // a local object and needs to live only for the call below.
    const VorelGDI::CLineStyleSolid fallback;
    UpdateLineState(defaults ? defaults : &fallback);
}

void CStrokePropertiesDlg::SetControlsEnabled(bool enable)
{
    EnableAllChildren(enable);
}

void CStrokePropertiesDlg::ShowSpecialEdit(bool calligraphic)
{
    m_pAngle->setVisible(calligraphic);
    m_pAngleLabel->setVisible(calligraphic);
    m_pDash->setVisible(!calligraphic);
    m_pDashLabel->setVisible(!calligraphic);
}

void CStrokePropertiesDlg::UpdateLineState(const VorelGDI::CLineStyle* style)
{
    // While an angle edit is being sent, a refresh coming back is dropped here, so it cannot
    // rewrite the box the user is working in.
    if (m_bSuppressRefresh || !m_pWidth)
        return;
    // With no style at all the angle and dash controls are hidden as well as disabled, and
    // m_bEditingDefaults is cleared so that Changed does not store defaults.
    if (!style) {
        m_bEditingDefaults = false;
        m_pAngle->hide();
        m_pAngleLabel->hide();
        m_pDash->hide();
        m_pDashLabel->hide();
        SetControlsEnabled(false);
        return;
    }
    // Set before the first control is written; every way out from here on must clear it again, or
    // the panel would ignore all further edits.
    m_bUpdating = true;
    Selection* selection = GetView() ? GetSelection() : nullptr;
    // Decides where the next edit goes: the document's default style without a selection,
    // otherwise the selected objects.
    m_bEditingDefaults = !selection || selection->IsEmpty();

    // A selection of restricted (web) frames with others shows nothing.
    int restricted = 0;
    bool canTakeLine = true;
    const int count = selection ? selection->GetCount() : 0;
    if (count > 0) {
        canTakeLine = false;
        for (int i = 0; i < count; ++i) {
            const DrawObject* object = selection->GetAt(i);
            if (object->IsHtmlText())
                ++restricted;
            if (object->CanHaveLineStyle())
                canTakeLine = true;
        }
        if (count == 1)
            canTakeLine = selection->GetAt(0)->CanHaveLineStyle();
    }
    // In a selection of three objects, one restricted frame disables the panel, while three of
    // three pass on to the shorter list below. The panel is also disabled when no selected object
    // can take a line. The controls keep their previous values in both cases.
    if ((restricted != 0 && restricted != count) || !canTakeLine) {
        SetControlsEnabled(false);
        m_bUpdating = false;
        return;
    }
    if (count > 0 && restricted == count) {
        // m_bRestrictedList remembers which list the styles box holds, so it is refilled only when
        // the kind of selection changes, not at every refresh.
        if (!m_bRestrictedList) {
            m_pStyles->Fill(VorelUiGdi::CLineStylesCombo::WebStyles);
            m_pStyles->SetMask(VorelUiGdi::CLineStylesCombo::AllStyles);
            m_bRestrictedList = true;
        }
        // Everything is switched off first and then the four controls that restricted frames can
        // use are switched on again.
        SetControlsEnabled(false);
        for (QWidget* control : std::initializer_list<QWidget*>{m_pStyles, m_pSlider, m_pWidth, m_pScale})
            control->setEnabled(true);
    } else {
        if (m_bRestrictedList) {
            m_pStyles->Fill(VorelUiGdi::CLineStylesCombo::AllStyles);
            m_bRestrictedList = false;
        }
        SetControlsEnabled(true);
    }

    // Must follow the choice of list above, since a refill afterwards would replace the entries
    // this selects from.
    m_pStyles->SelectStyle(*style);

    // A style without a line counts as width 0, whatever width it carries.
    const int width = style->IsNone() ? 0 : style->GetWidth();
    m_nWidth = width;
    m_pWidth->SetValue(width);
    // A slider that has the focus is left alone, so the refresh that follows a drag cannot move
    // the handle under the user's hand to the nearest step.
    if (!m_pSlider->hasFocus()) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(SliderPosition(width));
    }
    m_pStart->SelectLineEnd(style->GetStartLineEnd());
    m_pEnd->SelectLineEnd(style->GetFinishLineEnd());
    // The first cap button tells whether the full set of controls is on. For restricted frames it
    // is disabled, and cap and join keep their last state.
    if (m_caps[0]->isEnabled()) {
        PressJoin(style->GetCornerType());
        PressCap(style->GetCap());
    }
    m_pBehind->setChecked(style->GetBehindContents() != 0);
    m_pScale->setChecked(style->GetScaleWithObject() != 0);
    // Reads the kShares table backwards: shares of 0.5 and 0.5 mean centre, 1 and 0 inner, 0 and 1
    // outer. When both are zero, outer is pressed too.
    if (style->GetInnerWidthScalar() > 0 && style->GetOuterWidthScalar() > 0)
        PressAlignment(IDC_ALIGN_CENTER);
    else if (style->GetInnerWidthScalar() > 0)
        PressAlignment(IDC_ALIGN_INNER);
    else
        PressAlignment(IDC_ALIGN_OUTER);

    const auto* calligraphic = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(style);
    ShowSpecialEdit(calligraphic != nullptr);
    if (calligraphic)
        m_pAngle->SetValue(NibDegrees(calligraphic->GetNibAngle()));
    else if (const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(style))
        m_pDash->SetSegments(dashed->GetSegmentSpacing());
    else
        m_pDash->Clear();
    m_pMitreLimit->SetValue(style->GetCornerValue());
    // The limit box follows the join just pressed, but only with the full set of controls on;
    // otherwise it would be enabled for restricted frames.
    if (m_caps[0]->isEnabled())
        m_pMitreLimit->setEnabled(GetPressedJoin() == kDirectJoin);
    m_bUpdating = false;
}

// ---- The button groups ----

void CStrokePropertiesDlg::PressCap(int cap)
{
    // A value not in kCaps leaves all three buttons released, and GetPressedCap then reports 0.
    for (std::size_t i = 0; i < m_caps.size(); ++i)
        m_caps[i]->SetPressed(kCaps[i] == cap);
}

void CStrokePropertiesDlg::PressJoin(int join)
{
    for (std::size_t i = 0; i < m_joins.size(); ++i)
        m_joins[i]->SetPressed(kJoins[i] == join);
    // The pointer test allows for a call before the limit box exists, and the button test keeps a
    // disabled panel from getting its limit box back.
    if (m_pMitreLimit && m_joins[0]->isEnabled())
        m_pMitreLimit->setEnabled(join == kDirectJoin);
}

void CStrokePropertiesDlg::PressAlignment(UINT id)
{
    for (std::size_t i = 0; i < m_alignments.size(); ++i)
        m_alignments[i]->SetPressed(IDC_ALIGN_CENTER + UINT(i) == id);
}

int CStrokePropertiesDlg::GetPressedCap() const
{
    for (std::size_t i = 0; i < m_caps.size(); ++i)
        if (m_caps[i]->GetPressed())
            return kCaps[i];
    return 0;
}

int CStrokePropertiesDlg::GetPressedJoin() const
{
    for (std::size_t i = 0; i < m_joins.size(); ++i)
        if (m_joins[i]->GetPressed())
            return kJoins[i];
    return kDirectJoin;
}

UINT CStrokePropertiesDlg::GetPressedAlignment() const
{
    for (std::size_t i = 0; i < m_alignments.size(); ++i)
        if (m_alignments[i]->GetPressed())
            return IDC_ALIGN_CENTER + UINT(i);
    // The fallback is an id of the group, so StoreDefault can always turn the result into a valid
    // index of kShares.
    return IDC_ALIGN_CENTER;
}

// ---- Changes ----

void CStrokePropertiesDlg::OnSlider()
{
    if (m_bUpdating)
        return;
    // The width comes from the position in whole steps and is copied to the width box with its
    // signals blocked, so one move of the slider causes one change.
    const int width = GetSliderWidth();
    m_nWidth = width;
    {
        const QSignalBlocker blocker(m_pWidth);
        m_pWidth->SetValue(width);
    }
    // The slider has just applied its width to the selection. The flag makes OnWidthBox drop the
    // next width that arrives through loss of focus, so it does not replace the slider's.
    if (!m_bEditingDefaults)
        m_bSkipNextWidth = true;
    Changed(Field::Width, width);
}

void CStrokePropertiesDlg::OnWidthBox(bool killFocus)
{
    if (m_bUpdating)
        return;
    // Clears the mark of typed text, so that Enter followed by a loss of focus applies the width
    // once and not twice.
    m_pWidth->lineEdit()->setModified(false);
    if (killFocus && m_bSkipNextWidth) {
        m_bSkipNextWidth = false;
        return;
    }
    // Enter or a pick from the list is a deliberate choice: it clears the flag and is applied even
    // right after a slider move.
    m_bSkipNextWidth = false;
    double width = 0;
    // Text that cannot be read as a width changes nothing.
    if (!m_pWidth->GetValue(width))
        return;
    m_nWidth = int(std::lround(width));
    Changed(Field::Width, m_nWidth);
}

void CStrokePropertiesDlg::OnLineTimer()
{
    if (m_nTimer) {
        killTimer(m_nTimer);
        m_nTimer = 0;
    }
    Changed(Field::Width, GetSliderWidth());
}

void CStrokePropertiesDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_nTimer)
        OnLineTimer();
    else
        DNDockDialogBase::timerEvent(event);
}

void CStrokePropertiesDlg::Changed(Field field, int value)
{
    if (m_bUpdating)
        return;
    // All edits pass this point. Only Width, Cap, Join and Alignment carry their value in the
    // argument; for the other fields the receiving method reads the control itself.
    if (m_bEditingDefaults)
        StoreDefault(field, value);
    else
        SendToSelection(field, value);
}

void CStrokePropertiesDlg::Send(UINT id, const VorelGDI::CLineStyle& style)
{
    DockTabManager* manager = GetTabManager();
    CCmdTarget* route = manager ? manager->GetCommandTarget() : nullptr;
    // With no command target the change is dropped.
    if (!route)
        return;
    CmdNotifyInfo info;
    // m_pData is not const, hence the cast. Several callers pass a local style, so the pointer is
    // good only until OnCmdMsg returns.
    info.m_pData = const_cast<VorelGDI::CLineStyle*>(&style);
    route->OnCmdMsg(id, int(kLineStyleCode), &info);
}

void CStrokePropertiesDlg::SendToSelection(Field field, int value)
{
    // A style object serves as the carrier for one edit, and the id says which property it
    // concerns. Where a case creates a fresh style, the properties it does not set are defaults
    // and not the selection's values, so a new case needs an id that names its property.
    switch (field) {
    case Field::Width: {
        VorelGDI::CLineStyleNone style;
        style.SetWidth(value);
        Send(kNotifyWidth, style);
        break;
    }
    case Field::Behind: {
        VorelGDI::CLineStyleSolid style;
        style.SetBehindContents(m_pBehind->isChecked() ? 1 : 0);
        Send(kNotifyBehind, style);
        break;
    }
    case Field::Start:
        if (const VorelGDI::CLineStyle* style = m_pStart->GetCurStyle())
            Send(kNotifyStart, *style);
        break;
    case Field::End:
        if (const VorelGDI::CLineStyle* style = m_pEnd->GetCurStyle())
            Send(kNotifyEnd, *style);
        break;
    case Field::Join: {
        double limit = 0;
        // The limit belongs to the direct join alone; the other joins are sent with 0.
        if (value == kDirectJoin)
            m_pMitreLimit->GetValue(limit);
        VorelGDI::CLineStyleSolid style;
        style.SetCorner(value, limit);
        Send(kNotifyJoin, style);
        break;
    }
    case Field::MitreLimit: {
        double limit = 0;
        m_pMitreLimit->GetValue(limit);
        VorelGDI::CLineStyleSolid style;
        // A new limit travels as a join change, since corner type and limit are set together. The
        // direct join can be assumed because the limit box is enabled only while that join is
        // pressed.
        style.SetCorner(kDirectJoin, limit);
        Send(kNotifyJoin, style);
        break;
    }
    case Field::Style:
        if (const VorelGDI::CLineStyle* chosen = m_pStyles->GetCurStyle()) {
            // Works on a copy, because the chosen style belongs to the list and must keep its own
            // width.
            std::unique_ptr<VorelGDI::CLineStyle> style(chosen->Clone());
            style->SetWidth(1000);
            Send(kNotifyStyle, *style);
        }
        break;
    case Field::Dash: {
        VorelGDI::CLineStyleDashed style(GetSliderWidth());
        // Editing the dashes sends a dashed style under the style id, so it changes the kind of
        // line as well as its pattern.
        style.SetSegmentSpacing(m_pDash->GetSegments());
        Send(kNotifyStyle, style);
        break;
    }
    case Field::Angle: {
        const auto* listed = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(m_pStyles->GetCurStyle());
        // Starts from the calligraphic style chosen in the list, keeping its other properties, or
        // from a default one when another kind is chosen.
        VorelGDI::CLineStyleCalligraphic style = listed ? *listed : VorelGDI::CLineStyleCalligraphic();
        style.SetWidth(1000);
        double degrees = 0;
        m_pAngle->GetValue(degrees);
        // The box holds degrees and the style radians: 45 becomes about 0.785. NibDegrees converts
        // back.
        style.SetNibAngle(degrees * M_PI / 180);
        // Set only around the call, because sending may lead straight back to UpdateLineState.
        m_bSuppressRefresh = true;
        Send(kNotifyStyle, style);
        m_bSuppressRefresh = false;
        break;
    }
    case Field::Scale: {
        VorelGDI::CLineStyleSolid style;
        style.SetScaleWithObject(m_pScale->isChecked() ? 1 : 0);
        Send(kNotifyScale, style);
        break;
    }
    case Field::Cap: {
        VorelGDI::CLineStyleSolid style;
        style.SetCap(value);
        Send(kNotifyCap, style);
        break;
    }
    case Field::Alignment: {
        VorelGDI::CLineStyleSolid style;
        // Here value is the button index: 1, the inner button, gives shares of 1 and 0.
        style.SetInnerWidthScalar(kShares[value].inner);
        style.SetOuterWidthScalar(kShares[value].outer);
        Send(kNotifyAlignment, style);
        break;
    }
    }
}

// Unlike SendToSelection, this writes a complete style put together from all the controls,
// whichever field changed. The field matters only for width, dash and angle, which need extra
// steps.
void CStrokePropertiesDlg::StoreDefault(Field field, int value)
{
    DornelDoc* document = GetDocument();
    VCAttributesMgr* attributes = document ? document->GetAttributesMgr() : nullptr;
    if (!attributes)
        return;
    if (field == Field::Width) {
        // Brings slider and width box to the same width; both are blocked, since either could
        // otherwise report a second change.
        const QSignalBlocker sliderBlocker(m_pSlider);
        const QSignalBlocker boxBlocker(m_pWidth);
        m_pSlider->setValue(SliderPosition(value));
        m_pWidth->SetValue(value);
        m_nWidth = value;
    }
    // A dash pattern needs a dashed style to hold it. If another kind is chosen, the first dashed
    // entry of the list is selected, and the code below then clones that entry and gives it the
    // segments.
    if (field == Field::Dash && !dynamic_cast<const VorelGDI::CLineStyleDashed*>(m_pStyles->GetCurStyle()))
        for (int i = 0; i < m_pStyles->GetStyleCount(); ++i)
            if (dynamic_cast<const VorelGDI::CLineStyleDashed*>(m_pStyles->GetStyle(i))) {
                const QSignalBlocker blocker(m_pStyles);
                m_pStyles->setCurrentIndex(i);
                break;
            }
    const VorelGDI::CLineStyle* chosen = m_pStyles->GetCurStyle();
    // Cloned so that the list entry stays as it is; with nothing chosen a solid line is the base.
    std::unique_ptr<VorelGDI::CLineStyle> style(chosen ? chosen->Clone() : new VorelGDI::CLineStyleSolid);
    if (auto* dashed = dynamic_cast<VorelGDI::CLineStyleDashed*>(style.get()))
        dashed->SetSegmentSpacing(m_pDash->GetSegments());
    if (auto* calligraphic = dynamic_cast<VorelGDI::CLineStyleCalligraphic*>(style.get())) {
        double degrees = 0;
        m_pAngle->GetValue(degrees);
        calligraphic->SetNibAngle(degrees * M_PI / 180);
    }
    double limit = 0;
    m_pMitreLimit->GetValue(limit);
    // What was typed or what the slider wrote, to the unit: the box shows
    // it rounded to its display unit.
    style->SetWidth(m_nWidth);
    style->SetBehindContents(m_pBehind->isChecked() ? 1 : 0);
    style->SetScaleWithObject(m_pScale->isChecked() ? 1 : 0);
    style->SetCap(GetPressedCap());
    style->SetCorner(GetPressedJoin(), limit);
    style->SetStartLineEnd(m_pStart->GetCurLineEnd());
    style->SetFinishLineEnd(m_pEnd->GetCurLineEnd());
    // The distance from the centre id is the index into kShares, the same pairing that
    // PressAlignment uses.
    const Shares shares = kShares[GetPressedAlignment() - IDC_ALIGN_CENTER];
    style->SetInnerWidthScalar(shares.inner);
    style->SetOuterWidthScalar(shares.outer);
    // Any refresh that comes back while an angle is being stored is dropped. The flag is cleared
    // before OnHint, so the refresh requested there does get through.
    if (field == Field::Angle)
        m_bSuppressRefresh = true;
    attributes->Set(CString(kDefaultLineStyle), style.get());
    m_bSuppressRefresh = false;
    OnHint(kHintSelection, nullptr);
}
