#include "tools/text/TextEditTool.h"

#include <QMenu>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

#include "app/DornelApp.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "app/view/ViewInput.h"
#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/text/SimpleTextSelectionHighlighter.h"
#include "model/text/TextObject.h"
#include "model/text/TextSelectionHighlighter.h"
#include "app/view/ViewAreaHint.h"
#include "platform/common/VorelACC.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmd.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/atts/CParaAttsDelta.h"
#include "platform/story/atts/CParaAttsRange.h"
#include "platform/story/atts/CTabStopsDelta.h"
#include "platform/story/atts/CTabStops.h"
#include "platform/story/atts/Delta.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/cmds/CCmdDeleteText.h"
#include "platform/story/cmds/CCmdInsertText.h"
#include "platform/story/cmds/CControllerKey.h"
#include "platform/story/glyphs/CGlyph.h"
#include "platform/story/glyphs/CGlyphField.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CStory.h"
#include "text/autocorrect/AutoCorrector.h"
#include "text/commands/TextCmdHelper.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "ui/RulerMan.h"
#include "ui/RulerOwner.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/XorOverlay.h"
#include "tools/gestures/DragGesture.h"
#include "tools/text/TextGestures.h"

IMPLEMENT_DYNAMIC(TextEditTool, BaseTextTool)

namespace {

// The keyboard context of text being edited.
constexpr int kTextEditingContext = 1;

constexpr UINT kStatusFormat = 2890;
constexpr UINT kStatusTextHelp = 2898;
constexpr UINT kStatusField = 2889;
constexpr UINT kStatusSpecial = 2897;
constexpr UINT kTextMenu = 3751;
constexpr LONG kHintTextSelection = 16;
constexpr LONG kHintArea = 10;
constexpr UINT kVkDelete = 0x2E;
constexpr UINT kPressWait = 250;
constexpr UINT kMessageButtonUp = 0x0202;
constexpr UINT kWizardStyleCommand = 35109;

bool Held(int virtualKey)
{
    return GetKeyState(virtualKey) < 0;
}

// The controller's keys by the view's virtual key.
int QtKeyOf(UINT virtualKey)
{
    switch (virtualKey) {
    case 0x25: return Qt::Key_Left;
    case 0x27: return Qt::Key_Right;
    case 0x26: return Qt::Key_Up;
    case 0x28: return Qt::Key_Down;
    case 0x24: return Qt::Key_Home;
    case 0x23: return Qt::Key_End;
    case 0x08: return Qt::Key_Backspace;
    case 0x2E: return Qt::Key_Delete;
    case 0x0D: return Qt::Key_Return;
    default: return 0;
    }
}

} // namespace

TextEditTool::TextEditTool() : m_pKeys(new Story::CControllerKey) {}

TextEditTool::~TextEditTool() = default;

Story::CControllerKey& TextEditTool::GetKeyController()
{
    return *m_pKeys;
}

bool TextEditTool::IsTextEditing()
{
    return !IsObjectLevel() && m_bTextEditing;
}

bool TextEditTool::HitTestText(const CPoint&, bool)
{
    return false;
}

bool TextEditTool::GetCaretPoints(const Story::CLayPos&, CPoint[2])
{
    return false;
}

bool TextEditTool::IsPositionShown(const Story::CLayPos& position)
{
    return position.HasPosition();
}

void TextEditTool::UpdateRuler()
{
    DornelView* view = GetDornelView();
    RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!rulers || !selection)
        return;
    const Story::CLayPos pos = GetCaretLayPos(*selection);
    Story::CColumn* column = pos.HasPosition() && !pos.IsOverflow() ? pos.GetColumn() : nullptr;
    if (!column)
        return;
    // The column box is local to its object; the ruler band starts at the
    // object's top left, which lies left of or above the local origin when
    // the object's extent is negative.
    CRect box = column->GetFlowBox();
    if (DrawObject* object = GetObjectOfPosition(pos)) {
        const CSize& size = object->GetSize();
        box.OffsetRect(-std::min<LONG>(0, size.cx), -std::min<LONG>(0, size.cy));
    }
    const Story::CParagraph* paragraph = pos.GetLogPos().GetParagraph();
    rulers->SetParagraph(paragraph ? paragraph->GetAtts() : nullptr, box);
}

void TextEditTool::UpdateRulerSelection()
{
    SetRulerBandsToSelection(true);
    UpdateRuler();
}

bool TextEditTool::OnCmdMsg(UINT id, int code, void* extra, CmdHandlerInfo* info)
{
    if (id >= RulerOwner::kParagraphFirstIndent && id <= RulerOwner::kTabStop) {
        if (code == CN_COMMAND && !info) {
            ApplyRulerCommand(id);
            return true;
        }
        if (code == CN_COMMAND)
            return true;
    }
    return BaseTextTool::OnCmdMsg(id, code, extra, info);
}

bool TextEditTool::ApplyRulerCommand(UINT id)
{
    DornelView* view = GetDornelView();
    RulerMan* rulers = view ? view->GetRulerManager() : nullptr;
    Story::CSelection* selection = GetTextSelectionOfView();
    TextCmdHelper* helper = GetCmdHelper();
    if (!rulers || !selection || !helper || !selection->HasPosition() || !IsTextEditing())
        return false;
    // The undo text is the command's name, the part after the prompt.
    const CString description(LoadResString(id).ToQString().section(QLatin1Char('\n'), -1));
    // The left box sends the left and then the first-line command; what
    // every selected paragraph already holds is no further step.
    const Kernel::CPtr<Story::CParaAttsRange> range = helper->GetParaAttsRange();
    const auto held = [&range](Story::ParaInt::Type type, int value) {
        return range && !range->IsEmpty() && !range->IsMixed(Story::CAttKey(type)) && range->Get(type) == value;
    };
    Kernel::CPtr<Story::CParaAttsDelta> delta;
    switch (id) {
    case RulerOwner::kParagraphLeftIndent:
        if (held(Story::ParaInt::LeftIndent, rulers->GetLeftIndent()) &&
            held(Story::ParaInt::FirstIndent, rulers->GetFirstIndent()))
            return false;
        delta = Story::Delta(Story::ParaInt::LeftIndent, rulers->GetLeftIndent());
        delta->Add(Story::ParaInt::FirstIndent, rulers->GetFirstIndent());
        break;
    case RulerOwner::kParagraphRightIndent:
        if (held(Story::ParaInt::RightIndent, rulers->GetRightIndent()))
            return false;
        delta = Story::Delta(Story::ParaInt::RightIndent, rulers->GetRightIndent());
        break;
    case RulerOwner::kParagraphFirstIndent:
        if (held(Story::ParaInt::FirstIndent, rulers->GetFirstIndent()))
            return false;
        delta = Story::Delta(Story::ParaInt::FirstIndent, rulers->GetFirstIndent());
        break;
    case RulerOwner::kTabStop: {
        // Only a caret in the composed text has a paragraph the ruler shows.
        Story::CLayout* layout = selection->GetLayout() ? selection->GetLayout() : GetTextLayout();
        const Story::CLayPos pos = layout ? selection->MapToLayout(layout) : Story::CLayPos();
        const Story::CParagraph* paragraph = selection->GetCaret().GetParagraph();
        if (!pos.HasPosition() || pos.IsOverflow() || !paragraph)
            return false;
        const auto* current = dynamic_cast<const Story::CTabStops*>(paragraph->GetAtts()->Get(Story::ParaAtt::TabStops));
        delta = Story::Delta(rulers->GetTabStops(), current ? *current : Story::CTabStops());
        if (delta && (!delta->GetTabStopsDelta() || delta->GetTabStopsDelta()->IsEmpty()))
            return false;
        break;
    }
    default:
        return false;
    }
    if (!delta)
        return false;
    helper->ApplyParaDeltaCmd(delta.get(), description);
    UpdateRuler();
    return true;
}

void TextEditTool::SetUpTextEditing()
{
    if (!GetTextLayout())
        return;
    SetTextEditing(true);
}

void TextEditTool::ShowSelection(bool show)
{
    if (Story::CSelection* selection = GetTextSelectionOfView())
        selection->Show(show);
}

// ---- Activation and modes ----

void TextEditTool::Activate()
{
    // Activated again without leaving: the caret shown goes first, or it
    // would stay on the page for good.
    if (m_bCaretShown)
        DrawCaret(false);
    m_bTextEditing = false;
    m_bCaretShown = false;
    m_caretPoints.clear();
    SetUpTextEditing();
    BaseTextTool::Activate();
    SetBlinking(true);
    SetObjectMode(false, false);
    if (IsTextEditing())
        DrawCaret(true);
    if (DornelView* view = GetDornelView())
        view->SetTextInputEnabled(true);
}

void TextEditTool::Deactivate()
{
    if (m_bCaretShown)
        DrawCaret(false);
    BaseTextTool::Deactivate();
    SetBlinking(false);
    m_pTextGesture.reset();
    if (DornelView* view = GetDornelView())
        view->SetTextInputEnabled(false);
}

// ---- Input methods ----

bool TextEditTool::GetInputCaretRect(CRect& paper)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection || !IsTextEditing())
        return false;
    const Story::CLayPos pos = GetCaretLayPos(*selection);
    CPoint points[2];
    if (!pos.HasPosition() || !GetCaretPoints(pos, points))
        return false;
    paper = CRect(points[0], points[1]);
    paper.NormalizeRect();
    return true;
}

void TextEditTool::CommitInput(const QString& text, int replaceFrom, int replaceLength)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection || !selection->HasPosition() || !IsTextEditing())
        return;
    if (replaceLength > 0) {
        Story::CStory* story = selection->GetCaret().GetStory();
        const int caret = story->ToOffset(selection->GetCaret());
        const int from = std::clamp(caret + replaceFrom, 0, story->size() - 1);
        const int to = std::clamp(from + replaceLength, from, story->size() - 1);
        if (to > from) {
            selection->SetRange(story->ToLogPos(from), story->ToLogPos(to));
            RunTextCommand(Kernel::CPtr<VCCmd>(new Story::CCmdDeleteText(1)), CString());
        }
    }
    for (const char32_t c : text.toUcs4())
        OnChar(UINT(c), 1, 0);
}

void TextEditTool::SetObjectMode(bool objectMode, bool bracket)
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsObjectLevel() == objectMode)
        return;
    BeginViewUpdate();
    if (m_bCaretShown)
        DrawCaret(false);
    if (Story::CSelection* text = GetTextSelectionOfView(); text && text->HasPosition())
        text->SetEmpty();
    UpdateRuler();
    SetObjectLevel(objectMode, bracket);
    EndViewUpdate();
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    if (!objectMode && IsTextEditing())
        DrawCaret(true);
}

void TextEditTool::OnSelectionChanged()
{
    BaseTextTool::OnSelectionChanged();
    SetUpTextEditing();
}

void TextEditTool::HideFeedback()
{
    if (IsTextEditing()) {
        ShowSelection(false);
        if (m_bCaretShown)
            DrawCaret(false);
    }
    if (m_nSavedShortcutContext != -1) {
        VorelACC::SetContext(m_nSavedShortcutContext);
        m_nSavedShortcutContext = -1;
    }
    BaseTextTool::HideFeedback();
}

void TextEditTool::ShowFeedback()
{
    BaseTextTool::ShowFeedback();
    if (IsTextEditing()) {
        ShowSelection(true);
        DrawCaret(true);
        if (const int previous = VorelACC::SetContext(kTextEditingContext); previous != kTextEditingContext)
            m_nSavedShortcutContext = previous;
    }
}

void TextEditTool::SetSelectingAll(bool selecting)
{
    if (selecting || !IsTextEditing())
        return;
    if (m_bCaretShown)
        DrawCaret(false);
    if (DornelView* view = GetDornelView())
        if (DornelDoc* document = view->GetDornelDoc())
            document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    AfterCaretChange();
    RedrawHighlight();
    DrawCaret(true);
}

bool TextEditTool::WantsKey(UINT key, UINT modifiers)
{
    if (!IsTextEditing() || IsDragging())
        return false;
    // Shift+Enter is typed, so AutoCorrect sees the line break; Ctrl with
    // Delete or Backspace removes a word as the text's own keys do.
    constexpr UINT kShift = 1, kCtrl = 2;
    return (key == 0x0D && modifiers == kShift) || ((key == 0x2E || key == 0x08) && modifiers == kCtrl);
}

void TextEditTool::OnSetFocus(QWidget* previous)
{
    BaseTextTool::OnSetFocus(previous);
    if (IsTextEditing() && !m_bCaretShown)
        DrawCaret(true);
    SetBlinking(true);
}

void TextEditTool::OnKillFocus(QWidget* next)
{
    BaseTextTool::OnKillFocus(next);
    // Without the focus the caret stays drawn and stops blinking.
    if (IsTextEditing() && !m_bCaretShown)
        DrawCaret(true);
}

// ---- Caret ----

Story::CLayPos TextEditTool::GetCaretLayPos(Story::CSelection& selection)
{
    Story::CLayout* layout = selection.GetLayout() ? selection.GetLayout() : GetTextLayout();
    if (!layout || !selection.HasPosition())
        return Story::CLayPos();
    Story::CLayPos pos = selection.MapToLayout(layout);
    if ((!pos.HasPosition() || pos.IsOverflow()) && layout->GetColumnCount() > 0) {
        // In the overflow: the end of the last client column.
        Story::CColumn* last = layout->GetColumn(layout->GetColumnCount() - 1);
        const auto composed = last ? last->GetComposed() : nullptr;
        if (!composed || composed->lines.empty())
            return Story::CLayPos();
        const int line = int(composed->lines.size()) - 1;
        const Story::CLinePart& part = composed->lines[size_t(line)];
        int glyph = part.GetEnd();
        Story::CLayPos end(layout, layout->GetColumnCount() - 1, line, glyph);
        if (end.GetLogPos() != selection.GetCaret().GetStory()->begin() && glyph > part.GetFirst())
            end = Story::CLayPos(layout, layout->GetColumnCount() - 1, line, glyph - 1);
        return end;
    }
    if (!selection.IsEmpty() && selection.GetCaret() == selection.gend() && pos.IsWholeLineStart() &&
        selection.GetCaret() != selection.GetCaret().GetStory()->begin()) {
        Story::CStory* story = selection.GetCaret().GetStory();
        const Story::CLogPos before = story->ToLogPos(story->ToOffset(selection.GetCaret()) - 1);
        const Story::CLayPos previous = layout->MapToLayout(before);
        // Shown on the line before: always while moving vertically, else
        // when this tool shows that one and not the line start.
        if (selection.GetTargetX() >= 0 || (!IsPositionShown(pos) && IsPositionShown(previous))) {
            Story::CLayPos after = previous;
            if (const Story::CLinePart* line = after.GetLine())
                after = Story::CLayPos(layout, previous.GetColumnIndex(), previous.GetLineIndex(), line->GetEnd());
            return after;
        }
    }
    return pos;
}

void TextEditTool::InvalidateCaret()
{
    // The overlay asks for its own repaint.
}

void TextEditTool::DrawCaret(bool show)
{
    DornelView* view = GetDornelView();
    if (!view)
        return;
    XorOverlay& overlay = view->GetXorOverlay();
    auto takeAway = [&] {
        if (m_pCaretBar)
            overlay.Toggle(*m_pCaretBar);
        m_pCaretBar.reset();
    };
    auto put = [&](const std::vector<CPoint>& points) {
        if (points.size() != 2)
            return;
        const V2DLtGeneral toClient = view->GetPaperToClient();
        POINT top{points[0].x, points[0].y};
        POINT bottom{points[1].x, points[1].y};
        toClient.ApplyTo(top);
        toClient.ApplyTo(bottom);
        // Two device pixels wide, four in overwrite mode: an outlined bar
        // one (three) pixels across covers that many columns.
        const int extra = m_pKeys->IsOverwriteMode() ? 3 : 1;
        QPainterPath path;
        const int left = std::min(top.x, bottom.x);
        path.addRect(QRectF(left, std::min(top.y, bottom.y), extra, std::abs(bottom.y - top.y)));
        m_pCaretBar = std::make_unique<XorOverlay::Primitive>(XorOverlay::Primitive{path, QColor(Qt::black), false});
        overlay.Toggle(*m_pCaretBar);
    };
    if (show) {
        takeAway();
        m_caretPoints.clear();
        Story::CSelection* selection = GetTextSelectionOfView();
        if (selection && selection->HasPosition() && selection->IsEmpty() && IsTextEditing()) {
            const Story::CLayPos pos = GetCaretLayPos(*selection);
            CPoint points[2];
            if (pos.HasPosition() && GetCaretPoints(pos, points))
                m_caretPoints = {points[0], points[1]};
        }
        put(m_caretPoints);
    } else {
        takeAway();
    }
    m_bCaretShown = show;
}

void TextEditTool::SetFeedbackErasing(bool erasing)
{
    m_bFeedbackErasing = erasing;
    if (m_bCaretShown)
        DrawCaret(!erasing);
}

void TextEditTool::SetBlinking(bool blinking)
{
    if (blinking == m_bBlinking)
        return;
    m_bBlinking = blinking;
    if (blinking)
        SetViewTimer(kBlinkTimer, kBlinkPeriod);
    else
        KillViewTimer(kBlinkTimer);
}

void TextEditTool::OnTimer(UINT_PTR id)
{
    if (id != kBlinkTimer) {
        BaseTextTool::OnTimer(id);
        return;
    }
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!view || IsDragging() || !IsTextEditing() || view->GetToolUpdateCount() > 0 || !selection)
        return;
    const Story::CLayPos pos = GetCaretLayPos(*selection);
    if (!pos.HasPosition() || !IsPositionShown(pos))
        return;
    const bool focused = view->hasFocus() || view->viewport()->hasFocus();
    // Without the focus the caret stays drawn, still following the text
    // when a dialog or panel changes it.
    DrawCaret(!focused || !m_bCaretShown);
}

void TextEditTool::OnShowCaret(const Story::CLayPos* position, bool show)
{
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!view || !selection || !IsTextEditing() || view->GetToolUpdateCount() > 0)
        return;
    if (position && !IsPositionShown(*position))
        return;
    const bool wanted = show && selection->IsEmpty();
    if (!m_bFeedbackErasing && wanted != m_bCaretShown)
        DrawCaret(wanted);
    else if (wanted)
        DrawCaret(true);
    SetBlinking(wanted);
}

void TextEditTool::OnComposed(Story::CColumn* column)
{
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (view && view->GetToolUpdateCount() == 0 && column && selection && column->GetLayout() == selection->GetLayout())
        UpdateRuler();
}

void TextEditTool::OnDraw(Story::CColumn*, const VCRect&, Story::CLayout*) {}

// ---- Keeping the caret in view ----

Story::CLogPos TextEditTool::GetCaretToKeep(const Story::CSelection& selection)
{
    Story::CLogPos caret = selection.GetCaret();
    if (!selection.IsEmpty() && caret == selection.gend() && caret != caret.GetStory()->begin())
        caret = caret.GetStory()->ToLogPos(caret.GetStory()->ToOffset(caret) - 1);
    return caret;
}

bool TextEditTool::KeepCaretInRect(CRect& paper)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection)
        return false;
    Story::CLayout* layout = selection->GetLayout();
    if (!layout)
        return false;
    CPoint points[2];
    const Story::CLayPos pos = layout->MapToLayout(GetCaretToKeep(*selection));
    if (!pos.HasPosition() || !GetCaretPoints(pos, points))
        return false;
    const CPoint centre((points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2);
    if (centre.x < paper.left || centre.x >= paper.right)
        paper.OffsetRect(centre.x - (paper.left + paper.right) / 2, 0);
    if (centre.y < paper.top || centre.y >= paper.bottom)
        paper.OffsetRect(0, centre.y - (paper.top + paper.bottom) / 2);
    return true;
}

std::optional<bool> TextEditTool::KeepCaretColumnInRect(CRect& paper)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    TileEngine* engine = GetTileEngine();
    if (!selection || !engine)
        return std::nullopt;
    const Story::CLayPos pos = GetCaretLayPos(*selection);
    Story::CColumn* column = pos.HasPosition() && !pos.IsOverflow() ? pos.GetColumn() : nullptr;
    DrawObject* object = column ? GetObjectOfPosition(pos) : nullptr;
    if (!object)
        return std::nullopt;
    CRect box = column->GetFlowBox();
    engine->GetObjectTransform(object, true).ApplyTo(box);
    box.NormalizeRect();
    if (CentreBoxInRect(paper, box))
        return true;
    return KeepCaretInRect(paper);
}

void TextEditTool::ScrollCaretIntoView(const Story::CLayPos& position)
{
    DornelView* view = GetDornelView();
    if (!view || !IsTextEditing() || !position.HasPosition())
        return;
    CPoint points[2];
    if (!GetCaretPoints(position, points))
        return;
    const CRect visible = view->GetVisibleRect();
    CRect caret(points[0], points[1]);
    caret.NormalizeRect();
    if (visible.PtInRect(points[0]) && visible.PtInRect(points[1]))
        return;
    const bool outsideX = caret.left < visible.left || caret.right >= visible.right;
    const bool outsideY = caret.top < visible.top || caret.bottom >= visible.bottom;
    CPoint centre((visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2);
    Selection* objects = GetSelection();
    if (objects && !objects->IsEmpty()) {
        CRect united = objects->GetBoundsOnSpread(objects->GetFirstSpread(), V2DLtGeneral());
        if (TileEngine* engine = GetTileEngine(); engine && objects->GetFirstSpread())
            engine->GetSpreadTransform(objects->GetFirstSpread()).ApplyTo(united);
        united.NormalizeRect();
        united.UnionRect(united, caret);
        const CSize margin = PixelsToPaper(5);
        united.InflateRect(margin.cx, margin.cy);
        auto place = [](bool outside, int visibleStart, int visibleEnd, int unitedStart, int unitedEnd, int caretStart,
                         int caretEnd, int& centreValue) {
            if (!outside)
                return;
            const int size = visibleEnd - visibleStart;
            if (size < unitedEnd - unitedStart) {
                // Over the caret, moved by what the united box would lose.
                int start = caretStart - (size - (caretEnd - caretStart)) / 2;
                if (start < unitedStart)
                    start = unitedStart;
                if (start + size > unitedEnd)
                    start = unitedEnd - size;
                start = std::min(start, caretStart);
                start = std::max(start, caretEnd - size);
                centreValue = start + size / 2;
            } else {
                centreValue = (unitedStart + unitedEnd) / 2;
            }
        };
        place(outsideX, visible.left, visible.right, united.left, united.right, caret.left, caret.right, centre.x);
        place(outsideY, visible.top, visible.bottom, united.top, united.bottom, caret.top, caret.bottom, centre.y);
    } else {
        if (outsideX)
            centre.x = (caret.left + caret.right) / 2;
        if (outsideY)
            centre.y = (caret.top + caret.bottom) / 2;
    }
    const bool caretShown = m_bCaretShown;
    if (caretShown)
        DrawCaret(false);
    view->ScrollTo(CPoint(centre.x - visible.Width() / 2, centre.y - visible.Height() / 2), true);
    if (caretShown)
        DrawCaret(true);
}

CPoint TextEditTool::GetRangeScreenPointOf(const Story::CLogRange& range)
{
    const Story::CLogPos from = range.GetFrom();
    const Story::CLogPos to = range.GetTo();
    Story::CSelection* selection = GetTextSelectionOfView();
    DornelView* view = GetDornelView();
    Story::CLayout* layout = selection ? selection->GetLayout() : nullptr;
    if (!view || !layout)
        return CPoint(-1, -1);
    const Story::CLayPos start = layout->MapToLayout(from);
    const Story::CLayPos end = layout->MapToLayout(to);
    V2DLtGeneral transform;
    Selection* objects = GetSelection();
    if (DrawObject* single = objects ? objects->GetSingleObject() : nullptr)
        if (TileEngine* engine = GetTileEngine())
            transform = engine->GetObjectTransform(single, true);
    POINT a{start.GetPos().x, start.GetPos().y};
    POINT b{end.GetPos().x, end.GetPos().y};
    transform.ApplyTo(a);
    transform.ApplyTo(b);
    return RangeScreenPoint(CPoint(std::min(a.x, b.x), std::max(a.y, b.y)));
}

CPoint TextEditTool::RangeScreenPoint(const CPoint& paper)
{
    DornelView* view = GetDornelView();
    if (!view)
        return CPoint(-1, -1);
    const CPoint client = view->PaperToClient(paper);
    QPoint global = view->viewport()->mapToGlobal(QPoint(client.x, client.y));
    const QRect window(view->mapToGlobal(QPoint(0, 0)), view->size());
    global.setX(std::clamp(global.x(), window.left(), window.right()));
    global.setY(std::clamp(global.y(), window.top(), window.bottom()));
    return CPoint(global.x(), global.y() + 4);
}

// ---- Pointer ----

void TextEditTool::HitTestTextState(const CPoint& paper)
{
    if (IsObjectLevel() && !Held(VK_CONTROL))
        return;
    Story::CLayPos pos;
    DrawObject* object = nullptr;
    if (!FindTextPositionAt(paper, pos, object, true))
        return;
    Story::CSelection* selection = GetTextSelectionOfView();
    const Story::CLogPos logical = pos.GetLogPos();
    if (selection && !selection->IsEmpty() && logical.GetStory() && selection->Contains(logical)) {
        SetDragState(StateOverSelectedText);
        return;
    }
    // A field or a break under the pointer says what it is.
    Story::CStory* story = logical.GetStory();
    const int offset = story ? story->ToOffset(logical) : -1;
    const Story::CGlyph* glyph = offset >= 0 && offset < story->size() ? story->GetState(offset).GetGlyph() : nullptr;
    if (glyph && dynamic_cast<const Story::CGlyphField*>(glyph)) {
        m_hoverDescription = glyph->GetDescription();
        SetDragState(StateOverField);
    } else if (glyph && glyph->GetBreakType() >= 0) {
        m_hoverDescription = glyph->GetDescription();
        SetDragState(StateOverSpecialChar);
    } else {
        SetDragState(StateOverText);
    }
}

bool TextEditTool::FindTextPositionAt(const CPoint&, Story::CLayPos&, DrawObject*&, bool)
{
    return false;
}

void TextEditTool::OnHover(UINT flags, const CPoint& client)
{
    BaseTextTool::OnHover(flags, client);
}

void TextEditTool::OnPress(UINT flags, const CPoint& client)
{
    int state = GetHitState();
    const bool shift = (flags & ViewInput::MK_SHIFT) != 0;
    if (state == StateOverSelectedText || state == StateOverSelectedObject) {
        bool click = shift || IsObjectLevel();
        if (!click)
            click = WaitForDrag(kPressWait) == kMessageButtonUp;
        if (click) {
            if (state == StateOverSelectedObject) {
                SetDragState(StateSelectedBounds);
                BaseTextTool::OnPress(flags, client);
                return;
            }
            state = StateOverText;
        } else {
            BeginDragInState(state, flags, client.x, client.y);
            return;
        }
    }
    if (state == StatePressFromCode || state == StateOverText || state == StateOverField ||
        state == StateOverSpecialChar) {
        m_nClickMode = ClickSingle;
        BeginDragInState(Held(VK_MENU) ? StateColumnSelect : StateOverText, flags, client.x, client.y);
        SetObjectMode(false, true);
        return;
    }
    BaseTextTool::OnPress(flags, client);
}

bool TextEditTool::IsSolidDrag()
{
    return IsTextState(GetHitState()) || BaseTextTool::IsSolidDrag();
}

void TextEditTool::OnDragStart(UINT flags)
{
    const int state = GetHitState();
    m_pTextGesture = TextGestures::Create(state, *this);
    if (!m_pTextGesture) {
        BaseTextTool::OnDragStart(flags);
        return;
    }
    MouseTool::OnDragStart(flags);
    // A text drag ends inside its own start (the desktop's drag loop):
    // the gesture outlives that end until its start has returned.
    DragGesture* starting = m_pTextGesture.get();
    m_pStartingGesture = starting;
    starting->Start(flags);
    m_pStartingGesture = nullptr;
    m_pRetiredGesture.reset();
}

void TextEditTool::OnDragMove(UINT flags)
{
    if (!m_pTextGesture) {
        BaseTextTool::OnDragMove(flags);
        return;
    }
    MouseTool::OnDragMove(flags);
    m_pTextGesture->Step(flags);
}

void TextEditTool::OnDragEnd(UINT flags)
{
    if (std::unique_ptr<DragGesture> gesture = std::move(m_pTextGesture)) {
        gesture->Finish(flags);
        MouseTool::OnDragEnd(flags);
        if (gesture.get() == m_pStartingGesture)
            m_pRetiredGesture = std::move(gesture);
        // The engine raises no caret event for a selection the mouse made:
        // the panels hear of it as they do of one the keys made.
        if (DornelView* view = GetDornelView())
            if (DornelDoc* document = view->GetDornelDoc())
                document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    } else {
        BaseTextTool::OnDragEnd(flags);
    }
    UpdateRuler();
    m_nClickMode = ClickIdle;
    if (IsTextEditing())
        DrawCaret(true);
}

void TextEditTool::PressSelect(UINT flags)
{
    SelectAt(GetDragStart(), m_nClickMode, (flags & ViewInput::MK_SHIFT) != 0, (flags & ViewInput::MK_CONTROL) != 0,
             false);
}

void TextEditTool::BuildContextToolbar()
{
    if (DornelApp* app = DornelApp::Get(); app && app->IsWizardMode()) {
        AddContextControl(0);
        AddContextControl(kWizardStyleCommand);
    }
}

void TextEditTool::DragSelect(UINT flags)
{
    Story::CSelection* text = GetTextSelectionOfView();
    const bool multiRange = (flags & ViewInput::MK_CONTROL) != 0 || (text && text->IsBuildingMultiRange());
    SelectAt(GetDragPoint(), m_nClickMode, true, multiRange, false);
}

void TextEditTool::OnDoubleClick(UINT flags, int x, int y)
{
    if (GetHitState() == StateRotateHandle) {
        BaseTextTool::OnDoubleClick(flags, x, y);
        return;
    }
    if (HitTestText(CPoint(x, y), (flags & ViewInput::MK_CONTROL) != 0)) {
        // An object placed in the text opens its editor instead.
        TextCmdHelper* helper = GetCmdHelper();
        if (GlyphObject* glyph = helper ? helper->GetSelectedGlyphObject() : nullptr) {
            helper->EditInlineObject(glyph);
            ResetClickCount();
            return;
        }
        m_nClickMode = ClickDouble;
        BeginDragInState(StateOverText, flags, GetCurrentPoint().x, GetCurrentPoint().y);
        return;
    }
    BaseTextTool::OnDoubleClick(flags, x, y);
    ResetClickCount();
}

void TextEditTool::OnLButtonDblClk(UINT flags, const CPoint& point)
{
    // The double click alone may stand for the second press: counted as it
    // would have been, so that the next press makes a triple click.
    if (DetectMultiClickOfDoubleClick(flags, point))
        return;
    // Or the desktop reported the second press twice, as a press and then
    // as the double click; the press was counted and began a selection
    // drag, which gives way to the double click's own.
    if (IsDragging() && m_pTextGesture) {
        m_pTextGesture.reset();
        CancelDrag();
        SetDragState(StateNone);
    }
    Tool::OnLButtonDblClk(flags, point);
    if (!IsDragging())
        OnDoubleClick(flags, GetCurrentPaperPoint().x, GetCurrentPaperPoint().y);
}

void TextEditTool::OnMultiClick(UINT flags, int, int, int count)
{
    m_nClickMode = count == 3 ? ClickTriple : ClickFourth;
    BeginDragInState(StateOverText, flags, GetCurrentPoint().x, GetCurrentPoint().y);
}

void TextEditTool::Cancel()
{
    if (IsDragging() || IsObjectLevel()) {
        if (m_pTextGesture) {
            m_pTextGesture->Cancel();
            m_pTextGesture.reset();
            CancelDrag();
            SetDragState(StateNone);
            return;
        }
        BaseTextTool::Cancel();
        return;
    }
    Story::CSelection* selection = GetTextSelectionOfView();
    if (selection && !selection->IsEmpty()) {
        selection->SetEmpty();
        RedrawHighlight();
        if (DornelView* view = GetDornelView())
            if (DornelDoc* document = view->GetDornelDoc())
                document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
        DrawCaret(true);
        return;
    }
    SetObjectMode(true, true);
}

// ---- Keys ----

UINT TextEditTool::ControllerModifiers(UINT)
{
    UINT modifiers = 0;
    if (Held(VK_SHIFT))
        modifiers |= Story::CControllerKey::Shift;
    if (Held(VK_CONTROL))
        modifiers |= Story::CControllerKey::Ctrl;
    return modifiers;
}

void TextEditTool::RunTextCommand(const Kernel::CPtr<VCCmd>& command, const CString& description)
{
    DornelView* view = GetDornelView();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!view || !selection || !command)
        return;
    if (m_bCaretShown)
        DrawCaret(false);
    {
        CmdTransaction transaction(view->GetDornelDoc(), description);
        transaction.DoCmd(command, selection);
        transaction.FastUpdate();
    }
    if (DornelDoc* document = view->GetDornelDoc())
        document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
    AfterCaretChange();
    RedrawHighlight();
    DrawCaret(true);
}

bool TextEditTool::RouteKey(int qtKey, UINT flags)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!selection || !selection->HasPosition())
        return false;
    Kernel::CPtr<VCCmd> command;
    if (m_bCaretShown)
        DrawCaret(false);
    const bool taken = m_pKeys->OnKey(qtKey, int(ControllerModifiers(flags)), *selection, command);
    // Enter types a paragraph end (13), Shift+Enter a line break (10): the
    // AutoCorrect engine sees them as typed characters.
    UINT typed = 0;
    if (command && (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter))
        if (auto* insert = dynamic_cast<Story::CCmdInsertText*>(command.get()))
            typed = insert->GetText() == CString(u"\n") ? 13 : 10;
    DornelView* editView = GetDornelView();
    AutoCorrector* corrector = typed ? GetAutoCorrector(editView ? editView->GetDornelDoc() : nullptr) : nullptr;
    if (corrector) {
        corrector->SetSelection(selection);
        corrector->BeforeCharTyped(typed, 1, flags);
    }
    if (command) {
        // Delete or Backspace over selected text with bookmarked anchors
        // asks first; the bookmarks go in the same step.
        const int bookmarks = dynamic_cast<Story::CCmdDeleteText*>(command.get()) && !selection->IsEmpty()
                                  ? AskAboutAnchorBookmarks()
                                  : 0;
        if (bookmarks < 0) {
            DrawCaret(true);
            return true;
        }
        if (bookmarks > 0) {
            CmdTransaction group(editView->GetDornelDoc(), CString());
            DeleteAnchorBookmarks(group);
            RunTextCommand(command, CString());
        } else {
            RunTextCommand(command, CString());
        }
        if (corrector && selection->HasPosition())
            corrector->OnCharTyped(typed, 1, flags);
    } else if (taken) {
        if (DornelView* view = GetDornelView())
            if (DornelDoc* document = view->GetDornelDoc())
                document->UpdateAllViews(nullptr, kHintTextSelection, nullptr);
        AfterCaretChange();
        RedrawHighlight();
    }
    if (IsTextEditing())
        DrawCaret(true);
    return taken;
}

void TextEditTool::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (IsTextEditing() && !IsDragging()) {
        if (key == kVkDelete && DeleteIfEmpty())
            return;
        if (const int qtKey = QtKeyOf(key)) {
            bool taken = false;
            for (UINT i = 0; i < std::max(1u, repeat); ++i)
                taken = RouteKey(qtKey, flags) || taken;
            if (taken)
                return;
        }
        if (key != kVkDelete && QtKeyOf(key) == 0 && key != 0x2E)
            return;
    }
    BaseTextTool::OnKeyDown(key, repeat, flags);
}

void TextEditTool::OnChar(UINT character, UINT repeat, UINT flags)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!IsTextEditing() || IsDragging() || !selection || !selection->HasPosition()) {
        BaseTextTool::OnChar(character, repeat, flags);
        return;
    }
    Kernel::CPtr<VCCmd> command = m_pKeys->OnChar(char32_t(character), *selection);
    if (!command) {
        // Control characters the key handling took already.
        if (character >= 0x20 || character == u'\t')
            BaseTextTool::OnChar(character, repeat, flags);
        return;
    }
    DornelView* view = GetDornelView();
    AutoCorrector* corrector = GetAutoCorrector(view ? view->GetDornelDoc() : nullptr);
    for (UINT i = 0; i < std::max(1u, repeat); ++i) {
        if (corrector) {
            corrector->SetSelection(selection);
            corrector->BeforeCharTyped(character, repeat, flags);
        }
        RunTextCommand(i == 0 ? command : m_pKeys->OnChar(char32_t(character), *selection), CString());
        if (corrector && selection->HasPosition())
            corrector->OnCharTyped(character, repeat, flags);
        AfterTyping();
    }
}

AutoCorrector* TextEditTool::GetAutoCorrector(DornelDoc* document)
{
    if (!document)
        return nullptr;
    if (!m_pAutoCorrector || m_pAutoCorrectDocument != document) {
        m_pAutoCorrector = std::make_unique<AutoCorrector>(document);
        m_pAutoCorrectDocument = document;
    }
    return m_pAutoCorrector.get();
}

// ---- Context menu ----

QMenu* TextEditTool::GetContextMenu(CPoint& client)
{
    QMenu* toolMenu = BaseTextTool::GetContextMenu(client);
    DornelView* view = GetDornelView();
    TextCmdHelper* helper = GetCmdHelper();
    if (!view || !helper || !IsTextEditing())
        return toolMenu;
    const bool fromKeyboard = client == CPoint(-1, -1);
    if (!fromKeyboard && !HitTestText(view->ClientToPaper(client), false))
        return toolMenu;
    CPoint screen(-1, -1);
    QMenu* spelling = helper->ShowSpellingMenu(&screen);
    if (!spelling)
        return toolMenu;
    if (toolMenu) {
        spelling->addSeparator();
        toolMenu->setTitle(LoadResString(kTextMenu).ToQString());
        // The spelling menu owns it now and deletes it with itself.
        toolMenu->setAttribute(Qt::WA_DeleteOnClose, false);
        toolMenu->setParent(spelling, toolMenu->windowFlags());
        spelling->addMenu(toolMenu);
    }
    if (screen != CPoint(-1, -1)) {
        const QPoint local = view->viewport()->mapFromGlobal(QPoint(screen.x, screen.y));
        client = CPoint(local.x(), local.y());
    }
    RedrawHighlight();
    return spelling;
}

// ---- Status ----

bool TextEditTool::GetStatusText(CString& text)
{
    const int state = GetHitState();
    if (state >= StateOverSelectedText && state <= StateOverText) {
        CString prefix;
        GetSelectionStatus(prefix);
        text.Format(LoadResString(kStatusFormat), prefix, LoadResString(kStatusTextHelp));
        return true;
    }
    if (state == StateOverField) {
        text = LoadResString(kStatusField) + m_hoverDescription;
        return true;
    }
    if (state == StateOverSpecialChar) {
        text = LoadResString(kStatusSpecial) + m_hoverDescription;
        return true;
    }
    return BaseTextTool::GetStatusText(text);
}

void TextEditTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    Story::CSelection* selection = GetTextSelectionOfView();
    Story::CLayout* layout = selection ? selection->GetLayout() : nullptr;
    if (!invalidate && !m_bFeedbackErasing && selection && layout && selection->IsHighlightVisible()) {
        // Darker while another window has the focus.
        DornelView* view = GetDornelView();
        const bool focused = view && (view->hasFocus() || view->viewport()->hasFocus());
        const DWORD flags = surface.GetRCFlags();
        surface.SetRCFlag(SimpleTextSelectionHighlighter::kUnfocused, !focused);
        TextSelectionHighlighter highlighter(surface, GetTileEngine(), true);
        highlighter.VisitSelection(*selection, *layout);
        // A selection set from outside the tool (a search's match) is
        // drawn here first: its next change must take this highlight away.
        for (DrawObject* object : HighlightObjects(selection))
            if (std::find(m_highlighted.begin(), m_highlighted.end(), object) == m_highlighted.end())
                m_highlighted.push_back(object);
        surface.SetRCFlag(SimpleTextSelectionHighlighter::kUnfocused,
                          (flags & SimpleTextSelectionHighlighter::kUnfocused) != 0);
    }
    BaseTextTool::DrawTransients(surface, invalidate);
}

std::vector<DrawObject*> TextEditTool::HighlightObjects(Story::CSelection* selection) const
{
    std::vector<DrawObject*> objects;
    if (selection && selection->IsHighlightVisible())
        if (Story::CLayout* layout = selection->GetLayout())
            for (int c = 0; c < layout->GetColumnCount(); ++c)
                if (DrawObject* object = GetColumnTextObject(layout->GetColumn(c));
                    object && std::find(objects.begin(), objects.end(), object) == objects.end())
                    objects.push_back(object);
    return objects;
}

void TextEditTool::RedrawHighlight()
{
    DornelView* view = GetDornelView();
    DornelDoc* document = view ? view->GetDornelDoc() : nullptr;
    TileEngine* engine = GetTileEngine();
    Story::CSelection* selection = GetTextSelectionOfView();
    if (!document || !engine)
        return;
    std::vector<DrawObject*> now = HighlightObjects(selection);
    std::vector<DrawObject*> areas = m_highlighted;
    for (DrawObject* object : now)
        if (std::find(areas.begin(), areas.end(), object) == areas.end())
            areas.push_back(object);
    m_highlighted = now;
    for (DrawObject* object : areas) {
        auto* spread = dynamic_cast<Spread*>(object->GetSpread());
        if (!spread)
            continue;
        CRect box = object->GetBBox(true);
        object->GetWorldTransform().ApplyTo(box);
        box.NormalizeRect();
        ViewAreaHint area(spread, box);
        document->UpdateAllViews(nullptr, kHintArea, &area);
    }
}
