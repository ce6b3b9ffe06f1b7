#include "dialogs/fields/InsertWebPageInfoDlg.h"

#include "model/text/fields/GlyphFieldWebPageInfo.h"

IMPLEMENT_DYNCREATE(InsertWebPageInfoDlg, CObject)

InsertWebPageInfoDlg::InsertWebPageInfoDlg() : InsertFieldPickerDlg(IDD, QStringLiteral("Web Page Information"), Extras::UpdateBox, true) {}

QList<QPair<QString, int>> InsertWebPageInfoDlg::MakeRows() const
{
    QList<QPair<QString, int>> rows;
    for (int type = 0; type < 5; ++type)
        rows.append({GlyphFieldWebPageInfo::GetTypeDescription(type).ToQString(), type});
    return rows;
}
