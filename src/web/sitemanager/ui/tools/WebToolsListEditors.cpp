/*
 * Implements the controls that sit over cells, all parented to the list's viewport and created
 * hidden, and the key forwarding they share. A key press goes first to the list's OnKeyDownMsg,
 * and the control's own Qt handling runs only if that returns false. SetList must have been called
 * for this; without a list a control handles its keys like a plain widget.
 */
#include "web/sitemanager/ui/tools/WebToolsListEditors.h"

#include <QPainter>
#include <QRegularExpressionValidator>

#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

namespace CP = WebToolsCellPainter;

template <class Base>
bool WebToolsKeyForwarding<Base>::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_pList)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        int code = key->key();
        Qt::KeyboardModifiers modifiers = key->modifiers();
        // Shift+Tab arrives as Backtab and is rewritten as Tab with Shift, the form the list
        // expects.
        if (code == Qt::Key_Backtab)
        {
            code = Qt::Key_Tab;
            modifiers |= Qt::ShiftModifier;
        }
        if (m_pList->OnKeyDownMsg(code, modifiers))
        {
            key->accept();
            return true;
        }
    }
    return Base::event(event);
}

// The template's body is in this source file, so other sources can link only to the bases
// instantiated here; a new base needs its own line.
template class WebToolsKeyForwarding<QLineEdit>;
template class WebToolsKeyForwarding<QComboBox>;
template class WebToolsKeyForwarding<QAbstractButton>;

WebToolsNumericEdit::WebToolsNumericEdit(QWidget* parent) : WebToolsKeyForwarding<QLineEdit>(parent) {}

// The pattern checks characters, not the form of a number, so empty text and "1-2" pass too. The
// validator is a child of the edit and is deleted with it.
void WebToolsNumericEdit::SetNumeric(bool numeric)
{
    m_bNumeric = numeric;
    // Digits only, with the minus sign let through.
    if (numeric)
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9]*")), this));
    else
        setValidator(nullptr);
}

WTLCCombo::WTLCCombo(WebToolsListCtrl* list, int slot, bool sorted)
    : WebToolsKeyForwarding<QComboBox>(list->viewport()), m_nSlot(slot), m_bSorted(sorted)
{
    SetList(list);
    setEditable(false);
    setGeometry(0, 0, 70, 200);
    setObjectName(QString::number(31062 + slot));
    setFont(list->font());
    hide();
}

int WTLCCombo::AddString(const QString& text)
{
    if (!m_bSorted)
    {
        addItem(text);
        return count() - 1;
    }
    // Skips entries that are equal apart from case, so a new one goes after them: adding "ALPHA"
    // to "Alpha", "beta" gives index 1. The returned index holds only until something is inserted
    // before it.
    int at = 0;
    while (at < count() && QString::compare(itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    insertItem(at, text);
    return at;
}

WTLCEdit::WTLCEdit(WebToolsListCtrl* list) : WebToolsNumericEdit(list->viewport())
{
    SetList(list);
    setObjectName(QStringLiteral("31061"));
    setFont(list->font());
    hide();
}

WebToolsDialogButtonBase::WebToolsDialogButtonBase(QWidget* parent) : WebToolsKeyForwarding<QAbstractButton>(parent)
{
    setText(QStringLiteral("DialogButton"));
    setFocusPolicy(Qt::StrongFocus);
}

void WebToolsDialogButtonBase::SetSwatch(bool on, const QColor& colour, bool mixed)
{
    m_bSwatch = on;
    m_Colour = colour;
    m_bMixed = mixed;
    update();
}

void WebToolsDialogButtonBase::PaintButton(bool raised, int swatchInset, int textInset)
{
    QPainter painter(this);
    const bool focused = hasFocus();
    const QRect area = rect();
    painter.fillRect(area, focused ? CP::Highlight() : CP::ButtonFace());
    QColor textColour = focused ? CP::HighlightText() : CP::WindowText();
    // Comes after the focus colours so that grey text wins on a disabled button.
    if (!isEnabled())
        textColour = CP::GreyText();
    if (raised)
    {
        // A light top and left with a dark bottom and right look raised; swapping them while
        // pressed looks sunken.
        const bool down = isDown();
        painter.setPen(down ? CP::ButtonShadow() : QColor(Qt::white));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.topLeft(), area.bottomLeft());
        painter.setPen(down ? QColor(Qt::white) : CP::ButtonShadow());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.drawLine(area.topRight(), area.bottomRight());
        if (m_bSwatch)
            CP::DrawSwatch(painter, area, swatchInset, m_Colour, m_bMixed, textColour);
    }
    else
    {
        painter.setPen(textColour);
        // A one-pixel outline reaches one pixel past the rectangle's size, so 70 by 20 is drawn as
        // 69 by 19 to stay inside.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    if (!m_bSwatch)
        CP::DrawCellText(painter, area, CString(text()), textColour, textInset);
}

WTLCDialogButton::WTLCDialogButton(WebToolsListCtrl* list) : WebToolsDialogButtonBase(list->viewport())
{
    SetList(list);
    setObjectName(QStringLiteral("31087"));
    setFont(list->font());
    hide();
}

void WTLCDialogButton::paintEvent(QPaintEvent*)
{
    PaintButton(true, 3, 2);
}
