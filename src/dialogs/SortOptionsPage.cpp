/*
 * Builds a property page of two check boxes and an order combo, and keeps their state in fields
 * that outlast the controls' use. The constructor creates the controls, OnInitDialog fills them
 * from the fields, and OnOK copies them back, so the getters show a user's changes only after OK.
 */
#include "dialogs/SortOptionsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/services/DialogText.h"

namespace {

// "Normal", the short and long weekdays, the short and long months.
constexpr UINT kOrders[] = {5492, 5488, 5489, 5490, 5491};

} // namespace

// The order text starts as the first order's, so GetOrder has a usable answer even if the page is
// never initialised.
SortOptionsPage::SortOptionsPage(UINT templateId, UINT orderId, UINT orderLabelId)
    : CPropertyPage(templateId), m_strOrder(DialogText(kOrders[0]))
{
    m_pColumn = new QVBoxLayout(this);
    m_pCaseSensitive = new QCheckBox(DialogText(IDC_CASE_SENSITIVE), this);
    m_pCaseSensitive->setObjectName(QString::number(IDC_CASE_SENSITIVE));
    m_pNumbersAsText = new QCheckBox(DialogText(IDC_NUMBERS_AS_TEXT), this);
    m_pNumbersAsText->setObjectName(QString::number(IDC_NUMBERS_AS_TEXT));
    auto* label = new QLabel(DialogText(orderLabelId), this);
    m_pOrder = new QComboBox(this);
    m_pOrder->setObjectName(QString::number(orderId));
    label->setBuddy(m_pOrder);
    m_pColumn->addWidget(m_pCaseSensitive);
    m_pColumn->addWidget(m_pNumbersAsText);
    m_pColumn->addWidget(label);
    m_pColumn->addWidget(m_pOrder);
    m_pColumn->addStretch(1);
    connect(m_pCaseSensitive, &QCheckBox::toggled, this, [this] { SetModified(); });
    connect(m_pNumbersAsText, &QCheckBox::toggled, this, [this] { SetModified(); });
    // Qt emits activated only for a user's choice, so filling the combo in OnInitDialog does not
    // mark the page modified.
    connect(m_pOrder, &QComboBox::activated, this, [this] { SetModified(); });
}

BOOL SortOptionsPage::OnInitDialog()
{
    // Emptied first, so that a second initialisation does not list the orders twice.
    m_pOrder->clear();
    for (UINT id : kOrders)
        m_pOrder->addItem(DialogText(id));
    // The combo starts at the first order at each initialisation, and m_strOrder is set to match
    // below; the check boxes take their state from the fields.
    m_pOrder->setCurrentIndex(0);
    m_pCaseSensitive->setChecked(m_bCaseSensitive);
    m_pNumbersAsText->setChecked(m_bNumbersAsText);
    m_strOrder = CString(m_pOrder->currentText());
    return TRUE;
}

void SortOptionsPage::OnOK()
{
    m_bCaseSensitive = m_pCaseSensitive->isChecked();
    m_bNumbersAsText = m_pNumbersAsText->isChecked();
    m_strOrder = CString(m_pOrder->currentText());
}
