/*
 * Offers the named calendar styles in a list and shows the selected one on the wizard's preview
 * calendar. OnInitDialog fills the list and selects the stored style; from then on
 * OnSelectionChanged keeps the style name in the answers and the preview in step with the list.
 * The answer is therefore written at once, not when the step is left.
 */
#include "tables/ui/calendar/CalendarWizardStep5.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "model/pictures/CalendarObject.h"
#include "settings/CalendarMgr.h"
#include "tables/ui/calendar/CalendarWizard.h"
#include "ui/previews/DoPreviewWnd.h"

namespace {
constexpr int kPreviewSide = 160;
} // namespace

CalendarWizardStep5::CalendarWizardStep5(CalendarWizard* wizard)
    : CalendarWizardPage(IDD, wizard, PSWIZB_BACK | PSWIZB_NEXT)
{
}

BOOL CalendarWizardStep5::OnInitDialog()
{
    QBoxLayout* layout = GetContentLayout();
    layout->addWidget(new QLabel(QStringLiteral("What kind of border do you want?"), this));
    auto* row = new QHBoxLayout;
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_STYLES));
    row->addWidget(m_pList, 1);
    m_pPreview = new DoPreviewWnd(this);
    m_pPreview->setObjectName(QString::number(IDC_PREVIEW));
    m_pPreview->setFixedSize(kPreviewSide, kPreviewSide);
    row->addWidget(m_pPreview);
    layout->addLayout(row);
    auto* hint = new QLabel(QStringLiteral("Hint\nSelect the name of the calendar style want, using the preview as a guide."),
                            this);
    hint->setObjectName(QString::number(IDC_HINT));
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_pPreview->Init();
    m_pPreview->SetObject(GetWizard()->GetPreviewCalendar());
    // Null and unnamed styles are skipped, so a row number need not be a position in the style
    // collection; styles are looked up by name instead.
    for (const auto& style : GetCalendarStyles())
        if (style && !style->GetStyleName().IsEmpty())
            m_pList->addItem(style->GetStyleName().ToQString());
    // The first entry the stored name begins, as the list's own search
    // finds it; else the first entry.
    const QString stored = GetWizard()->Answers().styleName.ToQString();
    // Case is ignored and the first hit wins: a stored "box" picks "Box" or "Boxed", whichever is
    // listed first.
    int chosen = 0;
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->item(i)->text().startsWith(stored, Qt::CaseInsensitive)) {
            chosen = i;
            break;
        }
    if (m_pList->count() > 0)
        m_pList->setCurrentRow(chosen);
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] { OnSelectionChanged(); });
    // The signal is connected after the first row is set, so this call does the first update. It
    // runs for an empty list too.
    OnSelectionChanged();
    return TRUE;
}

void CalendarWizardStep5::OnSelectionChanged()
{
    QListWidgetItem* item = m_pList ? m_pList->currentItem() : nullptr;
    const CString name = item ? CString(item->text()) : CString();
    // With no current item the name is stored blank. The name is stored before the lookup, so when
    // no style is found the preview keeps its former look.
    GetWizard()->Answers().styleName = name;
    if (const CalendarData* style = GetCalendarStyles().Find(name)) {
        GetWizard()->ApplyPreviewStyle(*style);
        m_pPreview->SetObject(GetWizard()->GetPreviewCalendar());
    }
}
