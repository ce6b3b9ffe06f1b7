/*
 * Lists the text formats and, for the selected one, its converters, all taken from the
 * TextFilterManager. Selecting a format refills the converter list, and choosing a converter
 * passes it to the manager straight away. The page therefore holds no choices itself: OnOK has the
 * manager save them, and OnCancel has it load again.
 */
#include "dialogs/options/OptionsManagerTextImport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

#include <vector>

#include "text/TextFilterManager.h"

OptionsManagerTextImport::OptionsManagerTextImport(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog), m_pFormats(new QListWidget(this)),
      m_pConverters(new QComboBox(this))
{
    m_pFormats->setObjectName(QString::number(IDC_FORMATS));
    m_pConverters->setObjectName(QString::number(IDC_CONVERTERS));
    auto* layout = new QGridLayout(this);
    auto* formatLabel = new QLabel(QStringLiteral("&Format:"), this);
    formatLabel->setBuddy(m_pFormats);
    auto* converterLabel = new QLabel(QStringLiteral("&Convertor:"), this);
    converterLabel->setBuddy(m_pConverters);
    layout->addWidget(formatLabel, 0, 0);
    layout->addWidget(m_pFormats, 1, 0);
    layout->addWidget(converterLabel, 2, 0);
    layout->addWidget(m_pConverters, 3, 0);
    connect(m_pFormats, &QListWidget::currentRowChanged, this, [this] { FillConverters(); });
    // Row and index are passed as bare numbers, so both lists must keep the order in which the
    // manager filled them; sorting either would set the wrong converter.
    connect(m_pConverters, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (m_pManager && m_pFormats->currentRow() >= 0)
            m_pManager->SetFilterFromCombo(m_pFormats->currentRow(), index);
    });
}

BOOL OptionsManagerTextImport::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    // Must be set before a row is selected below: that selection runs FillConverters, which leaves
    // the converter list empty while there is no manager.
    m_pManager = TextFilterManager::GetInstance(true, true);
    std::vector<CString> formats;
    m_pManager->FillFormatList(formats);
    for (const CString& format : formats)
        m_pFormats->addItem(format.ToQString());
    if (m_pFormats->count())
        m_pFormats->setCurrentRow(0);
    return TRUE;
}

void OptionsManagerTextImport::FillConverters()
{
    m_pConverters->clear();
    if (!m_pManager || m_pFormats->currentRow() < 0)
        return;
    std::vector<CString> converters;
    const int selected = m_pManager->FillFilterCombo(converters, m_pFormats->currentRow());
    for (const CString& converter : converters)
        m_pConverters->addItem(converter.ToQString());
    // Selecting from code doesn't emit activated, so showing the manager's choice doesn't set it
    // again.
    m_pConverters->setCurrentIndex(selected);
}

void OptionsManagerTextImport::OnOK()
{
    if (m_pManager)
        m_pManager->SaveChoices();
}

void OptionsManagerTextImport::OnCancel()
{
    // The stored choices again, without this page's.
    if (m_pManager)
        m_pManager->Load();
}
