#pragma once

#include <memory>

#include "dialogs/text/BulletOptionsPage.h"
#include "platform/kernel/CPtr.h"
#include "text/ListPresetSet.h"

class QCheckBox;
class QPushButton;
class StoryPreviewButton;
class VUIBitmapRadioManager;

namespace Story {
class CParaAttsDelta;
}

// One list preset set as six thumbnails ("None", "Preset 1" to "Preset
// 5"): choosing one chooses that list; the paragraph's own list can be
// stored into a preset and a preset put back to its default.
class TextStyleBulletPresets : public BulletOptionsPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20140,
        IDC_NONE = 25826,
        IDC_PRESET_1 = 26135,
        IDC_RESET = 26392,
        IDC_LEVEL_LABEL = 25391,
        IDC_LEVEL = 25388,
        IDC_LEVEL_SPIN = 25390,
        IDC_RESTART = 25842,
        IDS_STORE_PRESET = 3655,
        IDS_RESTORE_PRESET = 3654,
    };

    TextStyleBulletPresets(TextStylesOptionsManagerPage* host, int kind);
    ~TextStyleBulletPresets() override;

    bool HandlesList(const Story::CParaAttsFlat& atts) const override;
    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    BOOL OnSetActive() override;

    int GetKind() const { return m_presets.GetKind(); }
    int GetSelection() const { return m_nSelection; }
    const ListPresetSet& GetPresets() const { return m_presets; }
    bool HasPendingList() const { return bool(m_pending); }
    VUIBitmapRadioManager* GetRadios() const { return m_pRadios.get(); }
    StoryPreviewButton* GetButton(int slot) const;
    // The thumbnail's scaled copy of a preset: list lengths times the
    // kind's factor, the indents (the preset's, else the remembered ones)
    // likewise.
    Kernel::CPtr<const Story::CParaAttsDelta> ScaledPreset(int slot) const;

protected:
    BOOL OnInitDialog() override;
    // A double-click on a thumbnail closes the dialog as OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateButtons();
    void RefreshThumbnail(int slot);
    void OnPresetClicked(int index);
    void OnReset();
    void Exchange(bool save);
    void UpdateControls();

    ListPresetSet m_presets;
    std::unique_ptr<VUIBitmapRadioManager> m_pRadios;
    Kernel::CPtr<const Story::CParaAttsDelta> m_pending;
    int m_nSelection = -1;
    bool m_bRestart = false;
    int m_nRememberedLeft = 0;
    int m_nRememberedFirst = 0;
    bool m_bButtonsCreated = false;

    QWidget* m_pThumbnails = nullptr;
    QPushButton* m_pReset = nullptr;
    QCheckBox* m_pRestart = nullptr;
};
