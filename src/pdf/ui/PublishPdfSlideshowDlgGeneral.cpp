/*
 * Edits the slide show defaults through three layers: the controls, the member values behind them,
 * and the PublishPDFSettings shared with the other pages. ReadSettings fills the members from the
 * settings, and DoDataExchange moves values between members and controls, passing some on to the
 * settings at once. Time, transition and sound wait for OnApply, though saving a profile also
 * stores the first two. Loading a profile replaces the settings, after which the sheet's pages and
 * this one are refreshed from them.
 */
#include "pdf/ui/PublishPdfSlideshowDlgGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "document/DornelDoc.h"
#include "document/print/PDFPageSettings.h"
#include "pdf/PublishPDFSettings.h"
#include "dialogs/print/PdfProfileCombo.h"
#include "pdf/ui/PdfCompatibilityNames.h"
#include "pdf/ui/PublishPdfSlideshowPropertySheet.h"
#include "pdf/ui/SlideshowInputs.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/common/files/VCAppUserFile.h"
#include "platform/mfc/StringFormat.h"

namespace {

// Suggestions only: the combo is editable, so other times can be typed and are checked in
// Validate.
const char16_t* const kTimes[] = {u"1", u"2", u"5", u"10", u"30", u"60", u"120"};

CString LastUsedDefault()
{
    return LoadResString(PublishPdfSlideshowDlgGeneral::IDS_LAST_USED_DEFAULT);
}

QCheckBox* MakeCheck(QWidget* parent, UINT id, const QString& text)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::number(id));
    return check;
}

QPushButton* MakeButton(QWidget* parent, UINT id, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

} // namespace

// Only the name of the last used profile is read here; the profile itself is loaded when
// FillProfiles finds that name in the list. The remembered colour mode starts as the current one,
// so leaving PDF/X has a mode to put back even if the sheet opened in PDF/X.
PublishPdfSlideshowDlgGeneral::PublishPdfSlideshowDlgGeneral(PublishPdfSlideshowPropertySheet& sheet,
                                                             DornelDoc* document, PublishPDFSettings& settings)
    : CPropertyPage(IDD), m_rSheet(sheet), m_pDocument(document), m_rSettings(settings),
      m_nRememberedColourMode(settings.m_nColourMode)
{
    setObjectName(QStringLiteral("PublishPdfSlideshowDlgGeneral"));
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"General");
    if (VCRegistry* user = VCAppRegistry::User())
        m_strProfileName = user->GetString(settings.GetName(), CString(u"LastUsed"), LastUsedDefault());
}

PublishPdfSlideshowDlgGeneral::~PublishPdfSlideshowDlgGeneral() = default;

CString PublishPdfSlideshowDlgGeneral::GetProfileFolder()
{
    const CString folder = VCAppUserFile::GetUserRegFolder(CString(u"Directories"), CString(kProfilesFolderValue),
                                                           CString(u"PDF Slideshow Profiles"));
    // mkpath also succeeds when the folder is already there, so this can run on each call.
    QDir().mkpath(folder.ToQString());
    return folder;
}

BOOL PublishPdfSlideshowDlgGeneral::OnInitDialog()
{
    auto* layout = new QFormLayout(this);
    m_pTransition = new QComboBox(this);
    m_pTransition->setObjectName(QString::number(IDC_TRANSITION));
    layout->addRow(QStringLiteral("&Transition:"), m_pTransition);
    m_pTime = new QComboBox(this);
    m_pTime->setObjectName(QString::number(IDC_TIME));
    m_pTime->setEditable(true);
    for (const char16_t* time : kTimes)
        m_pTime->addItem(QString::fromUtf16(time));
    m_pManual = MakeCheck(this, IDC_MANUAL, QStringLiteral("&Manual advance"));
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_pTime);
    timeRow->addWidget(m_pManual);
    auto* timeLabel = new QLabel(QStringLiteral("&Seconds per slide:"), this);
    timeLabel->setBuddy(m_pTime);
    layout->addRow(timeLabel, timeRow);
    m_pCompatibility = new QComboBox(this);
    m_pCompatibility->setObjectName(QString::number(IDC_COMPATIBILITY));
    m_pCompatibility->addItems(PdfCompatibilityNames());
    layout->addRow(QStringLiteral("&Compatibility:"), m_pCompatibility);
    m_pOpenAfter = MakeCheck(this, IDC_OPEN_AFTER, QStringLiteral("&Open the file after publishing"));
    m_pLoop = MakeCheck(this, IDC_LOOP, QStringLiteral("&Loop back to the first slide"));
    m_pLeaveFullScreen = MakeCheck(this, IDC_LEAVE_FULL_SCREEN, QStringLiteral("Leave &full screen at the end"));
    for (QCheckBox* check : {m_pOpenAfter, m_pLoop, m_pLeaveFullScreen})
        layout->addRow(check);
    m_pMedia = new QLineEdit(this);
    m_pMedia->setObjectName(QString::number(IDC_MEDIA));
    auto* mediaRow = new QHBoxLayout;
    mediaRow->addWidget(m_pMedia);
    QPushButton* browse = MakeButton(this, IDC_MEDIA_BROWSE, QStringLiteral("B&rowse..."));
    mediaRow->addWidget(browse);
    auto* mediaLabel = new QLabel(QStringLiteral("Soun&d for the show:"), this);
    mediaLabel->setBuddy(m_pMedia);
    layout->addRow(mediaLabel, mediaRow);
    m_pProfile = new QComboBox(this);
    m_pProfile->setObjectName(QString::number(IDC_PROFILE));
    auto* profileRow = new QHBoxLayout;
    profileRow->addWidget(m_pProfile, 1);
    QPushButton* save = MakeButton(this, IDC_SAVE_PROFILE, QStringLiteral("Sa&ve..."));
    profileRow->addWidget(save);
    auto* profileLabel = new QLabel(QStringLiteral("&Profile:"), this);
    profileLabel->setBuddy(m_pProfile);
    layout->addRow(profileLabel, profileRow);

    // The members must be filled before DoDataExchange(false) copies them to the controls.
    // FillProfiles comes last because finding the remembered profile loads it, and that replaces
    // the settings just read.
    ReadSettings();
    // The sound belongs to the document and not to the settings, so neither ReadSettings nor a
    // profile supplies it.
    if (m_pDocument && m_pDocument->GetPDFPageSettings())
        m_strMediaPath = m_pDocument->GetPDFPageSettings()->GetMediaPath();
    FillTransitions();
    DoDataExchange(false);
    FillProfiles();

    // clicked and activated report user actions only, so the setChecked and setCurrentIndex calls
    // elsewhere in this class do not set off these handlers.
    connect(m_pManual, &QCheckBox::clicked, this, [this] { OnManual(); });
    connect(m_pLoop, &QCheckBox::clicked, this, [this] { OnLoop(); });
    connect(m_pLeaveFullScreen, &QCheckBox::clicked, this, [this] { OnLeaveFullScreen(); });
    connect(m_pCompatibility, &QComboBox::activated, this, [this] { OnCompatibilityChanged(); });
    connect(m_pProfile, &QComboBox::activated, this, [this] { OnProfileSelected(); });
    connect(browse, &QPushButton::clicked, this, [this] { OnMediaBrowse(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSaveProfile(); });
    return TRUE;
}

// A slide time of 0 stands for manual advance, the same coding OnApply writes. The transition is
// left out because its index is worked out in FillTransitions.
void PublishPdfSlideshowDlgGeneral::ReadSettings()
{
    m_strTime = SlideshowInputs::TimeText(m_rSettings.m_fDefaultSlideTime);
    m_bManual = m_rSettings.m_fDefaultSlideTime == 0;
    m_nCompatibilityIndex = m_rSettings.m_nCompatibility;
    m_bOpenAfterPublishing = m_rSettings.m_bOpenAfterPublishing;
    m_bLoop = m_rSettings.m_bLoop;
    m_bLeaveFullScreen = m_rSettings.m_bLeaveFullScreen;
}

// Rebuilds the list from the current settings, leaving out transitions that lack a keyword or a
// display name, and derives m_nTransitionIndex anew. Whatever was selected in the combo is lost
// unless it was stored in the settings first.
void PublishPdfSlideshowDlgGeneral::FillTransitions()
{
    m_pTransition->clear();
    for (int transition = PublishPDFSettings::kFirstTransition; transition <= PublishPDFSettings::kLastTransition;
         ++transition) {
        const CString keyword = m_rSettings.GetTransitionAsString(transition);
        const CString name = PublishPDFSettings::GetTransitionAsUserString(transition);
        if (!keyword.IsEmpty() && !name.IsEmpty())
            m_pTransition->addItem(name.ToQString());
    }
    // The setting is one above the index, so a default transition of 3 gives index 2. When the
    // current transition has no keyword, the first entry is taken.
    m_nTransitionIndex = m_rSettings.GetTransitionAsString().IsEmpty() ? 0 : m_rSettings.m_nDefaultTransition - 1;
    // The index is held to the last row; an empty list gives -1, which Qt takes as no selection.
    m_pTransition->setCurrentIndex(std::min(m_nTransitionIndex, m_pTransition->count() - 1));
}

// Goes by m_bManual and not by the check box, so the member has to be up to date before the call.
void PublishPdfSlideshowDlgGeneral::EnableTime()
{
    m_pTime->setEnabled(!m_bManual);
}

void PublishPdfSlideshowDlgGeneral::DoDataExchange(bool take)
{
    if (!take) {
        m_pTransition->setCurrentIndex(std::min(m_nTransitionIndex, m_pTransition->count() - 1));
        m_pTime->setCurrentText(m_strTime.ToQString());
        m_pManual->setChecked(m_bManual);
        m_pCompatibility->setCurrentIndex(m_nCompatibilityIndex);
        m_pOpenAfter->setChecked(m_bOpenAfterPublishing);
        m_pLoop->setChecked(m_bLoop);
        m_pLeaveFullScreen->setChecked(m_bLeaveFullScreen);
        m_pMedia->setText(m_strMediaPath.ToQString());
        EnableTime();
        return;
    }
    // A combo without a selection reports -1, which is stored as 0 so that the index stays usable.
    m_nTransitionIndex = std::max(0, m_pTransition->currentIndex());
    m_strTime = CString(m_pTime->currentText());
    m_bManual = m_pManual->isChecked();
    m_nCompatibilityIndex = std::max(0, m_pCompatibility->currentIndex());
    m_bOpenAfterPublishing = m_pOpenAfter->isChecked();
    m_bLoop = m_pLoop->isChecked();
    m_bLeaveFullScreen = m_pLeaveFullScreen->isChecked();
    m_strMediaPath = CString(m_pMedia->text());

    // Applied at once: the other pages read these settings.
    const bool wasAlpha = m_rSettings.IsAlphaTransparencyAllowed();
    // Both answers are taken before the new compatibility is stored, since they are compared below
    // with the answers after it.
    const bool wasPdfX = m_rSettings.IsPDFX();
    m_rSettings.m_bOpenAfterPublishing = m_bOpenAfterPublishing;
    m_rSettings.m_bLoop = m_bLoop;
    m_rSettings.m_bLeaveFullScreen = m_bLeaveFullScreen;
    m_rSettings.m_nCompatibility = m_nCompatibilityIndex;
    const bool alpha = m_rSettings.IsAlphaTransparencyAllowed();
    // The transparency mode is touched only when the permission itself changes. Losing alpha turns
    // TransparencyAlpha into TransparencyFlatten and regaining it turns it back, while taking
    // values again at an unchanged version keeps the mode chosen on another page.
    if (alpha != wasAlpha) {
        if (alpha && m_rSettings.m_nTransparencyMode == PublishPDFSettings::TransparencyFlatten)
            m_rSettings.m_nTransparencyMode = PublishPDFSettings::TransparencyAlpha;
        else if (!alpha && m_rSettings.m_nTransparencyMode == PublishPDFSettings::TransparencyAlpha)
            m_rSettings.m_nTransparencyMode = PublishPDFSettings::TransparencyFlatten;
    }
    const bool pdfX = m_rSettings.IsPDFX();
    if (pdfX != wasPdfX) {
        if (pdfX) {
            // Saved before the switch to CMYK below, because it is the mode that returns when
            // PDF/X is left. RGB, for example, becomes CMYK on entry and RGB again on leaving;
            // modes other than RGB and RGBManaged stay as they are.
            m_nRememberedColourMode = m_rSettings.m_nColourMode;
            if (m_rSettings.m_nColourMode == PublishPDFSettings::RGB ||
                m_rSettings.m_nColourMode == PublishPDFSettings::RGBManaged)
                m_rSettings.m_nColourMode = PublishPDFSettings::CMYK;
        } else {
            m_rSettings.m_nColourMode = m_nRememberedColourMode;
        }
    }
}

// The new version has to reach the settings first, because FillTransitions asks them which
// transitions have a keyword.
void PublishPdfSlideshowDlgGeneral::OnCompatibilityChanged()
{
    DoDataExchange(true);
    // FillTransitions takes its index from the settings, so the choice on screen is stored first:
    // index 4 is kept as 5 and comes back as 4. Without this the list would fall back to the
    // transition last applied.
    m_rSettings.m_nDefaultTransition = m_nTransitionIndex + 1;
    FillTransitions();
}

void PublishPdfSlideshowDlgGeneral::OnManual()
{
    DoDataExchange(true);
    EnableTime();
}

// Looping and leaving full screen exclude each other. The other box is cleared before the
// exchange, so the settings receive both values together and never hold both as true.
void PublishPdfSlideshowDlgGeneral::OnLoop()
{
    if (m_pLoop->isChecked())
        m_pLeaveFullScreen->setChecked(false);
    DoDataExchange(true);
}

void PublishPdfSlideshowDlgGeneral::OnLeaveFullScreen()
{
    if (m_pLeaveFullScreen->isChecked())
        m_pLoop->setChecked(false);
    DoDataExchange(true);
}

// Works on the edit control itself; m_strMediaPath follows at the next DoDataExchange(true).
void PublishPdfSlideshowDlgGeneral::OnMediaBrowse()
{
    SlideshowInputs::BrowseSound(*m_pMedia);
}

void PublishPdfSlideshowDlgGeneral::ClearProfiles()
{
    m_pProfile->clear();
}

void PublishPdfSlideshowDlgGeneral::FillProfiles()
{
    ClearProfiles();
    PdfProfileCombo::Fill(*m_pProfile, GetProfileFolder().ToQString());
    // MatchFixedString ignores case. A name that is not in the list gives -1, which leaves the
    // combo without a selection and loads nothing.
    const int index = m_pProfile->findText(m_strProfileName.ToQString(), Qt::MatchFixedString);
    m_pProfile->setCurrentIndex(index);
    if (index >= 0)
        OnProfileSelected();
}

// An entry with a path as its item data is a profile to load at once; an entry without one opens
// the browser for a profile file. Both ways of loading end by refreshing the sheet's pages and
// then this one, since the whole settings object has changed.
void PublishPdfSlideshowDlgGeneral::OnProfileSelected()
{
    const int index = m_pProfile->currentIndex();
    if (index < 0)
        return;
    const QString path = m_pProfile->itemData(index).toString();
    if (!path.isEmpty()) {
        m_rSettings.LoadSettings(CString(path));
        m_strProfileName = CString(m_pProfile->itemText(index));
        m_rSheet.RefreshPages(false);
        OnSetActive();
    } else {
        QString chosen;
        if (PdfProfileCombo::Browse(*m_pProfile, GetProfileFolder().ToQString(), m_strProfileName.ToQString(),
                                    chosen)) {
            m_strProfileName = CString(PdfProfileCombo::NameOf(chosen));
            m_rSettings.LoadSettings(CString(chosen));
            m_rSheet.RefreshPages(false);
            OnSetActive();
        }
        // Moves the combo off the browse entry: to the chosen profile if its name is listed, or
        // back to the previous one when browsing was cancelled.
        m_pProfile->setCurrentIndex(m_pProfile->findText(m_strProfileName.ToQString(), Qt::MatchFixedString));
    }
    SetModified(TRUE);
}

void PublishPdfSlideshowDlgGeneral::OnSaveProfile()
{
    // Takes the edits still in the controls, so the profile holds what the page shows without
    // waiting for Apply.
    DoDataExchange(true);
    VCFileDialog dialog(false, CString(), CString(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dialog.AddFilter(LoadResString(PdfProfileCombo::IDS_PROFILE_FILTER), CString(PdfProfileCombo::Pattern()));
    dialog.SetInitialDir(GetProfileFolder());
    if (dialog.DoModal() != IDOK)
        return;
    QString path = dialog.GetPathName().ToQString();
    CString dotted;
    dotted.Format(u".%s", LoadResString(IDS_PROFILE_EXTENSION));
    if (!path.contains(dotted.ToQString(), Qt::CaseInsensitive))
        path += dotted.ToQString();
    // The values the page shows are the ones kept.
    m_rSettings.m_fDefaultSlideTime = m_bManual ? 0.0f : float(SlideshowInputs::LeadingNumber(m_strTime.ToQString()));
    // DoDataExchange does not pass time and transition on to the settings, so both are stored by
    // hand before SaveSettings writes the file.
    m_rSettings.m_nDefaultTransition = m_nTransitionIndex + 1;
    m_rSettings.SaveSettings(CString(path));
    m_strProfileName = CString(PdfProfileCombo::NameOf(path));
    // Rebuilds the list so the new file can appear in it; when its name is found, the profile is
    // selected and loaded back from disk.
    FillProfiles();
}

// Other pages edit the same settings, so the values are read again each time this page comes
// forward. Before OnInitDialog the controls are still null, hence the check. FillTransitions
// precedes the exchange because it sets the index that the exchange shows.
BOOL PublishPdfSlideshowDlgGeneral::OnSetActive()
{
    if (IsInitialised()) {
        ReadSettings();
        FillTransitions();
        DoDataExchange(false);
    }
    return CPropertyPage::OnSetActive();
}

// Reads m_bManual, so the controls must have been taken first. With manual advance the time is not
// used and its text is not checked.
bool PublishPdfSlideshowDlgGeneral::Validate()
{
    if (!m_bManual && !SlideshowInputs::CheckTime(*m_pTime))
        return false;
    return SlideshowInputs::CheckMedia(*m_pMedia, this);
}

BOOL PublishPdfSlideshowDlgGeneral::OnApply()
{
    DoDataExchange(true);
    // A failed check stops here, so time, transition, sound and the remembered profile name keep
    // their earlier values. The options that DoDataExchange passes on have already reached the
    // settings.
    if (!Validate())
        return FALSE;
    // Manual advance is stored as time 0, which ReadSettings turns back into the checked box.
    m_rSettings.m_fDefaultSlideTime = m_bManual ? 0.0f : float(SlideshowInputs::LeadingNumber(m_strTime.ToQString()));
    m_rSettings.m_nDefaultTransition = m_nTransitionIndex + 1;
    m_rSettings.m_nCompatibility = m_nCompatibilityIndex;
    m_rSettings.m_bOpenAfterPublishing = m_bOpenAfterPublishing;
    m_rSettings.m_bLoop = m_bLoop;
    m_rSettings.m_bLeaveFullScreen = m_bLeaveFullScreen;
    if (m_pDocument && m_pDocument->GetPDFPageSettings())
        m_pDocument->GetPDFPageSettings()->SetMediaPath(m_strMediaPath);
    // The name is remembered under the settings' own section, where the constructor looks it up
    // the next time.
    if (VCRegistry* user = VCAppRegistry::User())
        user->Set(m_rSettings.GetName(), CString(u"LastUsed"), m_strProfileName);
    return CPropertyPage::OnApply();
}
