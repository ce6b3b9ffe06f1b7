/*
 * Switches separations on or off and lets the user tick the plates to print. The list mirrors the
 * sheet's plates row by row and is first filled in OnSetActive, not in OnInitDialog. ShowPlates
 * rebuilds it under m_bShowing.
 */
#include "dialogs/print/PrintSeparationsPage.h"

#include <QCheckBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "dialogs/print/CPrintBasePropertySheet.h"
#include "document/print/DNDocPrintInfo.h"

PrintSeparationsPage::PrintSeparationsPage(CPrintBasePropertySheet& sheet) : CPropertyPage(0), m_rSheet(sheet)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Separations");
    setObjectName(QStringLiteral("PrintSeparationsPage"));
}

PrintSeparationsPage::~PrintSeparationsPage() = default;

BOOL PrintSeparationsPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pSeparate = new QCheckBox(QStringLiteral("Print &separations"), this);
    m_pSeparate->setObjectName(QStringLiteral("separate"));
    layout->addWidget(m_pSeparate);
    m_pPlates = new QListWidget(this);
    m_pPlates->setObjectName(QStringLiteral("plates"));
    layout->addWidget(m_pPlates, 1);
    connect(m_pSeparate, &QCheckBox::toggled, this, [this](bool on) {
        if (m_bShowing || !m_rSheet.GetPrintInfo())
            return;
        m_rSheet.GetPrintInfo()->SetEnableSeps(on);
        m_rSheet.SettingsChanged();
        // Reads the switch back from the sheet, which also enables or greys the plate list.
        ShowPlates();
    });
    connect(m_pPlates, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_bShowing)
            return;
        const int row = m_pPlates->row(item);
        // A reference into the sheet's own list, so the tick is stored directly. Rows and plates
        // must therefore keep the same order.
        auto& plates = m_rSheet.GetPlates();
        if (row >= 0 && row < int(plates.size()))
            plates[size_t(row)].on = item->checkState() == Qt::Checked;
    });
    return TRUE;
}

BOOL PrintSeparationsPage::OnSetActive()
{
    // The layout and range may have changed the sheets' colours.
    m_rSheet.FindPlates();
    ShowPlates();
    return TRUE;
}

void PrintSeparationsPage::ShowPlates()
{
    if (!m_pSeparate)
        return;
    // Items join the list before their tick is set, and setting the flags already emits
    // itemChanged. Unguarded, the handler would see an unticked item and switch off the very plate
    // that is being shown.
    m_bShowing = true;
    m_pSeparate->setChecked(m_rSheet.IsSeparateOn());
    m_pPlates->clear();
    for (const auto& choice : m_rSheet.GetPlates()) {
        auto* item = new QListWidgetItem(choice.plate.name.ToQString(), m_pPlates);
        // Leaving out the selectable flag means rows can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(choice.on ? Qt::Checked : Qt::Unchecked);
    }
    m_pPlates->setEnabled(m_rSheet.IsSeparateOn());
    m_bShowing = false;
}
