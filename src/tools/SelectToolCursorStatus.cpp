/*
 * Decides what the user is told about the pointer and the selection: which tool should serve the
 * selection, which cursor to show and which status text to give. All of it starts from
 * GetHitState, refined by m_nHitHandle, by whether a drag is running and by the selection.
 * GetCursor turns the choice of GetCursorChoice into a QCursor, with HandleCursorIndex fitting
 * handle cursors to a rotated object. GetStatusText puts the text of GetSelectionPrefix before
 * most of its messages and falls back to GetSelectionStatus when nothing more specific applies.
 */
#include "tools/SelectTool.h"
#include "tools/SelectToolShared.h"
#include "tools/HatchedBandPainter.h"

#include <QCursor>
#include <QFile>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "app/cmdtargets/ObjectEditCommand.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "commands/objects/MoveRotationCentreCmd.h"
#include "commands/objects/RotateCmd.h"
#include "commands/web/WebExportInfoCmd.h"
#include "document/DornelDoc.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/TextObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/visitors/InfoVisitor.h"
#include "model/visitors/SelectAllVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCUnit.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/selection/CSelection.h"
#include "platform/ui/CRenderClientDC.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/services/DragDropService.h"
#include "platform/ui/services/KeyState.h"
#include "tools/shape/PageHintViewAdapter.h"

// ---- Cursor and status ----

const CRuntimeClass* SelectTool::GetSelectionToolClass()
{
    // Changing the tool may lead back here; the flag, shared by all instances, makes such a nested
    // call return null instead of switching again.
    static bool s_bSwitching = false;
    DornelView* view = GetDornelView();
    Selection* selection = GetSelection();
    if (s_bSwitching || !view || !selection)
        return nullptr;
    // Returns the class switched to, or null when the current tool stays. This tool is the
    // default, and remains so for an empty selection.
    const CRuntimeClass* selectTool = RUNTIME_CLASS(SelectTool);
    const CRuntimeClass* wanted = selectTool;
    const int state = GetHitState();
    // A page hint under the pointer decides before the selection does.
    if (state == StatePageHintOpen || state == StatePageHintOther) {
        wanted = CRuntimeClass::FromName("PageHintEditTool");
    } else if (DrawObject* single = selection->GetSingleObject()) {
        wanted = single->GetEditToolClass();
    } else if (selection->GetCount() > 1) {
        // One object with text among several is enough for the multiple text tool.
        for (int i = 0; i < selection->GetCount(); ++i)
            if (selection->GetAt(i)->HasText())
                wanted = CRuntimeClass::FromName("MultiTextTool");
    }
    // A tool that is not built yet leaves the selection to this one.
    if (!wanted || !view->GetToolManager().GetTool(wanted))
        wanted = selectTool;
    if (view->IsCurrentToolOfClass(wanted))
        return nullptr;
    s_bSwitching = true;
    view->SetCurrentToolByClass(wanted, true, true);
    s_bSwitching = false;
    return wanted;
}

// ---- Cursor and status ----

SelectTool::CursorChoice SelectTool::GetCursorChoice()
{
    // The id that goes with the kind is a direction index for CursorResize, a picture number for
    // CursorResource, and 0 and unused for the others.
    switch (GetHitState()) {
    case StateNone:
    case StatePageHintOther:
    case StateGroupButton:
    case StateUngroupButton:
    case StateAttachedButton:
    case StateLinkTag:
        return {CursorArrow, 0};
    case StateSelectedBounds:
    case StateMoveBand:
    case StateHeldMove:
        return {CursorSizeAll, 0};
    case StateResizeHandle:
        return {CursorResize, HandleCursorIndex(false)};
    case StateRotateHandle: {
        static const int kRotate[8] = {15460, 15461, 15459, 15464, 15463, 15465, 15466, 15462};
        const int index = HandleCursorIndex(true);
        // HandleCursorIndex can give 8 for an angle just below 360; entry 0 is then the right
        // picture, as both mean the same direction.
        return {CursorResource, kRotate[index >= 0 && index < 8 ? index : 0]};
    }
    case StateAttachPoint:
        // During a drag the picture tells whether an attach position has been found; before the
        // drag there is a third one.
        return {CursorResource, IsDragging() ? (m_attachPosition.HasPosition() ? 17021 : 17020) : 17060};
    default:
        break;
    }
    // The pictures of the guide, page-hint, locked, stickiness and centre states.
    static const std::pair<int, int> kPictures[] = {
        {StateHorizontalGuide, 15209},
        {StateRowGuide, 15209},
        {StateVerticalGuide, 15208},
        {StateColumnGuide, 15208},
        {StateHorizontalGuideOut, 15216},
        {StateVerticalGuideOut, 15215},
        {StatePageHintOpen, 15212},
        {StateLocked, 15214},
        {StateLockedDrag, 15214},
        {StatePossibleSticky, 17066},
        {StateSticky, 17061},
        {StateRotationCentre, 15153},
    };
    for (const auto& [state, picture] : kPictures)
        if (state == GetHitState())
            return {CursorResource, picture};
    return {CursorBase, 0};
}

// Turns the hit handle into a direction in steps of 45 degrees, following the rotation and
// reflection of a single selected object. A multiple selection uses the base angles as they are.
int SelectTool::HandleCursorIndex(bool rotate)
{
    // Opposite handles share a resize direction, so the four angles repeat; rotation needs all
    // eight.
    static const double kResizeBase[8] = {45, 0, -45, 90, 45, 0, -45, 90};
    static const double kRotateBase[8] = {315, 0, 45, 90, 135, 180, 225, 270};
    // A handle outside 0 to 7 counts as handle 0, which keeps the table access in range.
    const int handle = m_nHitHandle >= 0 && m_nHitHandle < 8 ? m_nHitHandle : 0;
    double a = rotate ? kRotateBase[handle] : kResizeBase[handle];
    Selection* selection = GetSelection();
    if (DrawObject* single = selection ? selection->GetSingleObject() : nullptr) {
        const V2DLtGeneral transform = single->GetWorldTransform();
        if (!transform.IsIdentity()) {
            // Scale and rotation: a reflection shows as a negative y scale.
            const double degrees = transform.GetRotation() * 180.0 / 3.14159265358979323846;
            const double scaleX = 1;
            const double scaleY =
                transform.GetM11() * transform.GetM22() - transform.GetM12() * transform.GetM21() < 0 ? -1
                                                                                                      : 1;
            // A resize cursor looks the same after half a turn, so 180 is enough to make its angle
            // positive; a rotate cursor needs the full 360. With the object at 90 degrees, resize
            // handle 1 goes from 0 to 90, index 2, the horizontal cursor.
            if (rotate)
                a -= degrees < 0 ? degrees + 360 : degrees;
            else
                a += degrees < 0 ? degrees + 180 : degrees;
            if (scaleX < 0)
                a = -a;
            // A reflection flips the diagonals: 45 becomes 135, so index 1 turns into index 3.
            if (scaleY < 0)
                a = 180 - a;
            // The remainder of fmod keeps the sign of its operand, hence the correction for
            // negative angles.
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360;
        }
    }
    const double q = a / 45;
    // Rounds to the nearest step with halves going up, where nearbyint alone takes halves to the
    // even number by default. For q = 0.5 it is (0 + 2) >> 1 = 1, for q = 1.5 it is (2 + 2) >> 1 =
    // 2. An unturned handle 2 has q = -1 and gives (-1 + 0) >> 1 = -1.
    return (int(std::nearbyint(q)) + int(std::nearbyint(q + 1))) >> 1;
}

bool SelectTool::GetCursor(QCursor& cursor)
{
    const CursorChoice choice = GetCursorChoice();
    switch (choice.kind) {
    case CursorArrow:
        cursor = QCursor(Qt::ArrowCursor);
        return true;
    case CursorSizeAll:
        cursor = QCursor(Qt::SizeAllCursor);
        return true;
    case CursorResize:
        // Indices four apart are the same line and share a shape. The default case takes 3 and 7,
        // and also the -1 of an unturned handle at -45 degrees.
        switch (choice.id) {
        case 0:
        case 4:
            cursor = QCursor(Qt::SizeVerCursor);
            break;
        case 1:
        case 5:
            cursor = QCursor(Qt::SizeFDiagCursor);
            break;
        case 2:
        case 6:
            cursor = QCursor(Qt::SizeHorCursor);
            break;
        default:
            cursor = QCursor(Qt::SizeBDiagCursor);
            break;
        }
        return true;
    case CursorResource:
        return LoadResourceCursor(choice.id, cursor);
    default:
        return MouseTool::GetCursor(cursor);
    }
}

// Builds the part of the status text that names the selection: the description of a single object
// or the count of several, then notes on grouping and attachment, closed by ":: ". It is empty
// without a selection, so callers can put it before their text unconditionally.
CString SelectTool::GetSelectionPrefix()
{
    Selection* selection = GetSelection();
    CString prefix;
    if (!selection || selection->IsEmpty())
        return prefix;
    if (DrawObject* single = selection->GetSingleObject()) {
        prefix = single->GetDescription();
        const DornelApp* app = DornelApp::Get();
        // In wizard mode the label is added too, unless it is empty or equals string 1904.
        if (app && app->IsWizardMode() && !single->GetLabel().IsEmpty() &&
            single->GetLabel() != LoadResString(1904))
            prefix += CString(u" ::") + single->GetLabel() + CString(u" -");
    } else {
        prefix.Format(LoadResString(1967), selection->GetCount());
    }
    // One grouped or attached object is enough to add the note for the whole selection.
    bool inGroup = false;
    bool attached = false;
    for (int i = 0; i < selection->GetCount(); ++i) {
        inGroup = inGroup || selection->GetAt(i)->GetOutermostGroup(nullptr);
        attached = attached || selection->GetAt(i)->GetAnchorPlaceHolder();
    }
    if (inGroup)
        prefix += LoadResString(2964);
    if (attached)
        prefix += LoadResString(6910);
    prefix += CString(u":: ");
    return prefix;
}

void SelectTool::GetSelectionStatus(CString& text)
{
    Selection* selection = GetSelection();
    if (selection && !selection->IsEmpty())
        text.Format(LoadResString(3011), GetSelectionPrefix());
    else
        text = LoadResString(3012);
}

// Leaves the text empty for a single object of a kind not listed and for an empty selection, so
// GetStatusText can append it in any case.
void SelectTool::GetObjectHint(CString& text)
{
    text.Empty();
    Selection* selection = GetSelection();
    if (!selection)
        return;
    if (selection->GetCount() > 1) {
        text = LoadResString(3022);
        return;
    }
    static const char* const kEditable[] = {
        "PictureObject",       "AnimatedMarqueeObject", "HTMLFragmentObject", "SoundObject",
        "VideoObject",         "AnimatedGIFObject",     "JavaAppletObject",   "RolloverObject",
        "PopupRolloverObject", "ThemeGraphicObject"};
    if (DrawObject* single = selection->GetSingleObject())
        for (const char* name : kEditable)
            if (DrawObject::IsKindOfNamed(single, name)) {
                text = LoadResString(3021);
                return;
            }
}

// Each path yields a text. Cases that break out of the switch go on to the table of prefixed texts
// and then to the general status.
bool SelectTool::GetStatusText(CString& text)
{
    const bool dragging = IsDragging();
    const CString prefix = GetSelectionPrefix();
    const int state = GetHitState();
    switch (state) {
    case StateSelectedBounds:
    case StateMoveBand:
    case StateHeldMove:
        if (dragging) {
            text = prefix + LoadResString(3013);
        } else {
            CString hint;
            GetObjectHint(hint);
            text = prefix + LoadResString(3020) + hint;
        }
        return true;
    case StateMarquee:
        // Without a drag there is no rectangle to report, so the general selection status is
        // shown.
        if (!dragging)
            break;
        {
            const CRect rect = GetDragRectOnSpread(true);
            text.Format(LoadResString(3004), FormatLength(rect.left), FormatLength(rect.top),
                        FormatLength(rect.Width()), FormatLength(rect.Height()));
        }
        return true;
    case StateResizeHandle: {
        Selection* selection = GetSelection();
        // Even handles are corners; of the odd ones, 1 and 5 change the height, 3 and 7 the width.
        const bool corner = m_nHitHandle % 2 == 0;
        const bool vertical = m_nHitHandle == 1 || m_nHitHandle == 5;
        if (!dragging) {
            if (corner)
                text = prefix + LoadResString(selection && selection->CanTransformAll() ? 3008 : 3009);
            else
                text = prefix + LoadResString(vertical ? 3006 : 3007);
            return true;
        }
        // While dragging, the size is read from the selection's bounds on each call, so the
        // figures follow the selection.
        const CRect bounds = selection ? selection->GetBounds() : CRect();
        CString sizes;
        if (corner) {
            CSize preferred;
            // Only the returned flag matters here; the preferred size is a required argument that
            // is not used further.
            const bool proportional = selection && selection->PrefersProportionalResize(preferred);
            sizes.Format(LoadResString(proportional ? 3015 : 3014), FormatLength(bounds.Width()),
                         FormatLength(bounds.Height()));
        } else if (vertical) {
            sizes.Format(LoadResString(3016), FormatLength(bounds.Height()));
        } else {
            sizes.Format(LoadResString(3017), FormatLength(bounds.Width()));
        }
        text = prefix + sizes;
        return true;
    }
    case StateHorizontalGuide:
    case StateVerticalGuide:
    case StateColumnGuide:
    case StateRowGuide:
        return MouseTool::GetStatusText(text);
    case StatePageHintOpen:
    case StatePageHintOther:
        text = LoadResString(2978);
        return true;
    case StateAttachPoint:
        // String 6913 appears only during a drag that has no attach position yet.
        text = LoadResString(dragging && !m_attachPosition.HasPosition() ? 6913 : 6914);
        return true;
    default:
        break;
    }
    // The texts that only follow the prefix, dragging or not.
    static const std::pair<int, UINT> kPrefixed[] = {
        {StateRotateHandle, 3023},   {StateGroupButton, 3018}, {StateUngroupButton, 3026},
        {StateAttachedButton, 6915}, {StateLinkTag, 3019},     {StateRotationCentre, 3005},
    };
    for (const auto& [hit, id] : kPrefixed)
        if (hit == state) {
            text = prefix + LoadResString(id);
            return true;
        }
    // A drag in a remaining state shows the prefix alone, which is empty when nothing is selected.
    if (dragging)
        text = prefix;
    else
        GetSelectionStatus(text);
    return true;
}

// Always sets a cursor and returns true, with or without the picture in the application's
// resources.
bool SelectTool::LoadResourceCursor(int id, QCursor& cursor)
{
    if (QFile::exists(QStringLiteral(":/cursors/%1.png").arg(id))) {
        cursor = CXTPCursorManager::LoadCursorW(UINT(id));
        return true;
    }
    // Without its picture, the nearest standard shape.
    static const std::pair<int, Qt::CursorShape> kShapes[] = {
        {15209, Qt::SplitVCursor},    {15208, Qt::SplitHCursor},    {15212, Qt::PointingHandCursor},
        {15214, Qt::ForbiddenCursor}, {15215, Qt::ForbiddenCursor}, {15216, Qt::ForbiddenCursor},
        {17020, Qt::DragMoveCursor},  {17021, Qt::DragMoveCursor},  {17060, Qt::DragMoveCursor},
    };
    // The cross remains for numbers missing from the table, such as the rotate pictures.
    cursor = QCursor(Qt::CrossCursor);
    for (const auto& [picture, shape] : kShapes)
        if (picture == id)
            cursor = QCursor(shape);
    return true;
}

// Gives the length with two decimals in the document's default unit, or in unit 1 when there is no
// view or document.
CString SelectTool::FormatLength(LONG paper) const
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    const int unit = document ? document->GetDefaultUnits() : 1;
    CString text;
    text.Format(u"%.2f", VCUnit(double(paper), 5).GetValue(unit));
    return text;
}
