/*
 * Collects the year and the two options for updating a document's calendars, and on OK turns them
 * into a command without running it. The member fields are the state: ReadControls copies the
 * widgets into them and WriteControls copies them back. The year box and the radio buttons follow
 * each other, each handler reading the controls, working out the other value and writing both. The
 * check boxes are remembered in the application settings between uses.
 */
#include "tables/ui/calendar/CalendarDetailsYearDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/common/strings/LocaleLanguageName.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/CPropertySheet.h"
#include "settings/AppAttributesMgr.h"
#include "tables/UpdateCalendarsCmd.h"
#include "tables/ui/calendar/CalendarEventsDlg.h"

namespace {
const char16_t* const kHolidaysSetting = u"Calendar Wizard Holidays";
const char16_t* const kEventsSetting = u"Calendar Wizard Events";
constexpr int kLastYear = 9999;

// False is also the answer when there is no settings manager.
bool Setting(const char16_t* key)
{
    bool value = false;
    if (AppAttributesMgr* settings = GetAppAttributes())
        settings->Get(CString(key), value);
    return value;
}
} // namespace

CalendarDetailsYearDlg::CalendarDetailsYearDlg(DornelDoc* document)
    : CPropertyPage(IDD), m_pDocument(document), m_bShowHolidays(Setting(kHolidaysSetting)),
      m_bShowEvents(Setting(kEventsSetting))
{
    // Takes away the page's flag for the sheet's Help button.
    m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

CalendarDetailsYearDlg::~CalendarDetailsYearDlg() = default;

BOOL CalendarDetailsYearDlg::OnInitDialog()
{
    // Read once, so "this year" and "next year" keep their meaning while the page is open.
    m_nCurrentYear = QDate::currentDate().year();
    m_nYear = m_nCurrentYear;
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(QStringLiteral("The calendar templates run from January to December. The calendars "
                                                  "will be updated to reflect the year selected."),
                                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("&Year:"), this));
    m_pYear = new QSpinBox(this);
    m_pYear->setObjectName(QString::number(IDC_YEAR));
    m_pYear->setGroupSeparatorShown(false);
    m_pYear->setRange(0, kLastYear);
    m_pYear->setSingleStep(1);
    row->addWidget(m_pYear);
    row->addStretch();
    layout->addLayout(row);
    m_pChoice = new QButtonGroup(this);
    for (const auto& [id, text, choice] : {std::tuple{UINT(IDC_THIS_YEAR), "&This year", 0},
                                           std::tuple{UINT(IDC_NEXT_YEAR), "&Next year", 1}}) {
        auto* button = new QRadioButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::number(id));
        // The button ids are the values of m_nYearChoice, so checkedId() can be stored as it is,
        // with -1 for no button checked.
        m_pChoice->addButton(button, choice);
        layout->addWidget(button);
    }
    m_pHolidays = new QCheckBox(LoadResString(IDC_HOLIDAYS).ToQString(), this);
    m_pHolidays->setObjectName(QString::number(IDC_HOLIDAYS));
    m_pEvents = new QCheckBox(LoadResString(IDC_EVENTS).ToQString(), this);
    m_pEvents->setObjectName(QString::number(IDC_EVENTS));
    layout->addWidget(m_pHolidays);
    layout->addWidget(m_pEvents);
    auto* events = new QPushButton(QStringLiteral("Events..."), this);
    events->setObjectName(QString::number(IDC_EVENT_MANAGER));
    layout->addWidget(events, 0, Qt::AlignLeft);
    layout->addStretch();
    // Filled before the signals are connected, so the first values don't run the handlers.
    WriteControls();
    // idClicked comes from clicks and not from setChecked, so WriteControls can set the buttons
    // without coming back here.
    connect(m_pChoice, &QButtonGroup::idClicked, this, [this] { OnYearChoice(); });
    connect(m_pYear, &QSpinBox::valueChanged, this, [this] { OnYearStepped(); });
    connect(events, &QPushButton::clicked, this, [this] { OnEvents(); });
    // While this page is in a sheet, the sheet's OK button carries the update caption.
    if (CPropertySheet* sheet = GetSheet())
        if (QPushButton* ok = sheet->GetButton(IDOK))
            ok->setText(LoadResString(IDS_UPDATE).ToQString());
    return TRUE;
}

void CalendarDetailsYearDlg::ReadControls()
{
    // The widgets exist only after OnInitDialog; before that the fields keep their values.
    if (!m_pYear)
        return;
    // Commits text still being typed, so that value() matches what the box shows.
    m_pYear->interpretText();
    m_nYear = m_pYear->value();
    m_nYearChoice = m_pChoice->checkedId();
    m_bShowHolidays = m_pHolidays->isChecked();
    m_bShowEvents = m_pEvents->isChecked();
}

void CalendarDetailsYearDlg::WriteControls()
{
    // Without the blocker, setValue would emit valueChanged and enter OnYearStepped again.
    const QSignalBlocker quiet(m_pYear);
    m_pYear->setValue(m_nYear);
    // The group has only ids 0 and 1, so a choice of -1 finds no button and takes the other
    // branch.
    if (QAbstractButton* chosen = m_pChoice->button(m_nYearChoice)) {
        chosen->setChecked(true);
    } else {
        // Neither radio button: the group lets go of its checked one.
        m_pChoice->setExclusive(false);
        for (QAbstractButton* button : m_pChoice->buttons())
            button->setChecked(false);
        // Exclusive mode must be off while unchecking, since an exclusive group keeps one button
        // checked, and back on for later clicks.
        m_pChoice->setExclusive(true);
    }
    m_pHolidays->setChecked(m_bShowHolidays);
    m_pEvents->setChecked(m_bShowEvents);
}

void CalendarDetailsYearDlg::OnYearChoice()
{
    ReadControls();
    // With a current year of 2024, id 0 gives 2024 and id 1 gives 2025, replacing any other year
    // in the box.
    m_nYear = m_nYearChoice == 1 ? m_nCurrentYear + 1 : m_nCurrentYear;
    WriteControls();
}

void CalendarDetailsYearDlg::OnYearStepped()
{
    ReadControls();
    // The reverse mapping: if the current year is 2024, then 2024 gives 0, 2025 gives 1 and 2030
    // gives -1, which clears both buttons.
    m_nYearChoice = m_nYear == m_nCurrentYear ? 0 : m_nYear == m_nCurrentYear + 1 ? 1 : -1;
    WriteControls();
}

void CalendarDetailsYearDlg::OnEvents()
{
    CalendarEventsDlg dialog(m_pDocument, this);
    dialog.DoModal();
}

BOOL CalendarDetailsYearDlg::OnKillActive()
{
    // Keeps the fields up to date when the user moves to another page.
    ReadControls();
    return CPropertyPage::OnKillActive();
}

void CalendarDetailsYearDlg::OnOK()
{
    ReadControls();
    // The page owns the command until ReleaseCommand; another OK replaces one not yet taken.
    m_pCommand = std::make_unique<UpdateCalendarsCmd>(m_pDocument, m_nYear, m_bShowHolidays, m_bShowEvents,
                                                      GetUserDefaultLanguageId(), false, false);
    if (AppAttributesMgr* settings = GetAppAttributes()) {
        // The constructor reads these back next time. The year is not stored.
        settings->Set(CString(kHolidaysSetting), m_bShowHolidays);
        settings->Set(CString(kEventsSetting), m_bShowEvents);
    }
    CPropertyPage::OnOK();
}
