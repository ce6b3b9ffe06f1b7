#pragma once

#include <vector>

#include "model/resources/ResourceOutputPair.h"
#include "platform/mfc/CString.h"
#include "platform/ui/CPropertyPage.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/VUITooltipHelper.h"

class CmdTransaction;
class DornelDoc;
class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class Spread;
class VUIHintCtrl;
class WebOutputFile;
class WebPagePropertiesCmd;

// "Effects": the transitions the browser shows when the page is entered
// and left and, for a page, its background sound. In its master form it
// edits several master pages at once; values that differ between them show
// as mixed and stay each page's own unless changed.
class WebPageEffectsDlg : public CPropertyPage, public VUIDlgUtils, public VUITooltipHelper
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20654,
        IDC_ENTRY_OVERRIDE = 28490,
        IDC_ENTRY_EFFECT = 28491,
        IDC_ENTRY_DURATION = 28492,
        IDC_EXIT_OVERRIDE = 28493,
        IDC_EXIT_EFFECT = 28494,
        IDC_EXIT_DURATION = 28495,
        IDC_USE_SOUND = 28496,
        IDC_SOUND_FILE = 28497,
        IDC_SOUND_BROWSE = 28498,
        IDC_EMBED_SOUND = 28499,
        IDC_SOUND_EXPORT = 28500,
        IDC_LOOP_SOUND = 28501,
        IDS_FILE_MISSING = 2469,
        IDS_EXTENSION_MISMATCH = 53004,
        IDS_SOUND_PATH_PROMPT = 53009,
    };
    static constexpr int kMaxDuration = 10000;
    static constexpr int kEffectCount = 34;

    // Master form without a spread list: masters come through AddMaster.
    WebPageEffectsDlg(DornelDoc* document, Spread* spread, bool masterForm = false);

    // Master form: one more master page edited.
    void AddMaster(Spread* spread);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    // Only after the page was shown. Without a command (master form) no
    // sound is recorded.
    void Apply(CmdTransaction& transaction, Spread* spread, WebPagePropertiesCmd* command);

    void OnBrowse();
    // The open-file dialog for a sound, starting at the current file or the
    // folder used last; empty on Cancel.
    static CString ChooseSoundFile(const CString& current, QWidget* parent);
    // The published sound's name and folder in the site; false on Cancel.
    static bool ChooseSoundOutput(DornelDoc* document, const CString& caption, const CString& prompt,
                                  const CString& soundPath, WebOutputFile& output, QWidget* parent);
    // The question to ask when the output's own name has another extension
    // than the sound (empty when none is needed), with the name it offers.
    static CString ExtensionQuestion(const WebOutputFile& output, const CString& soundPath, CString& renamed);
    // The sound's output file name and folder in the site.
    void OnExportOptions();

    static QString EffectName(int effect);

    QCheckBox* GetOverrideBox(bool entry) const { return entry ? m_pEntryOverride : m_pExitOverride; }
    QComboBox* GetEffectCombo(bool entry) const { return entry ? m_pEntryEffect : m_pExitEffect; }
    QSpinBox* GetDurationEdit(bool entry) const { return entry ? m_pEntryDuration : m_pExitDuration; }
    QCheckBox* GetUseSoundBox() const { return m_pUseSound; }
    QComboBox* GetSoundCombo() const { return m_pSound; }
    QCheckBox* GetEmbedBox() const { return m_pEmbed; }
    QCheckBox* GetLoopBox() const { return m_pLoop; }
    QPushButton* GetExportButton() const { return m_pExport; }
    const ResourceOutputPair& GetSound() const { return m_Sound; }
    bool IsMixed(bool entry, bool duration) const { return m_bMixed[entry ? 0 : 1][duration ? 1 : 0]; }

    // The embed choice every Effects page starts with.
    static bool GetEmbedChoice();
    static void SetEmbedChoice(bool embed);

protected:
    BOOL OnInitDialog() override;

private:
    struct Transition
    {
        bool on = false;
        int effect = 0;
        int duration = 1000;
    };
    void LoadFrom(Spread* spread, bool first);
    void UpdateEnabling();
    bool ValidateSound();

    DornelDoc* m_pDocument;
    Spread* m_pSpread;
    bool m_bMasterForm;
    bool m_bShown = false;
    bool m_bLoaded = false;
    Transition m_Entry;
    Transition m_Exit;
    // [entry, exit][effect, duration]
    bool m_bMixed[2][2] = {{false, false}, {false, false}};
    ResourceOutputPair m_Sound;
    CString m_strSoundPath;
    bool m_bUseSound = false;
    bool m_bLoop = false;

    QCheckBox* m_pEntryOverride = nullptr;
    QComboBox* m_pEntryEffect = nullptr;
    QSpinBox* m_pEntryDuration = nullptr;
    QCheckBox* m_pExitOverride = nullptr;
    QComboBox* m_pExitEffect = nullptr;
    QSpinBox* m_pExitDuration = nullptr;
    QCheckBox* m_pUseSound = nullptr;
    QComboBox* m_pSound = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QPushButton* m_pExport = nullptr;
    QCheckBox* m_pLoop = nullptr;
    VUIHintCtrl* m_pHint = nullptr;
};
