/*
 * Edits the pictures, hyperlink and options of a four-state rollover on copies, and builds a new
 * rollover from them. SetFromRollover loads the members before the dialog runs, OnInitDialog shows
 * them, and ReadControls brings the controls back into them. OnOK checks the files and saves
 * histories and the embed setting, after which the caller uses CreateRollover for the result.
 * KeepsStatePicture serves both steps, deciding which pictures can stay without being imported
 * again.
 */
#include "web/objects/ui/RolloverDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "commands/DialogByName.h"
#include "commands/web/IWebExportOptionsDlg.h"
#include "dialogs/hyperlink/WebHyperlinkSetup.h"
#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/IFilterManager.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/gdi/DocResource.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogButtons.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/VUIDlgUtils.h"
#include "settings/AppAttributesMgr.h"
#include "web/objects/RolloverObject.h"
#include "web/objects/ui/RolloverPictureChooser.h"

namespace {
// Setting that carries the embed choice from one OK to the next dialog.
const CString kEmbedAttribute(u"Rollover Embed");
constexpr const char* kExportOptionsDialog = "WebExportOptionsRequest";
constexpr UINT kHistorySection = 4880;
constexpr UINT kHelpButton = 57670;
constexpr DWORD kHelpContext = 56;
constexpr UINT kHelpCommandContext = 1;

// The texts of one state's row; the history name is a format whose %d takes the entry number.
struct StateRow
{
    const char* check;
    const char* browse;
    const char16_t* history;
};
// Normal, over, down, down and over: the rollover's own state numbers.
const StateRow kRows[RolloverDlg::kStates] = {
    {"Normal", "&Browse...", u"RolloverNormalPic%d"},
    {"&Over", "B&rowse...", u"RolloverOverPic%d"},
    {"&Down", "Bro&wse...", u"RolloverDownPic%d"},
    {"Down + o&ver", "Brows&e...", u"RolloverDownOverPic%d"},
};

// Replaces the marker as plain text instead of formatting, so percent signs within the path itself
// have no effect.
CString WithPath(UINT stringId, const CString& path)
{
    QString text = LoadResString(stringId).ToQString();
    text.replace(QStringLiteral("%s"), path.ToQString());
    return CString(text);
}
} // namespace

RolloverDlg::RolloverDlg(DornelDoc* document, Spread* linkContext, QWidget* parent)
    : VCResourceDialog(IDD, parent), m_pDocument(document), m_pLinkContext(linkContext)
{
    setObjectName(QStringLiteral("RolloverDlg"));
    setWindowTitle(LoadResString(IDD).ToQString());
    // Embedding is the default when there are no application settings. SetFromRollover replaces
    // the value if the rollover has a Normal picture.
    bool embed = true;
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Get(kEmbedAttribute, embed);
    m_bEmbed = embed;
}

RolloverDlg::~RolloverDlg() = default;

// Call this before the dialog is shown, since OnInitDialog fills the controls from these members.
// The rollover is kept by pointer and must live until CreateRollover has run; the hyperlink is
// copied. With null, the constructor's defaults stay and a new rollover will be built.
void RolloverDlg::SetFromRollover(const RolloverObject* rollover)
{
    m_pRollover = rollover;
    if (!rollover)
        return;
    m_pHyperlink.reset(rollover->GetHyperlink() ? new Hyperlink(*rollover->GetHyperlink()) : nullptr);
    for (int state = 0; state < kStates; ++state) {
        const std::size_t i = static_cast<std::size_t>(state);
        VorelGDI::DocResource* resource = rollover->GetStateResource(state);
        // A state counts as on exactly when it has a picture.
        m_StateOn[i] = resource != nullptr;
        m_Paths[i] = resource ? resource->GetFileName() : CString();
        m_ExportInfo[i] = rollover->GetStateExportInfo(state);
    }
    // One check box covers all the states, and the Normal picture decides how it starts.
    if (VorelGDI::DocResource* normal = rollover->GetStateResource(RolloverObject::Normal))
        m_bEmbed = normal->IsEmbedded();
    // Held as a radio button choice: 1 for Down, 0 for whatever else the rollover reports.
    m_nInitialState = rollover->GetInitialState() == RolloverObject::Down ? 1 : 0;
    m_bRadioButton = rollover->GetRadio();
}

BOOL RolloverDlg::OnInitDialog()
{
    // The Normal state cannot be switched off; its check box is disabled below and ReadControls
    // forces the same value.
    m_StateOn[0] = true;
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const CString section = LoadResString(kHistorySection);
    for (int state = 0; state < kStates; ++state) {
        const std::size_t i = static_cast<std::size_t>(state);
        m_Checks[i] = new QCheckBox(QString::fromUtf8(kRows[i].check), this);
        m_Combos[i] = new QComboBox(this);
        m_Combos[i]->setEditable(true);
        m_Combos[i]->setMinimumContentsLength(30);
        m_Browse[i] = new QPushButton(QString::fromUtf8(kRows[i].browse), this);
        m_Options[i] = new QPushButton(QStringLiteral("Export Options..."), this);
        VUIDlgUtils::FillHistory(m_Combos[i], section, CString(kRows[i].history));
        // Set after the history is filled, so the field shows this state's path and not an old
        // entry.
        m_Combos[i]->setEditText(m_Paths[i].ToQString());
        // Checked before toggled is connected, because UpdateControls uses the later rows and the
        // initial state group, which do not exist yet.
        m_Checks[i]->setChecked(m_StateOn[i]);
        grid->addWidget(m_Checks[i], state, 0);
        grid->addWidget(m_Combos[i], state, 1);
        grid->addWidget(m_Browse[i], state, 2);
        grid->addWidget(m_Options[i], state, 3);
        connect(m_Browse[i], &QPushButton::clicked, this, [this, state] { OnBrowse(state); });
        connect(m_Options[i], &QPushButton::clicked, this, [this, state] { OnExportOptions(state); });
        if (state > 0)
            connect(m_Checks[i], &QCheckBox::toggled, this, [this] { UpdateControls(); });
    }
    m_Checks[0]->setEnabled(false);
    layout->addLayout(grid);

    m_pEmbed = new QCheckBox(QStringLiteral("Embed &files in site"), this);
    m_pEmbed->setChecked(m_bEmbed);
    layout->addWidget(m_pEmbed);

    auto* options = new QHBoxLayout;
    m_pInitialGroup = new QGroupBox(QStringLiteral("Initial rollover state"), this);
    auto* radios = new QHBoxLayout(m_pInitialGroup);
    m_pNormal = new QRadioButton(QStringLiteral("Nor&mal"), m_pInitialGroup);
    m_pDown = new QRadioButton(QStringLiteral("Dow&n"), m_pInitialGroup);
    radios->addWidget(m_pNormal);
    radios->addWidget(m_pDown);
    (m_nInitialState == 1 ? m_pDown : m_pNormal)->setChecked(true);
    options->addWidget(m_pInitialGroup);
    m_pRadioButton = new QCheckBox(QStringLiteral("R&adio button"), this);
    m_pRadioButton->setChecked(m_bRadioButton);
    options->addWidget(m_pRadioButton);
    layout->addLayout(options);

    auto* link = new QHBoxLayout;
    link->addWidget(new QLabel(QStringLiteral("Hyperlink:"), this));
    // Only shows a description; the link itself changes through the Set button.
    m_pLink = new QLineEdit(this);
    m_pLink->setReadOnly(true);
    link->addWidget(m_pLink);
    m_pSetLink = new QPushButton(QStringLiteral("&Set..."), this);
    link->addWidget(m_pSetLink);
    layout->addLayout(link);
    connect(m_pSetLink, &QPushButton::clicked, this, [this] { OnSetHyperlink(); });
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    help->setObjectName(QString::number(kHelpButton));
    connect(help, &QPushButton::clicked, this, [] {
        if (CWinApp* app = CWinApp::Get())
            app->WinHelpInternal(kHelpContext, kHelpCommandContext);
    });
    layout->addWidget(buttons);
    ShowLink();
    UpdateControls();
    return TRUE;
}

// OnBrowse, OnExportOptions and OnOK start with this, so they work on what is typed now and not on
// the values the dialog opened with.
void RolloverDlg::ReadControls()
{
    for (std::size_t i = 0; i < kStates; ++i) {
        m_StateOn[i] = i == 0 || m_Checks[i]->isChecked();
        m_Paths[i] = CString(m_Combos[i]->currentText());
    }
    m_bEmbed = m_pEmbed->isChecked();
    m_nInitialState = m_pDown->isChecked() ? 1 : 0;
    m_bRadioButton = m_pRadioButton->isChecked();
}

// Down governs more than its own row: without it, the Down + over check box and the choice of
// initial state are disabled.
void RolloverDlg::UpdateControls()
{
    const auto enableRow = [this](int state, bool on) {
        const std::size_t i = static_cast<std::size_t>(state);
        m_Combos[i]->setEnabled(on);
        m_Browse[i]->setEnabled(on);
        // The button needs an export options dialog registered under this name; without one it
        // stays disabled even in a row that is on.
        m_Options[i]->setEnabled(on && CRuntimeClass::FromName(kExportOptionsDialog) != nullptr);
    };
    enableRow(RolloverObject::Normal, true);
    enableRow(RolloverObject::Over, m_Checks[RolloverObject::Over]->isChecked());
    const bool down = m_Checks[RolloverObject::Down]->isChecked();
    enableRow(RolloverObject::Down, down);
    m_Checks[RolloverObject::DownOver]->setEnabled(down);
    m_pInitialGroup->setEnabled(down);
    enableRow(RolloverObject::DownOver, m_Checks[RolloverObject::DownOver]->isChecked());
}

void RolloverDlg::OnBrowse(int state)
{
    ReadControls();
    CString path;
    // A false result leaves the path field and the embed box as they are.
    if (!RolloverPictureChooser::Choose(m_bEmbed, path))
        return;
    // The chooser is handed the embed choice as well, so the box is set again from the member in
    // case it changed.
    m_pEmbed->setChecked(m_bEmbed);
    m_Combos[static_cast<std::size_t>(state)]->setEditText(path.ToQString());
}

// The changes go into m_ExportInfo and reach a rollover only in CreateRollover, so Cancel drops
// them.
void RolloverDlg::OnExportOptions(int state)
{
    ReadControls();
    std::unique_ptr<IWebExportOptionsDlg> dialog(CreateDialogByName<IWebExportOptionsDlg>(kExportOptionsDialog));
    if (!dialog)
        return;
    const std::size_t i = static_cast<std::size_t>(state);
    // The state's record is the dialog's own until OK builds the rollover.
    dialog->EditRolloverState(m_pDocument, const_cast<RolloverObject*>(m_pRollover), state, m_ExportInfo[i],
                              m_Paths[i], this);
}

void RolloverDlg::OnSetHyperlink()
{
    WebHyperlinkSetup dialog(m_pDocument, m_pLinkContext, 0, this);
    // A new rollover does not exist yet, so the spread given as link context stands in as the
    // source.
    DrawObject* source = m_pRollover ? static_cast<DrawObject*>(const_cast<RolloverObject*>(m_pRollover))
                                   : static_cast<DrawObject*>(m_pLinkContext);
    dialog.SetSourcePage(source, m_pHyperlink ? m_pHyperlink->GetType() : 0);
    dialog.SetHyperlink(m_pHyperlink.get());
    if (dialog.DoModal() != IDOK)
        return;
    // CreateHyperlink runs before reset deletes the old link, so the dialog may still use that
    // link while making the new one. A null result removes the link, and ShowLink then shows empty
    // text.
    m_pHyperlink.reset(dialog.CreateHyperlink());
    ShowLink();
}

void RolloverDlg::ShowLink()
{
    CString text;
    if (m_pHyperlink)
        m_pHyperlink->GetDescription(text, m_pDocument, false);
    m_pLink->setText(text.ToQString());
}

// True when the state's existing picture can stay: it has one, the embed choice is unchanged and
// the path still names the same file. If the rollover came in embedded and the user clears the
// box, embed is true and m_bEmbed false, so the pictures that are on are all imported again.
bool RolloverDlg::KeepsStatePicture(int state, bool embed) const
{
    VorelGDI::DocResource* resource = m_pRollover ? m_pRollover->GetStateResource(state) : nullptr;
    // The comparison is exact: a path that differs in letter case names
    // another file here.
    const CString& path = m_Paths[static_cast<std::size_t>(state)];
    // Both spellings are needed: OnOK first compares the path as typed, then converts m_Paths to
    // UNC form, and CreateRollover compares the converted path.
    return resource && embed == m_bEmbed && (resource->GetFileName() == path || resource->GetFileName() == VCFileName::ToUNC(path));
}

void RolloverDlg::OnOK()
{
    ReadControls();
    VorelGDI::DocResource* normal = m_pRollover ? m_pRollover->GetStateResource(RolloverObject::Normal) : nullptr;
    // The embed choice as it was on opening. Without a Normal picture there is nothing to compare
    // with, so the current choice is used and counts as unchanged.
    const bool notedEmbed = normal ? normal->IsEmbedded() : m_bEmbed;
    for (int state = 0; state < kStates; ++state) {
        const std::size_t i = static_cast<std::size_t>(state);
        if (!m_StateOn[i])
            continue;
        // A picture that is kept needs no file, so a rollover with an embedded picture can be
        // confirmed after its source file has gone.
        if (KeepsStatePicture(state, notedEmbed))
            continue;
        if (!VCFileName::Exists(m_Paths[i])) {
            // Returning without the base call keeps the dialog open. Nothing has been saved yet,
            // because the histories are written only after all the states have passed.
            VUIDlgUtils::InvalidInput(m_Combos[i], IDS_FILE_MISSING);
            return;
        }
    }
    const CString section = LoadResString(kHistorySection);
    for (std::size_t i = 0; i < kStates; ++i) {
        // Converted for states that are off too, but only those that are on enter the history.
        m_Paths[i] = VCFileName::ToUNC(m_Paths[i]);
        if (m_StateOn[i])
            VUIDlgUtils::SaveHistory(m_Paths[i], section, CString(kRows[i].history));
    }
    if (AppAttributesMgr* attributes = GetAppAttributes())
        attributes->Set(kEmbedAttribute, m_bEmbed);
    VCResourceDialog::OnOK();
}

void RolloverDlg::OnCancel()
{
    // A link made in this run goes with the dialog.
    VCResourceDialog::OnCancel();
}

// Meant to be called after OK. The caller owns the returned object; null means a picture could not
// be loaded and the user has been told. The source rollover is not changed, as the work is done on
// a clone.
RolloverObject* RolloverDlg::CreateRollover() const
{
    ResourceManager* manager = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    IFilterManager* filters = ModelServices::GetFilterManager();
    std::unique_ptr<RolloverObject> rollover(m_pRollover ? static_cast<RolloverObject*>(m_pRollover->Clone())
                                                         : new RolloverObject);
    VorelGDI::DocResource* normal = m_pRollover ? m_pRollover->GetStateResource(RolloverObject::Normal) : nullptr;
    const bool notedEmbed = normal ? normal->IsEmbedded() : m_bEmbed;
    for (int state = 0; state < kStates; ++state) {
        const std::size_t i = static_cast<std::size_t>(state);
        // Export settings are stored for states that are off as well, before their picture is
        // removed.
        rollover->SetStateExportInfo(state, &m_ExportInfo[i]);
        if (!m_StateOn[i]) {
            rollover->SetStateImage(state, nullptr);
            continue;
        }
        // The clone already carries this picture, so there is nothing to import.
        if (KeepsStatePicture(state, notedEmbed))
            continue;
        // Without a filter manager the picture is null, which takes the same path as a failed
        // import.
        Kernel::CPtr<VorelGDI::DocResource> picture =
            filters ? filters->ImportResource(m_Paths[i], manager, m_bEmbed) : nullptr;
        if (!picture) {
            MessageBoxService::ShowText(IDS_FAILED_TO_LOAD, WithPath(IDS_FAILED_TO_LOAD, m_Paths[i]),
                                        MB_OK | MB_ICONWARNING);
            // The unique_ptr deletes the half-built rollover on this return.
            return nullptr;
        }
        rollover->SetStateImage(state, picture.get());
    }
    // The clone's own link is deleted before another takes its place. The new one is a copy, so
    // the dialog goes on owning m_pHyperlink.
    delete rollover->GetHyperlink();
    rollover->SetHyperlink(m_pHyperlink ? new Hyperlink(*m_pHyperlink) : nullptr);
    // Turns the radio button choice back into a state: 1 becomes Down, 0 Normal.
    rollover->SetInitialState(m_nInitialState == 1 ? RolloverObject::Down : RolloverObject::Normal);
    rollover->SetRadio(m_bRadioButton);
    // The picture shown on the page is one the rollover has.
    rollover->SetDrawState(rollover->GetStateResource(rollover->GetDrawState()) ? rollover->GetDrawState()
                                                                                 : RolloverObject::Normal);
    // Gives up ownership only now that no later step can fail.
    return rollover.release();
}
