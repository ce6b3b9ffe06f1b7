#include "ui/controls/EditableListCtrlItemInteger.h"

#include <algorithm>

#include "platform/ui/grids/VUIInPlaceIntegerEdit.h"
#include "ui/controls/EditableListCtrl.h"

CString EditableListCtrlItemInteger::GetValue() const
{
    return CString(QString::number(m_nValue));
}

bool EditableListCtrlItemInteger::BeginEdit(int row)
{
    GetList()->OpenInPlaceEdit(new VUIInPlaceIntegerEdit(row, 1, m_nMinimum, m_nMaximum, CString(QString::number(m_nValue))),
                               GetValueRect(row));
    return true;
}

void EditableListCtrlItemInteger::SetValue(int row, const CString& text)
{
    // As "%d" reads: an optional sign and the leading digits.
    const QString typed = text.ToQString().trimmed();
    int end = 0;
    if (end < typed.size() && (typed[end] == u'-' || typed[end] == u'+'))
        ++end;
    const int digits = end;
    while (end < typed.size() && typed[end].isDigit())
        ++end;
    bool ok = end > digits;
    const long long number = ok ? typed.left(end).toLongLong(&ok) : 0;
    // The edit is limited to the bounds; a typed number beyond them stops there.
    if (ok)
        m_nValue = static_cast<int>(std::clamp<long long>(number, m_nMinimum, m_nMaximum));
    NotifyChanged(row);
}
