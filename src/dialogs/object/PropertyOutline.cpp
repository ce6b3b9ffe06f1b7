/*
 * Edits the line of a selection: weight, style, dash or nib angle, line ends, join, cap,
 * alignment, colour, tint and edges. MergeLineStyle and MergePenFill take in the selected objects'
 * values before the page is shown, and a cleared bit in m_nMask marks a value on which they
 * differ. OnInitDialog turns these working copies into controls and clones them as the state at
 * open. The handlers then change m_pStyle and m_pPenFill, mostly through ApplyControls, which
 * copies the controls into the style. OnOK rebuilds the mask to say which values to write, and
 * ApplyToSelection uses it together with the clones, so it has to run after OnOK.
 */
#include "dialogs/object/PropertyOutline.h"

#include <climits>
#include <cmath>
#include <numbers>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/objects/OutlineEdgesCmd.h"
#include "commands/SelectionAttributes.h"
#include "dialogs/object/TriStateCheck.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleCalligraphic.h"
#include "platform/gdi/lines/CLineStyleDashed.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/ui/swatches/CDashEdit.h"
#include "platform/ui/swatches/CLineStylesCombo.h"
#include "platform/ui/swatches/CTintComboCtrl.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "ui/controls/EdgeSelectionButton.h"
#include "ui/controls/FillSwatchFlyout.h"

using namespace TriStateCheck;
using VorelGDI::CLineStyle;

namespace {

// Upper end of the limit box; OnInitDialog also clamps the style's corner value to it, so a value
// of 20 is shown as 16.
constexpr int kMaxLimit = 16;
constexpr int kMaxAngle = 179;
constexpr int kFlyoutSide = 136;
// Position of the dashed entry in the list m_pStyles. OnDashEdited selects it by this number, so
// it has to follow the order in which the list is filled.
constexpr int kDashIndex = 3;
// The position in this table is also the corner type: OnJoin and UpdatePressed use the button
// index as the join without any mapping.
const UINT kJoinIds[3] = {25322, 25323, 25321};
// Buttons in the order shown: caps 2, 1, 0; outside, centre, inside.
const UINT kCapIds[3] = {24305, 24308, 24307};
// The order on screen is centre, inside, outside. The tips in BuildControls and the shown arrays
// in UpdatePressed and OnAlign use the same order, so all of them must change together.
const UINT kAlignIds[3] = {26916, 26917, 26918};

// The object name of a control is its id in decimal, so id 24305 gives "24305" and a control can
// be looked up by its id.
QString ControlName(UINT id)
{
    return QString::number(id);
}

// Compares the exact runtime class: an object of a derived class does not count as the same class
// as its base.
bool SameClass(const VCObject& a, const VCObject& b)
{
    return a.GetRuntimeClass() == b.GetRuntimeClass();
}

// The spin box works in whole degrees and the nib in radians: 90 becomes about 1.5708.
double Radians(int degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Rounds rather than truncates, so that a whole degree survives the trip through radians: 45
// becomes 0.785398 and comes back as 45 even if the product falls just below it.
int Degrees(double radians)
{
    return int(std::lround(radians * 180.0 / std::numbers::pi));
}

// A style from a list takes over the current one's stroke settings.
std::unique_ptr<CLineStyle> Masked(const CLineStyle& current, const CLineStyle& chosen)
{
    // The chosen style belongs to the list, so the settings go into a clone and the entry itself
    // stays as it is.
    std::unique_ptr<CLineStyle> result(chosen.Clone());
    // A "none" style has no stroke settings worth carrying over; the result then keeps those of
    // the list entry.
    if (current.IsNone())
        return result;
    result->SetWidth(current.GetWidth());
    result->SetStartLineEnd(current.GetStartLineEnd());
    result->SetFinishLineEnd(current.GetFinishLineEnd());
    result->SetCorner(current.GetCornerType(), current.GetCornerValue());
    result->SetCap(current.GetCap());
    result->SetScaleWithObject(current.GetScaleWithObject());
    result->SetIsInternalEnds(current.GetIsInternalEnds());
    result->SetLineEndScale(current.GetLineEndScale());
    result->SetBehindContents(current.GetBehindContents());
    result->SetInnerWidthScalar(current.GetInnerWidthScalar());
    result->SetOuterWidthScalar(current.GetOuterWidthScalar());
    return result;
}

// Null for a style that is not dashed. The pointer leads into the style itself, so it must not be
// used once that style is replaced.
const std::vector<int>* DashOf(const CLineStyle& style)
{
    const auto* dashed = dynamic_cast<const VorelGDI::CLineStyleDashed*>(&style);
    return dashed ? &dashed->GetSegmentSpacing() : nullptr;
}

} // namespace

// Starts with no line and a solid fill as placeholders. The first call of each merge method
// replaces them; without such a call they are what the page shows.
PropertyOutline::PropertyOutline(DornelDoc* document, Selection* selection, bool edgesAllowed)
    : PropertyOutlineChild(IDD),
      m_pDocument(document),
      m_pSelection(selection),
      m_pStyle(std::make_unique<VorelGDI::CLineStyleNone>()),
      m_pPenFill(std::make_unique<VorelGDI::CFillSolid>(VorelGDI::CMonoColour(0))),
      m_bEdgesAllowed(edgesAllowed)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u" &Line");
}

PropertyOutline::~PropertyOutline() = default;

// Called once for each style to merge. The first one is cloned and sets all of StyleBits; later
// ones can only clear bits, so the order of calls decides which style is kept but a difference
// once found stays recorded.
void PropertyOutline::MergeLineStyle(const CLineStyle& style)
{
    if (m_bNoStyleMerged) {
        m_bNoStyleMerged = false;
        m_pStyle.reset(style.Clone());
        m_nMask |= StyleBits;
        return;
    }
    // Styles of different classes have no settings compared one by one: all style bits go. A kept
    // "none" gives way to the new style, so that the page has a real line to show.
    if (!SameClass(*m_pStyle, style)) {
        if (m_pStyle->IsNone())
            m_pStyle.reset(style.Clone());
        m_nMask &= ~unsigned(StyleBits);
        return;
    }
    const CLineStyle& s = *m_pStyle;
    // Bits are cleared and not set again here, so a later style that matches the kept one cannot
    // hide an earlier difference.
    const auto clearIf = [this](bool differs, unsigned bit) {
        if (differs)
            m_nMask &= ~bit;
    };
    clearIf(s.GetWidth() != style.GetWidth(), BitWeight);
    clearIf(s.GetScaleWithObject() != style.GetScaleWithObject(), BitScale);
    clearIf(s.GetBehindContents() != style.GetBehindContents(), BitBehind);
    clearIf(s.GetCornerType() != style.GetCornerType(), BitJoin);
    clearIf(s.GetCap() != style.GetCap(), BitCap);
    const std::vector<int>* a = DashOf(s);
    const std::vector<int>* b = DashOf(style);
    // Both pointers are set only for dashed styles; for other classes the pattern has no say in
    // BitStyle.
    clearIf(a && b && *a != *b, BitStyle);
    clearIf(s.GetStartLineEnd() != style.GetStartLineEnd(), BitStart);
    clearIf(s.GetFinishLineEnd() != style.GetFinishLineEnd(), BitEnd);
    clearIf(s.GetLineEndScale() != style.GetLineEndScale(), BitEndScale);
    clearIf(s.GetIsInternalEnds() != style.GetIsInternalEnds(), BitInternalEnds);
    const auto* nibA = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(&s);
    const auto* nibB = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(&style);
    // The angle bit survives only between calligraphic styles with equal angles. Two plain styles
    // of the same class also lose it, as they have no nib.
    clearIf(!nibB || (nibA && nibA->GetNibAngle() != nibB->GetNibAngle()), BitAngle);
}

// Same scheme as for the line style, for the colour and tint bits. A null fill is valid input: as
// the first one it leaves m_pPenFill null, which OnInitDialog handles.
void PropertyOutline::MergePenFill(const VorelGDI::CFill* fill)
{
    if (m_bNoFillMerged) {
        m_bNoFillMerged = false;
        m_pPenFill.reset(fill ? fill->Clone() : nullptr);
        m_nMask |= BitColour | BitTint;
        return;
    }
    if (!fill || !m_pPenFill || !SameClass(*m_pPenFill, *fill)) {
        // On a mismatch a solid fill already held is kept; anything else is replaced by the new
        // fill unless that is null or "none". The page thus tends to end with a solid to start
        // from.
        if (fill && !fill->IsNone() && (!m_pPenFill || m_pPenFill->GetKind() != VorelGDI::CFill::Kind::Solid))
            m_pPenFill.reset(fill->Clone());
        m_nMask &= ~unsigned(BitColour | BitTint);
        return;
    }
    const auto* mine = dynamic_cast<const VorelGDI::CFillSolid*>(m_pPenFill.get());
    const auto* theirs = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    // Colour and tint are compared apart, so two tints of the same colour keep BitColour and lose
    // only BitTint. Fills that are not solid lose both.
    if (!mine || !theirs || mine->GetColour().GetRGB() != theirs->GetColour().GetRGB())
        m_nMask &= ~unsigned(BitColour);
    if (!mine || !theirs || mine->GetColour().GetTint() != theirs->GetColour().GetTint())
        m_nMask &= ~unsigned(BitTint);
}

VorelUiGdi::FlexiDlgButton* PropertyOutline::GetJoinButton(int join) const
{
    return join >= 0 && join < 3 ? m_pJoins[join] : nullptr;
}

// Takes the position of the button, not the cap value: position 0 is the button for cap 2. Null
// outside 0 to 2.
VorelUiGdi::FlexiDlgButton* PropertyOutline::GetCapButton(int cap) const
{
    return cap >= 0 && cap < 3 ? m_pCaps[cap] : nullptr;
}

VorelUiGdi::FlexiDlgButton* PropertyOutline::GetAlignButton(int align) const
{
    return align >= 0 && align < 3 ? m_pAligns[align] : nullptr;
}

// The steps depend on each other: the controls must exist and hold the merged values before
// m_bBuilt lets ApplyControls read them back, and the copies for comparison come last.
BOOL PropertyOutline::OnInitDialog()
{
    BuildControls();
    m_pStyles->Fill(m_bHtml ? VorelUiGdi::CLineStylesCombo::WebStyles : VorelUiGdi::CLineStylesCombo::AllStyles);
    if (m_bHtml)
        m_pStyles->SetMask(VorelUiGdi::CLineStylesCombo::AllStyles);
    // A mixed value shows as no entry, index -1. OnOK later reads that same index as "leave this
    // alone".
    if (m_nMask & BitStyle)
        m_pStyles->SelectStyle(*m_pStyle);
    else
        m_pStyles->setCurrentIndex(-1);
    if (m_nMask & BitStart)
        m_pStart->SelectLineEnd(m_pStyle->GetStartLineEnd());
    else
        m_pStart->setCurrentIndex(-1);
    if (m_nMask & BitEnd)
        m_pEnd->SelectLineEnd(m_pStyle->GetFinishLineEnd());
    else
        m_pEnd->setCurrentIndex(-1);

    if (m_pPenFill) {
        // m_pSolid is a view into m_pPenFill and owns nothing. It is null when the fill is not
        // solid, and must be taken again whenever m_pPenFill is replaced.
        m_pSolid = dynamic_cast<VorelGDI::CFillSolid*>(m_pPenFill.get());
        m_pTint->setEnabled(m_pSolid != nullptr);
        if (m_pSolid && (m_nMask & BitTint))
            m_pTint->SetTint(m_pSolid->GetColour().GetTint());
        else
            m_pTint->SetNoTint();
        m_bColourMixed = !(m_nMask & BitColour);
    } else {
        // From here on m_pPenFill is not null; the clone at the end of this method dereferences it
        // without a test.
        m_pPenFill = std::make_unique<VorelGDI::CFillNone>();
        m_pTint->SetNoTint();
        m_bColourMixed = true;
    }
    ShowColour();

    const CLineStyle& s = *m_pStyle;
    // The style holds a factor and the box a percentage: 1.5 is shown as 150. A mixed scale is
    // shown as 100.
    m_pEndScale->setValue((m_nMask & BitEndScale) ? int(std::lround(s.GetLineEndScale() * 100)) : 100);
    m_pInternalEnds->setChecked((m_nMask & BitInternalEnds) && s.GetIsInternalEnds());
    // -1 stands for a mixed join: no button matches it in UpdatePressed, and ApplyControls leaves
    // the style's corner alone. The cap works the same way.
    m_nJoin = (m_nMask & BitJoin) ? s.GetCornerType() : -1;
    m_nLimit = (m_nMask & BitJoin) ? int(std::lround(s.GetCornerValue())) : 0;
    m_nCap = (m_nMask & BitCap) ? s.GetCap() : -1;
    m_nBehind = (m_nMask & BitBehind) ? (s.GetBehindContents() ? On : Off) : Mixed;
    m_nScale = (m_nMask & BitScale) ? (s.GetScaleWithObject() ? On : Off) : Mixed;
    // The alignment is derived from how the width is split: inner and outer both above 0 mean
    // centre, 1 and 0 inside, 0 and 1 outside. ApplyControls writes these same pairs back. With
    // neither above 0 no button is pressed.
    if (s.GetInnerWidthScalar() > 0 && s.GetOuterWidthScalar() > 0)
        m_nAlign = AlignCentre;
    else if (s.GetInnerWidthScalar() > 0)
        m_nAlign = AlignInside;
    else if (s.GetOuterWidthScalar() > 0)
        m_nAlign = AlignOutside;
    else
        m_nAlign = AlignMixed;
    ShowWeight(s.GetWidth());
    m_pLimit->setValue(std::clamp(m_nLimit, 0, kMaxLimit));
    TriStateCheck::Show(m_pBehind, m_nBehind);
    TriStateCheck::Show(m_pScale, m_nScale);
    m_pEdges->SetEdges(m_nEdges, m_nEdgesSet);
    // Until this is set ApplyControls returns at once, so signals sent while the controls are
    // being filled cannot write half-loaded values into the style.
    m_bBuilt = true;
    UpdatePressed();
    StyleStep();
    // Has to follow StyleStep, which may put a weight into the box. Clearing the remembered text
    // as well keeps a blank box from looking like something the user typed.
    if (!(m_nMask & BitWeight)) {
        m_pWeight->SetIndeterminate();
        m_strShownWeight.clear();
    }
    // Cloned after StyleStep, so that the defaults it fills in (a one-pixel weight, a solid
    // colour) belong to the starting state and do not count as changes in ApplyToSelection.
    m_pStyleAtOpen.reset(m_pStyle->Clone());
    m_pPenFillAtOpen.reset(m_pPenFill->Clone());
    m_pEdges->setEnabled(m_bEdgesAllowed);
    return TRUE;
}

// Creates, names and lays out the controls and connects them; the values are filled in later by
// OnInitDialog. Qt's parent ownership deletes the widgets, so the members are plain pointers.
void PropertyOutline::BuildControls()
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);

    auto* style = new QGroupBox(QStringLiteral("Style"), this);
    auto* grid = new QGridLayout(style);
    m_pWeight = new VUIUnitSpinningEdit(style);
    m_pWeight->setObjectName(ControlName(IDC_WEIGHT));
    // Only the display unit comes from the document, with points when there is none. The limits
    // and the value itself are in document units.
    const VCUnit display(1.0, m_pDocument ? m_pDocument->GetLineUnits() : VCUnit::Points);
    m_pWeight->Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(INT_MAX, VCUnit::DocumentUnits),
                          VCUnit(0, VCUnit::DocumentUnits), display);
    m_pStyles = new VorelUiGdi::CLineStylesCombo(5, style);
    m_pStyles->setObjectName(ControlName(IDC_STYLE));
    m_pAngleLabel = new QLabel(QStringLiteral("Calligraphic &Angle:"), style);
    m_pAngle = new QSpinBox(style);
    m_pAngle->setObjectName(ControlName(IDC_ANGLE));
    m_pAngle->setRange(0, kMaxAngle);
    m_pAngle->setSuffix(QStringLiteral("\u00B0"));
    m_pAngleLabel->setBuddy(m_pAngle);
    m_pDashLabel = new QLabel(QStringLiteral("Dash &Pattern:"), style);
    m_pDash = new VorelUiGdi::CDashEdit(100, 12, style);
    m_pDash->setObjectName(ControlName(IDC_DASH));
    m_pDashLabel->setBuddy(m_pDash);
    m_pStart = new VorelUiGdi::CLineStylesCombo(VorelUiGdi::CLineStylesCombo::StartLineEnds, style);
    m_pStart->setObjectName(ControlName(IDC_START));
    m_pEnd = new VorelUiGdi::CLineStylesCombo(VorelUiGdi::CLineStylesCombo::FinishLineEnds, style);
    m_pEnd->setObjectName(ControlName(IDC_END));
    m_pStart->Fill(VorelUiGdi::CLineStylesCombo::StartLineEnds);
    m_pEnd->Fill(VorelUiGdi::CLineStylesCombo::FinishLineEnds);
    m_pEndScale = new QSpinBox(style);
    m_pEndScale->setObjectName(ControlName(IDC_END_SCALE));
    m_pEndScale->setRange(1, 1000);
    m_pEndScale->setSuffix(QStringLiteral("%"));
    m_pInternalEnds = new QCheckBox(QStringLiteral("&Internal line ends"), style);
    m_pInternalEnds->setObjectName(ControlName(IDC_INTERNAL_ENDS));
    m_pBehind = new QCheckBox(QStringLiteral("&Behind fill"), style);
    m_pBehind->setObjectName(ControlName(IDC_BEHIND));
    m_pScale = new QCheckBox(QStringLiteral("Scale with &object"), style);
    m_pScale->setObjectName(ControlName(IDC_SCALE));
    // The buddy is what makes the label's underlined letter move the focus to the control beside
    // it.
    const auto label = [style](const char* text, QWidget* buddy) {
        auto* shown = new QLabel(QString::fromLatin1(text), style);
        shown->setBuddy(buddy);
        return shown;
    };
    grid->addWidget(label("&Weight:", m_pWeight), 0, 0);
    grid->addWidget(m_pWeight, 0, 1);
    grid->addWidget(label("St&yle:", m_pStyles), 1, 0);
    grid->addWidget(m_pStyles, 1, 1);
    grid->addWidget(m_pAngleLabel, 2, 0);
    grid->addWidget(m_pAngle, 2, 1);
    grid->addWidget(m_pDashLabel, 3, 0);
    grid->addWidget(m_pDash, 3, 1);
    grid->addWidget(label("S&tart:", m_pStart), 4, 0);
    grid->addWidget(m_pStart, 4, 1);
    grid->addWidget(label("&End:", m_pEnd), 5, 0);
    grid->addWidget(m_pEnd, 5, 1);
    grid->addWidget(label("En&d scale:", m_pEndScale), 6, 0);
    grid->addWidget(m_pEndScale, 6, 1);
    grid->addWidget(m_pInternalEnds, 7, 0, 1, 2);
    grid->addWidget(m_pBehind, 8, 0, 1, 2);
    grid->addWidget(m_pScale, 9, 0, 1, 2);
    left->addWidget(style);

    auto* colour = new QGroupBox(QStringLiteral("Color"), this);
    auto* colourGrid = new QGridLayout(colour);
    m_pColour = new VUIColourButton(colour);
    m_pColour->setObjectName(ControlName(IDC_COLOUR));
    m_pColour->SetFlat(true);
    m_pTint = new CTintComboCtrl(colour);
    m_pTint->setObjectName(ControlName(IDC_TINT));
    colourGrid->addWidget(label("&Color:", m_pColour), 0, 0);
    colourGrid->addWidget(m_pColour, 0, 1);
    colourGrid->addWidget(label("S&hade(-) Tint(+):", m_pTint), 1, 0);
    colourGrid->addWidget(m_pTint, 1, 1);
    right->addWidget(colour);

    // Builds a titled row of three buttons and stores them in the given member array. The handler
    // is called with the position in the row, not the control id, so ids, tips and buttons must be
    // in the same order.
    const auto buttonRow = [this](const char* title, const UINT* ids, const char* const* tips,
                                  VorelUiGdi::FlexiDlgButton** buttons, auto handler) {
        auto* group = new QGroupBox(QString::fromLatin1(title), this);
        auto* row = new QHBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, group);
            buttons[i]->setObjectName(ControlName(ids[i]));
            buttons[i]->setText(QString::fromLatin1(tips[i]));
            buttons[i]->SetTooltips(QString::fromLatin1(tips[i]));
            row->addWidget(buttons[i]);
            connect(buttons[i], &QAbstractButton::clicked, this, [handler, i] { handler(i); });
        }
        return group;
    };
    const char* const joinTips[3] = {"Mitre", "Round", "Bevel"};
    auto* joins = buttonRow("Join", kJoinIds, joinTips, m_pJoins, [this](int i) { OnJoin(i); });
    m_pLimit = new QSpinBox(this);
    m_pLimit->setObjectName(ControlName(IDC_LIMIT));
    m_pLimit->setRange(0, kMaxLimit);
    right->addWidget(joins);
    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(label("&Limit:", m_pLimit));
    limitRow->addWidget(m_pLimit);
    limitRow->addStretch(1);
    right->addLayout(limitRow);
    const char* const capTips[3] = {"Round", "Square", "Butt"};
    right->addWidget(buttonRow("Line Cap", kCapIds, capTips, m_pCaps, [this](int i) { OnCap(i); }));
    const char* const alignTips[3] = {"Centre", "Inside", "Outside"};
    right->addWidget(buttonRow("Stroke Alignment", kAlignIds, alignTips, m_pAligns, [this](int i) { OnAlign(i); }));

    auto* edges = new QGroupBox(QStringLiteral("Edge Selection"), this);
    auto* edgeRow = new QHBoxLayout(edges);
    m_pEdges = new EdgeSelectionButton(edges);
    m_pEdges->setObjectName(ControlName(IDC_EDGES));
    edgeRow->addWidget(new QLabel(QStringLiteral("Edge:"), edges));
    edgeRow->addWidget(m_pEdges);
    m_pEdges->SetNotifyHandler([this](int) { OnEdgesNotified(); });
    right->addWidget(edges);
    right->addStretch(1);

    // activated is sent only when the user picks an entry. The setCurrentIndex and SelectStyle
    // calls in this class therefore do not run the handlers again.
    connect(m_pStyles, qOverload<int>(&QComboBox::activated), this, [this] { OnStyleChosen(); });
    connect(m_pStart, qOverload<int>(&QComboBox::activated), this, [this] { OnLineEndChosen(true); });
    connect(m_pEnd, qOverload<int>(&QComboBox::activated), this, [this] { OnLineEndChosen(false); });
    connect(m_pDash, &VorelUiGdi::CDashEdit::SegmentsChanged, this, [this] { OnDashEdited(); });
    // Unlike activated, valueChanged is also sent when code sets the value, which is why StyleStep
    // blocks the signals of the angle box.
    connect(m_pAngle, qOverload<int>(&QSpinBox::valueChanged), this, [this] { OnAngleChanged(); });
    // Also sent when the focus leaves an unchanged box; the comparison with m_strShownWeight in
    // ApplyControls keeps that from altering the width.
    connect(m_pWeight, &QLineEdit::editingFinished, this, [this] { ApplyControls(); });
    connect(m_pEndScale, &QSpinBox::editingFinished, this, [this] { ApplyControls(); });
    connect(m_pInternalEnds, &QCheckBox::clicked, this, [this] { ApplyControls(); });
    connect(m_pBehind, &QCheckBox::clicked, this, [this] { OnBehindClicked(); });
    connect(m_pScale, &QCheckBox::clicked, this, [this] { OnScaleClicked(); });
    connect(m_pColour, &QAbstractButton::clicked, this, [this] { PickColour(); });
    connect(m_pTint, &CTintComboCtrl::tintChanged, this, [this] { OnTintChanged(); });
}

// Takes document units and remembers the text the box made of them. ApplyControls compares against
// this text, so weights set by code should come through here.
void PropertyOutline::ShowWeight(int weight)
{
    m_pWeight->SetValue(weight);
    m_strShownWeight = m_pWeight->text();
}

bool PropertyOutline::IsNoLine() const
{
    return m_pStyle->IsNone();
}

// Copies the controls and the button states into m_pStyle. Mixed states are skipped and leave the
// style's own value. It can be called any number of times, and does not touch the fill.
void PropertyOutline::ApplyControls()
{
    if (!m_bBuilt)
        return;
    CLineStyle& s = *m_pStyle;
    // The box shows the weight rounded to its unit: read back only what
    // the user typed.
    double weight = 0;
    // An unreadable, zero or negative weight is ignored and the style keeps its width.
    if (!IsNoLine() && m_pWeight->text() != m_strShownWeight && m_pWeight->GetValue(weight) && weight > 0) {
        s.SetWidth(int(std::lround(weight)));
        m_strShownWeight = m_pWeight->text();
    }
    s.SetLineEndScale(m_pEndScale->value() / 100.0);
    s.SetIsInternalEnds(m_pInternalEnds->isChecked());
    // The limit is stored as the corner value along with the join, so it is written only when the
    // join is known.
    if (m_nJoin >= 0)
        s.SetCorner(m_nJoin, m_pLimit->value());
    if (m_nCap >= 0)
        s.SetCap(m_nCap);
    if (m_nBehind != Mixed)
        s.SetBehindContents(m_nBehind == On ? 1 : 0);
    if (m_nScale != Mixed)
        s.SetScaleWithObject(m_nScale == On ? 1 : 0);
    // The two scalars share the width between the sides of the path: 0.5 and 0.5 put half on each,
    // 1 and 0 all of it inside.
    switch (m_nAlign) {
    case AlignCentre:
        s.SetInnerWidthScalar(0.5);
        s.SetOuterWidthScalar(0.5);
        break;
    case AlignInside:
        s.SetInnerWidthScalar(1);
        s.SetOuterWidthScalar(0);
        break;
    case AlignOutside:
        s.SetInnerWidthScalar(0);
        s.SetOuterWidthScalar(1);
        break;
    default:
        break;
    }
    // The box is the source of the pattern, so it must already show the style's segments when this
    // runs; StyleStep and OnDashEdited see to that first.
    if (auto* dashed = dynamic_cast<VorelGDI::CLineStyleDashed*>(&s))
        dashed->SetSegmentSpacing(m_pDash->GetSegments());
}

// Brings the style and the page in line with the list entry. Runs once on opening and after each
// choice by the user, and ends in ApplyControls.
void PropertyOutline::StyleStep()
{
    // Without a current entry, as for mixed styles, the merged style stays. Otherwise the object
    // is replaced, so pointers into the old style end here and the casts below come after it.
    if (const CLineStyle* chosen = m_pStyles->GetCurStyle())
        m_pStyle = Masked(*m_pStyle, *chosen);
    const auto* nib = dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(m_pStyle.get());
    m_pAngle->setVisible(nib && !m_bHtml);
    m_pAngleLabel->setVisible(nib && !m_bHtml);
    m_pDash->setVisible(!nib && !m_bHtml);
    m_pDashLabel->setVisible(!nib && !m_bHtml);
    if (nib) {
        // Setting the box would run OnAngleChanged and write the rounded whole degrees back into
        // the nib, changing an angle nobody edited.
        const QSignalBlocker quiet(m_pAngle);
        m_pAngle->setValue(std::clamp(Degrees(nib->GetNibAngle()), 0, kMaxAngle));
    } else {
        const QSignalBlocker quiet(m_pDash);
        const std::vector<int>* dash = DashOf(*m_pStyle);
        m_pDash->SetSegments(dash ? *dash : std::vector<int>());
    }
    // Entry 0 is the one for no line. Index -1, a mixed style or a pattern not in the list, counts
    // as a line and keeps the controls usable.
    const bool line = m_pStyles->currentIndex() != 0;
    EnableControls(line);
    if (line) {
        double weight = 0;
        // A line needs a visible weight, so zero becomes one pixel in document units. The style is
        // set directly because ShowWeight makes the text look unedited and ApplyControls would
        // skip it. An empty box means mixed and is left alone.
        if (!m_pWeight->text().isEmpty() && m_pWeight->GetValue(weight) && weight <= 0) {
            const int pixel = int(std::lround(VCUnit(1, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits)));
            ShowWeight(pixel);
            m_pStyle->SetWidth(pixel);
        }
        // A line without a colour gets a solid one. When the colours are merely mixed the button
        // also shows none, and replacing the fill then would overwrite them.
        if (m_pColour->IsColourNone() && !m_bColourMixed) {
            m_pPenFill = std::make_unique<VorelGDI::CFillSolid>(VorelGDI::CMonoColour(0));
            TakeSolid();
            ShowColour();
        }
    }
    ApplyControls();
}

void PropertyOutline::EnableControls(bool line)
{
    const bool full = line && !m_bHtml;
    m_pTint->setEnabled(line && m_pSolid);
    m_pColour->setEnabled(line);
    m_pWeight->setEnabled(line);
    // Without a line the box keeps its state instead of being disabled: typing a pattern there is
    // a way to get from no line to a dashed one, through OnDashEdited.
    if (line)
        m_pDash->setEnabled(!m_bHtml);
    for (int i = 0; i < 3; ++i) {
        m_pJoins[i]->setEnabled(full);
        m_pCaps[i]->setEnabled(full);
        m_pAligns[i]->setEnabled(full);
    }
    m_pEndScale->setEnabled(full);
    m_pInternalEnds->setEnabled(full);
    // Only join 0, the mitre, uses the limit.
    m_pLimit->setEnabled(full && m_nJoin == 0);
    m_pBehind->setEnabled(full);
    m_pScale->setEnabled(line && m_bScaleAllowed);
    m_pStart->setEnabled(full && m_bLineEndsAllowed);
    m_pEnd->setEnabled(full && m_bLineEndsAllowed);
}

void PropertyOutline::UpdatePressed()
{
    for (int i = 0; i < 3; ++i) {
        m_pJoins[i]->SetPressed(m_nJoin == i);
        // The cap buttons show caps 2, 1, 0.
        m_pCaps[i]->SetPressed(m_nCap == 2 - i);
    }
    const int shown[3] = {AlignCentre, AlignInside, AlignOutside};
    for (int i = 0; i < 3; ++i)
        m_pAligns[i]->SetPressed(m_nAlign == shown[i]);
    // OnJoin changes the join without calling EnableControls, so the limit box has to be updated
    // here too.
    if (m_bBuilt)
        m_pLimit->setEnabled(!m_bHtml && m_nJoin == 0 && !IsNoLine());
}

void PropertyOutline::OnStyleChosen()
{
    StyleStep();
}

void PropertyOutline::OnLineEndChosen(bool start)
{
    const VorelUiGdi::CLineStylesCombo* list = start ? m_pStart : m_pEnd;
    const int end = list->GetCurLineEnd();
    // A negative value means that no line end is selected, and the style keeps the one it has.
    if (end >= 0) {
        if (start)
            m_pStyle->SetStartLineEnd(end);
        else
            m_pStyle->SetFinishLineEnd(end);
    }
    ApplyControls();
}

void PropertyOutline::OnDashEdited()
{
    // A pattern typed for another kind of line first turns it into a dashed one, with its other
    // stroke settings carried over by Masked.
    if (!dynamic_cast<VorelGDI::CLineStyleDashed*>(m_pStyle.get())) {
        const std::vector<int> typed = m_pDash->GetSegments();
        m_pStyles->setCurrentIndex(kDashIndex);
        if (const CLineStyle* dashed = m_pStyles->GetCurStyle()) {
            // Masked keeps the list entry's width when the current style is none, so the width is
            // set by hand: a valid weight just typed comes first, otherwise the width from before
            // the switch.
            const int width = m_pStyle->GetWidth();
            m_pStyle = Masked(*m_pStyle, *dashed);
            double weight = 0;
            m_pStyle->SetWidth(m_pWeight->text() != m_strShownWeight && m_pWeight->GetValue(weight) && weight > 0
                                   ? int(std::lround(weight))
                                   : width);
        }
        // Restoring the typed pattern would send SegmentsChanged and enter this method again.
        const QSignalBlocker quiet(m_pDash);
        m_pDash->SetSegments(typed);
    }
    if (auto* dashed = dynamic_cast<VorelGDI::CLineStyleDashed*>(m_pStyle.get())) {
        dashed->SetSegmentSpacing(m_pDash->GetSegments());
        // The list follows the pattern: none of its entries when no entry
        // has it.
        m_pStyles->SelectStyle(*dashed);
    }
    const bool line = m_pStyles->currentIndex() != 0;
    EnableControls(line);
    ApplyControls();
}

// Writes straight to the nib, since ApplyControls does not handle the angle. Does nothing for
// other styles.
void PropertyOutline::OnAngleChanged()
{
    if (auto* nib = dynamic_cast<VorelGDI::CLineStyleCalligraphic*>(m_pStyle.get()))
        nib->SetNibAngle(Radians(m_pAngle->value()));
}

void PropertyOutline::OnJoin(int join)
{
    m_nJoin = join;
    m_pStyle->SetCorner(join, m_pLimit->value());
    UpdatePressed();
    ApplyControls();
}

// The buttons run against the cap values: button 0 sets cap 2, button 1 cap 1, button 2 cap 0.
void PropertyOutline::OnCap(int button)
{
    m_nCap = 2 - button;
    m_pStyle->SetCap(m_nCap);
    UpdatePressed();
    ApplyControls();
}

void PropertyOutline::OnAlign(int button)
{
    const int shown[3] = {AlignCentre, AlignInside, AlignOutside};
    m_nAlign = shown[button];
    UpdatePressed();
    ApplyControls();
}

void PropertyOutline::OnBehindClicked()
{
    // The state is kept in m_nBehind, not read from the box. Qt has already toggled the box by the
    // time of the click, so Show sets it to match the new state.
    m_nBehind = Toggled(m_nBehind);
    TriStateCheck::Show(m_pBehind, m_nBehind);
    ApplyControls();
}

void PropertyOutline::OnScaleClicked()
{
    m_nScale = Toggled(m_nScale);
    TriStateCheck::Show(m_pScale, m_nScale);
    ApplyControls();
}

// To be called after each replacement of m_pPenFill, as m_pSolid would otherwise point at the
// deleted fill.
void PropertyOutline::TakeSolid()
{
    m_pSolid = dynamic_cast<VorelGDI::CFillSolid*>(m_pPenFill.get());
    m_pTint->setEnabled(m_pSolid != nullptr && !IsNoLine());
}

void PropertyOutline::ShowColour()
{
    // The button looks the same for mixed colours and for no colour; m_bColourMixed tells the two
    // apart.
    if (m_bColourMixed || !m_pSolid)
        m_pColour->SetColourNone();
    else
        m_pColour->SetColour(COLORREF(m_pSolid->GetColour().GetTintedRGB()));
}

void PropertyOutline::PickColour()
{
    FillSwatchFlyout flyout(m_pDocument, 1, 1, 1, 1);
    flyout.Init(UINT(IDC_COLOUR), CRect(0, 0, kFlyoutSide, kFlyoutSide), this,
                m_pSolid ? &m_pSolid->GetColour() : nullptr);
    const QPoint at = m_pColour->mapToGlobal(QPoint(m_pColour->width() - 34, m_pColour->height()));
    // Closing the flyout without a choice changes nothing. That differs from choosing no colour,
    // which goes on as a null fill below.
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    if (chosen) {
        // A local wrapper is enough, because OnColourPicked clones the fill it is given.
        const VorelGDI::CFillSolid solid(*chosen);
        OnColourPicked(&solid);
    } else {
        OnColourPicked(nullptr);
    }
}

void PropertyOutline::OnColourPicked(const VorelGDI::CFill* fill)
{
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(fill);
    // None handed back for a line colour that was not solid changes nothing.
    if (!solid && !m_pSolid)
        return;
    if (solid)
        m_pPenFill.reset(solid->Clone());
    else
        m_pPenFill = std::make_unique<VorelGDI::CFillNone>();
    TakeSolid();
    // A choice settles the colour for the whole selection, so OnOK will now set BitColour.
    m_bColourMixed = false;
    // The tint in the box carries over to the new colour; with mixed tints the picked colour keeps
    // its own. The colour is cloned, changed and set back because the fill hands it out as const.
    if (m_pSolid && m_pTint->HasTint()) {
        std::unique_ptr<VorelGDI::CColour> tinted(m_pSolid->GetColour().Clone());
        tinted->SetTint(short(m_pTint->GetTint()));
        m_pSolid->SetColour(*tinted);
    }
    ShowColour();
    ApplyControls();
}

void PropertyOutline::OnTintChanged()
{
    if (m_pSolid && m_pTint->HasTint()) {
        std::unique_ptr<VorelGDI::CColour> tinted(m_pSolid->GetColour().Clone());
        tinted->SetTint(short(m_pTint->GetTint()));
        m_pSolid->SetColour(*tinted);
    }
    // While the colours are mixed the button stays blank: a new tint alone does not decide on a
    // colour.
    if (!m_bColourMixed)
        ShowColour();
    ApplyControls();
}

void PropertyOutline::OnEdgesNotified()
{
    m_pEdges->GetEdges(m_nEdges, m_nEdgesSet);
    // Set on any notification, without comparing with the earlier edges; ApplyToSelection then
    // adds the edges command.
    m_bEdgesChanged = true;
}

BOOL PropertyOutline::OnKillActive()
{
    // Picks up a weight or limit still being typed before the page loses its active state.
    ApplyControls();
    return PropertyOutlineChild::OnKillActive();
}

void PropertyOutline::OnOK()
{
    ApplyControls();
    // The mask changes its meaning here: at opening it told which values the selection shares,
    // from now on it tells which ones to write. It is built anew from the controls, so a mixed
    // value the user has settled is included.
    unsigned mask = 0;
    const auto setIf = [&mask](bool on, unsigned bit) {
        if (on)
            mask |= bit;
    };
    setIf(m_pStyles->currentIndex() >= 0, BitStyle);
    setIf(m_pStart->currentIndex() >= 0, BitStart);
    setIf(m_pEnd->currentIndex() >= 0, BitEnd);
    // The box is empty only while the weight is mixed or was erased; each object then keeps its
    // own.
    setIf(!m_pWeight->text().isEmpty(), BitWeight);
    setIf(true, BitEndScale);
    setIf(m_pInternalEnds->isEnabled(), BitInternalEnds);
    setIf(m_nScale != Mixed, BitScale);
    setIf(m_nBehind != Mixed, BitBehind);
    setIf(m_nJoin >= 0, BitJoin);
    setIf(m_nCap >= 0, BitCap);
    setIf(m_nAlign != AlignMixed, BitAlignment);
    // With no line, colour and tint are left out of the mask.
    if (!IsNoLine()) {
        setIf(!m_bColourMixed, BitColour);
        setIf(m_pTint->HasTint(), BitTint);
    }
    setIf(dynamic_cast<const VorelGDI::CLineStyleCalligraphic*>(m_pStyle.get()) != nullptr, BitAngle);
    m_nMask = mask;
    PropertyOutlineChild::OnOK();
}

void PropertyOutline::ApplyToSelection()
{
    Selection* selection = m_pSelection;
    if (!selection)
        return;
    if (m_nMask && !selection->IsEmpty()) {
        SelectionAttributes attributes(*selection, 1);
        // Fill and style are each compared with their copies from opening, so pressing OK without
        // a change applies neither. The fill goes by this comparison alone, the style also by the
        // mask.
        if (m_pPenFill && m_pPenFillAtOpen && !(*m_pPenFill == *m_pPenFillAtOpen))
            attributes.ApplyFill(*m_pPenFill, VorelGDI::CFill::GetDefaultControlRect(), 2);
        if (m_pStyleAtOpen && *m_pStyle != *m_pStyleAtOpen)
            attributes.ApplyLineStyle(*m_pStyle, m_nMask);
    }
    // Independent of the mask and the style: changing just the edges is enough to add this
    // command.
    if (m_bEdgesChanged)
        AddCommand(std::make_unique<OutlineEdgesCmd>(m_nEdges));
}
