#include "dialogs/fields/InsertDateTimeDlg.h"

#include "model/text/fields/GlyphFieldDateTime.h"

IMPLEMENT_DYNCREATE(InsertDateTimeDlg, CObject)

InsertDateTimeDlg::InsertDateTimeDlg() : InsertFieldPickerDlg(IDD, QStringLiteral("Date and Time"), Extras::UpdateBox, false) {}

QList<QPair<QString, int>> InsertDateTimeDlg::MakeRows() const
{
    static constexpr int kCodes[] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 0, 1, 2, 3, 4};
    QList<QPair<QString, int>> rows;
    for (const int code : kCodes)
        rows.append({GlyphFieldDateTime::FormatDateTime(code).ToQString(), code});
    return rows;
}
