#include "platform/ui/grids/VUIInPlaceIntegerEdit.h"

#include <QRegularExpressionValidator>

VUIInPlaceIntegerEdit::VUIInPlaceIntegerEdit(int row, int column, int minimum, int maximum, const CString& initial)
    : VUIInPlaceListEdit(row, column, initial), m_nMinimum(minimum), m_nMaximum(maximum)
{
    // A minus sign only when the range has negative numbers.
    const QString pattern = minimum < 0 ? QStringLiteral("-?[0-9]{0,10}") : QStringLiteral("[0-9]{0,10}");
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}
