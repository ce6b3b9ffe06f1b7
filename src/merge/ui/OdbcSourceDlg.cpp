/*
 * Fills a list with the sources given to the constructor and keeps the name of the row that was
 * current when OK ran.
 */
#include "merge/ui/OdbcSourceDlg.h"

#include <QListWidget>

#include "merge/ui/ChoiceListLayout.h"
#include "platform/ui/services/DialogText.h"

OdbcSourceDlg::OdbcSourceDlg(std::vector<OdbcSources::Source> sources, QWidget* parent)
    : VCResourceDialog(IDS_TITLE, parent), m_sources(std::move(sources))
{
    setWindowTitle(DialogText(IDS_TITLE));
    m_pList = LayOutChoiceList(*this, IDC_LIST, [this] { OnOK(); });
}

BOOL OdbcSourceDlg::OnInitDialog()
{
    m_pList->clear();
    for (const OdbcSources::Source& source : m_sources) {
        auto* item = new QListWidgetItem(source.name + QStringLiteral(" (") + source.description + u')', m_pList);
        // The label, such as "Sales (Test data)", is only for reading; OnOK takes the bare name
        // from here.
        item->setData(Qt::UserRole, source.name);
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    return TRUE;
}

void OdbcSourceDlg::OnOK()
{
    // Without a current row, as in an empty list, OK does nothing and the dialog stays open.
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    m_strChosen = item->data(Qt::UserRole).toString();
    VCResourceDialog::OnOK();
}
