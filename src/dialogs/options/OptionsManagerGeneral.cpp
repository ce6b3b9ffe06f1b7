/*
 * Edits the general preferences, which are read from the application's attributes, the user
 * registry and, for auto-save, the open document. The constructor reads them into members and
 * builds the controls, OnInitDialog copies the members to the controls, and OnOK collects the
 * controls again, stores everything and updates the document. TakeNumbers stands between the
 * number edits and the members, both on OK and when the page is left. Auto-save intervals are
 * stored in milliseconds but shown and checked in minutes.
 */
#include "dialogs/options/OptionsManagerGeneral.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>

#include "document/DornelDoc.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"

namespace {

// Converts in both directions: the default interval of 900000 is shown as 15, and 15 is stored as
// 900000 again.
constexpr int kMinuteMs = 60000;
constexpr UINT kStartupWizardName = 4995;
constexpr UINT kMiscSection = 34964;
const char16_t* const kEmbedSizes[] = {u"64", u"128", u"192", u"256", u"512"};

VCRegistry* InstallRegistry()
{
    return VCAppRegistry::Instance()->GetRegistry(2);
}

QLineEdit* NumberEdit(QWidget* parent, UINT id, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::number(id));
    edit->setMaxLength(maxLength);
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

const char16_t* const OptionsManagerGeneral::kUpdateSection = u"Update";
const char16_t* const OptionsManagerGeneral::kUpdateEnabled = u"AutoUpdateEnabled";
const char16_t* const OptionsManagerGeneral::kUpdateInterval = u"UpdateInterval";

OptionsManagerGeneral::OptionsManagerGeneral(DornelDoc* document, OptionsManager* dialog)
    : OptionsManagerPage(document, IDD, dialog)
{
    m_nUndoLevels = AppSettingInt(u"Undo/Redo Levels", 99);
    // Kept as a number, unlike the switches read with AppSettingBool, so OnOK writes 1 or 0 for
    // it.
    m_bAutoSave = AppSettingInt(u"AutoSave Enabled", 1) != 0;
    // Whole division drops part minutes: a stored 90000 becomes 1.
    m_nAutoSaveMinutes = AppSettingInt(u"AutoSave Interval", 900000) / kMinuteMs;
    m_bAutoSaveExport = AppSettingBool(u"AutoSave Export", true);
    m_bSaveBackups = AppSettingBool(u"Save Preserves Backups", false);
    m_bMetafilesOnClipboard = AppSettingBool(u"MetaFilesOnClipBoard", false);
    m_nFillBands = AppSettingInt(u"Metafile Fill Bands", 40);
    // Has no control on this page; OnOK writes back the value read here.
    m_bPrintAutoFit = AppSettingBool(u"Print Auto-Fit", true);
    // One setting holds both the switch and the size. A negative number means the suggestion is
    // off but its size is remembered: -256 gives an unticked box with 256 beside it. Zero counts
    // as on.
    const int embed = AppSettingInt(u"Picture Import Suggest Embed Size", 256);
    m_bSuggestEmbed = embed >= 0;
    m_nEmbedSize = std::abs(embed);
    VCRegistry* user = VCAppRegistry::User();
    const CString updateSection(kUpdateSection);
    // Without a user registry the page falls back to the same defaults that are passed to the
    // reads: checking on, every 7 days.
    m_bAutoUpdate = user ? user->GetBool(updateSection, CString(kUpdateEnabled), true) : true;
    m_nUpdateDays = user ? user->GetInt(updateSection, CString(kUpdateInterval), 7) : 7;
    m_bDeleteCache =
        user ? user->GetBool(LoadResString(kMiscSection), CString(u"DeleteCacheFiles"), false) : false;
    m_nStartupWizard = user ? user->GetInt(CString(), LoadResString(kStartupWizardName), 1) : 1;
    // An open document's auto-save state replaces the application's on the page. Since OnOK stores
    // what the controls show, pressing OK also makes it the application's setting. The
    // m_bDocAutoSave and m_nDocAutoSaveMinutes copies stay untouched, so that OnOK can tell what
    // was changed.
    if (document) {
        m_bDocAutoSave = document->GetAutoSave().IsEnabled();
        m_nDocAutoSaveMinutes = document->GetAutoSave().GetInterval() / kMinuteMs;
        m_bAutoSave = m_bDocAutoSave;
        m_nAutoSaveMinutes = m_nDocAutoSaveMinutes;
    }

    m_pUndoLevels = NumberEdit(this, IDC_UNDO_LEVELS, 4);
    m_pAutoSave = NewCheck(IDC_AUTOSAVE, QStringLiteral("Auto-sa&ve to a temporary file every:"));
    m_pAutoSaveMinutes = NumberEdit(this, IDC_AUTOSAVE_MINUTES, 3);
    m_pAutoSaveExport = NewCheck(IDC_AUTOSAVE_EXPORT, QStringLiteral("Auto-save before publish or preview"));
    m_pSaveBackups = NewCheck(IDC_SAVE_BACKUPS, QStringLiteral("Create .&backup. files on save"));
    m_pAutoUpdate = NewCheck(IDC_AUTO_UPDATE, QStringLiteral("Check the &Web for product updates every:"));
    m_pUpdateDays = NumberEdit(this, IDC_UPDATE_DAYS, 3);
    m_pStartupWizard = NewCheck(IDC_STARTUP_WIZARD, QStringLiteral("Use &Startup Wizard"));
    m_pDeleteCache = NewCheck(IDC_DELETE_CACHE,
                              QStringLiteral("&Delete cache on close (Note: This will reduce performance)"));
    m_pSuggestEmbed =
        NewCheck(IDC_SUGGEST_EMBED, QStringLiteral("Su&ggest embed/link picture - embed if smaller than:"));
    m_pEmbedSize = new QComboBox(this);
    m_pEmbedSize->setObjectName(QString::number(IDC_EMBED_SIZE));
    m_pEmbedSize->setEditable(true);
    m_pMetafiles =
        NewCheck(IDC_METAFILES_ON_CLIPBOARD, QStringLiteral("Copy places &metafiles on the clipboard"));
    m_pFillBands = NumberEdit(this, IDC_FILL_BANDS, 3);
    m_pWebResources = new QGroupBox(QStringLiteral("Web Resources"), this);
    m_pWebResources->setObjectName(QString::number(IDC_WEB_RESOURCES));
    m_pClearAccount = new QPushButton(QStringLiteral("&Clear Account Details"), m_pWebResources);
    m_pClearAccount->setObjectName(QString::number(IDC_CLEAR_ACCOUNT));
    (new QHBoxLayout(m_pWebResources))->addWidget(m_pClearAccount);

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Both helpers fill one grid row and then advance the row counter they capture by reference,
    // so the order of the calls below is the order on screen. The buddy makes the label's mnemonic
    // move the focus to its edit.
    auto labelled = [&](const QString& text, QWidget* edit, const QString& unit = QString()) {
        auto* label = new QLabel(text, this);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, 2);
        ++row;
    };
    auto checked = [&](QCheckBox* box, QWidget* edit = nullptr, const QString& unit = QString()) {
        grid->addWidget(box, row, 0);
        if (edit)
            grid->addWidget(edit, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, 2);
        ++row;
    };
    labelled(QStringLiteral("Number of edits that can be &undone:"), m_pUndoLevels);
    checked(m_pAutoSave, m_pAutoSaveMinutes, QStringLiteral("Mins"));
    checked(m_pAutoSaveExport);
    checked(m_pSaveBackups);
    checked(m_pAutoUpdate, m_pUpdateDays, QStringLiteral("Days"));
    checked(m_pStartupWizard);
    checked(m_pDeleteCache);
    checked(m_pSuggestEmbed, m_pEmbedSize, QStringLiteral("Kb"));
    checked(m_pMetafiles);
    labelled(QStringLiteral("Number of &export fill bands:"), m_pFillBands);
    // Spans all three columns. The increment leaves row on the empty row below, which takes the
    // stretch and keeps the controls together at the top.
    grid->addWidget(m_pWebResources, row++, 0, 1, 3);
    grid->setRowStretch(row, 1);

    connect(m_pAutoSave, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pSuggestEmbed, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(m_pClearAccount, &QPushButton::clicked, this, [this] { OnClearAccount(); });
}

BOOL OptionsManagerGeneral::OnInitDialog()
{
    OptionsManagerPage::OnInitDialog();
    VCRegistry* install = InstallRegistry();
    // Without an install registry the group is shown; a value of 0 hides it. The clear button is a
    // child of the group, so it disappears with it.
    const bool smartObjects =
        install ? install->GetInt(CString(u"Misc"), CString(u"SmartObjectType"), 1) != 0 : true;
    m_pWebResources->setVisible(smartObjects);
    // Sizes are added before the edit text is set, since the first item added would otherwise
    // overwrite the stored size.
    for (const char16_t* size : kEmbedSizes)
        m_pEmbedSize->addItem(QString::fromUtf16(size));
    m_pEmbedSize->setEditText(QString::number(m_nEmbedSize));
    m_pUndoLevels->setText(QString::number(m_nUndoLevels));
    m_pAutoSave->setChecked(m_bAutoSave);
    m_pAutoSaveMinutes->setText(QString::number(m_nAutoSaveMinutes));
    m_pAutoSaveExport->setChecked(m_bAutoSaveExport);
    m_pSaveBackups->setChecked(m_bSaveBackups);
    m_pAutoUpdate->setChecked(m_bAutoUpdate);
    m_pUpdateDays->setText(QString::number(m_nUpdateDays));
    m_pStartupWizard->setChecked(m_nStartupWizard != 0);
    m_pDeleteCache->setChecked(m_bDeleteCache);
    m_pSuggestEmbed->setChecked(m_bSuggestEmbed);
    m_pMetafiles->setChecked(m_bMetafilesOnClipboard);
    m_pFillBands->setText(QString::number(m_nFillBands));
    // The toggled signal comes only when a box changes state. A box that starts unticked and is
    // loaded as unticked sends none, so without this call its dependent controls would stay
    // enabled.
    UpdateEnabling();
    return TRUE;
}

// Auto-save governs both its interval and the save before publishing; the embed size follows its
// own box alone. Disabling leaves the contents in place, so ticking a box again brings back what
// was typed.
void OptionsManagerGeneral::UpdateEnabling()
{
    const bool autoSave = m_pAutoSave->isChecked();
    m_pAutoSaveMinutes->setEnabled(autoSave);
    m_pAutoSaveExport->setEnabled(autoSave);
    m_pEmbedSize->setEnabled(m_pSuggestEmbed->isChecked());
}

// The tests run in order and stop at the first failure, so the user gets one message at a time. A
// number whose box is unticked is not looked at and its member keeps the old value: with auto-save
// off, "abc" as minutes blocks nothing. Numbers accepted before a failure are already in their
// members, but nothing is stored here.
bool OptionsManagerGeneral::TakeNumbers()
{
    return TakeNumber(m_pUndoLevels, 0, 1000, m_nUndoLevels) &&
           (!m_pAutoSave->isChecked() || TakeNumber(m_pAutoSaveMinutes, 1, 120, m_nAutoSaveMinutes)) &&
           (!m_pAutoUpdate->isChecked() || TakeNumber(m_pUpdateDays, 1, 365, m_nUpdateDays)) &&
           TakeNumber(m_pFillBands, 10, 256, m_nFillBands);
}

BOOL OptionsManagerGeneral::OnKillActive()
{
    return TakeNumbers();
}

void OptionsManagerGeneral::OnOK()
{
    // Checked before anything is written, so a refused number leaves all settings and the document
    // as they were.
    if (!TakeNumbers())
        return;
    m_bAutoSave = m_pAutoSave->isChecked();
    m_bAutoSaveExport = m_pAutoSaveExport->isChecked();
    m_bSaveBackups = m_pSaveBackups->isChecked();
    m_bAutoUpdate = m_pAutoUpdate->isChecked();
    m_nStartupWizard = m_pStartupWizard->isChecked() ? 1 : 0;
    m_bDeleteCache = m_pDeleteCache->isChecked();
    m_bSuggestEmbed = m_pSuggestEmbed->isChecked();
    m_bMetafilesOnClipboard = m_pMetafiles->isChecked();
    // Any number typed; what does not read as one counts as 0.
    m_nEmbedSize = m_pEmbedSize->currentText().trimmed().toInt();
    // The reverse of the split in the constructor: 128 with the box unticked is stored as -128.
    const int embed = m_bSuggestEmbed ? m_nEmbedSize : -m_nEmbedSize;

    VCAttributesMgr* settings = GetAppAttributes();
    settings->Set(CString(u"Undo/Redo Levels"), m_nUndoLevels);
    settings->Set(CString(u"MetaFilesOnClipBoard"), m_bMetafilesOnClipboard);
    settings->Set(CString(u"Print Auto-Fit"), m_bPrintAutoFit);
    settings->Set(CString(u"AutoSave Interval"), m_nAutoSaveMinutes * kMinuteMs);
    settings->Set(CString(u"AutoSave Enabled"), m_bAutoSave ? 1 : 0);
    settings->Set(CString(u"Save Preserves Backups"), m_bSaveBackups);
    settings->Set(CString(u"Metafile Fill Bands"), m_nFillBands);
    settings->Set(CString(u"Picture Import Suggest Embed Size"), embed);
    settings->Set(CString(u"AutoSave Export"), m_bAutoSaveExport);
    // With no user registry these four values are skipped, while the attributes above and the
    // document below are still updated.
    if (VCRegistry* user = VCAppRegistry::User()) {
        const CString updateSection(kUpdateSection);
        user->Set(updateSection, CString(kUpdateInterval), m_nUpdateDays);
        user->Set(updateSection, CString(kUpdateEnabled), m_bAutoUpdate ? 1 : 0);
        user->Set(LoadResString(kMiscSection), CString(u"DeleteCacheFiles"), m_bDeleteCache ? 1 : 0);
        user->Set(CString(), LoadResString(kStartupWizardName), m_nStartupWizard);
    }

    if (DornelDoc* document = GetDocument()) {
        // TakeNumbers has limited the count to 0 to 1000, so the cast to unsigned cannot wrap.
        if (VCCmdStack* stack = document->GetCmdStack())
            stack->SetStackSize(unsigned(m_nUndoLevels));
        VCAutoSave& autoSave = document->GetAutoSave();
        if (m_bAutoSave != m_bDocAutoSave)
            autoSave.SetEnabled(m_bAutoSave);
        // Compared in whole minutes, to keep an interval the user did not touch. A document
        // interval of 90000 is shown as 1; if the 1 stays, the document keeps 90000 and is not
        // rounded down to 60000.
        if (m_nAutoSaveMinutes != m_nDocAutoSaveMinutes)
            autoSave.SetInterval(m_nAutoSaveMinutes * kMinuteMs);
    }
}

// Takes effect at the click and does not wait for OnOK. Any answer other than yes leaves the
// details alone.
void OptionsManagerGeneral::OnClearAccount()
{
    if (MessageBoxService::Show(IDS_CLEAR_ACCOUNT, MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    // Only ever cleared here: an empty name and an empty password.
    if (VCRegistry* user = VCAppRegistry::User()) {
        const CString section(u"VWR");
        user->Set(section, CString(u"WebServicesUsername"), CString());
        user->Set(section, CString(u"WebServicesPassword"), CString());
    }
}
