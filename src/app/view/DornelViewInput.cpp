/*
 * Turns Qt events into Win32-style calls on the current tool: buttons, moves, keys, wheel, focus
 * and input method text all end in a method of whatever GetCurrentTool returns at that moment.
 * Mouse handlers set the message time before they call the tool, and handlers that may change what
 * the status bar shows refresh it afterwards. Input method text takes a second route, through the
 * ITextInputClient interface of a tool that is accepting text. Its uncommitted part is held in
 * m_preedit, which the input method handlers change and DrawPreedit paints over the view at the
 * tool's caret.
 */
#include "app/view/DornelView.h"
#include "app/view/ViewBoxes.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "dialogs/InsertSymbolDlg.h"
#include "dialogs/page/PageManager.h"
#include "document/web/HtmlPreviewManager.h"
#include "model/site/WebSiteDocPage.h"
#include "app/view/DornelDropTarget.h"
#include "app/view/DragBackdrop.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

#include "app/view/ITextInputClient.h"
#include "model/IColourSampler.h"
#include "model/SpreadRect.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <string_view>

#include "app/CMainFrame.h"
#include "app/CTessaryStatusBar.h"
#include "app/DornelApp.h"
#include "app/Tool.h"
#include "app/tile/TileEngine.h"
#include "model/docmodel/DocModel.h"
#include "model/settings/Layout.h"
#include "app/view/ViewAreaHint.h"
#include "app/view/ViewInput.h"
#include "document/web/GeneratedObjectUpdateMgr.h"
#include "document/HintManager.h"
#include "model/CSnapGrid.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "platform/ui/commandbars/VUIAcceleratorKeys.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/gdi/bitmaps/CMemoryBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CDocTemplate.h"
#include "platform/mfc/CObArray.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/mfc/MessageClock.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/VUIMouseWheel.h"
#include "settings/AppAttributesMgr.h"
#include "settings/SnapGuideSink.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCUnit.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/commandbars/CommandIcons.h"
#include "platform/ui/commandbars/VUIMenuMgr.h"
#include "platform/ui/commandbars/VUIMenuResource.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"
#include "document/MasterPageTranslate.h"

namespace {

// The system's next-window command.
constexpr UINT kNextWindowCommand = 61504;

} // namespace

// ---- Input ----

bool DornelView::viewportEvent(QEvent* event)
{
    // Nothing that reaches the view may leave a Qt event handler as an
    // exception: it is reported once and the program goes on.
    try {
        switch (event->type()) {
        case QEvent::Paint:
            // Paint goes straight to the view's own handler and counts as handled, so the base
            // class never sees it here.
            paintEvent(static_cast<QPaintEvent*>(event));
            return true;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            // The tip is looked up in viewport coordinates but shown at the global position. An
            // empty tip hides one still showing from an earlier spot.
            const QString tip = GetToolTipAt(CPoint(help->pos().x(), help->pos().y()));
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
        default:
            return V2DScrollView32::viewportEvent(event);
        }
    } catch (const std::exception& error) {
        CCmdTarget::ReportException(error);
    } catch (...) {
        CCmdTarget::ReportException(std::runtime_error("unknown exception"));
    }
    // Reached only after an exception. The event counts as handled, so Qt does not pass it on
    // after a handler has stopped halfway.
    return true;
}

// Picks the tool method by the button that caused the event, while the flags describe the buttons
// held at that time. Qt has already removed a released button from buttons(), so on a left release
// the flags no longer contain the left button. Press, release and double click differ only in the
// three method pointers they pass in.
void DornelView::RouteButton(QMouseEvent* event, const ButtonHandlers& handlers)
{
    // The clock is set before the tool runs, so a tool that asks for the message time gets this
    // event's. Qt's timestamp is 64 bits wide and is cut to a DWORD; in milliseconds that wraps
    // after about 49.7 days, so only differences between such times mean anything.
    SetMessageTime(DWORD(event->timestamp()));
    const QPoint at = event->position().toPoint();
    const CPoint point(at.x(), at.y());
    const UINT flags = ViewInput::MouseFlags(event->buttons(), event->modifiers());
    Tool* tool = GetCurrentTool();
    switch (event->button()) {
    case Qt::LeftButton:
        (tool->*handlers.left)(flags, point);
        break;
    case Qt::RightButton:
        (tool->*handlers.right)(flags, point);
        break;
    case Qt::MiddleButton:
        (tool->*handlers.middle)(flags, point);
        break;
    default:
        // Further buttons, such as back and forward, reach no tool, yet the event is still
        // accepted below and does not travel on to the parent widget.
        break;
    }
    event->accept();
}

void DornelView::mousePressEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonDown, &Tool::OnRButtonDown, &Tool::OnMButtonDown});
    // The refresh comes after the tool has handled the press, so the text reflects the tool's new
    // state.
    if (event->button() == Qt::LeftButton)
        RefreshStatusText();
}

void DornelView::mouseReleaseEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonUp, &Tool::OnRButtonUp, &Tool::OnMButtonUp});
    // What the drag showed (a marquee's size) ends with it.
    if (event->button() == Qt::LeftButton)
        RefreshStatusText();
}

// Qt sends press, release, double click, release. The base class would turn the double click into
// a second press; this override does not, so the tool gets one down call and one double-click
// call.
void DornelView::mouseDoubleClickEvent(QMouseEvent* event)
{
    RouteButton(event, {&Tool::OnLButtonDblClk, &Tool::OnRButtonDblClk, &Tool::OnMButtonDblClk});
}

void DornelView::mouseMoveEvent(QMouseEvent* event)
{
    // The cursor is the tool's to choose, asked before each move.
    constexpr UINT kClientArea = 1;
    constexpr UINT kMouseMoveMessage = 0x0200;
    SetMessageTime(DWORD(event->timestamp()));
    // A tool that sets none leaves the view's own cursor, the arrow.
    if (!GetCurrentTool()->OnSetCursor(viewport(), kClientArea, kMouseMoveMessage))
        viewport()->setCursor(Qt::ArrowCursor);
    // Two coordinate systems are used here: the tool gets the viewport position, the rulers get
    // the global one.
    const QPoint at = event->position().toPoint();
    if (m_pRulerMan)
        m_pRulerMan->UpdateMouseMarkers(event->globalPosition().toPoint());
    GetCurrentTool()->OnMouseMove(ViewInput::MouseFlags(event->buttons(), event->modifiers()), CPoint(at.x(), at.y()));
    RefreshStatusText();
    event->accept();
}

// Qt sends ShortcutOverride before it tries shortcuts. Accepting it makes the key arrive as an
// ordinary key press, which keyPressEvent then gives to the tool. A key the tool does not want
// goes to the base class and can still trigger its shortcut.
bool DornelView::event(QEvent* event)
{
    // Keys the tool types with are the view's, not the shortcut contexts'.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const VorelACC::Key pressed = VorelACC::KeyOfEvent(*key);
        // The extended-key bit is masked out, so the tool sees the same modifiers whichever of two
        // equivalent keys was pressed.
        if (Tool* tool = GetCurrentTool(); tool && pressed.m_nKey &&
            tool->WantsKey(UINT(pressed.m_nKey), UINT(pressed.m_nModifiers & ~VorelACC::kExtended))) {
            key->accept();
            return true;
        }
    }
    return V2DScrollView32::event(event);
}

// Tries the view's own commands first, then gives the tool a key-down call followed by one call
// per character of the event's text. Typing "a" thus gives OnKeyDown with the key code and then
// OnChar with 97. The early returns for Esc, paging and a taken Ctrl+Tab skip both calls.
void DornelView::keyPressEvent(QKeyEvent* event)
{
    Tool* tool = GetCurrentTool();
    const UINT key = ViewInput::VirtualKey(event->key());
    const UINT repeat = std::max(1, event->count());
    const UINT flags = event->isAutoRepeat() ? 0x4000 : 0;
    // Esc is the cancel command of the accelerator table.
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & Qt::AltModifier)) {
        // The event is accepted even when OnCancel does nothing because the view is inactive.
        OnCancel();
        event->accept();
        return;
    }
    // Page Up and Page Down, with or without Ctrl, go to the previous and
    // the next page.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) &&
        !(event->modifiers() & (Qt::AltModifier | Qt::ShiftModifier))) {
        // Ctrl makes no difference here, but with Shift or Alt the key falls through to the tool
        // like any other.
        OnCmdMsg(event->key() == Qt::Key_PageDown ? TileEngine::ID_PAGE_NEXT : TileEngine::ID_PAGE_PREVIOUS, CN_COMMAND);
        event->accept();
        return;
    }
    // Ctrl+Tab is the document window's next-window command, which the
    // tool may take first.
    if (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ControlModifier) &&
        tool->OnSysCommand(kNextWindowCommand, 0)) {
        RefreshStatusText();
        event->accept();
        return;
    }
    // Alt selects the system variants of both the key call and the character call.
    const bool system = event->modifiers() & Qt::AltModifier;
    // A zero code means the key has no virtual key. The tool then gets no key call, but its text
    // is still delivered below.
    if (key) {
        if (system)
            tool->OnSysKeyDown(key, repeat, flags);
        else
            tool->OnKeyDown(key, repeat, flags);
        // The pointer has not moved, so no mouse move will ask for the cursor. It is updated here
        // in case the key changed what the tool would do.
        tool->UpdateCursor();
        RefreshStatusText();
    }
    const QString text = event->text();
    for (const QChar character : text) {
        // Control characters are dropped except tab, return and backspace, which tools receive as
        // characters. A 0x01 in the text, for example, goes no further, though its key call has
        // already been made.
        if (!character.isPrint() && character != QLatin1Char('\t') && character != QLatin1Char('\r') &&
            character != QLatin1Char('\b'))
            continue;
        if (system) {
            tool->OnSysChar(character.unicode(), repeat, flags);
        } else {
            tool->OnChar(character.unicode(), repeat, flags);
            RefreshStatusText();
        }
    }
    event->accept();
}

void DornelView::keyReleaseEvent(QKeyEvent* event)
{
    Tool* tool = GetCurrentTool();
    const UINT key = ViewInput::VirtualKey(event->key());
    if (key) {
        const UINT repeat = std::max(1, event->count());
        if (event->modifiers() & Qt::AltModifier)
            tool->OnSysKeyUp(key, repeat, 0xC000);
        else
            tool->OnKeyUp(key, repeat, 0xC000);
        tool->UpdateCursor();
        RefreshStatusText();
    }
    event->accept();
}

// Does nothing unless the view is active, the same condition the focus and wheel handlers use
// before calling the tool.
void DornelView::OnCancel()
{
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->Cancel();
}

void DornelView::focusInEvent(QFocusEvent* event)
{
    // The tool is told which widget has focus, or null when that is this view itself. It hears of
    // the change before the base class handles it.
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnSetFocus(QApplication::focusWidget() == this ? nullptr : QApplication::focusWidget());
    V2DScrollView32::focusInEvent(event);
}

void DornelView::focusOutEvent(QFocusEvent* event)
{
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnKillFocus(QApplication::focusWidget());
    V2DScrollView32::focusOutEvent(event);
}

// Decides who gets the wheel by the widget under the pointer, not by focus. With always-scroll
// off, a turn over another widget is handed to VUIMouseWheel with that widget as the target, and
// this view's tool is not called.
void DornelView::OnMouseWheelDelta(UINT flags, const CPoint& client, int delta)
{
    const QPoint global = viewport()->mapToGlobal(QPoint(client.x, client.y));
    QWidget* under = QApplication::widgetAt(global);
    // No widget under the pointer counts as being over this view, as do the viewport and any child
    // of the view.
    const bool overThis = !under || under == this || under == viewport() || isAncestorOf(under);
    const bool alwaysScroll = VUIMouseWheel::Instance().IsAlwaysScroll();
    if (!alwaysScroll && !overThis) {
        VUIMouseWheel::Instance().HandleMessage(flags, short(delta), global, under, this);
        return;
    }
    // Kept as a fraction so that fine wheels are not rounded away: over this view a delta of 240
    // gives 2.0 notches and a delta of 60 gives 0.5.
    double amount = delta;
    if (alwaysScroll && !overThis)
        amount *= 120.0;
    // The tools count notches (one scrolls a tenth of a page); the delta
    // counts 120 to the notch.
    amount /= ViewInput::kWheelDelta;
    if (Tool* tool = GetCurrentTool(); tool && m_bActive)
        tool->OnMouseWheel(flags, client.x, client.y, float(amount));
}

// ---- Input methods ----

namespace {

// Returns the tool's text interface only while the tool is accepting text. A null tool, a tool
// without the interface and an idle one all give null, so callers need just one check.
ITextInputClient* TextInputOf(Tool* tool)
{
    auto* client = dynamic_cast<ITextInputClient*>(tool);
    return client && client->IsTextInputActive() ? client : nullptr;
}

} // namespace

// Turning input off discards the uncommitted text without sending it to the tool, and repaints to
// remove it from the screen.
void DornelView::SetTextInputEnabled(bool enabled)
{
    setAttribute(Qt::WA_InputMethodEnabled, enabled);
    viewport()->setAttribute(Qt::WA_InputMethodEnabled, enabled);
    if (!enabled && !m_preedit.isEmpty()) {
        m_preedit.clear();
        viewport()->update();
    }
    // Makes the input method ask again through inputMethodQuery. The answer to ImEnabled there
    // comes from the tool's state, not from the attributes set above.
    if (QInputMethod* method = QGuiApplication::inputMethod())
        method->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

QVariant DornelView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    ITextInputClient* client = TextInputOf(GetCurrentTool());
    switch (query) {
    case Qt::ImEnabled:
        return client != nullptr;
    case Qt::ImCursorRectangle: {
        CRect paper;
        if (!client || !client->GetInputCaretRect(paper))
            return QRect();
        // The two corners may come out in either order after conversion, so the smaller and larger
        // coordinates are sorted out below.
        const CPoint top = PaperToClient(paper.TopLeft());
        const CPoint bottom = PaperToClient(paper.BottomRight());
        // In the view's own pixels, where the viewport stands inside it.
        const QPoint offset = viewport()->pos();
        // A QRect built from two points includes both of them. A caret from (10, 20) to (10, 36)
        // becomes 1 pixel wide and 17 high, so a caret of no width still gives a usable rectangle.
        return QRect(QPoint(std::min(top.x, bottom.x), std::min(top.y, bottom.y)) + offset,
                     QPoint(std::max(top.x, bottom.x), std::max(top.y, bottom.y)) + offset);
    }
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        // The input method is told of no surrounding text or selection, and the position is
        // reported as 0 to match.
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    default:
        return V2DScrollView32::inputMethodQuery(query);
    }
}

void DornelView::inputMethodEvent(QInputMethodEvent* event)
{
    ITextInputClient* client = TextInputOf(GetCurrentTool());
    if (!client) {
        event->ignore();
        return;
    }
    const QString commit = event->commitString();
    // An empty commit with a replacement length is a pure deletion and must still reach the tool.
    // The commit goes first, so the preedit below is drawn at the caret as it stands after the new
    // text.
    if (!commit.isEmpty() || event->replacementLength() > 0)
        client->CommitInput(commit, event->replacementStart(), event->replacementLength());
    // A commit usually arrives with an empty preedit, which ends the composition here. Comparing
    // first avoids a repaint when nothing has changed.
    if (m_preedit != event->preeditString()) {
        m_preedit = event->preeditString();
        viewport()->update();
    }
    event->accept();
}

// Paints the uncommitted text as an overlay, leaving the document alone until CommitInput.
// Coordinates are the viewport's own, so the offset inputMethodQuery adds is not needed.
void DornelView::DrawPreedit(QPainter& painter) const
{
    ITextInputClient* client = m_preedit.isEmpty() ? nullptr : TextInputOf(GetCurrentTool());
    CRect paper;
    if (!client || !client->GetInputCaretRect(paper))
        return;
    const CPoint top = PaperToClient(paper.TopLeft());
    const CPoint bottom = PaperToClient(paper.BottomRight());
    const int height = std::max(1, int(std::abs(bottom.y - top.y)));
    QFont font = painter.font();
    // The font follows the caret height: a 16-pixel caret gives 12-pixel text. Below 8 pixels the
    // minimum of 6 applies, so the text may then be taller than its box.
    font.setPixelSize(std::max(6, height * 3 / 4));
    font.setUnderline(true);
    painter.save();
    // Clipping is switched off so the text is not cut at the area being repainted. The save and
    // restore around it give the caller back its clip, font and pen.
    painter.setClipping(false);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect box(std::min(top.x, bottom.x), std::min(top.y, bottom.y),
                    metrics.horizontalAdvance(m_preedit) + 2, height);
    // The box is filled first so that the document underneath does not show through the text.
    painter.fillRect(box, palette().base());
    painter.setPen(palette().text().color());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_preedit);
    painter.restore();
}
