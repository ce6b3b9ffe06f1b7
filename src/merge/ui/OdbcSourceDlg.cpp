#include "merge/ui/OdbcSourceDlg.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/DialogButtons.h"
#include "platform/ui/DialogText.h"

OdbcSourceDlg::OdbcSourceDlg(std::vector<OdbcSources::Source> sources, QWidget* parent)
    : VCResourceDialog(IDS_TITLE, parent), m_sources(std::move(sources))
{
    setWindowTitle(DialogText(IDS_TITLE));
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    layout->addWidget(m_pList);
    layout->addWidget(MakeOkCancelButtons(*this));
    // The clicked row, not whatever row was current before the click.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_pList->setCurrentItem(item);
        OnOK();
    });
}

BOOL OdbcSourceDlg::OnInitDialog()
{
    m_pList->clear();
    for (const OdbcSources::Source& source : m_sources) {
        auto* item = new QListWidgetItem(source.name + QStringLiteral(" (") + source.description + u')', m_pList);
        item->setData(Qt::UserRole, source.name);
    }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(0);
    return TRUE;
}

void OdbcSourceDlg::OnOK()
{
    const QListWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    m_strChosen = item->data(Qt::UserRole).toString();
    VCResourceDialog::OnOK();
}
