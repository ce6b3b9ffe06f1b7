#include "dialogs/fields/InsertDocInfoDlg.h"

#include "model/text/fields/GlyphFieldDocInfo.h"

IMPLEMENT_DYNCREATE(InsertDocInfoDlg, CObject)

InsertDocInfoDlg::InsertDocInfoDlg() : InsertFieldPickerDlg(IDD, QStringLiteral("Site Information"), Extras::UpdateBox, true) {}

QList<QPair<QString, int>> InsertDocInfoDlg::MakeRows() const
{
    QList<QPair<QString, int>> rows;
    for (int kind = 0; kind < 7; ++kind)
        rows.append({GlyphFieldDocInfo::GetKindDescription(kind).ToQString(), kind});
    return rows;
}
