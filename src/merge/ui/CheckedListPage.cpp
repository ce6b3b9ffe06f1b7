/*
 * Builds a one-column list of check boxes with three buttons that set or flip the ticks. The list
 * is created in OnInitDialog, so SetRows may be called only after that. GetTicked takes its texts
 * from the rows GetTickedRows finds, so the two agree in content and order.
 */
#include "merge/ui/CheckedListPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/services/DialogText.h"

CheckedListPage::CheckedListPage(UINT templateId, UINT listId, UINT headingId)
    : CPropertyPage(templateId), m_nListId(listId), m_nHeadingId(headingId)
{
}

CheckedListPage::~CheckedListPage() = default;

BOOL CheckedListPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(m_nListId));
    m_pList->setColumnCount(1);
    m_pList->setHeaderLabels({DialogText(m_nHeadingId)});
    m_pList->setRootIsDecorated(false);
    m_pList->header()->setStretchLastSection(true);
    layout->addWidget(m_pList, 1);
    auto* buttons = new QHBoxLayout;
    // apply maps a row's present tick to its new one, so the three buttons share one loop. The
    // slot outlives this call, so it holds its own copy of apply and reaches the list through
    // this.
    auto button = [&](UINT id, const char* text, auto apply) {
        auto* push = new QPushButton(QString::fromLatin1(text), this);
        push->setObjectName(QString::number(id));
        connect(push, &QPushButton::clicked, this, [this, apply] {
            for (int i = 0; i < m_pList->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = m_pList->topLevelItem(i);
                item->setCheckState(0, apply(item->checkState(0) == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
            }
        });
        buttons->addWidget(push);
    };
    button(IDC_SELECT_ALL, "Select &All", [](bool) { return true; });
    button(IDC_SELECT_NONE, "Select N&one", [](bool) { return false; });
    button(IDC_TOGGLE, "&Toggle Select", [](bool ticked) { return !ticked; });
    buttons->addStretch();
    layout->addLayout(buttons);
    return TRUE;
}

void CheckedListPage::SetRows(const QStringList& texts)
{
    // Earlier ticks are lost with the old rows; each new row starts ticked.
    m_pList->clear();
    for (const QString& text : texts) {
        auto* item = new QTreeWidgetItem(m_pList, {text});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
}

QStringList CheckedListPage::GetTicked() const
{
    QStringList ticked;
    for (int row : GetTickedRows())
        ticked.append(m_pList->topLevelItem(row)->text(0));
    return ticked;
}

std::vector<int> CheckedListPage::GetTickedRows() const
{
    std::vector<int> rows;
    // m_pList is null until OnInitDialog has run, and the result is then empty, which protects
    // GetTicked too.
    for (int i = 0; m_pList && i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->checkState(0) == Qt::Checked)
            rows.push_back(i);
    return rows;
}
