#include "dialogs/fields/InsertUserDetailsDlg.h"

#include "model/text/fields/GlyphFieldUserDetails.h"

IMPLEMENT_DYNCREATE(InsertUserDetailsDlg, CObject)

InsertUserDetailsDlg::InsertUserDetailsDlg() : InsertFieldPickerDlg(IDD, QStringLiteral("User Details"), Extras::PrefixAndPostfix, true) {}

QList<QPair<QString, int>> InsertUserDetailsDlg::MakeRows() const
{
    QList<QPair<QString, int>> rows;
    for (int kind = 0; kind < GlyphFieldUserDetails::kKindCount; ++kind)
        rows.append({GlyphFieldUserDetails::GetDetailLabel(kind).ToQString(), kind});
    return rows;
}
