/*
 * Shows the position, size, scale and angle of the view's selection and changes them through
 * commands. Refresh measures the selection, writes the edits under m_bUpdating and enables what
 * the selection allows; a committed or spun edit runs its Apply method, which executes a command
 * on the selection. Hints about changes lead back to Refresh through OnHint. The anchor control
 * names the point of the box that is shown as the position and stays in place when the size
 * changes. The controls exist only once OnInitDialog has run, and m_pAnchor, created last, tells
 * whether it has.
 */
#include "ui/panels/TransformDockDialog.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

#include "commands/objects/RotateCmd.h"
#include "commands/objects/TransformSelectionCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "document/DornelDoc.h"
#include "model/BoxPoint.h"
#include "model/DrawObject.h"
#include "model/IDornelView.h"
#include "model/Selection.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/VCUnit.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/CView.h"
#include "platform/ui/FlexiDlgButton.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "platform/ui/units/VUIUnitSlidingSpinningEdit.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "settings/AppAttributesMgr.h"
#include "ui/controls/CObjectAnchorCtrl.h"

IMPLEMENT_DYNCREATE(TransformDockDialog, DNDockDialogBase)

namespace {

enum : int
{
    kHintSelection = 3,
    kHintObjects = 7,
    kHintObject = 8,
    kHintNine = 9,
    kHintSelectionChanged = 16,
    kHintUnits = 20,
    kHintObjectToo = 51,
};

constexpr int kEditHeight = 19;
constexpr int kAnchorSize = 47;
constexpr int kIconRoom = 16;
constexpr UINT kResumeDelay = 300;
// The anchor code that names no point of the box.
constexpr int kNoAnchor = 11;
// Web export settings with this flag keep a picture of their own, which a
// turn makes stale.
constexpr int kOwnPictureFlag = 2;

struct IconRow
{
    UINT id;
    int icon;
    const char* tooltip;
};
// The order matters: m_iconRects is indexed in step with this table for placing, painting and
// tooltips.
constexpr IconRow kIcons[] = {
    {TransformDockDialog::IDC_X, 35, "Horizontal Position"},
    {TransformDockDialog::IDC_Y, 36, "Vertical Position"},
    {TransformDockDialog::IDC_WIDTH, 37, "Horizontal Size"},
    {TransformDockDialog::IDC_HEIGHT, 38, "Vertical Size"},
    {TransformDockDialog::IDC_SCALE_X, 39, "Horizontal Scale"},
    {TransformDockDialog::IDC_SCALE_Y, 40, "Vertical Scale"},
    {TransformDockDialog::IDC_ROTATION, 41, "Rotation Angle"},
};

// Degrees brought into -180 .. 180.
double Wrapped(double degrees)
{
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, -190 becomes 170, and 540 becomes 180. Both -180 and 180 stay as they are.
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180)
        angle -= 360;
    if (angle < -180)
        angle += 360;
    return angle;
}

bool OffersScales(const DrawObject* object)
{
    return dynamic_cast<const ArtTextObject*>(object) != nullptr;
}

} // namespace

TransformDockDialog::TransformDockDialog() : DNDockDialogBase(IDD)
{
    setObjectName(QStringLiteral("TransformDockDialog"));
    setMouseTracking(true);
    // Locked unless the settings say otherwise.
    int locked = 1;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Aspect Locked"), locked);
    m_bAspectLocked = locked != 0;
}

TransformDockDialog::~TransformDockDialog()
{
    // The timer's callback captures this panel and must not run after it is gone.
    if (m_nResumeTimer)
        MessageClock::Get().KillTimer(m_nResumeTimer);
}

BOOL TransformDockDialog::OnInitDialog()
{
    DNDockDialogBase::OnInitDialog();
    const VCUnit points(1, VCUnit::Points);
    const UINT lengthIds[] = {IDC_X, IDC_Y, IDC_WIDTH, IDC_HEIGHT};
    for (std::size_t i = 0; i < m_lengths.size(); ++i) {
        auto* edit = new VUIUnitSpinningEdit(this);
        edit->Create(this, QRect(), lengthIds[i]);
        edit->Initialise(VCUnit(-99999, VCUnit::Points), VCUnit(99999, VCUnit::Points), points, points);
        m_lengths[i] = edit;
    }
    const VCUnit percent(1, VUIUnitEdit::Percent);
    auto sliding = [this, &percent](UINT id, double minimum, double maximum) {
        auto* edit = new VUIUnitSlidingSpinningEdit(this);
        edit->Create(this, QRect(), id);
        edit->SetUpdateInterval(0);
        edit->Initialise(VCUnit(minimum, VUIUnitEdit::Percent), VCUnit(maximum, VUIUnitEdit::Percent), percent,
                         percent);
        return edit;
    };
    for (std::size_t i = 0; i < m_scales.size(); ++i) {
        m_scales[i] = sliding(i == 0 ? IDC_SCALE_X : IDC_SCALE_Y, 0.01, 1000);
        // Each range is a start, a step and a number of steps, and reaches up to the start of the
        // next: 0.1 plus 9 steps of 0.1 is 1, 1 plus 99 steps of 1 is 100, 150 plus 10 steps of 5
        // is 200. The steps grow coarser as the values rise.
        for (const auto& range : {std::tuple{0.1, 0.1, 9}, std::tuple{1.0, 1.0, 99}, std::tuple{100.0, 1.0, 50},
                                  std::tuple{150.0, 5.0, 10}, std::tuple{200.0, 10.0, 30},
                                  std::tuple{500.0, 25.0, 20}})
            m_scales[i]->AddSliderRange(std::get<0>(range), std::get<1>(range), std::get<2>(range));
        m_percentages[i] = sliding(i == 0 ? IDC_PERCENT_WIDTH : IDC_PERCENT_HEIGHT, 10, 500);
        for (const auto& range :
             {std::tuple{10.0, 1.0, 140}, std::tuple{150.0, 5.0, 10}, std::tuple{200.0, 10.0, 30}})
            m_percentages[i]->AddSliderRange(std::get<0>(range), std::get<1>(range), std::get<2>(range));
        // A percentage is relative to the present size, so 100 means no change. These edits share
        // the place of the scale edits and stay hidden until EnableByMode picks them.
        m_percentages[i]->SetValue(100);
        m_percentages[i]->hide();
    }
    m_pRotation = new VUIUnitSlidingSpinningEdit(this);
    m_pRotation->Create(this, QRect(), IDC_ROTATION);
    m_pRotation->SetUpdateInterval(0);
    m_pRotation->Initialise(VCUnit(-180, VUIUnitEdit::WholeNumber), VCUnit(180, VUIUnitEdit::WholeNumber),
                            VCUnit(1, VUIUnitEdit::WholeNumber), VCUnit(1, VUIUnitEdit::WholeNumber));
    // From -180 to 180 in whole degrees makes 361 positions, both ends included.
    m_pRotation->AddSliderRange(-180, 1, 361);

    // Each edit applies once committed; a spin or a slider move at once.
    auto hook = [this](VUIUnitEdit* edit, std::function<void()> apply) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, apply] {
            // Values written by Refresh come with m_bUpdating set and must not be applied again.
            // An edit nobody typed in has nothing to commit, although losing the focus also ends
            // its editing.
            if (m_bUpdating || !edit->isModified())
                return;
            // Cleared before applying, because QLineEdit reports the end of editing both on Enter
            // and on losing the focus, and the same text must not be applied twice.
            edit->setModified(false);
            apply();
        });
        if (auto* spinning = dynamic_cast<VUIUnitSpinningEdit*>(edit))
            connect(spinning, &VUIUnitSpinningEdit::valueChanged, this, [this, edit, apply] {
                // While text is being typed the edit counts as modified and waits for its commit;
                // an unmodified edit was spun or slid and applies at once.
                if (m_bUpdating || edit->isModified())
                    return;
                SuspendToolWhileSliding();
                apply();
            });
    };
    hook(m_lengths[0], [this] { ApplyPosition(IDC_X); });
    hook(m_lengths[1], [this] { ApplyPosition(IDC_Y); });
    hook(m_lengths[2], [this] { ApplySize(IDC_WIDTH); });
    hook(m_lengths[3], [this] { ApplySize(IDC_HEIGHT); });
    hook(m_scales[0], [this] { ApplyScale(IDC_SCALE_X); });
    hook(m_scales[1], [this] { ApplyScale(IDC_SCALE_Y); });
    hook(m_percentages[0], [this] { ApplyPercentages(); });
    hook(m_percentages[1], [this] { ApplyPercentages(); });
    hook(m_pRotation, [this] { ApplyRotation(); });

    m_pAspect = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StylePlain, this);
    m_pAspect->Create(this, QRect(), IDC_ASPECT);
    m_pAspect->SetVCImage(GetButtonStrip(), m_bAspectLocked ? 49 : 64);
    m_pAspect->SetTooltips(QStringLiteral("Lock Aspect Ratio"));
    m_pAspect->SetPressed(m_bAspectLocked);
    connect(m_pAspect, &QAbstractButton::clicked, this, [this] { ToggleAspect(); });
    m_pSeparator = new VorelUiGdi::FlexiDlgButton(VorelUiGdi::FlexiDlgButton::StyleSeparator, this);
    m_pSeparator->Create(this, QRect(), 0);
    m_pSeparator->setObjectName(QString());
    m_pAnchor = new CObjectAnchorCtrl(this);
    m_pAnchor->Create(this, QRect(0, 2, kAnchorSize, kAnchorSize), IDC_ANCHOR);
    // An area from 0 to 8, so that Measure finds an anchor point from the start.
    m_pAnchor->SetSelectedArea(4);
    // Another anchor changes no object; it only changes which point the position edits show.
    connect(m_pAnchor, &CObjectAnchorCtrl::clicked, this, [this] { Refresh(GetPageSelection()); });
    RepositionControls();
    // Nothing can be edited until OnViewActivate enables the controls.
    EnableAllChildren(false);
    return TRUE;
}

// Gives null for an id without an edit, which ShowValue ignores and Value answers with 0.
VUIUnitEdit* TransformDockDialog::GetEdit(UINT id) const
{
    switch (id) {
    case IDC_X: return m_lengths[0];
    case IDC_Y: return m_lengths[1];
    case IDC_WIDTH: return m_lengths[2];
    case IDC_HEIGHT: return m_lengths[3];
    case IDC_SCALE_X: return m_scales[0];
    case IDC_SCALE_Y: return m_scales[1];
    case IDC_PERCENT_WIDTH: return m_percentages[0];
    case IDC_PERCENT_HEIGHT: return m_percentages[1];
    case IDC_ROTATION: return m_pRotation;
    default: return nullptr;
    }
}

// Places the anchor at the left, two columns of edits beside it and the lock button in the strip
// that remains. A panel 247 wide gives edits of 76, the first at 59 and the second at 155, which
// ends at 231 and leaves 16 for the button.
void TransformDockDialog::RepositionControls()
{
    if (!m_pAnchor)
        return;
    const QRect area = rect();
    const int width = ((area.width() - kAnchorSize) / 2) - 24;
    m_pAnchor->setGeometry(area.left(), area.top() + 2, kAnchorSize, kAnchorSize);
    const int anchorBottom = m_pAnchor->geometry().bottom() + 1;
    m_pSeparator->setGeometry(area.left(), anchorBottom - 2, area.width(), 10);
    // With the panel's top at 0 the anchor ends at 49, so the lower rows start at 58 and 81, under
    // the separator.
    const int below = anchorBottom + 8 + 1;
    const int first = m_pAnchor->geometry().right() + 1 + 12;
    const int second = first + width + 20;
    // In a panel narrower than 95 the computed width falls below zero; the edits then shrink to
    // nothing.
    auto place = [width](QWidget* edit, int left, int top) { edit->setGeometry(left, top, std::max(0, width), kEditHeight); };
    place(m_lengths[0], first, area.top() + 2);
    place(m_lengths[1], first, area.top() + 2 + kEditHeight + 4);
    place(m_scales[0], first, below);
    place(m_pRotation, first, below + kEditHeight + 4);
    place(m_lengths[2], second, area.top() + 2);
    place(m_lengths[3], second, area.top() + 2 + kEditHeight + 4);
    place(m_scales[1], second, below);
    // Both pairs lie on the same spot, since EnableByMode shows one pair and hides the other.
    m_percentages[0]->setGeometry(m_scales[0]->geometry());
    m_percentages[1]->setGeometry(m_scales[1]->geometry());
    const QRect widthRect = m_lengths[2]->geometry();
    const QRect heightRect = m_lengths[3]->geometry();
    m_pAspect->setGeometry(QRect(QPoint(widthRect.right() + 1, widthRect.top() + 5),
                                 QPoint(area.right(), heightRect.bottom() - 4)));
    // Each icon sits directly left of its edit, so this has to follow the placing of the edits.
    for (std::size_t i = 0; i < m_iconRects.size(); ++i) {
        const QRect edit = GetEdit(kIcons[i].id)->geometry();
        m_iconRects[i] = QRect(edit.left() - kIconRoom, edit.top() + 1, kIconRoom, kIconRoom);
    }
    update();
}

QString TransformDockDialog::GetToolTipAt(const QPoint& point) const
{
    for (std::size_t i = 0; i < m_iconRects.size(); ++i)
        if (m_iconRects[i].contains(point))
            return QString::fromLatin1(kIcons[i].tooltip);
    return QString();
}

void TransformDockDialog::paintEvent(QPaintEvent* event)
{
    DNDockDialogBase::paintEvent(event);
    // The icons are painted on the panel itself and are not widgets, which is why GetToolTipAt
    // looks up their rectangles.
    QPainter painter(this);
    for (std::size_t i = 0; i < m_iconRects.size(); ++i)
        painter.drawPixmap(m_iconRects[i].topLeft(), GetButtonImage(kIcons[i].icon));
}

bool TransformDockDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = GetToolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return DNDockDialogBase::event(event);
}

void TransformDockDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter commits the edit; it does not close the panel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    DNDockDialogBase::keyPressEvent(event);
}

// Null while the view is inactive, which also keeps the Apply methods from changing anything then.
Selection* TransformDockDialog::GetPageSelection()
{
    return m_bViewInactive ? nullptr : GetSelection();
}

// Positions are shown relative to this point: Refresh subtracts it and ApplyPosition adds it back.
// Without a view it is 0, 0.
CPoint TransformDockDialog::RulerOrigin() const
{
    auto* view = dynamic_cast<IDornelView*>(const_cast<TransformDockDialog*>(this)->GetView());
    return view ? view->GetRulerOrigin() : CPoint(0, 0);
}

void TransformDockDialog::SetDisplayUnits()
{
    DornelDoc* document = GetDocument();
    if (!document || !m_pAnchor)
        return;
    // Only the four lengths follow the document's unit; scales, percentages and rotation keep
    // their own.
    const VCUnit display(1, document->GetDefaultUnits());
    for (VUIUnitSpinningEdit* edit : m_lengths)
        edit->SetDisplayUnit(display);
}

void TransformDockDialog::OnViewActivate(CView* view)
{
    DNDockDialogBase::OnViewActivate(view);
    // Cleared before the selection is asked for, because GetPageSelection gives null while it is
    // set.
    m_bViewInactive = false;
    SetDisplayUnits();
    EnableAllChildren(true);
    Refresh(GetPageSelection());
}

void TransformDockDialog::OnViewDeactivate(CView* view)
{
    DNDockDialogBase::OnViewDeactivate(view);
    // Set first, so that a Refresh from here on shows nothing whatever selection it gets.
    m_bViewInactive = true;
    Refresh(nullptr);
    EnableAllChildren(false);
}

void TransformDockDialog::OnHint(int hint, CObject* object)
{
    switch (hint) {
    case kHintSelection:
        // Forgets the mode, so that SetMode treats the next one as new and enables the children
        // again.
        m_nMode = -1;
        [[fallthrough]];
    case kHintObjects:
    case kHintNine:
    case kHintSelectionChanged: {
        // A change to one object that the view's selection does not hold
        // leaves the panel as it is.
        Selection* selection = GetPageSelection();
        if (const auto* told = dynamic_cast<const Selection*>(object);
            told && told->GetCount() == 1 && selection && !selection->IsSelected(told->GetAt(0)))
            return;
        Refresh(selection);
        break;
    }
    case kHintObject:
    case kHintObjectToo:
        if (auto* changed = dynamic_cast<DrawObject*>(object); changed && GetPageSelection()) {
            // A selection made for the moment, holding just the changed object, lets Refresh
            // measure it like any other.
            Selection one(GetDocument(), changed);
            Refresh(&one);
        }
        break;
    case kHintUnits:
        SetDisplayUnits();
        break;
    default:
        break;
    }
}

void TransformDockDialog::UpdateFromSelection(Selection* selection)
{
    Refresh(selection);
}

// Fills in what the edits show; false for an empty selection. Several objects give their common
// bounds, an angle of 0 and no scales of their own, while a single one has its world transform
// taken apart.
bool TransformDockDialog::Measure(Selection& selection, Shown& shown)
{
    if (selection.IsEmpty())
        return false;
    const int anchor = m_pAnchor->GetSelectedArea();
    DrawObject* single = selection.GetSingleObject();
    if (!single) {
        shown.box = selection.GetBounds();
        shown.angle = 0;
    } else {
        V2DLtTranslate translation;
        V2DLtScale scale;
        V2DLtRotate rotation;
        double shear = 0;
        single->GetWorldTransform().Decompose(translation, scale, rotation, shear);
        shown.angle = Wrapped(rotation.GetAngle() * 180 / M_PI);
        shown.box = single->GetBBox(true);
        // The sign of a scale only tells of mirroring, so the edits show its size: -1.5 appears as
        // 150.
        shown.scaleX = std::abs(scale.GetX()) * 100;
        shown.scaleY = std::abs(scale.GetY()) * 100;
        // Text keeps its stretch in its own scale, not in its transform;
        // the unscaled size is measured against the same scale.
        if (OffersScales(single)) {
            const V2DLtScale own = single->GetScaleFromDefaultSize();
            shown.scaleX = std::abs(own.GetX()) * 100;
            shown.scaleY = std::abs(own.GetY()) * 100;
        }
    }
    // The point -1, -1 stands for no anchor; ApplyPosition refuses to move from it.
    shown.position = anchor >= 0 && anchor <= 8 ? selection.GetAnchorPoint(anchor) : CPoint(-1, -1);
    return true;
}

void TransformDockDialog::ShowValue(UINT id, double value)
{
    if (VUIUnitEdit* edit = GetEdit(id)) {
        edit->SetValue(value);
        // A value written by the program must not pass for typed text, or the next loss of focus
        // would apply it.
        edit->setModified(false);
    }
}

double TransformDockDialog::Value(UINT id) const
{
    double value = 0;
    if (VUIUnitEdit* edit = GetEdit(id))
        edit->GetValue(value);
    return value;
}

void TransformDockDialog::Refresh(Selection* selection)
{
    if (!m_pAnchor)
        return;
    // Keeps the writes below from coming back through the edits' signals as commands. Each way out
    // of this method has to clear it again.
    m_bUpdating = true;
    // Put back each time, so that the next percentage counts from the size now shown: 50 applied
    // twice leaves a quarter.
    ShowValue(IDC_PERCENT_WIDTH, 100);
    ShowValue(IDC_PERCENT_HEIGHT, 100);
    Shown shown;
    if (!selection || m_bViewInactive || !Measure(*selection, shown)) {
        SetMode(kNothing);
        m_bUpdating = false;
        return;
    }
    DrawObject* single = selection->GetSingleObject();
    // While ApplyScale's command runs, the unscaled size and the ratios stay as they were, since
    // the scale being applied was computed from them. ResizeTo refreshes again afterwards and
    // brings them up to date.
    if (single && !m_bScaling) {
        const V2DLtScale fromDefault = single->GetScaleFromDefaultSize();
        const double sx = std::abs(fromDefault.GetX());
        const double sy = std::abs(fromDefault.GetY());
        // A box 300 wide at a scale of 1.5 has an unscaled width of 200. A scale of 0 cannot be
        // divided by, so the box is taken as it is.
        m_dUnscaledWidth = sx > 0 ? shown.box.Width() / sx : shown.box.Width();
        m_dUnscaledHeight = sy > 0 ? shown.box.Height() / sy : shown.box.Height();
        // A ratio of 0 means there is none, and ApplySize and ApplyScale then leave the other
        // direction alone.
        m_dRatio = shown.box.Width() && shown.box.Height() ? double(shown.box.Width()) / shown.box.Height() : 0;
        m_dScaleRatio = shown.scaleX && shown.scaleY ? shown.scaleX / shown.scaleY : 0;
    }
    const CPoint origin = RulerOrigin();
    ShowValue(IDC_ROTATION, std::lround(shown.angle));
    ShowValue(IDC_X, shown.position.x - origin.x);
    ShowValue(IDC_Y, shown.position.y - origin.y);
    ShowValue(IDC_WIDTH, shown.box.Width());
    ShowValue(IDC_HEIGHT, shown.box.Height());
    if (!m_bScaling) {
        ShowValue(IDC_SCALE_X, shown.scaleX);
        ShowValue(IDC_SCALE_Y, shown.scaleY);
    }
    m_pAnchor->SetRotationAngle(shown.angle * M_PI / 180);
    // Read afresh each time, so that the panel follows the stored setting, with the present state
    // as the fallback.
    int locked = m_bAspectLocked ? 1 : 0;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(u"Aspect Locked"), locked);
    m_bAspectLocked = locked != 0;
    // A selection that cannot be resized freely shows the lock as pressed without changing the
    // stored choice.
    const bool pressed = selection->CanResizeFreely() ? m_bAspectLocked : true;
    m_pAspect->SetPressed(pressed);
    EnableByMode(*selection);
    m_bUpdating = false;
}

void TransformDockDialog::SetMode(int mode)
{
    // Enabling the children only on a change of mode avoids doing it at each refresh; EnableByMode
    // then narrows it down.
    if (mode != m_nMode) {
        m_nMode = mode;
        EnableAllChildren(true);
    }
    if (mode == kNothing)
        EnableAllChildren(false);
}

void TransformDockDialog::EnableByMode(Selection& selection)
{
    // One locked object is enough to disable the whole panel.
    for (int i = 0; i < selection.GetCount(); ++i)
        if (selection.GetAt(i)->IsLocked()) {
            SetMode(kNothing);
            return;
        }
    DrawObject* single = selection.GetSingleObject();
    const int mode = !single ? kSeveral : OffersScales(single) ? kOneWithScales : kOneWithPercentages;
    SetMode(mode);
    // Everything goes off first and the cases below switch on what they allow. Direct children are
    // enough, because Qt disables a widget's own children along with it.
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widget->setEnabled(false);
    m_lengths[0]->setEnabled(true);
    m_lengths[1]->setEnabled(true);
    // Several objects can only be moved from here, so size, scale, rotation and the anchor stay
    // disabled.
    if (mode == kSeveral) {
        m_pSeparator->setEnabled(true);
        return;
    }
    const bool width = single->HasWidth();
    const bool height = single->HasHeight();
    m_lengths[2]->setEnabled(width);
    m_lengths[3]->setEnabled(height);
    // The lock ties width to height and means nothing when the object lacks one of them.
    m_pAspect->setEnabled(width && height);
    const DrawObject* parent = single->GetParentDrawObject();
    m_pRotation->setEnabled(single->CanRotate() && !(parent && DrawObject::IsKindOfNamed(parent, "Object3D")));
    m_pAnchor->setEnabled(true);
    const bool scales = mode == kOneWithScales;
    for (std::size_t i = 0; i < 2; ++i) {
        m_scales[i]->setVisible(scales);
        m_scales[i]->setEnabled(scales);
        m_percentages[i]->setVisible(!scales);
        m_percentages[i]->setEnabled(!scales);
    }
    m_pSeparator->setEnabled(true);
}

// Holds the tool's view update back over a run of quick steps. The first step begins the pause and
// starts the timer, and each further one only restarts the timer: three quick steps make one begin
// and one end.
void TransformDockDialog::SuspendToolWhileSliding()
{
    auto* view = dynamic_cast<IDornelView*>(GetView());
    if (!view)
        return;
    if (!m_nResumeTimer)
        view->BeginToolViewUpdate();
    else
        MessageClock::Get().KillTimer(m_nResumeTimer);
    m_nResumeTimer = MessageClock::Get().StartTimer(kResumeDelay, [this] {
        MessageClock::Get().KillTimer(m_nResumeTimer);
        // Zero marks the pause as over, so that the next step begins a new one.
        m_nResumeTimer = 0;
        // Looked up again, because the view may have changed since the timer was started.
        if (auto* current = dynamic_cast<IDornelView*>(GetView()))
            current->EndToolViewUpdate();
    });
}

// Moves the selection by the difference between the typed point and the anchor. With the ruler
// origin at 100 and the anchor at 350 the edit shows 250; typing 300 gives a target of 400 and a
// move of 50.
void TransformDockDialog::ApplyPosition(UINT changed)
{
    Selection* selection = GetPageSelection();
    Shown shown;
    if (!selection || !Measure(*selection, shown) || shown.position == CPoint(-1, -1))
        return;
    const CPoint origin = RulerOrigin();
    // The edit not typed in keeps the anchor where it is: what it shows is
    // rounded to the display unit.
    const LONG targetX = changed == IDC_Y ? shown.position.x : std::lround(Value(IDC_X) + origin.x);
    const LONG targetY = changed == IDC_X ? shown.position.y : std::lround(Value(IDC_Y) + origin.y);
    const V2DLtTranslate move(targetX - shown.position.x, targetY - shown.position.y);
    // No difference means no command.
    if (!move.IsIdentity()) {
        Kernel::CPtr<TransformSelectionCmd> command(
            new TransformSelectionCmd(TransformSelectionCmd::Move, V2DLtGeneral(move), true));
        command->SetReselect(true);
        command->Execute(selection, true);
    }
    m_lengths[0]->selectAll();
    m_lengths[1]->selectAll();
}

void TransformDockDialog::ApplySize(UINT changed)
{
    double width = Value(IDC_WIDTH);
    double height = Value(IDC_HEIGHT);
    // The ratio is width by height. For a box of 300 by 150 it is 2, so a width of 400 sets the
    // height to 200, and a height of 100 sets the width to 200.
    if (m_pAspect->GetPressed() && m_dRatio != 0) {
        m_bUpdating = true;
        if (changed == IDC_WIDTH) {
            height = width / m_dRatio;
            ShowValue(IDC_HEIGHT, height);
        } else if (changed == IDC_HEIGHT) {
            width = height * m_dRatio;
            ShowValue(IDC_WIDTH, width);
        }
        m_bUpdating = false;
    }
    ResizeTo(width, height, false);
}

// Resizes the single selected object about the anchor. Sizes of zero or less are refused, as is a
// selection of none or several. The scaling flag is set by ApplyScale alone and tells Refresh to
// keep its base values while the command runs.
void TransformDockDialog::ResizeTo(double width, double height, bool scaling)
{
    Selection* selection = GetPageSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single || width <= 0 || height <= 0)
        return;
    const int anchor = m_pAnchor->GetSelectedArea();
    const CRect before = single->GetBBox(true);
    // The new box first grows from the old top left corner and is then shifted until the anchor
    // point is back where it was. With a centre anchor, 0 to 100 widened to 200 has its middle at
    // 100 instead of 50, so it moves by -50 and spans -50 to 150.
    CRect after(before.left, before.top, before.left + std::lround(width), before.top + std::lround(height));
    const CPoint was = GetBoxPoint(before, anchor);
    const CPoint now = GetBoxPoint(after, anchor);
    if (was != CPoint(-1, -1))
        after.OffsetRect(was.x - now.x, was.y - now.y);
    const V2DLtGeneral onSpread = TransformSelectionCmd::BoxChange(*single, before, after);
    if (onSpread.IsIdentity())
        return;
    m_bScaling = scaling;
    Kernel::CPtr<TransformSelectionCmd> command(
        new TransformSelectionCmd(TransformSelectionCmd::Resize, onSpread, false));
    command->Execute(selection, true);
    // Cleared before the last Refresh, which then measures the unscaled size and the ratios anew.
    m_bScaling = false;
    Refresh(GetPageSelection());
}

void TransformDockDialog::ApplyPercentages()
{
    // As typed: the edits' range would lift a typed 9 to 10.
    auto typed = [this](UINT id) {
        VUIUnitEdit* edit = GetEdit(id);
        double value = 0;
        // Text that cannot be read as a value counts as 100, which means no change.
        return VUIUnitEdit::ParseValue(edit->text(), edit->GetDisplayUnit(), value) ? value : 100.0;
    };
    const double horizontal = typed(IDC_PERCENT_WIDTH);
    const double vertical = typed(IDC_PERCENT_HEIGHT);
    // Anything under 10 in either edit is turned down as a whole, and both edits go back to 100.
    if ((horizontal == 100 && vertical == 100) || horizontal < 10 || vertical < 10) {
        m_bUpdating = true;
        ShowValue(IDC_PERCENT_WIDTH, 100);
        ShowValue(IDC_PERCENT_HEIGHT, 100);
        m_bUpdating = false;
        return;
    }
    double width = Value(IDC_WIDTH);
    double height = Value(IDC_HEIGHT);
    // Each direction uses its own percentage: a width of 200 at 50 becomes 100, while a height
    // left at 100 is not touched.
    if (horizontal != 100)
        width = width * horizontal / 100;
    if (vertical != 100)
        height = height * vertical / 100;
    m_bUpdating = true;
    ShowValue(IDC_WIDTH, width);
    ShowValue(IDC_HEIGHT, height);
    m_bUpdating = false;
    ResizeTo(width, height, false);
}

void TransformDockDialog::ApplyScale(UINT changed)
{
    Selection* selection = GetPageSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single)
        return;
    double horizontal = Value(IDC_SCALE_X);
    double vertical = Value(IDC_SCALE_Y);
    // The ratio is horizontal by vertical scale: at 200 and 100 it is 2, so a horizontal 300 gives
    // a vertical 150.
    if (m_pAspect->GetPressed() && m_dScaleRatio != 0) {
        if (changed == IDC_SCALE_X)
            vertical = horizontal / m_dScaleRatio;
        else
            horizontal = vertical * m_dScaleRatio;
    }
    // Text keeps within ten times its other direction.
    if (OffersScales(single)) {
        const double h = std::round(horizontal);
        const double v = std::round(vertical);
        // Only the direction just changed is rounded and limited. With a vertical scale of 50, a
        // horizontal 800 comes down to 500 and a horizontal 2 goes up to 5.
        if (changed == IDC_SCALE_X)
            horizontal = std::clamp(h, v / 10, v * 10);
        else
            vertical = std::clamp(v, h / 10, h * 10);
    }
    m_bUpdating = true;
    ShowValue(IDC_SCALE_X, horizontal);
    ShowValue(IDC_SCALE_Y, vertical);
    m_bUpdating = false;
    // Scales count from the unscaled size, not from the present one: an unscaled width of 200 at
    // 150 gives 300.
    ResizeTo(m_dUnscaledWidth * horizontal / 100, m_dUnscaledHeight * vertical / 100, true);
}

// Turns the single selected object by the difference between the typed angle and its exact present
// one, which the edit shows rounded. At 30.4 degrees the edit reads 30, and applying 30 turns by
// -0.4.
void TransformDockDialog::ApplyRotation()
{
    Selection* selection = GetPageSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    if (!single)
        return;
    V2DLtTranslate translation;
    V2DLtScale scale;
    V2DLtRotate rotation;
    double shear = 0;
    single->GetWorldTransform().Decompose(translation, scale, rotation, shear);
    const double current = Wrapped(rotation.GetAngle() * 180 / M_PI);
    // A mirrored object turns the way the user reads the angle.
    const int sign = (scale.GetX() < 0) != (scale.GetY() < 0) ? -1 : 1;
    const double typed = Wrapped(Value(IDC_ROTATION));
    // The command counts in hundredths of a degree: from 30 to 45 is 1500, or -1500 for an object
    // mirrored in just one direction.
    const int change = int(std::lround((typed - current) * sign * 100));
    // Whole turns change nothing: from -180 to 180 is 36000, which leaves no remainder.
    if (change % 36000 == 0)
        return;
    const int anchor = m_pAnchor->GetSelectedArea();
    Kernel::CPtr<RotateCmd> command(new RotateCmd(change, anchor >= 0 && anchor <= 8 ? anchor : kNoAnchor, false));
    command->Execute(selection, true);
    // A picture the export settings kept of the unturned object is stale.
    if (WebExportInfo* exported = single->GetWebExportInfo(false);
        exported && (exported->GetWebPictureOption() & kOwnPictureFlag)) {
        // Works on a clone with the flag removed and hands it over through a command, so that the
        // object's own settings are not edited in place. An option value of 3 becomes 1.
        auto* copy = exported->Clone();
        copy->SetWebPictureOption(exported->GetWebPictureOption() & ~kOwnPictureFlag);
        Selection one(GetDocument(), single);
        Kernel::CPtr<WebExportInfoCmd>(new WebExportInfoCmd(copy))->Execute(&one, true);
    }
}

void TransformDockDialog::ToggleAspect()
{
    Selection* selection = GetPageSelection();
    // With nothing selected the lock can be switched either way.
    const bool free = !selection || selection->CanResizeFreely();
    // A selection that cannot be resized freely keeps its lock.
    const bool locked = !m_pAspect->GetPressed() || !free;
    m_bAspectLocked = locked;
    m_pAspect->SetPressed(locked);
    m_pAspect->SetVCImage(GetButtonStrip(), locked ? 49 : 64);
    // Has to be stored, because Refresh reads the setting back and would otherwise undo the click.
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Set(CString(u"Aspect Locked"), locked ? 1 : 0);
}
