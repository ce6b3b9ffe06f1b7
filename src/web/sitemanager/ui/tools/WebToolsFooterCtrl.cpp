/*
 * Runs the row of controls under the list, where a change is passed on to the list for the whole
 * column. Each control knows its column and sends user actions to the list as messages. The footer
 * keeps the controls in one array per kind, addressed by kind and slot, and asks the header which
 * kind and slot a column has. Controls are created disabled and hidden, then shown by
 * PositionControl and enabled per column or all together. Keyboard focus moves between enabled
 * controls by column number.
 */
#include "web/sitemanager/ui/tools/WebToolsFooterCtrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"
#include "web/sitemanager/ui/tools/WebToolsListCtrl.h"

namespace CP = WebToolsCellPainter;

WTFCComboBox::WTFCComboBox(WebToolsListCtrl* list, QWidget* parent, int column)
    : WebToolsKeyForwarding<QComboBox>(parent), m_nColumn(column)
{
    SetList(list);
    // Qt emits activated for user choices and not for setCurrentIndex, so code can set the
    // selection without sending a message back to the list.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int selection) {
        if (m_pList)
            m_pList->OnComboSelChangeMsg(m_nColumn, selection);
    });
}

void WTFCComboBox::mousePressEvent(QMouseEvent* event)
{
    if (m_pList)
    {
        // Both messages go out before the base class handles the press, so the list has dealt with
        // them by the time the popup opens.
        m_pList->OnTidyControlsMsg(m_nColumn);
        m_pList->OnPreActivationFtComboMsg(m_nColumn);
    }
    QComboBox::mousePressEvent(event);
}

WTFCCEdit::WTFCCEdit(WebToolsListCtrl* list, QWidget* parent, int column) : WebToolsNumericEdit(parent), m_nColumn(column)
{
    SetList(list);
    // textEdited fires for typing and not for setText, so a text set from code is not reported as
    // a user change.
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) {
        if (m_pList)
            m_pList->OnEditChangeMsg(m_nColumn, this);
    });
}

void WTFCCEdit::mousePressEvent(QMouseEvent* event)
{
    if (m_pList)
        m_pList->OnTidyControlsMsg(m_nColumn);
    QLineEdit::mousePressEvent(event);
}

WTFCCheckBox::WTFCCheckBox(WebToolsListCtrl* list, QWidget* parent, int column, bool radio)
    : WebToolsKeyForwarding<QAbstractButton>(parent), m_bRadio(radio), m_nColumn(column)
{
    SetList(list);
    setText(radio ? QStringLiteral("RadioButton") : QStringLiteral("CheckBox"));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_pList)
            return;
        if (m_bRadio)
        {
            // A radio button only switches on by a click; clicking one already set, or the one in
            // column 0, sends nothing.
            if (m_nColumn > 0 && !m_bOn)
            {
                SetOn(true);
                m_pList->OnRadioChangeMsg(m_nColumn, 1);
            }
            return;
        }
        // In column 0 a click leaves the stored state alone and reports it as it stands; elsewhere
        // the state flips first and the new value is reported.
        if (m_nColumn > 0)
            SetOn(!m_bOn);
        m_pList->OnCheckChangeMsg(m_nColumn, m_bOn ? 1 : 0);
    });
}

// The state is kept apart from Qt's own checked flag and changing it emits no signal, so it can be
// set from code without a message to the list.
void WTFCCheckBox::SetOn(bool on)
{
    if (m_bOn == on)
        return;
    m_bOn = on;
    update();
}

void WTFCCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool focused = hasFocus();
    painter.fillRect(rect(), focused ? CP::Highlight() : CP::ButtonFace());
    QColor textColour = CP::WindowText();
    if (!isEnabled())
        textColour = CP::GreyText();
    else if (focused)
        textColour = CP::HighlightText();
    int textLeft = 7;
    // Column 0 shows its text without a box, starting 7 pixels in.
    if (m_nColumn > 0)
    {
        // The corners are inclusive, which makes the box 12 by 12. Without a text it is centred: a
        // control 40 wide puts it at 14.
        QRect box(QPoint(6, 3), QPoint(17, 14));
        if (text().isEmpty())
            box.moveLeft((width() - box.width()) / 2);
        const QColor fill = isEnabled() ? QColor(Qt::white) : CP::ButtonFace();
        // The box is drawn unset and the tick added separately, because the frame takes the
        // highlighted text colour under focus while the tick must stay black on the white fill.
        if (m_bRadio)
            CP::DrawRadio(painter, box, isEnabled(), m_bOn);
        else
            CP::DrawCheckBox(painter, box, fill, textColour, false);
        if (m_bOn && !m_bRadio)
            CP::DrawTick(painter, box, isEnabled() ? QColor(Qt::black) : CP::GreyText());
        // With the box at its usual place this gives 22, 4 pixels clear of its right edge.
        textLeft = box.right() + 1 + 4;
    }
    CP::DrawCellText(painter, rect(), CString(text()), textColour, textLeft);
}

WTFCRadioButton::WTFCRadioButton(WebToolsListCtrl* list, QWidget* parent, int column)
    : WTFCCheckBox(list, parent, column, true)
{
}

WTFCCDialogButton::WTFCCDialogButton(WebToolsListCtrl* list, QWidget* parent, int column, WebToolsHeaderCtrl* header)
    : WebToolsDialogButtonBase(parent), m_nColumn(column), m_pHeader(header)
{
    SetList(list);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_pList)
            m_pList->OnDialogChangeMsg(m_nColumn, this);
    });
}

void WTFCCDialogButton::paintEvent(QPaintEvent*)
{
    // Asked at every paint, so a change in the header shows at the next repaint; without a header
    // the button is drawn as not editable.
    const bool editable = m_pHeader && m_pHeader->IsFooterEditable(m_nColumn);
    PaintButton(editable, 4, 6);
}

WebToolsFooterCtrl::WebToolsFooterCtrl(WebToolsListCtrl* list) : QWidget(list), m_pList(list)
{
    setObjectName(QStringLiteral("1234"));
    setAutoFillBackground(true);
    setFont(list->font());
}

WebToolsFooterCtrl::~WebToolsFooterCtrl() = default;

// The one mapping from kind and slot to a stored pointer, shared by creation, lookup and deletion.
// It returns the address so that callers can fill or clear the place, and null for a slot outside
// the array: check box slot 7 is valid, combo slot 5 is not.
QWidget** WebToolsFooterCtrl::Place(ColumnKind kind, int slot) const
{
    auto in = [slot](auto& places, int used) -> QWidget** {
        if (slot < 0 || slot >= used)
            return nullptr;
        return const_cast<QWidget**>(&places[static_cast<size_t>(slot)]);
    };
    switch (kind)
    {
    case ColumnKind::ComboBox:
        return in(m_Combos, 5);
    case ColumnKind::Edit:
        return in(m_Edits, 5);
    case ColumnKind::RadioButton:
        return in(m_Radios, 5);
    case ColumnKind::CheckBox:
        return in(m_Checks, 8);
    case ColumnKind::DialogButton:
        return in(m_DialogButtons, 5);
    case ColumnKind::CustomEdit:
        return in(m_CustomEdits, 1);
    }
    return nullptr;
}

void WebToolsFooterCtrl::CreateFooterControl(int column, ColumnKind kind, int slot)
{
    // Set even when the slot turns out invalid. MoveFocus stops at this column, so the columns
    // must be created in ascending order.
    m_nLastColumn = column;
    QWidget** found = Place(kind, slot);
    if (!found)
        return;
    QWidget*& place = *found;
    // An existing control is kept as it is, with its original column, and just takes the footer's
    // current font.
    if (!place)
    {
        const bool editable = m_pHeader && m_pHeader->IsFooterEditable(column);
        switch (kind)
        {
        case ColumnKind::ComboBox:
        {
            auto* combo = new WTFCComboBox(m_pList, this, column);
            combo->setGeometry(0, 0, 70, 200);
            combo->setObjectName(QString::number(kComboBase + slot));
            place = combo;
            break;
        }
        case ColumnKind::Edit:
        case ColumnKind::CustomEdit:
        {
            auto* edit = new WTFCCEdit(m_pList, this, column);
            edit->setReadOnly(!editable);
            edit->setObjectName(
                QString::number((kind == ColumnKind::Edit ? kEditBase : kCustomEditBase) + slot));
            place = edit;
            break;
        }
        case ColumnKind::CheckBox:
        {
            auto* check = new WTFCCheckBox(m_pList, this, column, false);
            check->setObjectName(QString::number(kCheckBase + slot));
            place = check;
            break;
        }
        case ColumnKind::RadioButton:
        {
            auto* radio = new WTFCRadioButton(m_pList, this, column);
            radio->setObjectName(QString::number(kRadioBase + slot));
            place = radio;
            break;
        }
        case ColumnKind::DialogButton:
        {
            auto* button = new WTFCCDialogButton(m_pList, this, column, m_pHeader);
            button->setObjectName(QString::number(kDialogBase + slot));
            if (m_pHeader && m_pHeader->ShowsColour(column))
                button->SetSwatch(true, Qt::white, false);
            place = button;
            break;
        }
        }
        // PositionControl shows the control later, and it takes no input until it is enabled.
        place->setEnabled(false);
        place->hide();
    }
    place->setFont(font());
}

void WebToolsFooterCtrl::DestroyFooterControl(ColumnKind kind, int slot)
{
    if (QWidget** place = Place(kind, slot))
    {
        // Deleting an empty place does nothing. The pointer must be cleared afterwards, since
        // CreateFooterControl builds a control only in an empty place.
        delete *place;
        *place = nullptr;
    }
}

QWidget* WebToolsFooterCtrl::GetFooterControl(ColumnKind kind, int slot) const
{
    QWidget** place = Place(kind, slot);
    return place ? *place : nullptr;
}

QWidget* WebToolsFooterCtrl::GetColumnControl(int column) const
{
    if (!m_pHeader || !m_pHeader->GetColumnInfo(column))
        return nullptr;
    return GetFooterControl(m_pHeader->GetColumnKind(column), m_pHeader->GetColumnSlot(column));
}

bool WebToolsFooterCtrl::IsFooterControlEnabled(ColumnKind kind, int slot) const
{
    QWidget* control = GetFooterControl(kind, slot);
    return control && control->isEnabled();
}

void WebToolsFooterCtrl::EnableFooterControl(ColumnKind kind, int slot, bool enable)
{
    // While the whole footer is off, requests for a single control are dropped, not remembered.
    if (!m_bEnabled)
        return;
    if (QWidget* control = GetFooterControl(kind, slot))
        control->setEnabled(enable);
}

// Switching on enables every control, including those disabled one by one before, so per-column
// states have to be applied again afterwards. Force repeats the work when the state is unchanged,
// for instance for controls created since, which start disabled.
void WebToolsFooterCtrl::EnableControls(bool enable, bool force)
{
    if (!force && enable == m_bEnabled)
        return;
    m_bEnabled = enable;
    for (auto* places : {m_Combos.data(), m_Radios.data(), m_DialogButtons.data()})
        for (int i = 0; i < 5; ++i)
            if (places[i])
                places[i]->setEnabled(enable);
    for (QWidget* control : m_Edits)
        if (control)
            control->setEnabled(enable);
    for (QWidget* control : m_Checks)
        if (control)
            control->setEnabled(enable);
    for (QWidget* control : m_CustomEdits)
        if (control)
            control->setEnabled(enable);
    update();
}

void WebToolsFooterCtrl::SetCountText(int ticked, int rows)
{
    if (!m_bBuilt)
        return;
    CString text;
    // With 3 of 12 rows ticked the text starts with "3/12 ", followed by the resource string.
    text.Format(u"%d/%d ", ticked, rows);
    text += LoadResString(6749);
    // Looks up the check box in slot 0 by the object name it got on creation; changing that naming
    // would stop the count from appearing.
    if (QWidget* control = findChild<QWidget*>(QString::number(kCheckBase), Qt::FindDirectChildrenOnly))
    {
        static_cast<QAbstractButton*>(control)->setText(text.ToQString());
        control->update();
    }
}

void WebToolsFooterCtrl::PositionControl(ColumnKind kind, int slot, int left, int top, int right, int bottom)
{
    if (!m_bBuilt)
        return;
    if (QWidget* control = GetFooterControl(kind, slot))
    {
        // Right and bottom are exclusive, and a negative size becomes 0: left 50 with right 40
        // gives width 0.
        control->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        control->show();
    }
}

int WebToolsFooterCtrl::GetFooterHeight() const
{
    // The themed height: 22 stored, 2 more with visual themes.
    return m_nHeight + 2;
}

bool WebToolsFooterCtrl::FocusControl(int column, ColumnKind kind, int slot)
{
    if (!m_bEnabled)
        return false;
    // Whether the control is enabled is not checked here; MoveFocus tests that before it calls.
    QWidget* control = GetFooterControl(kind, slot);
    if (!control)
        return false;
    m_nFocusColumn = column;
    control->setFocus(Qt::TabFocusReason);
    // Selecting the text lets the first key typed replace the old value.
    if (auto* edit = dynamic_cast<QLineEdit*>(control))
        edit->selectAll();
    update();
    return true;
}

bool WebToolsFooterCtrl::FocusColumn(int column)
{
    if (!m_pHeader || !m_pHeader->GetColumnInfo(column))
        return false;
    return FocusControl(column, m_pHeader->GetColumnKind(column), m_pHeader->GetColumnSlot(column));
}

int WebToolsFooterCtrl::MoveFocus(bool forward)
{
    if (m_pHeader)
    {
        const int step = forward ? 1 : -1;
        // Steps over columns without a control or with a disabled one: from column 1, with 2
        // disabled and 3 enabled, it lands on 3. There is no wrap-around; past either end it beeps
        // and returns the unchanged column.
        for (int column = m_nFocusColumn + step; column >= 0 && column <= m_nLastColumn; column += step)
        {
            QWidget* control = GetColumnControl(column);
            if (control && control->isEnabled())
            {
                FocusColumn(column);
                return m_nFocusColumn;
            }
        }
    }
    QApplication::beep();
    return m_nFocusColumn;
}

void WebToolsFooterCtrl::ClearFocusMark()
{
    if (m_nFocusColumn >= 0)
    {
        // -1 means no column is marked, so the next forward move starts at column 0.
        m_nFocusColumn = -1;
        update();
    }
}
