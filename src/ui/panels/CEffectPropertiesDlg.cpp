/*
 * Shows the drop shadow, feather and reflection of the one selected object and writes edits back
 * to it through commands. ReadSelection is the single path from object to controls; view changes,
 * two hints and the end of each apply method lead to it. The three apply methods go the other way:
 * they read the object's current params, overlay the control values that differ, and run a command
 * only if the stored result would change. The view pointer gates both directions, and the shadow
 * colour travels through m_pColourFill because the button only displays it.
 */
#include "ui/panels/CEffectPropertiesDlg.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include <cmath>

#include "commands/CmdTransaction.h"
#include "commands/objects/DropShadowParams.h"
#include "commands/objects/FeatherCmd.h"
#include "commands/objects/FeatherParams.h"
#include "commands/objects/ReflectionCmd.h"
#include "commands/objects/ReflectionParams.h"
#include "commands/objects/ShadowCmd.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/raster/CFeatherEffect.h"
#include "platform/raster/CReflectionEffect.h"
#include "platform/raster/CShadowEffect.h"
#include "platform/ui/CView.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIPopupAngleCtrl.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSpin.h"
#include "ui/controls/FillSwatchFlyout.h"

IMPLEMENT_DYNCREATE(CEffectPropertiesDlg, DNDockDialogBase)

namespace {

// Used to convert between the radians of the shadow params and the degrees of the angle edit.
constexpr double kPi = 3.1415926535897932385;
constexpr int kGap = 8;
// ChooseColour uses this both as the flyout's size and to line up its right edge with the
// button's, so the two stay in step.
constexpr int kFlyoutSize = 136;
// The largest 32-bit signed int, which leaves the length edits with no upper limit in practice.
constexpr int kMaxLength = 2147483647;
// The hints after which the panel shows the selection again.
constexpr int kHintSelection = 3;
constexpr int kHintObjects = 7;

// Values round-tripped through the edits' units differ by far less.
bool Differs(double a, double b)
{
    // The tolerance is 1e-6 for values up to 1 and grows with the first argument beyond that: for
    // 2000 it is 0.002. An exact comparison would take the rounding of a unit conversion for an
    // edit by the user.
    return std::fabs(a - b) > 1e-6 * std::max(1.0, std::fabs(a));
}

double PixelsToDocument(double pixels)
{
    // The params hold distances and blurs in pixels, while the length edits are read and set in
    // document units. ReadSelection converts this way, the apply methods the other.
    return VCUnit(pixels, VCUnit::Pixels).GetValue(VCUnit::DocumentUnits);
}

double DocumentToPixels(double units)
{
    return VCUnit(units, VCUnit::DocumentUnits).GetValue(VCUnit::Pixels);
}

// Whole degrees in one turn: a full turn is 0.
double WholeTurn(double degrees)
{
    // fmod keeps the sign of its first argument, so -1 stays -1 and needs the added turn to become
    // 359, while 361 gives 1 directly.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0)
        angle += 360.0;
    // A tiny negative angle such as -1e-20 plus 360 rounds to exactly 360.0, so the result is
    // checked once more to keep it below a full turn.
    return angle >= 360.0 ? 0.0 : angle;
}

// The settings as the object would keep them: through its effect and back,
// so that a value the effect stores the same way counts as no change.
template <typename Params, typename Effect, typename... Extra>
Params AsStored(const Params& params, Extra&... extra)
{
    // Works on a copy, so the caller's params stay as they are for the command. Anything in extra
    // goes to ToEffect alone; the reflection passes its object that way. Callers put the old and
    // the new params through the same trip, so both carry the same losses when they are compared.
    Params copy(params);
    Effect effect;
    copy.ToEffect(effect, extra...);
    Params stored;
    stored.FromEffect(effect);
    return stored;
}

DrawObject* SingleObject(Selection* selection)
{
    // A null, empty or multiple selection gives nullptr, which the callers treat as nothing to
    // show or edit.
    return selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
}

} // namespace

// Widgets created with this dialog as parent are deleted by Qt along with it. The order matters:
// the pairs come first, then the pointers copied from them, then the connections that use both,
// and last EnableGroups, which touches nearly every control.
CEffectPropertiesDlg::CEffectPropertiesDlg()
    : DNDockDialogBase(IDD), m_pShadow(new QCheckBox(tr("&Shadow"), this)),
      m_pColourLabel(new QLabel(tr("Color:"), this)),
      m_pColour(new VUIColourButton(this)),
      m_pFeather(new QCheckBox(tr("&Feather"), this)), m_pReflection(new QCheckBox(tr("&Reflection"), this)),
      m_pSeparator1(new QFrame(this)), m_pSeparator2(new QFrame(this))
{
    setObjectName(QStringLiteral("CEffectPropertiesDlg"));
    m_pShadow->setObjectName(QString::number(IDC_SHADOW));
    m_pFeather->setObjectName(QString::number(IDC_FEATHER));
    m_pReflection->setObjectName(QString::number(IDC_REFLECTION));
    m_pColourLabel->setObjectName(QString::number(IDC_COLOUR_LABEL));
    m_pColour->setObjectName(QString::number(IDC_COLOUR));
    m_pColour->SetFlat(true);
    for (auto [frame, id] : {std::pair{m_pSeparator1, IDC_SEPARATOR_1}, {m_pSeparator2, IDC_SEPARATOR_2}}) {
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setObjectName(QString::number(id));
    }
    // The range goes one step past a full turn at each end, so the spin can wrap: a step down from
    // 0 gives -1, which ApplyShadow turns into 359, and a step up from 359 gives 360, which
    // becomes 0.
    m_angle = MakePair(tr("&Angle:"), IDC_ANGLE_LABEL, IDC_ANGLE, IDC_ANGLE_SPIN, false, -1, 361);
    // For a length pair the last two arguments are ignored, so the zeros here are not limits.
    m_distance = MakePair(tr("&Distance:"), IDC_DISTANCE_LABEL, IDC_DISTANCE, IDC_DISTANCE_SPIN, true, 0, 0);
    m_shadowBlur =
        MakePair(tr("&Blur:"), IDC_SHADOW_BLUR_LABEL, IDC_SHADOW_BLUR, IDC_SHADOW_BLUR_SPIN, true, 0, 0);
    m_shadowOpacity = MakePair(tr("&Opacity:"), IDC_SHADOW_OPACITY_LABEL, IDC_SHADOW_OPACITY,
                               IDC_SHADOW_OPACITY_SPIN, false, 0, 100);
    m_featherBlur =
        MakePair(tr("B&lur:"), IDC_FEATHER_BLUR_LABEL, IDC_FEATHER_BLUR, IDC_FEATHER_BLUR_SPIN, true, 0, 0);
    m_featherOpacity = MakePair(tr("O&pacity:"), IDC_FEATHER_OPACITY_LABEL, IDC_FEATHER_OPACITY,
                                IDC_FEATHER_OPACITY_SPIN, false, 0, 100);
    m_height = MakePair(tr("&Height:"), IDC_HEIGHT_LABEL, IDC_HEIGHT, IDC_HEIGHT_SPIN, false, 0, 100);
    m_reflectionOpacity = MakePair(tr("Op&acity:"), IDC_REFLECTION_OPACITY_LABEL, IDC_REFLECTION_OPACITY,
                                   IDC_REFLECTION_OPACITY_SPIN, false, 0, 100);
    // Copies of the pairs' edit pointers, taken once. Making a pair again later would leave its
    // copy pointing at the old edit.
    m_pAngle = m_angle.edit;
    m_pDistance = m_distance.edit;
    m_pShadowBlur = m_shadowBlur.edit;
    m_pShadowOpacity = m_shadowOpacity.edit;
    m_pFeatherBlur = m_featherBlur.edit;
    m_pFeatherOpacity = m_featherOpacity.edit;
    m_pHeight = m_height.edit;
    m_pReflectionOpacity = m_reflectionOpacity.edit;
    // The angle edit counts whole degrees.
    m_pAngle->Initialise(VCUnit(-1, VUIUnitEdit::WholeNumber), VCUnit(361, VUIUnitEdit::WholeNumber),
                         VCUnit(1, VUIUnitEdit::WholeNumber), VCUnit(1, VUIUnitEdit::WholeNumber));
    // Edit and spin get the same range and step, replacing the percent units that MakePair gave
    // both of them. Keep the two calls alike.
    m_angle.spin->Initialise(VCUnit(-1, VUIUnitEdit::WholeNumber), VCUnit(361, VUIUnitEdit::WholeNumber),
                             VCUnit(1, VUIUnitEdit::WholeNumber), VCUnit(1, VUIUnitEdit::WholeNumber));
    // A placeholder where the dial goes, as the template has it.
    auto* placeholder = new QLabel(this);
    // The placeholder must have this id before CreateFromStatic is called with it.
    placeholder->setObjectName(QString::number(IDC_ANGLE_DIAL));
    m_pDial = new VUIPopupAngleCtrl;
    m_pDial->CreateFromStatic(IDC_ANGLE_DIAL, this);
    m_pDial->resize(22, 22);

    // The boxes use clicked rather than toggled because setChecked does not emit clicked.
    // ReadSelection can therefore set the boxes without starting an apply.
    connect(m_pShadow, &QCheckBox::clicked, this, [this] { ApplyShadow(); });
    connect(m_pFeather, &QCheckBox::clicked, this, [this] { ApplyFeather(); });
    connect(m_pReflection, &QCheckBox::clicked, this, [this] { ApplyReflection(); });
    connect(m_pColour, &QAbstractButton::clicked, this, [this] { ChooseColour(); });
    // Tracked and chosen angles take the same route and differ only in how OnDialAngle leaves the
    // cursor in the edit.
    connect(m_pDial, &VUIPopupAngleCtrl::angleTracked, this,
            [this](double angle) { OnDialAngle(angle, false); });
    connect(m_pDial, &VUIPopupAngleCtrl::angleChosen, this,
            [this](double angle) { OnDialAngle(angle, true); });
    // Ties each pair to the apply method of its effect. A new pair needs a row here, or its edits
    // never reach the object.
    const std::pair<Pair*, void (CEffectPropertiesDlg::*)()> groups[] = {
        {&m_angle, &CEffectPropertiesDlg::ApplyShadow},
        {&m_distance, &CEffectPropertiesDlg::ApplyShadow},
        {&m_shadowBlur, &CEffectPropertiesDlg::ApplyShadow},
        {&m_shadowOpacity, &CEffectPropertiesDlg::ApplyShadow},
        {&m_featherBlur, &CEffectPropertiesDlg::ApplyFeather},
        {&m_featherOpacity, &CEffectPropertiesDlg::ApplyFeather},
        {&m_height, &CEffectPropertiesDlg::ApplyReflection},
        {&m_reflectionOpacity, &CEffectPropertiesDlg::ApplyReflection},
    };
    for (const auto& group : groups) {
        Pair* pair = group.first;
        const auto apply = group.second;
        VUIUnitEdit* edit = pair->edit;
        // Qt emits editingFinished when the edit loses focus as well as on Return, so an apply
        // often runs with nothing changed and has to detect that itself. The lambda copies the
        // method pointer because the table is gone once the constructor returns.
        connect(edit, &QLineEdit::editingFinished, this, [this, apply] { (this->*apply)(); });
        // Return leaves the focus in the edit, so selecting the text lets the next value typed
        // replace it.
        connect(edit, &QLineEdit::returnPressed, edit, [edit] { edit->selectAll(); });
        // Steps are applied at once, whether they are signalled by the spin or by the edit,
        // without waiting for the edit to lose focus.
        connect(pair->spin, &VUIUnitSpin::stepped, this, [this, apply] { (this->*apply)(); });
        connect(edit, &VUIUnitEdit::stepped, this, [this, apply] { (this->*apply)(); });
    }
    // No object has been read yet, so the controls start disabled.
    EnableGroups(false);
}

// Defaulted here and not in the header, because destroying m_pColourFill needs the complete CFill
// type, which the header only declares.
CEffectPropertiesDlg::~CEffectPropertiesDlg() = default;

// Creates a label, edit and spin named after their ids and gives edit and spin the same limits.
// With length set, the range is 0 to kMaxLength in document units with a step of 10 points, and
// minimum and maximum are ignored; otherwise the range is minimum to maximum in percent with a
// step of 1.
CEffectPropertiesDlg::Pair CEffectPropertiesDlg::MakePair(const QString& text, UINT labelId, UINT editId,
                                                          UINT spinId, bool length, int minimum, int maximum)
{
    Pair pair{new QLabel(text, this), new VUIUnitEdit(this), new VUIUnitSpin(this)};
    pair.label->setObjectName(QString::number(labelId));
    pair.edit->setObjectName(QString::number(editId));
    pair.spin->setObjectName(QString::number(spinId));
    pair.spin->SetBuddy(pair.edit);
    if (length) {
        const VCUnit low(0, VCUnit::DocumentUnits);
        const VCUnit high(kMaxLength, VCUnit::DocumentUnits);
        const VCUnit step(10, VCUnit::Points);
        const VCUnit shown(1, VCUnit::Points);
        pair.edit->Initialise(low, high, step, shown);
        pair.spin->Initialise(low, high, step, shown);
    } else {
        const VCUnit low(minimum, VUIUnitEdit::Percent);
        const VCUnit high(maximum, VUIUnitEdit::Percent);
        const VCUnit step(1, VUIUnitEdit::Percent);
        pair.edit->Initialise(low, high, step, step);
        pair.spin->Initialise(low, high, step, step);
    }
    pair.edit->EnableUnits();
    pair.spin->EnableUnits();
    // Set after Initialise, so the edit already has its range and unit when it receives its first
    // value.
    pair.edit->SetValue(0);
    return pair;
}

BOOL CEffectPropertiesDlg::OnInitDialog()
{
    m_pAngle->SetValue(0);
    RepositionControls();
    // Leaves the panel cleared and disabled if no view has been activated yet.
    ReadSelection();
    return TRUE;
}

void CEffectPropertiesDlg::RepositionControls()
{
    // The 32 is four gaps of 8: two margins and two between the columns. At a width of 332 each
    // column is 100 wide and they start at 8, 116 and 224. A panel narrower than 32 gets columns
    // of width 0, not a negative one.
    const int w = std::max(0, (width() - 32) / 3);
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1. Callers that want a
    // tighter spacing subtract kGap again and add their own 2 or 4 pixels.
    auto below = [](const QWidget* widget) { return widget->geometry().bottom() + 1 + kGap; };
    auto column = [w](int index) { return kGap + index * (w + kGap); };
    const int editHeight = m_pAngle->sizeHint().height();
    const int spinWidth = 12;
    // Puts the label on top with the edit 2 pixels below it and the spin against the edit's right
    // side. The label is placed first because the edit's top is taken from its geometry.
    auto placePair = [&](Pair& pair, int index, int top) {
        pair.label->setGeometry(column(index), top, w, pair.label->sizeHint().height());
        const int editTop = below(pair.label) - kGap + 2;
        pair.edit->setGeometry(column(index), editTop, std::max(0, w - spinWidth), editHeight);
        pair.spin->setGeometry(pair.edit->geometry().right() + 1, editTop, spinWidth, editHeight);
    };
    // From here on each row takes its top from a widget already placed above it, so these calls
    // cannot be reordered freely.
    m_pShadow->setGeometry(kGap, kGap, m_pShadow->sizeHint().width(), m_pShadow->sizeHint().height());
    const int firstRow = below(m_pShadow) - kGap + 2;
    m_pColourLabel->setGeometry(column(0), firstRow, w, m_pColourLabel->sizeHint().height());
    m_pColour->setGeometry(column(0), below(m_pColourLabel) - kGap + 2, w, editHeight);
    placePair(m_angle, 1, firstRow);
    // The dial is centred vertically on the angle spin, to its right, and keeps the fixed size
    // given in the constructor.
    m_pDial->move(m_angle.spin->geometry().right() + 1 + kGap,
                  m_angle.spin->geometry().center().y() - m_pDial->height() / 2);
    const int secondRow = below(m_pColour) - kGap + 4;
    placePair(m_distance, 0, secondRow);
    placePair(m_shadowBlur, 1, secondRow);
    placePair(m_shadowOpacity, 2, secondRow);
    const int full = std::max(0, width() - 2 * kGap);
    // Measured from the distance edit, which stands for its whole row since the three pairs there
    // share one top and one height.
    m_pSeparator1->setGeometry(kGap, below(m_pDistance), full, 2);
    m_pFeather->setGeometry(kGap, below(m_pSeparator1), m_pFeather->sizeHint().width(),
                            m_pFeather->sizeHint().height());
    const int featherRow = below(m_pFeather) - kGap + 2;
    placePair(m_featherBlur, 0, featherRow);
    placePair(m_featherOpacity, 1, featherRow);
    m_pSeparator2->setGeometry(kGap, below(m_pFeatherBlur), full, 2);
    m_pReflection->setGeometry(kGap, below(m_pSeparator2), m_pReflection->sizeHint().width(),
                               m_pReflection->sizeHint().height());
    const int reflectionRow = below(m_pReflection) - kGap + 2;
    placePair(m_height, 0, reflectionRow);
    placePair(m_reflectionOpacity, 1, reflectionRow);
}

void CEffectPropertiesDlg::OnViewActivate(CView* view)
{
    // The pointer is not owned; OnViewDeactivate clears it, after which ReadSelection and the
    // apply methods find no object.
    m_pView = view;
    ReadSelection();
}

void CEffectPropertiesDlg::OnViewDeactivate(CView*)
{
    m_pView = nullptr;
    ReadSelection();
}

void CEffectPropertiesDlg::OnHint(int hint, CObject*)
{
    if (hint == kHintSelection || hint == kHintObjects)
        ReadSelection();
}

double CEffectPropertiesDlg::ValueOf(const VUIUnitEdit* edit)
{
    // An edit whose GetValue fails counts as 0, so the apply methods go on to write 0 for it.
    double value = 0;
    return edit->GetValue(value) ? value : 0;
}

// A group's controls are enabled only if there is a single object and the group's own box is
// checked, while the boxes depend on the object alone. The box states are read here, so callers
// set them first.
void CEffectPropertiesDlg::EnableGroups(bool single)
{
    m_pShadow->setEnabled(single);
    m_pFeather->setEnabled(single);
    m_pReflection->setEnabled(single);
    const bool shadow = single && m_pShadow->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pColour, m_pColourLabel, m_angle.edit, m_angle.spin, m_angle.label, m_pDial, m_distance.edit,
             m_distance.spin, m_distance.label, m_shadowBlur.edit, m_shadowBlur.spin, m_shadowBlur.label,
             m_shadowOpacity.edit, m_shadowOpacity.spin, m_shadowOpacity.label})
        widget->setEnabled(shadow);
    const bool feather = single && m_pFeather->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_featherBlur.edit, m_featherBlur.spin,
                                                           m_featherBlur.label, m_featherOpacity.edit,
                                                           m_featherOpacity.spin, m_featherOpacity.label})
        widget->setEnabled(feather);
    const bool reflection = single && m_pReflection->isChecked();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_height.edit, m_height.spin, m_height.label,
                                                           m_reflectionOpacity.edit, m_reflectionOpacity.spin,
                                                           m_reflectionOpacity.label})
        widget->setEnabled(reflection);
}

// Fills the controls from the object, or clears the boxes and disables the panel if there is not
// exactly one object in an active view. In that case the edits keep their last values, greyed out.
void CEffectPropertiesDlg::ReadSelection()
{
    DrawObject* object = m_pView ? SingleObject(GetSelection()) : nullptr;
    if (!object) {
        m_pShadow->setChecked(false);
        m_pFeather->setChecked(false);
        m_pReflection->setChecked(false);
        EnableGroups(false);
        return;
    }
    DropShadowParams shadow;
    shadow.ReadFrom(static_cast<const DrawObject&>(*object));
    m_pShadow->setChecked(shadow.GetOn());
    // Replaces any colour held from an earlier object or choice, so the next ApplyShadow compares
    // against this object's colour.
    m_pColourFill = std::make_unique<VorelGDI::CFillSolid>(shadow.GetColour());
    ShowColour();
    // The params count in radians: an angle of pi/2 gives 90 in the edit, and the dial, which
    // counts the other way round, is set to 270.
    const double degrees = WholeTurn(shadow.GetAngle() * 360.0 / (2 * kPi));
    m_pAngle->SetValue(degrees);
    m_pDial->SetAngle(360.0 - degrees);
    m_pDistance->SetValue(PixelsToDocument(shadow.GetDistance()));
    m_pShadowBlur->SetValue(PixelsToDocument(shadow.GetBlur()));
    // Opacities and the reflection height are fractions in the params and percentages in the
    // edits, so 0.35 shows as 35.
    m_pShadowOpacity->SetValue(shadow.GetOpacity() * 100.0);

    FeatherParams feather;
    feather.ReadFrom(*object);
    m_pFeather->setChecked(feather.GetOn());
    m_pFeatherBlur->SetValue(PixelsToDocument(feather.GetBlur()));
    m_pFeatherOpacity->SetValue(feather.GetOpacity() * 100.0);

    ReflectionParams reflection;
    reflection.ReadFrom(static_cast<const DrawObject&>(*object));
    m_pReflection->setChecked(reflection.GetOn());
    m_pHeight->SetValue(reflection.GetHeight() * 100.0);
    m_pReflectionOpacity->SetValue(reflection.GetOpacity() * 100.0);
    // Comes last because it reads the three boxes set above.
    EnableGroups(true);
}

// Reads all the shadow controls, whichever one triggered the call. The params start as the
// object's own, so a value that does not differ keeps the object's exact number and not one
// rounded by an edit. With no single object, or no DornelDoc, nothing happens.
void CEffectPropertiesDlg::ApplyShadow()
{
    Selection* selection = m_pView ? GetSelection() : nullptr;
    DrawObject* object = SingleObject(selection);
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!object || !document)
        return;
    DropShadowParams params;
    params.ReadFrom(static_cast<const DrawObject&>(*object));
    const DropShadowParams before(params);
    // A full turn is no turn: the edit shows 0 for it.
    const double degrees = WholeTurn(ValueOf(m_pAngle));
    // Rewrites the edit only if wrapping changed the number, as when 361 becomes 1.
    if (degrees != ValueOf(m_pAngle))
        m_pAngle->SetValue(degrees);
    m_pDial->SetAngle(360.0 - degrees);
    bool changed = false;
    // Both sides are compared in pixels, the unit of the params, so the edit's value is converted
    // first.
    if (const double distance = DocumentToPixels(ValueOf(m_pDistance));
        Differs(distance, params.GetDistance())) {
        params.SetDistance(distance);
        changed = true;
    }
    if (const double radians = degrees * 2 * kPi / 360.0; Differs(radians, params.GetAngle())) {
        params.SetAngle(radians);
        changed = true;
    }
    // Only a solid fill has a colour to hand over. With a null pointer or another kind of fill the
    // params keep the colour read from the object.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pColourFill.get());
        solid && solid->GetColour().GetRGB() != params.GetColour()) {
        params.SetColour(solid->GetColour().GetRGB());
        changed = true;
    }
    if (const double opacity = ValueOf(m_pShadowOpacity) / 100.0; Differs(opacity, params.GetOpacity())) {
        params.SetOpacity(opacity);
        changed = true;
    }
    if (const double blur = DocumentToPixels(ValueOf(m_pShadowBlur)); Differs(blur, params.GetBlur())) {
        params.SetBlur(blur);
        changed = true;
    }
    if (m_pShadow->isChecked() != params.GetOn()) {
        params.SetOn(m_pShadow->isChecked());
        changed = true;
    }
    // The second test catches values that differ in the controls but end up the same in the
    // effect. Without it such an edit would run a command that changes nothing.
    if (changed && AsStored<DropShadowParams, CShadowEffect>(params) !=
                       AsStored<DropShadowParams, CShadowEffect>(before)) {
        CmdTransaction transaction(document, CString());
        Kernel::CPtr<ShadowCmd> command(new ShadowCmd(params));
        // Each value the user commits is a step of its own.
        command->SetJoinsEarlierEdit(false);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), selection);
    }
    // Runs after the transaction object has been destroyed and even if no command ran, so the
    // controls return to what the object really holds.
    ReadSelection();
}

// Same course as ApplyShadow: read, overlay, compare as stored, run the command, read back.
// Opacity goes from percent to a fraction and blur from document units to pixels before either is
// compared.
void CEffectPropertiesDlg::ApplyFeather()
{
    Selection* selection = m_pView ? GetSelection() : nullptr;
    DrawObject* object = SingleObject(selection);
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!object || !document)
        return;
    FeatherParams params;
    params.ReadFrom(*object);
    const FeatherParams before(params);
    bool changed = false;
    if (m_pFeather->isChecked() != params.GetOn()) {
        params.SetOn(m_pFeather->isChecked());
        changed = true;
    }
    if (const double opacity = ValueOf(m_pFeatherOpacity) / 100.0; Differs(opacity, params.GetOpacity())) {
        params.SetOpacity(opacity);
        changed = true;
    }
    if (const double blur = DocumentToPixels(ValueOf(m_pFeatherBlur)); Differs(blur, params.GetBlur())) {
        params.SetBlur(blur);
        changed = true;
    }
    if (changed &&
        AsStored<FeatherParams, CFeatherEffect>(params) != AsStored<FeatherParams, CFeatherEffect>(before)) {
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FeatherCmd(params)), selection);
    }
    ReadSelection();
}

// Follows the same course as the other two, with height and opacity both divided by 100: an edit
// showing 50 is compared and stored as 0.5.
void CEffectPropertiesDlg::ApplyReflection()
{
    Selection* selection = m_pView ? GetSelection() : nullptr;
    DrawObject* object = SingleObject(selection);
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!object || !document)
        return;
    ReflectionParams params;
    params.ReadFrom(static_cast<const DrawObject&>(*object));
    const ReflectionParams before(params);
    bool changed = false;
    if (m_pReflection->isChecked() != params.GetOn()) {
        params.SetOn(m_pReflection->isChecked());
        changed = true;
    }
    if (const double opacity = ValueOf(m_pReflectionOpacity) / 100.0; Differs(opacity, params.GetOpacity())) {
        params.SetOpacity(opacity);
        changed = true;
    }
    if (const double height = ValueOf(m_pHeight) / 100.0; Differs(height, params.GetHeight())) {
        params.SetHeight(height);
        changed = true;
    }
    // ToEffect needs the object as well for a reflection. Both sides get the same one, so only the
    // params can make the results differ.
    if (changed && AsStored<ReflectionParams, CReflectionEffect>(params, *object) !=
                       AsStored<ReflectionParams, CReflectionEffect>(before, *object)) {
        CmdTransaction transaction(document, CString());
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReflectionCmd(params)), selection);
    }
    ReadSelection();
}

void CEffectPropertiesDlg::OnDialAngle(double dialAngle, bool released)
{
    // The dial counts the other way round and the edit takes whole degrees: a dial angle of 44.6
    // gives 315.4 and then 315. ApplyShadow afterwards sets the dial to 360 - 315 = 45, so it
    // agrees with the edit.
    double degrees = std::floor(360.0 - dialAngle);
    if (degrees >= 360.0)
        degrees = 0;
    // The edit has to hold the angle before ApplyShadow runs, because that method takes the angle
    // from the edit and not from the dial.
    m_pAngle->SetValue(degrees);
    m_pAngle->setFocus(Qt::OtherFocusReason);
    if (released)
        m_pAngle->selectAll();
    else
        m_pAngle->setCursorPosition(0);
    ApplyShadow();
}

void CEffectPropertiesDlg::ChooseColour()
{
    auto* document = dynamic_cast<DornelDoc*>(GetDocument());
    if (!document)
        return;
    // The current colour is handed to the flyout; without a solid fill it gets a null pointer
    // instead.
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pColourFill.get());
    FillSwatchFlyout flyout(document, 1, 1, 1, 1);
    flyout.Init(IDC_COLOUR, CRect(0, 0, kFlyoutSize, kFlyoutSize), this,
                solid ? &solid->GetColour() : nullptr);
    // Puts the flyout under the button with their right edges in line. For a button 100 wide the
    // offset is 100 - 136 = -36, so the flyout starts 36 pixels left of the button.
    const QPoint at = m_pColour->mapToGlobal(QPoint(m_pColour->width() - kFlyoutSize, m_pColour->height()));
    if (!flyout.TrackFlyout(at.x(), at.y(), this))
        return;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    std::unique_ptr<VorelGDI::CFill> fill;
    // A null colour after a completed choice means no colour, as distinct from a dismissed flyout,
    // which has already returned above.
    if (chosen)
        fill = std::make_unique<VorelGDI::CFillSolid>(*chosen);
    else
        fill = std::make_unique<VorelGDI::CFillNone>();
    // Choosing the fill already held does nothing. The null test covers a choice made before any
    // object has been read.
    if (m_pColourFill && *fill == *m_pColourFill)
        return;
    // Stored before ApplyShadow, which takes the colour from this member.
    m_pColourFill = std::move(fill);
    ShowColour();
    ApplyShadow();
}

void CEffectPropertiesDlg::ShowColour()
{
    // A null fill fails the cast just as a non-solid one does, so the button shows none in both
    // cases.
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pColourFill.get()))
        m_pColour->SetColour(solid->GetColour().GetTintedRGB());
    else
        m_pColour->SetColourNone();
}
