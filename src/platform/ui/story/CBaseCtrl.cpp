/*
 * Shows one column of story text in a scrolling, zoomable widget and lets the user edit it. Key
 * and input method events become commands that ApplyCmd runs, through the command stack if there
 * is one; it then recomposes the layout and brings the caret into view. Mouse events become
 * positions through a hit test in SelectAt. Layout works in column units and the widget in pixels;
 * zoom, left margin, border and m_nScrollY link the two, so a change to one conversion must be
 * made in all of them.
 */
#include "platform/ui/story/CBaseCtrl.h"

#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/common/VCCmd.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/cmds/CControllerKey.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLayPos.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/visitors/CVHitTest.h"

namespace VuiStory {

namespace {
// Milliseconds between caret toggles, so a full on and off cycle takes one second.
constexpr int kBlinkPeriod = 500;
// Pixels for one scroll bar step; a wheel notch moves three of them.
constexpr int kLineStep = 16;

int ModifiersOf(Qt::KeyboardModifiers modifiers)
{
    int result = 0;
    if (modifiers & Qt::ShiftModifier)
        result |= Story::CControllerKey::Shift;
    if (modifiers & Qt::ControlModifier)
        result |= Story::CControllerKey::Ctrl;
    return result;
}

// Keys the control edits or moves with; the rest (Ctrl+Z, F7) go on to
// the window's shortcuts.
bool IsEditingKey(const QKeyEvent& key)
{
    // Shift and the keypad flag are masked out, so Shift+Left and keypad arrows count like the
    // plain keys, while Ctrl+Shift+Left is still seen as Ctrl.
    const Qt::KeyboardModifiers mods = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return mods == Qt::NoModifier || mods == Qt::ControlModifier;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return mods == Qt::NoModifier;
    default:
        break;
    }
    // Printable text counts only without Ctrl, Alt or Meta, which leaves Ctrl+Z to the shortcuts.
    return mods == Qt::NoModifier && !key.text().isEmpty() && key.text().at(0).isPrint();
}
} // namespace

CBaseCtrl::CBaseCtrl(QWidget* parent) : QWidget(parent), m_pKeys(new Story::CControllerKey)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // paintEvent covers the whole widget with its own image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    m_pScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pScrollBar->setCursor(Qt::ArrowCursor);
    // Runs when the user moves the bar. UpdateScrollBar blocks the bar's signals, so positions set
    // in code do not come back through here.
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_nScrollY) {
            m_nScrollY = value;
            OnTextAreaChanged();
            update();
        }
    });
    m_pBlink = new QTimer(this);
    m_pBlink->setInterval(kBlinkPeriod);
    connect(m_pBlink, &QTimer::timeout, this, [this] {
        m_bCaretOn = !m_bCaretOn;
        update();
    });
}

CBaseCtrl::~CBaseCtrl() = default;

void CBaseCtrl::SetSelection(Story::CSelection* selection, bool owned)
{
    // Resetting deletes a selection owned from before. With owned false the caller must keep the
    // selection alive while it is set here.
    m_pOwnedSelection.reset(owned ? selection : nullptr);
    m_pSelection = selection;
    update();
}

void CBaseCtrl::SetSelectMarginWidth(int pixels)
{
    m_nSelectMargin = std::max(0, pixels);
    UpdateColumnWidth();
}

void CBaseCtrl::SetScrollMarginWidth(int pixels)
{
    m_nScrollMargin = std::max(0, pixels);
    UpdateColumnWidth();
}

void CBaseCtrl::SetUnusedBorder(const CRect& border)
{
    m_unusedBorder = border;
    UpdateColumnWidth();
}

void CBaseCtrl::SetCmdStack(VCCmdStack* stack, bool owned)
{
    // Same ownership rule as SetSelection: only an owned stack is deleted here.
    m_pOwnedStack.reset(owned ? stack : nullptr);
    m_pCmdStack = stack;
}

void CBaseCtrl::SetZoom(double percent)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == m_dZoom)
        return;
    m_dZoom = percent;
    // The text is laid out again at the new zoom so that its lines still fit the widget's width.
    UpdateColumnWidth();
    OnTextAreaChanged();
    update();
}

void CBaseCtrl::VisitColumns(const std::function<void(Story::CColumn&)>& visit) const
{
    if (Story::CColumn* column = GetColumn())
        visit(*column);
}

Story::CControllerKey& CBaseCtrl::GetControllerKey()
{
    return *m_pKeys;
}

bool CBaseCtrl::ApplyCmd(const Kernel::CPtr<VCCmd>& command)
{
    // False tells the caller that nothing was applied; OnChar stops repeating on it.
    if (!command || !m_pSelection || m_bReadOnly)
        return false;
    // Each command gets its own Open and Close pair on the stack. Without a stack it runs directly
    // on the selection.
    if (m_pCmdStack) {
        m_pCmdStack->Open(CString());
        m_pCmdStack->AddDo(m_pSelection, command);
        m_pCmdStack->Close();
    } else {
        command->BaseDo(m_pSelection);
    }
    // The layout must match the changed text before the caret is mapped into it and scrolled to.
    Compose();
    AfterCaretMove();
    return true;
}

void CBaseCtrl::OnActivate(bool active)
{
    m_bActive = active;
    update();
}

void CBaseCtrl::EnsureCaretOnScreen(const Story::CLayPos& position)
{
    // A position in another layout has coordinates that mean nothing in this column, so it causes
    // no scrolling.
    if (!position.HasPosition() || position.GetLayout() != GetCurrentLayout())
        return;
    const CRect caret = position.GetCaretRect();
    const int top = ColumnToClient(CPoint(caret.left, caret.top)).y;
    const int bottom = ColumnToClient(CPoint(caret.left, caret.bottom)).y;
    const QRect area = GetTextArea();
    // The top edge is tested first, so a caret taller than the area shows its top. QRect::bottom()
    // is the last pixel inside: with a height of 400 it is 399, and a caret bottom at 430 scrolls
    // down by 31.
    if (top < area.top())
        SetScrollPos(m_nScrollY - (area.top() - top));
    else if (bottom > area.bottom())
        SetScrollPos(m_nScrollY + (bottom - area.bottom()));
}

// Builds the command without running it. The result may be null, which ApplyCmd refuses.
Kernel::CPtr<VCCmd> CBaseCtrl::MakeCharCmd(UINT character, UINT flags)
{
    if (!m_pSelection || !m_pSelection->HasPosition())
        return nullptr;
    // Enter and Shift+Enter are keys of the controller.
    if (character == 13 || character == 10) {
        Kernel::CPtr<VCCmd> command;
        // Code 13 stands for Enter and 10 for Shift+Enter, the pair keyPressEvent sends.
        m_pKeys->OnKey(Qt::Key_Return, character == 10 ? Story::CControllerKey::Shift : 0, *m_pSelection, command);
        return command;
    }
    return m_pKeys->OnChar(char32_t(character), *m_pSelection);
}

void CBaseCtrl::OnChar(UINT character, UINT repeat, UINT flags)
{
    if (m_bReadOnly)
        return;
    // A repeat of 0 still types once. The command is made anew each round because the previous one
    // may have moved the selection.
    for (UINT i = 0; i < std::max(1u, repeat); ++i)
        if (!ApplyCmd(MakeCharCmd(character, flags)))
            return;
}

V2DLtGeneral CBaseCtrl::GetLtColumnToDevice() const
{
    // Pixels per column unit. The same scale is used in ColumnToClient, ClientToColumn,
    // GetContentHeight and, inverted, UpdateColumnWidth.
    const double scale = m_dZoom / 100.0 / kUnitsPerPixel;
    return V2DLtGeneral(scale, 0, 0, scale, m_nSelectMargin + m_unusedBorder.left,
                        m_unusedBorder.top - m_nScrollY);
}

V2DLtGeneral CBaseCtrl::GetLtDeviceToPaper() const
{
    return GetLtColumnToDevice().GetInverse();
}

CPoint CBaseCtrl::ColumnToClient(const CPoint& point) const
{
    // At 200 percent a point 10 * kUnitsPerPixel from the column's left edge lands 20 pixels right
    // of the margin and border. Only the scaled part is rounded; the offsets are whole pixels
    // already.
    const double scale = m_dZoom / 100.0 / kUnitsPerPixel;
    return CPoint(int(std::lround(point.x * scale)) + m_nSelectMargin + m_unusedBorder.left,
                  int(std::lround(point.y * scale)) + m_unusedBorder.top - m_nScrollY);
}

CPoint CBaseCtrl::ClientToColumn(const CPoint& point) const
{
    // The offsets come off before the division, since they are in pixels and do not scale with the
    // zoom.
    const double scale = m_dZoom / 100.0 / kUnitsPerPixel;
    return CPoint(int(std::lround((point.x - m_nSelectMargin - m_unusedBorder.left) / scale)),
                  int(std::lround((point.y - m_unusedBorder.top + m_nScrollY) / scale)));
}

QRect CBaseCtrl::GetTextArea() const
{
    const int bar = m_pScrollBar->isVisible() ? m_pScrollBar->width() : 0;
    return QRect(0, 0, std::max(0, width() - bar), height());
}

void CBaseCtrl::SetScrollPos(int pixels)
{
    // The end of the text may scroll up to the middle of the area: content of 1000 pixels in a
    // height of 400 allows 800. Content shorter than half the height does not scroll.
    const int most = std::max(0, GetContentHeight() - GetTextArea().height() / 2);
    pixels = std::clamp(pixels, 0, most);
    if (pixels == m_nScrollY)
        return;
    m_nScrollY = pixels;
    UpdateScrollBar();
    OnTextAreaChanged();
    update();
}

// Called after scrolling, zooming and resizing; does nothing here.
void CBaseCtrl::OnTextAreaChanged()
{
}

int CBaseCtrl::GetContentHeight() const
{
    const Story::CColumn* column = GetColumn();
    const auto composed = column ? column->GetComposed() : nullptr;
    // Before the first composition there is no height, which gives the scroll bar an empty range.
    if (!composed)
        return 0;
    // Rounded up so that a partly used last pixel still counts.
    return int(std::ceil(composed->usedHeight * m_dZoom / 100.0 / kUnitsPerPixel)) + m_unusedBorder.top;
}

void CBaseCtrl::UpdateColumnWidth()
{
    Story::CColumn* column = GetColumn();
    if (!column)
        return;
    // Kept at one pixel or more, so margins wider than the widget cannot give an empty or negative
    // width.
    const int pixels = std::max(1, GetTextArea().width() - m_nSelectMargin - m_nScrollMargin - m_unusedBorder.left -
                                       m_unusedBorder.right);
    // The reverse of the drawing scale: 800 pixels at 200 percent make a column 400 *
    // kUnitsPerPixel wide.
    const int width = int(std::lround(pixels * 100.0 / m_dZoom * kUnitsPerPixel));
    // The column's own box is checked as well as the remembered width, so a different column, or
    // one whose box was changed elsewhere, is still laid out.
    if (width == m_nLaidOutWidth && column->GetFlowBox().Width() == width)
        return;
    m_nLaidOutWidth = width;
    // Unbounded downwards: the control scrolls instead.
    column->SetFlowBox(CRect(0, 0, width, 1073741823));
    // A new width can move any line break, so the whole layout is redone, unlike the FastUpdate in
    // Compose.
    if (Story::CLayout* layout = column->GetLayout())
        layout->FullUpdate();
    UpdateScrollBar();
}

void CBaseCtrl::Compose()
{
    Story::CLayout* layout = GetCurrentLayout();
    // Updates only a layout that is not composed or whose published result is out of date, so
    // calling this before every paint and hit test costs little.
    if (layout && (!layout->IsComposed() || !layout->IsPublishedCurrent()))
        layout->FastUpdate();
    UpdateScrollBar();
}

void CBaseCtrl::UpdateScrollBar()
{
    const int most = std::max(0, GetContentHeight() - GetTextArea().height() / 2);
    // setRange and setValue can emit valueChanged, which would call OnTextAreaChanged and ask for
    // a repaint, even from within paintEvent by way of Compose.
    const QSignalBlocker block(m_pScrollBar);
    m_pScrollBar->setRange(0, most);
    m_pScrollBar->setPageStep(std::max(1, height()));
    m_pScrollBar->setSingleStep(kLineStep);
    m_pScrollBar->setValue(m_nScrollY);
}

void CBaseCtrl::paintEvent(QPaintEvent* event)
{
    // Brings the layout up to date first, so that text and caret are drawn from the same state.
    Compose();
    QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Base));
    const QRect clip = event->rect();
    // QRect's right and bottom lie inside the rectangle while CRect's lie just past it: a clip 100
    // pixels wide from 0 has right() 99 and becomes 100.
    Render(image, CRect(clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1));
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image);
    // The caret, blinking while the control has the focus.
    if (m_pSelection && m_pSelection->HasPosition() && m_pSelection->IsEmpty() && hasFocus() && m_bCaretOn) {
        const Story::CLayPos at = m_pSelection->MapToLayout(GetCurrentLayout());
        if (at.HasPosition()) {
            const CRect caret = at.GetCaretRect();
            const CPoint top = ColumnToClient(CPoint(caret.left, caret.top));
            const CPoint bottom = ColumnToClient(CPoint(caret.left, caret.bottom));
            // The caret is 3 pixels wide in overwrite mode and 1 otherwise, and at least 1 pixel
            // high at small zooms.
            painter.fillRect(QRect(top.x, top.y, m_pKeys->IsOverwriteMode() ? 3 : 1, std::max(1, bottom.y - top.y)),
                             palette().color(QPalette::Text));
        }
    }
}

void CBaseCtrl::resizeEvent(QResizeEvent*)
{
    const int bar = m_pScrollBar->sizeHint().width();
    m_pScrollBar->setGeometry(width() - bar, 0, bar, height());
    // Runs after the bar has its new geometry, because the text width leaves out the bar.
    UpdateColumnWidth();
    OnTextAreaChanged();
}

bool CBaseCtrl::event(QEvent* event)
{
    // Typing and caret keys stay here; the others may be shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(*key)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering a shortcut bound to it.
            key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab types a tab rather than moving the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        // QWidget::event would use Tab to move the focus. Shift+Tab is not caught here and still
        // does.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CBaseCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!m_pSelection || !m_pSelection->HasPosition()) {
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    m_bCaretOn = true;
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            event->ignore();
            return;
        }
        OnChar((event->modifiers() & Qt::ShiftModifier) ? 10 : 13, 1, 0);
        return;
    }
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Backspace and Delete carry control characters as text, which are not printable, so they fall
    // through to the controller below. Tab is not printable either and has to be named.
    if (plain && !text.isEmpty() && (text.at(0).isPrint() || key == Qt::Key_Tab)) {
        for (const char32_t c : text.toUcs4())
            OnChar(UINT(c), 1, 0);
        return;
    }
    // Binds the selection to the layout now shown before the controller works on it, as SelectAt
    // does.
    m_pSelection->SetLayout(GetCurrentLayout());
    Kernel::CPtr<VCCmd> command;
    // Three outcomes: false means the key is not the controller's, true with a command is an edit,
    // and true without one is a caret move. In a read-only control ApplyCmd refuses the edit, but
    // caret moves still work.
    if (!m_pKeys->OnKey(key, ModifiersOf(event->modifiers()), *m_pSelection, command)) {
        event->ignore();
        return;
    }
    if (command)
        ApplyCmd(command);
    else
        AfterCaretMove();
}

void CBaseCtrl::inputMethodEvent(QInputMethodEvent* event)
{
    // toUcs4 joins surrogate pairs, so an emoji stored as two QChars is typed as one character.
    for (const char32_t c : event->commitString().toUcs4())
        OnChar(UINT(c), 1, 0);
    event->accept();
}

QVariant CBaseCtrl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method places its window by this rectangle, so it follows the same mapping as the
    // painted caret.
    if (query == Qt::ImCursorRectangle && m_pSelection && m_pSelection->HasPosition()) {
        const Story::CLayPos at = m_pSelection->MapToLayout(GetCurrentLayout());
        if (at.HasPosition()) {
            const CRect caret = at.GetCaretRect();
            const CPoint top = ColumnToClient(CPoint(caret.left, caret.top));
            const CPoint bottom = ColumnToClient(CPoint(caret.left, caret.bottom));
            return QRect(top.x, top.y, 1, std::max(1, bottom.y - top.y));
        }
    }
    return QWidget::inputMethodQuery(query);
}

bool CBaseCtrl::SelectAt(const QPoint& client, bool extend, int mode)
{
    Story::CColumn* column = GetColumn();
    Story::CLayout* layout = GetCurrentLayout();
    if (!m_pSelection || !column || !layout)
        return false;
    // The hit test needs a current layout, or the click could land on text that has since moved.
    Compose();
    const CPoint point = ClientToColumn(CPoint(client.x(), client.y()));
    Story::CVHitTest hit(point, extend);
    hit.ForceVisitColumn(column);
    hit.VisitColumn(*column);
    if (!hit.HadHit())
        return false;
    const Story::CLogPos pos = hit.GetResult().GetLogPos();
    if (!pos.GetStory())
        return false;
    m_pSelection->SetLayout(layout);
    // Char mode sets the caret at the position; other modes, such as Word on a double click,
    // select around it.
    if (mode == Story::SelectMode::Char)
        m_pSelection->SetCaret(pos, extend);
    else
        m_pSelection->Select(pos, Story::SelectMode::Type(mode), extend);
    // Also scrolls, so dragging past the top or bottom edge moves the text. No timer repeats this,
    // so it advances only as the mouse moves.
    AfterCaretMove();
    return true;
}

void CBaseCtrl::AfterCaretMove()
{
    m_bCaretOn = true;
    if (m_pSelection && m_pSelection->HasPosition())
        EnsureCaretOnScreen(m_pSelection->MapToLayout(GetCurrentLayout()));
    update();
}

void CBaseCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A drag starts only if the press hit a text position; otherwise later moves are ignored.
    m_bDragging = SelectAt(event->position().toPoint(), (event->modifiers() & Qt::ShiftModifier) != 0,
                           Story::SelectMode::Char);
}

void CBaseCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        SelectAt(event->position().toPoint(), true, Story::SelectMode::Char);
}

void CBaseCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

void CBaseCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // m_bDragging was cleared by the first click's release and is not set again, so small moves
    // after a double click keep the word selected.
    if (event->button() == Qt::LeftButton)
        SelectAt(event->position().toPoint(), false, Story::SelectMode::Word);
}

void CBaseCtrl::wheelEvent(QWheelEvent* event)
{
    // A usual wheel notch is 120, so -240 gives -2 steps. Without Ctrl one notch up scrolls back
    // 48 pixels; with Ctrl two notches up take 100 percent to 121, within SetZoom's limits.
    const int steps = event->angleDelta().y() / 120;
    if (event->modifiers() & Qt::ControlModifier) {
        // The library's own zoom gesture: ten percent a notch.
        SetZoom(GetZoom() * std::pow(1.1, steps));
    } else {
        SetScrollPos(m_nScrollY - steps * 3 * kLineStep);
    }
    event->accept();
}

void CBaseCtrl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The caret shows at once on focus instead of waiting for the first timer tick.
    m_bCaretOn = true;
    m_pBlink->start();
    update();
}

void CBaseCtrl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_pBlink->stop();
    // paintEvent draws the caret only with focus, so this repaint removes it.
    update();
}

} // namespace VuiStory
