/*
 * Edits a page's entry and exit transitions and its background sound, or in the master form the
 * transitions of several masters at once. Values are loaded into m_Entry, m_Exit and m_Sound,
 * shown by OnInitDialog, read back by OnOK and written by Apply, which may run once per spread.
 * Where the loaded masters disagree, m_bMixed marks the field, and Apply then keeps each spread's
 * own value. OnKillActive checks the sound before the page is left, and OnOK imports it. The embed
 * choice lives outside the dialog and is shared by its instances.
 */
#include "web/sitemanager/sheets/WebPageEffectsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/resources/ResourceManager.h"
#include "model/resources/SoundResource.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/common/VCFileDialog.h"
#include "platform/gdi/DocResource.h"
#include "platform/ui/services/MessageBoxService.h"
#include "web/sitemanager/sheets/SitePathParts.h"
#include "platform/ui/VUIFittedCombo.h"
#include "platform/ui/VUIHintCtrl.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/services/DialogService.h"
#include "web/export/commands/WebPageTransitionCmd.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "platform/ui/VUIWrappedLabel.h"

namespace {

// The position in this table is the effect number kept in the page properties, so entries must not
// be reordered. For example, 0 is "None" and 4 is "Circle Out".
const char* const kEffectNames[WebPageEffectsDlg::kEffectCount] = {
    "None", "Box In", "Box Out", "Circle In", "Circle Out", "Wipe Up", "Wipe Down", "Wipe Right", "Wipe Left",
    "Vertical Blinds", "Horizontal Blinds", "Checkerboard Across", "Checkerboard Down", "Random Dissolve",
    "Split Vertical In", "Split Vertical Out", "Split Horizontal In", "Split Horizontal Out", "Strips Left Down",
    "Strips Left Up", "Strips Right Down", "Strips Right Up", "Random Bars Horizontal", "Random Bars Vertical",
    "Random", "Blend", "Pixelate", "Gradient Wipe", "Spiral Small", "Spiral Medium", "Spiral Large", "Wheel",
    "Radial Wipe", "Iris"};

// Pairs of description and patterns, separated by bars and closed by a double bar. ChooseSoundFile
// matches the descriptions as text, and its fallback must be spelled exactly as here.
const char16_t* const kSoundFilter =
    u"Wav Sound Files (*.wav;*.wave)|*.wav;*.wave|Aiff Sound Files (*.aif;*.aiff;*.aifc)|*.aif;*.aiff;*.aifc|"
    u"AU Sound Files (*.au)|*.au|MIDI Files (*.mid)|*.mid|MP3 Sound Files (*.mp3)|*.mp3|Windows Media Files "
    u"(*.wma)|*.wma|All Supported Formats|*.wav;*.wave;*.aif;*.aiff;*.aifc;*.au;*.mid;*.mp3;*.wma||";
const char16_t* const kImportSection = u"Import/Export Options";

// Outlives the dialog, so the last choice is offered for the next sound.
bool g_bEmbedChoice = true;


// Each item carries its effect number as data, so callers look effects up with findData rather
// than trusting the row.
VUIFittedCombo* MakeEffectCombo(QWidget* parent, UINT id)
{
    auto* combo = new VUIFittedCombo(parent);
    combo->setObjectName(QString::number(id));
    for (int i = 0; i < WebPageEffectsDlg::kEffectCount; ++i)
        combo->addItem(QString::fromLatin1(kEffectNames[i]), i);
    return combo;
}

} // namespace

bool WebPageEffectsDlg::GetEmbedChoice()
{
    return g_bEmbedChoice;
}

void WebPageEffectsDlg::SetEmbedChoice(bool embed)
{
    g_bEmbedChoice = embed;
}

// Numbers outside the table give an empty string instead of reading past its end.
QString WebPageEffectsDlg::EffectName(int effect)
{
    return effect >= 0 && effect < kEffectCount ? QString::fromLatin1(kEffectNames[effect]) : QString();
}

// The master form loads nothing here; its values arrive through AddMaster, which must be called
// before the controls are filled.
WebPageEffectsDlg::WebPageEffectsDlg(DornelDoc* document, Spread* spread, bool masterForm)
    : CPropertyPage(IDD), m_pDocument(document), m_pSpread(spread), m_bMasterForm(masterForm)
{
    m_psp.dwFlags |= PSP_USETITLE;
    m_psp.pszTitle = CString(u"Effects");
    if (!masterForm && spread)
        LoadFrom(spread, true);
    if (WebPageProperties* properties = !masterForm && spread ? spread->GetPageProperties() : nullptr) {
        m_Sound = properties->GetSound();
        m_bLoop = properties->GetSoundLoop();
        if (m_Sound.GetResource()) {
            m_bUseSound = true;
            m_strSoundPath = m_Sound.GetResource()->GetFileName();
            // A page that already has a sound overrides the remembered choice with that sound's
            // own state.
            g_bEmbedChoice = m_Sound.GetResource()->IsEmbedded();
        }
    }
}

// The first spread that has page properties sets the values and later ones are compared with it. A
// spread without properties leaves m_bLoaded unset, so it does not use up that first place.
void WebPageEffectsDlg::AddMaster(Spread* spread)
{
    if (spread)
        LoadFrom(spread, !m_bLoaded);
}

// With first set, the values are taken over; otherwise they are only compared with those already
// held.
void WebPageEffectsDlg::LoadFrom(Spread* spread, bool first)
{
    WebPageProperties* properties = spread->GetPageProperties();
    if (!properties)
        return;
    const Transition entry{properties->GetPageEntryTransition(), properties->GetPageEntryEffect(),
                           properties->GetPageEntryDuration()};
    const Transition exit{properties->GetPageExitTransition(), properties->GetPageExitEffect(),
                          properties->GetPageExitDuration()};
    if (first) {
        m_Entry = entry;
        m_Exit = exit;
        m_bLoaded = true;
        return;
    }
    // The first index is 0 for entry and 1 for exit, the second is 0 for effect and 1 for
    // duration. A flag once set stays set: durations of 500, 800 and 500 are mixed although the
    // last matches the first. The override flags are not compared, as the master form does not
    // show them.
    m_bMixed[0][0] = m_bMixed[0][0] || entry.effect != m_Entry.effect;
    m_bMixed[0][1] = m_bMixed[0][1] || entry.duration != m_Entry.duration;
    m_bMixed[1][0] = m_bMixed[1][0] || exit.effect != m_Exit.effect;
    m_bMixed[1][1] = m_bMixed[1][1] || exit.duration != m_Exit.duration;
}

// Builds both forms with the same widgets and hides what the master form does not use, so the rest
// of the code finds the pointers set. Values go in before the signals are connected.
BOOL WebPageEffectsDlg::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // Builds one transition group and hands its three widgets back through the pointer references,
    // so entry and exit stay alike.
    auto makeGroup = [this, layout](const char* title, UINT overrideId, UINT effectId, UINT durationId,
                                    QCheckBox*& overrideBox, QComboBox*& effect, QSpinBox*& duration) {
        auto* group = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(group);
        overrideBox = new QCheckBox(QStringLiteral("Override master page setting"), group);
        overrideBox->setObjectName(QString::number(overrideId));
        grid->addWidget(overrideBox, 0, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Transition type:"), group), 1, 0);
        effect = MakeEffectCombo(group, effectId);
        grid->addWidget(effect, 1, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("Duration:"), group), 2, 0);
        duration = new QSpinBox(group);
        duration->setObjectName(QString::number(durationId));
        duration->setRange(0, kMaxDuration);
        grid->addWidget(duration, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("milliseconds"), group), 2, 2);
        layout->addWidget(group);
    };
    makeGroup("Page Entry Transition", IDC_ENTRY_OVERRIDE, IDC_ENTRY_EFFECT, IDC_ENTRY_DURATION, m_pEntryOverride,
              m_pEntryEffect, m_pEntryDuration);
    makeGroup("Page Exit Transition", IDC_EXIT_OVERRIDE, IDC_EXIT_EFFECT, IDC_EXIT_DURATION, m_pExitOverride,
              m_pExitEffect, m_pExitDuration);
    // The two lists hold the same names.
    if (auto* entry = qobject_cast<VUIFittedCombo*>(m_pEntryEffect))
        if (auto* exit = qobject_cast<VUIFittedCombo*>(m_pExitEffect))
            entry->ShareMeasuresWith(*exit);
    auto* note =
        new VUIWrappedLabel(QStringLiteral("Exit transitions will not be shown if the next page has an entry transition"), this);
    layout->addWidget(note);
    m_pHint = new VUIHintCtrl(this);
    m_pHint->SetHintText(QStringLiteral("Hint\nPage transitions only work in Internet Explorer"));
    layout->addWidget(m_pHint);

    auto* sound = new QGroupBox(this);
    auto* soundBox = new QVBoxLayout(sound);
    m_pUseSound = new QCheckBox(QStringLiteral("Use Sound File"), sound);
    m_pUseSound->setObjectName(QString::number(IDC_USE_SOUND));
    soundBox->addWidget(m_pUseSound);
    auto* row = new QHBoxLayout;
    m_pSound = new QComboBox(sound);
    m_pSound->setObjectName(QString::number(IDC_SOUND_FILE));
    m_pSound->setEditable(true);
    m_pBrowse = new QPushButton(QStringLiteral("Browse..."), sound);
    m_pBrowse->setObjectName(QString::number(IDC_SOUND_BROWSE));
    row->addWidget(m_pSound, 1);
    row->addWidget(m_pBrowse);
    soundBox->addLayout(row);
    m_pEmbed = new QCheckBox(QStringLiteral("E&mbed sound file in site"), sound);
    m_pEmbed->setObjectName(QString::number(IDC_EMBED_SOUND));
    m_pExport = new QPushButton(QStringLiteral("E&xport Options..."), sound);
    m_pExport->setObjectName(QString::number(IDC_SOUND_EXPORT));
    m_pLoop = new QCheckBox(QStringLiteral("&Loop sound"), sound);
    m_pLoop->setObjectName(QString::number(IDC_LOOP_SOUND));
    soundBox->addWidget(m_pEmbed);
    soundBox->addWidget(m_pExport);
    soundBox->addWidget(m_pLoop);
    layout->addWidget(sound);
    layout->addStretch(1);

    // Only hidden explicitly: showing a child of a page not yet shown lays
    // it out at once, and again when the sheet is shown.
    if (m_bMasterForm) {
        m_pEntryOverride->hide();
        m_pExitOverride->hide();
        sound->hide();
    }
    m_pEntryOverride->setChecked(m_Entry.on);
    m_pExitOverride->setChecked(m_Exit.on);
    // The lookup goes by effect number. A mixed effect selects no row, which leaves the combo
    // blank.
    if (!m_bMixed[0][0])
        m_pEntryEffect->setCurrentIndex(m_pEntryEffect->findData(m_Entry.effect));
    else
        m_pEntryEffect->setCurrentIndex(-1);
    if (!m_bMixed[1][0])
        m_pExitEffect->setCurrentIndex(m_pExitEffect->findData(m_Exit.effect));
    else
        m_pExitEffect->setCurrentIndex(-1);
    // A mixed duration shows nothing until the user types one.
    m_pEntryDuration->setValue(m_Entry.duration);
    if (m_bMixed[0][1])
        m_pEntryDuration->clear();
    m_pExitDuration->setValue(m_Exit.duration);
    if (m_bMixed[1][1])
        m_pExitDuration->clear();
    if (!m_bMasterForm) {
        FillHistory(m_pSound, CString(u"Web"), CString(u"SoundHistory%d"));
        if (!m_strSoundPath.IsEmpty()) {
            // The page's sound may be missing from the history, so it is put at the top; otherwise
            // findText would give -1 and nothing would be selected.
            if (m_pSound->findText(m_strSoundPath.ToQString()) < 0)
                m_pSound->insertItem(0, m_strSoundPath.ToQString());
            m_pSound->setCurrentIndex(m_pSound->findText(m_strSoundPath.ToQString()));
        } else if (m_pSound->count() > 0) {
            // Without a sound on the page, the first history entry is offered, but the box stays
            // unticked, so it is not used unless the user asks for it.
            m_pSound->setCurrentIndex(0);
        }
        m_pUseSound->setChecked(m_bUseSound);
        m_pEmbed->setChecked(g_bEmbedChoice);
        m_pLoop->setChecked(m_bLoop);
    }

    for (QCheckBox* check : {m_pEntryOverride, m_pExitOverride})
        connect(check, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // The activated signal comes only from the user, so setting the index in code does not end the
    // mixed state.
    connect(m_pEntryEffect, &QComboBox::activated, this, [this] { m_bMixed[0][0] = false; UpdateEnabling(); });
    connect(m_pExitEffect, &QComboBox::activated, this, [this] { m_bMixed[1][0] = false; UpdateEnabling(); });
    connect(m_pEntryEffect, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    connect(m_pExitEffect, &QComboBox::currentIndexChanged, this, [this] { UpdateEnabling(); });
    // Connected after the setValue calls above, which would otherwise clear the mixed flag before
    // the user had typed anything.
    connect(m_pEntryDuration, &QSpinBox::valueChanged, this, [this] { m_bMixed[0][1] = false; });
    connect(m_pExitDuration, &QSpinBox::valueChanged, this, [this] { m_bMixed[1][1] = false; });
    // Uses clicked, not toggled, so that ticking the box from code, as OnBrowse does, cannot open
    // the file dialog. The dialog opens by itself only when there is neither text nor history to
    // choose from.
    connect(m_pUseSound, &QCheckBox::clicked, this, [this](bool on) {
        if (on && m_pSound->currentText().isEmpty() && m_pSound->count() == 0)
            OnBrowse();
        UpdateEnabling();
    });
    connect(m_pBrowse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_pExport, &QPushButton::clicked, this, [this] { OnExportOptions(); });
    connect(m_pSound, &QComboBox::currentTextChanged, this, [this] { UpdateEnabling(); });
    SetTooltipWidth(300);
    EnableTooltips(this);
    UpdateEnabling();
    return TRUE;
}

BOOL WebPageEffectsDlg::OnSetActive()
{
    // Apply does nothing for a page that was never shown, so values the user never saw are not
    // written.
    m_bShown = true;
    return TRUE;
}

void WebPageEffectsDlg::UpdateEnabling()
{
    if (!m_pEntryEffect)
        return;
    // The master form has no override boxes to tick, so its transitions can always be edited.
    const bool entry = m_bMasterForm || m_pEntryOverride->isChecked();
    const bool exit = m_bMasterForm || m_pExitOverride->isChecked();
    m_pEntryEffect->setEnabled(entry);
    m_pExitEffect->setEnabled(exit);
    // "None" has no duration; a mixed effect may still be timed.
    m_pEntryDuration->setEnabled(entry && m_pEntryEffect->currentData().toInt() != 0);
    m_pExitDuration->setEnabled(exit && m_pExitEffect->currentData().toInt() != 0);
    const bool sound = !m_bMasterForm && m_pUseSound->isChecked();
    m_pSound->setEnabled(sound);
    m_pBrowse->setEnabled(sound);
    m_pEmbed->setEnabled(sound);
    m_pExport->setEnabled(sound);
    // The tip says where the sound is published.
    const WebOutputFile& output = m_Sound.GetOutputFile();
    const WebSiteDirectory* folder = m_pDocument ? output.GetDirectory(m_pDocument->GetWebRootDir()) : nullptr;
    // An explicit output name wins over the sound's own file name. With neither folder nor name
    // set, a sound at C:/music/song.mp3 gives the tip song.mp3.
    const QString name = !output.GetName().IsEmpty() ? output.GetName().ToQString()
                                                     : QFileInfo(m_pSound->currentText()).fileName();
    m_pExport->setToolTip((folder ? folder->GetWebPath().ToQString() : QString()) + name);
    m_pLoop->setEnabled(sound);
}

// Returns the chosen path, or an empty string when the user cancels. The folder and file type are
// remembered in the registry only after a choice was made.
CString WebPageEffectsDlg::ChooseSoundFile(const CString& current, QWidget*)
{
    VCFileDialog dialog(true, CString(), CString(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, CString(kSoundFilter));
    VCRegistry* registry = VCAppRegistry::Instance() ? VCAppRegistry::Instance()->GetRegistry(0) : nullptr;
    // The dialog opens in the folder of the current sound; only without one does it use the folder
    // of the last import.
    CString folder = current.IsEmpty() ? CString() : CString(QFileInfo(current.ToQString()).absolutePath());
    if (folder.IsEmpty() && registry)
        folder = registry->GetString(CString(kImportSection), CString(u"SoundImportDir"), CString());
    dialog.SetInitialDir(folder);
    const CString lastType =
        registry ? registry->GetString(CString(kImportSection), CString(u"LastSoundType"),
                                           CString(u"All Supported Formats"))
                 : CString(u"All Supported Formats");
    // The type is remembered by description, not by position, so it still matches if the filter
    // list is reordered. If none matches, the dialog keeps its own default.
    for (size_t i = 0; i < dialog.GetFilters().size(); ++i)
        if (dialog.GetFilters()[i].description == lastType)
            dialog.SetSelectedFilter(int(i));
    if (dialog.DoModal() != IDOK)
        return CString();
    const QString path = dialog.GetPathName().ToQString();
    if (registry) {
        registry->Set(CString(kImportSection), CString(u"SoundImportDir"),
                                CString(QFileInfo(path).absolutePath()));
        const int chosen = dialog.GetSelectedFilterIndex();
        // The index is checked before use because it selects an element of the filter list.
        if (chosen >= 0 && chosen < int(dialog.GetFilters().size()))
            registry->Set(CString(kImportSection), CString(u"LastSoundType"),
                                    dialog.GetFilters()[size_t(chosen)].description);
    }
    return CString(path);
}

// The output file is changed only when the user confirms; a false result means it is as it was.
bool WebPageEffectsDlg::ChooseSoundOutput(DornelDoc* document, const CString& caption, const CString& prompt,
                                          const CString& soundPath, WebOutputFile& output, QWidget* parent)
{
    // The extension comes from the sound itself, so the published name is asked for with the type
    // of the real file.
    const CString extension(QFileInfo(soundPath.ToQString()).suffix());
    const CString proposed = MakeWebFileName(WebFileNamingOptions(document), soundPath);
    WebSiteDirectory* folder = document ? output.GetDirectory(document->GetWebRootDir()) : nullptr;
    WebDirBrowserDlg dialog(document, caption, prompt, output.GetName(), true, extension, extension, &proposed,
                            folder, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    output.SetDirectory(dialog.GetFolder());
    output.SetExplicitName(dialog.GetName());
    return true;
}

// Returns an empty string, and leaves renamed alone, when no output name is set or its extension
// already fits, ignoring case. Otherwise renamed gets the fitting name and the result is the text
// to ask: output theme.wav with sound tune.mp3 gives theme.mp3.
CString WebPageEffectsDlg::ExtensionQuestion(const WebOutputFile& output, const CString& soundPath,
                                             CString& renamed)
{
    const QString outputName = output.GetName().ToQString();
    const QString soundExtension = QFileInfo(soundPath.ToQString()).suffix();
    if (outputName.isEmpty() || QFileInfo(outputName).suffix().compare(soundExtension, Qt::CaseInsensitive) == 0)
        return CString();
    // The complete base name drops only the last suffix, so intro.v2.wav becomes intro.v2.mp3.
    renamed = CString(QFileInfo(outputName).completeBaseName() + QLatin1Char('.') + soundExtension);
    QString text = LoadResString(IDS_EXTENSION_MISMATCH).ToQString();
    text.replace(QStringLiteral("%s"), renamed.ToQString());
    return CString(text);
}

void WebPageEffectsDlg::OnBrowse()
{
    const QString path = ChooseSoundFile(CString(m_pSound->currentText()), this).ToQString();
    if (path.isEmpty())
        return;
    // A path already in the list is selected again instead of being added twice.
    if (m_pSound->findText(path) < 0)
        m_pSound->insertItem(0, path);
    m_pSound->setCurrentIndex(m_pSound->findText(path));
    m_pUseSound->setChecked(!path.isEmpty());
    UpdateEnabling();
}

void WebPageEffectsDlg::OnExportOptions()
{
    const CString path(m_pSound->currentText().trimmed());
    // Writes straight into the output file held by m_Sound; the page itself is not touched until
    // Apply. The refresh brings the tip up to date.
    if (ChooseSoundOutput(m_pDocument, GetSheet() ? GetSheet()->GetTitle() : GetCaption(),
                          LoadResString(IDS_SOUND_PATH_PROMPT), path, m_Sound.GetOutputFile(), this))
        UpdateEnabling();
}

// Returns false to keep the user on the page. A ticked box with an empty path passes, because OnOK
// treats it as no sound.
bool WebPageEffectsDlg::ValidateSound()
{
    if (m_bMasterForm || !m_pUseSound || !m_pUseSound->isChecked())
        return true;
    const CString path(m_pSound->currentText().trimmed());
    if (path.IsEmpty())
        return true;
    const VorelGDI::DocResource* current = m_Sound.GetResource().get();
    // An embedded sound does not need its file on disk any more, as long as the path is the same
    // and it stays embedded. Unticking the embed box or naming another file makes the file
    // necessary again.
    const bool keptEmbedded =
        current && current->IsEmbedded() && m_pEmbed->isChecked() && IsSameFile(current->GetFileName(), path);
    if (!keptEmbedded && !QFileInfo(path.ToQString()).isFile()) {
        InvalidInput(m_pSound, IDS_FILE_MISSING);
        return false;
    }
    CString renamed;
    const CString question = ExtensionQuestion(m_Sound.GetOutputFile(), path, renamed);
    if (!question.IsEmpty()) {
        // Agreeing renames the output file to the sound's extension; any other answer stops the
        // page from being left.
        if (MessageBoxService::ShowText(IDS_EXTENSION_MISMATCH, question, MB_OKCANCEL | MB_ICONQUESTION, this) != IDOK)
            return false;
        m_Sound.GetOutputFile().SetExplicitName(renamed);
    }
    return true;
}

BOOL WebPageEffectsDlg::OnKillActive()
{
    // FALSE keeps this page active, so the user can correct the sound.
    return ValidateSound() ? TRUE : FALSE;
}

// Reads the controls back into the members and resolves the sound to a resource. It changes no
// page properties; that is left to Apply.
void WebPageEffectsDlg::OnOK()
{
    // If the controls were never built, the loaded values stay as they are.
    if (!m_pEntryEffect)
        return;
    // A field still mixed, or a combo with no row selected, has no value to read, so the member
    // keeps the one from the first master.
    if (!m_bMixed[0][0] && m_pEntryEffect->currentIndex() >= 0)
        m_Entry.effect = m_pEntryEffect->currentData().toInt();
    if (!m_bMixed[1][0] && m_pExitEffect->currentIndex() >= 0)
        m_Exit.effect = m_pExitEffect->currentData().toInt();
    if (!m_bMixed[0][1])
        m_Entry.duration = m_pEntryDuration->value();
    if (!m_bMixed[1][1])
        m_Exit.duration = m_pExitDuration->value();
    // Transitions set on a master are always on, as there is nothing above it to override.
    m_Entry.on = m_bMasterForm || m_pEntryOverride->isChecked();
    m_Exit.on = m_bMasterForm || m_pExitOverride->isChecked();
    if (m_bMasterForm)
        return;
    g_bEmbedChoice = m_pEmbed->isChecked();
    m_bLoop = m_pLoop->isChecked();
    CString path(m_pSound->currentText().trimmed());
    // An unticked box is turned into an empty path, so both cases share the branch that removes
    // the sound.
    if (!m_pUseSound->isChecked())
        path.Empty();
    if (path.IsEmpty()) {
        m_Sound.SetResource(nullptr);
        m_bLoop = false;
        return;
    }
    const VorelGDI::DocResource* current = m_Sound.GetResource().get();
    // The same file with the same embed state keeps its resource, which avoids a needless import.
    // A changed embed state goes on to the import even for the same file.
    if (current && IsSameFile(current->GetFileName(), path) && current->IsEmbedded() == g_bEmbedChoice) {
        SaveHistory(path, CString(u"Web"), CString(u"SoundHistory%d"));
        return;
    }
    ResourceManager* resources = m_pDocument ? m_pDocument->GetResourceManager() : nullptr;
    // The import gets a cleaned absolute path, while the history keeps the path as the user typed
    // it.
    const CString full(QDir::cleanPath(QFileInfo(path.ToQString()).absoluteFilePath()));
    if (resources)
        m_Sound.SetResource(resources->FindOrImportResource(full, g_bEmbedChoice, RUNTIME_CLASS(SoundResource)));
    SaveHistory(path, CString(u"Web"), CString(u"SoundHistory%d"));
}

// May be called for several spreads with the same members, so nothing here changes them.
void WebPageEffectsDlg::Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd* command)
{
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!m_bShown || !properties)
        return;
    // A mixed field falls back to this spread's own value. With masters at 500 and 800
    // milliseconds, choosing "Blend" and leaving the duration alone gives both effect 25, while
    // each keeps its duration.
    const int entryEffect = m_bMixed[0][0] ? properties->GetPageEntryEffect() : m_Entry.effect;
    const int entryDuration = m_bMixed[0][1] ? properties->GetPageEntryDuration() : m_Entry.duration;
    const int exitEffect = m_bMixed[1][0] ? properties->GetPageExitEffect() : m_Exit.effect;
    const int exitDuration = m_bMixed[1][1] ? properties->GetPageExitDuration() : m_Exit.duration;
    // The command carries all six values but is added only if at least one differs, so confirming
    // without changes adds no step.
    if (m_Entry.on != properties->GetPageEntryTransition() || entryEffect != properties->GetPageEntryEffect() ||
        entryDuration != properties->GetPageEntryDuration() || m_Exit.on != properties->GetPageExitTransition() ||
        exitEffect != properties->GetPageExitEffect() || exitDuration != properties->GetPageExitDuration())
        transaction.DoDocumentCmd(new WebPageTransitionCmd(spread, m_Entry.on, entryEffect, entryDuration, m_Exit.on,
                                                           exitEffect, exitDuration));
    // The sound travels in the caller's command instead of a step of its own; without a command it
    // is not written.
    if (!m_bMasterForm && command &&
        (m_Sound != properties->GetSound() || m_bLoop != properties->GetSoundLoop()))
        command->SetSound(m_Sound, m_bLoop);
}
