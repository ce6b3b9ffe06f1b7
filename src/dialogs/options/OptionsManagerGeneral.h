#pragma once

#include "dialogs/options/OptionsManagerPage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// General preferences: undo levels, auto-save, backups, the update check,
// the start-up wizard, the cache, the picture embed suggestion, the
// clipboard's metafiles and the export fill bands.
class OptionsManagerGeneral : public OptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20309,
        IDC_SAVE_BACKUPS = 24574,
        IDC_AUTO_UPDATE = 24117,
        IDC_METAFILES_ON_CLIPBOARD = 25610,
        IDC_AUTOSAVE = 25917,
        IDC_AUTOSAVE_MINUTES = 25918,
        IDC_AUTOSAVE_EXPORT = 25919,
        IDC_FILL_BANDS = 25921,
        IDC_DELETE_CACHE = 25923,
        IDC_SUGGEST_EMBED = 25925,
        IDC_EMBED_SIZE = 25926,
        IDC_UNDO_LEVELS = 25927,
        IDC_UPDATE_DAYS = 26194,
        IDC_CLEAR_ACCOUNT = 27001,
        IDC_WEB_RESOURCES = 27002,
        IDC_STARTUP_WIZARD = 27251,
        IDS_CLEAR_ACCOUNT = 5574,
    };

    OptionsManagerGeneral(DornelDoc* document, OptionsManager* dialog);

    void OnOK() override;
    BOOL OnKillActive() override;

    // Where the update check's two settings are kept (user registry).
    static const char16_t* const kUpdateSection;
    static const char16_t* const kUpdateEnabled;
    static const char16_t* const kUpdateInterval;

protected:
    BOOL OnInitDialog() override;

private:
    void UpdateEnabling();
    void OnClearAccount();
    // Takes the three numbers from their edits; false with the user told.
    bool TakeNumbers();

    int m_nUndoLevels;
    bool m_bAutoSave;
    int m_nAutoSaveMinutes;
    bool m_bAutoSaveExport;
    bool m_bSaveBackups;
    bool m_bAutoUpdate;
    int m_nUpdateDays;
    int m_nStartupWizard;
    bool m_bDeleteCache;
    bool m_bSuggestEmbed;
    int m_nEmbedSize;
    bool m_bMetafilesOnClipboard;
    int m_nFillBands;
    bool m_bPrintAutoFit;
    // The document's own auto-save, to change it only where it differs.
    bool m_bDocAutoSave = false;
    int m_nDocAutoSaveMinutes = 0;

    QLineEdit* m_pUndoLevels;
    QCheckBox* m_pAutoSave;
    QLineEdit* m_pAutoSaveMinutes;
    QCheckBox* m_pAutoSaveExport;
    QCheckBox* m_pSaveBackups;
    QCheckBox* m_pAutoUpdate;
    QLineEdit* m_pUpdateDays;
    QCheckBox* m_pStartupWizard;
    QCheckBox* m_pDeleteCache;
    QCheckBox* m_pSuggestEmbed;
    QComboBox* m_pEmbedSize;
    QCheckBox* m_pMetafiles;
    QLineEdit* m_pFillBands;
    QGroupBox* m_pWebResources;
    QPushButton* m_pClearAccount;
};
