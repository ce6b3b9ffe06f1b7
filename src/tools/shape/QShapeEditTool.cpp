/*
 * Edits the parameters of the one selected QuickShape, by handles dragged on the page or by
 * numbers typed on the context toolbar. A handle drag starts from the state HitTestAt sets, and
 * the press and drag methods pass it on to a gesture object. A typed number reaches
 * OnParameterEdit, which previews it on the live shape and keeps the old value until Enter commits
 * it or Cancel puts it back. Commit, reset and lock each change a copy of the shape and run it
 * through ExecuteEdit as a command. Toolbar controls are matched to parameters by their offset
 * from the first edit or first label id.
 */
#include "tools/shape/QShapeEditTool.h"

#include <QCursor>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QWidget>
#include <QToolBar>
#include <QLabel>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DQuickShape.h"
#include "platform/geom/V2DQuickShapeParam.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/ui/commandbars/CXTPControl.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/CXTPUnitEdit.h"
#include "platform/ui/commandbars/ContextControlCreate.h"
#include "tools/gestures/ParameterHandleGesture.h"
#include "tools/shape/ShapeParameterTarget.h"
#include "tools/shape/ShapeToolSupport.h"

IMPLEMENT_DYNCREATE(QShapeEditTool, SelectTool)

namespace {

// A parameter's caption on the bar: its short name, and its hint as the tip
// (never the string slots' own names the bar starts with).
void ShowParameterCaption(QLabel& label, const CString& text, const CString& hint)
{
    // Text and tip are set only when they differ, because the label update handler calls this
    // again each time it runs.
    if (label.text() != text.ToQString())
        label.setText(text.ToQString());
    if (label.toolTip() != hint.ToQString())
        label.setToolTip(hint.ToQString());
}

constexpr UINT kEditQuickShape = 2252;
// The format takes the shape's name first and the parameter's hint second.
constexpr UINT kHandleStatus = 2993;
constexpr UINT kLineStyle = 34796;
constexpr UINT kLineWidth = 34797;
constexpr UINT kLineStyleList = 34795;
constexpr UINT kLineCommand = 34923;
// Notifications with this code are previews; those with kCommitCode become an undoable step.
constexpr int kLiveCode = 256;
constexpr int kCommitCode = 100;
// Sent with the shape itself as the hint object, while kHintTextWrap is sent with a Selection that
// wraps the shape.
constexpr LONG kHintObjectArea = 8;
constexpr LONG kHintTextWrap = 17;
constexpr int kEditWidth = 70;

} // namespace

QShapeEditTool::QShapeEditTool()
{
    RegisterCommands();
}

QShapeEditTool::~QShapeEditTool() = default;

void QShapeEditTool::RegisterCommands()
{
    CMessageMap& map = GetMessageMap();
    map.OnCommand(kResetParameters, [this] { ResetParameters(); });
    map.OnCommand(kLockGeometry, [this] { ToggleLockGeometry(); });
    // Covers ids 37090 to 37093; the offset is the parameter index, so 37092 is parameter 2.
    map.OnUpdateRange(kFirstEdit, kFirstEdit + kControlCount - 1, [this](CCmdUI* ui) {
        QuickShape* shape = GetQuickShape();
        const int i = int(ui->GetCommandID() - kFirstEdit);
        // A shape with two parameters leaves the edits at index 2 and 3 disabled.
        if (!shape || i >= shape->GetParamCount()) {
            ui->Enable(FALSE);
            return;
        }
        V2DQuickShape* library = shape->GetQuickShape();
        // While the geometry is locked, the values can be read but not typed.
        ui->Enable(library && !library->GetLockRadii());
        CXTPUnitEdit* edit = GetEdit(i);
        VCUnit unit;
        // What the user is typing stays until it is handed over.
        if (edit && library && !(edit->GetWidget() && edit->GetWidget()->hasFocus()) &&
            library->GetUnitValue(i, unit))
            edit->SetValue(unit.GetValue());
    });
    map.OnUpdateRange(kFirstLabel, kFirstLabel + kControlCount - 1, [this](CCmdUI* ui) {
        ui->Enable(TRUE);
        // The caption follows the selected shape however its bar was made:
        // never the string slot's own name.
        QuickShape* shape = GetQuickShape();
        V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
        CString text;
        CString hint;
        const int index = int(ui->GetCommandID() - kFirstLabel);
        // If either string cannot be had, the caption stays as it is rather than being half
        // updated.
        if (!library || !library->GetShortDesc(index, text) || !library->GetHint(index, hint))
            return;
        if (CXTPControl* control = CXTPControl::FromUI(ui))
            if (auto* label = qobject_cast<QLabel*>(control->GetWidget()))
                ShowParameterCaption(*label, text, hint);
    });
    map.OnUpdate(kLockGeometry, [this](CCmdUI* ui) {
        // Enabled even without a shape, where the check is 0 and the toggle returns early.
        ui->Enable(TRUE);
        QuickShape* shape = GetQuickShape();
        ui->SetCheck(shape && shape->GetQuickShape() && shape->GetQuickShape()->GetLockRadii() ? 1 : 0);
    });
    map.OnUpdate(kLineCommand, [](CCmdUI* ui) { ui->Enable(TRUE); });
    // Registers the same handler once per code; the captured code later tells a preview from a
    // commit.
    for (const int code : {kLiveCode, kCommitCode})
        map.OnNotifyRange(kFirstEdit, kFirstEdit + kControlCount - 1, code, [this, code](CmdNotifyInfo& info) {
            // The edit hands over its id and the text typed.
            const auto* typed = static_cast<const std::pair<UINT, CString>*>(info.m_pData);
            if (!typed)
                return;
            bool ok = false;
            // Reads the number by the default locale, so "2,5" is 2.5 where the comma is the
            // decimal sign.
            const double value = QLocale().toDouble(typed->second.ToQString().trimmed(), &ok);
            // Half-typed text such as a lone minus sign fails to parse and is ignored, as are
            // infinity and NaN. The result below is still set to 1.
            if (ok && std::isfinite(value))
                OnParameterEdit(int(typed->first - kFirstEdit), value, code == kCommitCode);
            info.m_lResult = 1;
        });
}

QuickShape* QShapeEditTool::GetQuickShape() const
{
    return dynamic_cast<QuickShape*>(GetSingleSelectedObject());
}

int QShapeEditTool::PixelSize() const
{
    return ShapeToolSupport::PixelSize(GetDornelView());
}

CRect QShapeEditTool::GetHandleRect(int index, bool hitSize) const
{
    const std::unique_ptr<ShapeParameterTarget> target = ShapeParameterTarget::For(GetQuickShape());
    // Without a target the result is an empty rectangle.
    return target ? target->GetHandleRect(index, PixelSize(), hitSize) : CRect();
}

bool QShapeEditTool::ShapeToClient(const QuickShape& shape, V2DLtGeneral& transform) const
{
    DornelView* view = GetDornelView();
    TileEngine* engine = GetTileEngine();
    // Fails without a view or engine, or when the shape is not on a Spread; the caller's transform
    // is then left unchanged.
    if (!view || !engine || !dynamic_cast<const Spread*>(shape.GetSpread()))
        return false;
    // The shape's own transform must come first, with paper to client added after it.
    transform = engine->GetObjectTransform(&shape, false);
    transform += view->GetPaperToClient();
    return true;
}

void QShapeEditTool::DrawDragFeedback(VorelGDI::CRenderContextStack& surface)
{
    if (GetDragState() == kHandleState && GetQuickShape()) {
        // A handle drag replaces the base feedback, even if no gesture was made.
        if (m_pHandleGesture)
            m_pHandleGesture->DrawFeedback(surface);
        return;
    }
    SelectTool::DrawDragFeedback(surface);
}

void QShapeEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    const std::unique_ptr<ShapeParameterTarget> target = ShapeParameterTarget::For(GetQuickShape());
    V2DLtGeneral toClient;
    if (target && ShapeToClient(*GetQuickShape(), toClient)) {
        DornelView* view = GetDornelView();
        auto* spread = dynamic_cast<Spread*>(target->GetObject().GetSpread());
        auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
        // Invalidating works from the handle area and the spread, so it does not use the client
        // transform; only painting does.
        if (invalidate) {
            if (view && spread)
                view->InvalidateSpreadRect(spread, target->GetHandleArea(PixelSize()));
        } else if (screen && screen->GetBitmap()) {
            QPainter painter(&screen->GetBitmap()->GetImage());
            screen->ClipToDevice(painter);
            target->DrawHandles(painter, toClient, PixelSize());
        }
    }
    // Runs in both modes and after the handles, so what the base paints lies over them.
    SelectTool::DrawTransients(surface, invalidate);
}

int QShapeEditTool::HitTestAt(const CPoint& client, UINT flags)
{
    // Forgets the last hit before testing, so the tool drops back to normal selection once the
    // pointer leaves a handle.
    SetDragState(StateNone);
    const std::unique_ptr<ShapeParameterTarget> target = ShapeParameterTarget::For(GetQuickShape());
    TileEngine* engine = GetTileEngine();
    if (target && engine && dynamic_cast<Spread*>(target->GetObject().GetSpread())) {
        CPoint point = ToPaper(client);
        // Brings the pointer into the shape's coordinates, the ones in which the handle rectangles
        // are given.
        engine->GetInverseObjectTransform(&target->GetObject(), false).ApplyTo(static_cast<POINT&>(point));
        if (const int hit = target->HitHandle(point, PixelSize()); hit >= 0) {
            // Stored before the state is returned, since the status text and the drag both read
            // this index.
            m_nDraggedParam = hit;
            SetDragState(kHandleState);
            return kHandleState;
        }
    }
    return SelectTool::HitTestAt(client, flags);
}

bool QShapeEditTool::GetCursor(QCursor& cursor)
{
    if (GetDragState() == kHandleState) {
        cursor = CXTPCursorManager::LoadCursorW(kCursor);
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool QShapeEditTool::GetStatusText(CString& text)
{
    QuickShape* shape = GetQuickShape();
    V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
    // Both are needed: the state says a handle is under the pointer, and the library shape
    // supplies its name and hint.
    if (GetDragState() == kHandleState && library) {
        CString hint;
        library->GetHint(m_nDraggedParam, hint);
        text.Format(LoadResString(kHandleStatus), library->GetName(), hint);
        return true;
    }
    return SelectTool::GetStatusText(text);
}

const CRuntimeClass* QShapeEditTool::GetSelectionToolClass()
{
    // The base answer is returned unchanged; rebuilding the bar is a side effect. It happens only
    // while this is the view's current tool, so another tool's bar is not disturbed.
    const CRuntimeClass* next = SelectTool::GetSelectionToolClass();
    // The number of parameter controls follows the shape.
    if (DornelView* view = GetDornelView(); view && view->GetCurrentTool() == this)
        RefreshContextToolbar(true);
    return next;
}

void QShapeEditTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetDragState() == kHandleState) {
        // Starts the drag in the handle state, so the base does not take the press as a selection
        // or move.
        BeginDragInState(kHandleState, flags, client.x, client.y);
        return;
    }
    SelectTool::OnPress(flags, client);
}

void QShapeEditTool::OnDragStart(UINT flags)
{
    if (GetDragState() == kHandleState)
        if (QuickShape* shape = GetQuickShape()) {
            // The target is built from the shape selected now, and the gesture holds it until the
            // drag ends. With no shape there is no gesture, and the later steps skip it.
            m_pHandleGesture = std::make_unique<ParameterHandleGesture>(*this, ShapeParameterTarget::For(shape),
                                                                        m_nDraggedParam);
            m_pHandleGesture->Start(flags);
        }
    // The base also runs for a handle drag here, unlike in OnDragMove, where a handle drag stays
    // out of it.
    SelectTool::OnDragStart(flags);
}

void QShapeEditTool::OnDragMove(UINT flags)
{
    if (GetDragState() == kHandleState) {
        if (m_pHandleGesture)
            m_pHandleGesture->Step(flags);
        // Returns even without a gesture, so the base does not act on movement that belongs to a
        // handle.
        return;
    }
    SelectTool::OnDragMove(flags);
}

void QShapeEditTool::OnDragEnd(UINT flags)
{
    // Moving the gesture out empties the member, so a later feedback call finds nothing. It
    // finishes and is destroyed before the base ends the drag.
    if (GetDragState() == kHandleState)
        if (std::unique_ptr<ParameterHandleGesture> gesture = std::move(m_pHandleGesture))
            gesture->Finish(flags);
    SelectTool::OnDragEnd(flags);
}

void QShapeEditTool::Cancel()
{
    // Typing is taken back before a drag is considered, so one Escape undoes one thing.
    if (m_nPendingEdit >= 0) {
        if (QuickShape* shape = GetQuickShape()) {
            // The preview was written straight to the live shape without a command, so the old
            // value is written back the same way.
            shape->SetShapeUnitValue(m_nPendingEdit, m_savedValue);
            shape->UpdateShape();
            RedrawShape(*shape);
        }
        // Escape while typing only takes the typing back.
        m_nPendingEdit = -1;
        return;
    }
    if (GetDragState() == kHandleState && IsDragging() && m_pHandleGesture) {
        // Taken out of the member first, so anything the base cancel calls back into finds no
        // gesture. The gesture's own Cancel follows once the tool's drag has been cancelled.
        std::unique_ptr<ParameterHandleGesture> gesture = std::move(m_pHandleGesture);
        SelectTool::Cancel();
        gesture->Cancel();
        SetDragState(StateNone);
        UpdateCursor();
        return;
    }
    SelectTool::Cancel();
}

void QShapeEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    // Read before the base call, which may change the drag state.
    const bool onHandle = GetDragState() == kHandleState;
    SelectTool::OnDoubleClick(flags, x, y);
    if (onHandle)
        ResetParameters();
}

// ---- Whole-shape commands and edits ----

void QShapeEditTool::RedrawShape(QuickShape& shape)
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    if (!document)
        return;
    document->UpdateAllViews(nullptr, kHintObjectArea, &shape);
    // A temporary on the stack: it wraps the shape just for the update call below.
    Selection wrapped(document, &shape);
    document->UpdateAllViews(nullptr, kHintTextWrap, &wrapped);
    shape.InvalidatePreview(DrawObject::InvalidateDelay);
}

void QShapeEditTool::ExecuteEdit(QuickShape* edited, QuickShape& shape)
{
    // Takes ownership of the edited copy: it is deleted here when there is no selection, and
    // otherwise given to the command. Callers must not use it afterwards.
    Selection* selection = GetSelection();
    if (!selection) {
        delete edited;
        return;
    }
    Kernel::CPtr<SelectionCmd> command(new EditObjectCmd(edited, &shape, kEditQuickShape));
    command->Execute(selection, true);
}

void QShapeEditTool::FocusView()
{
    // Taking the focus out of a toolbar edit also lets the update handler fill in its value again,
    // as that skips an edit with the focus.
    if (DornelView* view = GetDornelView())
        view->setFocus();
}

void QShapeEditTool::ResetParameters()
{
    QuickShape* shape = GetQuickShape();
    if (!shape || !shape->GetQuickShape())
        return;
    // Reset works on a copy, so the live shape keeps its values until the command runs.
    auto* copy = new QuickShape(*shape);
    copy->GetQuickShape()->ResetParameters();
    // The shape is updated from the reset parameters before its wrap outline is recalculated.
    copy->UpdateShape();
    copy->RecalcWrapOutline();
    ExecuteEdit(copy, *shape);
    if (DornelView* view = GetDornelView(); view && view->GetDornelDoc())
        view->GetDornelDoc()->UpdateAllViews(nullptr, kHintObjectArea, shape);
}

void QShapeEditTool::ToggleLockGeometry()
{
    QuickShape* shape = GetQuickShape();
    if (!shape || !shape->GetQuickShape())
        return;
    auto* copy = new QuickShape(*shape);
    // Taken from the live shape and passed along with the new state, which is the opposite of the
    // live one.
    const CRect base(shape->GetBaseBBox(true));
    copy->SetShapeLockGeometry(!shape->GetQuickShape()->GetLockRadii(), base);
    ExecuteEdit(copy, *shape);
    FocusView();
}

void QShapeEditTool::OnParameterEdit(int index, double value, bool commit)
{
    // Suppose the value is 10 and the user types 25. The first key saves 10 and previews 2, the
    // next previews 25. Enter puts 10 back on the live shape, sets 25 on a copy and runs the
    // command, so the step goes from 10 to 25 and not from 25 to 25.
    QuickShape* shape = GetQuickShape();
    V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
    // The limit is the shape's parameter count, not the number of edits on the bar.
    if (!library || index < 0 || index >= shape->GetParamCount())
        return;
    VCUnit current;
    library->GetUnitValue(index, current);
    // The typed number is taken in the parameter's own unit, with no conversion.
    const VCUnit typed(value, library->GetUnitType(index));
    // An unchanged preview is dropped, so it does not start a pending edit. A commit must go on
    // even when equal, because the preview has usually put the typed value on the live shape
    // already.
    if (!commit && current.GetValue() == value)
        return;
    // Saved only at the first change; later keys would otherwise replace the true old value with a
    // previewed one.
    if (m_nPendingEdit < 0) {
        m_nPendingEdit = index;
        m_savedValue = current;
    }
    if (!commit) {
        // A preview changes the live shape and redraws it without a command, so single keystrokes
        // add no undo steps.
        shape->SetShapeUnitValue(index, typed);
        shape->UpdateShape();
        RedrawShape(*shape);
        return;
    }
    // The shape goes back as it was; the step makes the change undoable.
    shape->SetShapeUnitValue(m_nPendingEdit, m_savedValue);
    shape->UpdateShape();
    // Cleared before the command runs, so a later Cancel does not write the old value over the
    // committed one.
    m_nPendingEdit = -1;
    // Copied only after the old value is back, so copy and original differ just by the committed
    // value.
    auto* copy = new QuickShape(*shape);
    copy->SetShapeUnitValue(index, typed);
    copy->UpdateShape();
    ExecuteEdit(copy, *shape);
    FocusView();
}

// ---- Context toolbar ----

void QShapeEditTool::BuildContextToolbar()
{
    ClearContextToolbar();
    // These controls are added even without a shape; the parameter controls below need one.
    for (const UINT id : {UINT(kResetParameters), 0u, kLineStyle, kLineWidth, kLineStyleList})
        AddContextControl(id);
    QuickShape* shape = GetQuickShape();
    V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
    if (!library)
        return;
    // A shape with six parameters shows four edits, one with two shows two; the others are reached
    // by their handles.
    const int shown = std::min<int>(shape->GetParamCount(), kControlCount);
    for (int i = 0; i < shown; ++i) {
        // Added once ahead of the first parameter, and not at all for a shape without parameters.
        if (i == 0)
            AddContextControl(0);
        AddContextControl(kFirstLabel + i);
        AddContextControl(kFirstEdit + i);
    }
    if (library->CanLockRadii()) {
        AddContextControl(0);
        AddContextControl(kLockGeometry);
    }
}

CXTPUnitEdit* QShapeEditTool::GetEdit(int index) const
{
    // An index in range can still give null, until CreateContextControl has filled the slot.
    if (index < 0 || index >= int(kControlCount))
        return nullptr;
    return m_edits[std::size_t(index)].edit.get();
}

bool QShapeEditTool::CreateContextControl(ContextControlCreate* record)
{
    // Only the parameter edits are made here; labels and other ids go to the base.
    if (!record || record->id < kFirstEdit || record->id >= kFirstEdit + kControlCount)
        return SelectTool::CreateContextControl(record);
    const UINT id = record->id;
    Edit& slot = m_edits[id - kFirstEdit];
    // Made afresh with each bar: clearing the bar took the last edit's window.
    slot.action.reset();
    slot.edit = std::make_unique<CXTPUnitEdit>(id);
    CXTPControl::Parameters parameters{};
    slot.edit->Initialise(CRect(0, 0, kEditWidth, 0), parameters);
    QWidget* window = slot.edit->CreateWidget(record->bar);
    // The action has no parent, so the slot owns it. The action in turn owns its default widget,
    // so resetting it also deletes the edit's window.
    slot.action = std::make_unique<QWidgetAction>(nullptr);
    slot.action->setDefaultWidget(window);
    QuickShape* shape = GetQuickShape();
    V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
    // Set at once by the same lock rule as the update handler, so a locked shape's edit does not
    // start out enabled.
    window->setEnabled(library && !library->GetLockRadii());
    if (auto* edit = qobject_cast<QLineEdit*>(window)) {
        const int index = int(id - kFirstEdit);
        // Both signals share this parser, and text that is not a finite number changes nothing.
        auto hand = [this, index, edit](bool commit) {
            bool ok = false;
            const double value = QLocale().toDouble(edit->text().trimmed(), &ok);
            if (ok && std::isfinite(value))
                OnParameterEdit(index, value, commit);
        };
        // The signal is sent for typing but not for text set by code, so filling in a value does
        // not come back as an edit. With the edit as context, the connection ends when it is
        // destroyed.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [hand] { hand(false); });
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [hand] { hand(true); });
    }
    // The record gets a plain pointer; the slot keeps ownership until the edit is next made.
    record->control = slot.action.get();
    return true;
}

void QShapeEditTool::OnContextControlCreated(ContextControlCreate* record)
{
    SelectTool::OnContextControlCreated(record);
    QuickShape* shape = GetQuickShape();
    V2DQuickShape* library = shape ? shape->GetQuickShape() : nullptr;
    if (!record || !library)
        return;
    if (record->id >= kFirstEdit && record->id < kFirstEdit + kControlCount) {
        const int i = int(record->id - kFirstEdit);
        if (CXTPUnitEdit* edit = GetEdit(i)) {
            VCUnit minimum, maximum, initial;
            // Without a range, the edit gets neither limits nor a first value here.
            if (library->GetUnitRange(i, minimum, maximum, initial)) {
                // The limits are rounded outward to whole numbers, so 0.25 to 7.5 becomes 0 to 8
                // and the true ends can still be typed.
                edit->SetRange(int(std::floor(minimum.GetValue())), int(std::ceil(maximum.GetValue())),
                               library->GetUnitType(i));
                VCUnit value;
                // Falls back on the parameter's initial value when the current one cannot be read.
                edit->SetValue(library->GetUnitValue(i, value) ? value.GetValue() : initial.GetValue());
            }
        }
    } else if (record->id >= kFirstLabel && record->id < kFirstLabel + kControlCount && record->control) {
        CString text;
        CString hint;
        library->GetShortDesc(int(record->id - kFirstLabel), text);
        library->GetHint(int(record->id - kFirstLabel), hint);
        record->control->setText(text.ToQString());
        record->control->setToolTip(hint.ToQString());
        // A bar's caption is a label of its own, which shows the text.
        if (auto* hosted = qobject_cast<QWidgetAction*>(record->control))
            if (auto* label = qobject_cast<QLabel*>(hosted->defaultWidget()))
                ShowParameterCaption(*label, text, hint);
    }
}
