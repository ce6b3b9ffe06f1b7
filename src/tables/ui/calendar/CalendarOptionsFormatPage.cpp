/*
 * Lets the user pick or edit a table format and previews it on a temporary calendar. A new choice
 * goes into the sheet through SetTableFormat, and ShowPreview then builds a fresh calendar from
 * the sheet's options and format. The page owns that calendar while the preview window is only
 * handed a raw pointer to it, so the window must be detached before the calendar is replaced or
 * destroyed.
 */
#include "tables/ui/calendar/CalendarOptionsFormatPage.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/DornelDoc.h"
#include "model/tables/CalendarTableObject.h"
#include "platform/ui/services/DialogText.h"
#include "tables/ui/calendar/CalendarOptionsSheet.h"
#include "tables/ui/TableFormatPicker.h"
#include "tables/ui/TablePreviewHelper.h"
#include "ui/TablePreviewWnd.h"

CalendarOptionsFormatPage::CalendarOptionsFormatPage(CalendarOptionsSheet* sheet)
    : CPropertyPage(IDD,
                    sheet->IsWizardSheet() ? UINT(CalendarOptionsSheet::IDS_CAPTION) : UINT(IDS_CAPTION)),
      m_pSheet(sheet)
{
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

CalendarOptionsFormatPage::~CalendarOptionsFormatPage()
{
    // m_pPreview is declared after m_pPicker and so is destroyed first; without this the preview
    // window would be left pointing at a deleted calendar.
    if (m_pPicker)
        m_pPicker->GetPreview()->GetPreviewWnd()->SetPreviewObject(nullptr);
}

BOOL CalendarOptionsFormatPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_pPicker = std::make_unique<TableFormatPicker>(m_pSheet->GetDocument(), true, *this, *layout);
    auto* edit = new QPushButton(DialogText(IDC_EDIT), this);
    edit->setObjectName(QString::number(IDC_EDIT));
    edit->setAutoDefault(false);
    layout->addWidget(edit);
    connect(edit, &QPushButton::clicked, this, [this] {
        // A null result leaves the sheet's format as it was. The preview is rebuilt either way.
        if (const Table::TableFormat* format = m_pPicker->EditFormats(this))
            m_pSheet->SetTableFormat(format);
        ShowPreview();
    });
    // The list is filled before its signal is connected, so selecting the initial row does not run
    // OnSelectFormat.
    m_pPicker->Fill(m_pSheet->GetTableFormat());
    connect(m_pPicker->GetList(), &QListWidget::currentRowChanged, this, [this] { OnSelectFormat(); });
    return TRUE;
}

BOOL CalendarOptionsFormatPage::OnSetActive()
{
    if (m_pSheet->IsWizardSheet())
        m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // Rebuilt on every visit, since the other pages may have changed the options in the meantime.
    ShowPreview();
    return CPropertyPage::OnSetActive();
}

BOOL CalendarOptionsFormatPage::OnKillActive()
{
    return CPropertyPage::OnKillActive();
}

BOOL CalendarOptionsFormatPage::OnWizardFinish()
{
    return OnKillActive();
}

void CalendarOptionsFormatPage::OnSelectFormat()
{
    if (const Table::TableFormat* format = m_pPicker->OnSelect())
        m_pSheet->SetTableFormat(format);
    ShowPreview();
}

// A calendar of the sheet's settings in the chosen format, never in the
// document.
void CalendarOptionsFormatPage::ShowPreview()
{
    if (!m_pPicker)
        return;
    TablePreviewWnd* window = m_pPicker->GetPreview()->GetPreviewWnd();
    // Detached first because the next assignment deletes the calendar the window was showing.
    window->SetPreviewObject(nullptr);
    m_pPreview = std::make_unique<CalendarTableObject>();
    m_pSheet->Options().WriteTo(*m_pPreview);
    m_pPreview->SetTableFormat(m_pSheet->GetTableFormat(), true);
    m_pPreview->SetSize(m_pPreview->GetDefaultSize());
    m_pPreview->CreateContent(m_pSheet->GetDocument());
    m_pPreview->SetTempStories(true);
    window->SetPreviewObject(m_pPreview.get());
}
