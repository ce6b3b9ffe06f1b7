#pragma once

#include <memory>

#include "colour/ui/BaseColourTransferStore.h"
#include "colour/ui/ColourSchemeStore.h"
#include "model/ColourScheme.h"
#include "platform/kernel/CPtr.h"
#include "platform/ui/services/VCResourceDialog.h"

class CmdTransaction;
class ColourSchemeDesignerDlgColourTab;
class ColourSchemeDesignerDlgSchemeTab;
class DornelDoc;
class QCheckBox;
class QTabWidget;
class SchemeMapPanel;

// The colour scheme designer: the scheme being designed on the map panel,
// the spread and scheme-library tabs beside it. Every change can be
// previewed on the site inside one undo block: Cancel undoes it, OK leaves
// one "Set Color Scheme" step.
class ColourSchemeDesignerDlg : public VCResourceDialog, public BaseColourTransferStore, public ColourSchemeStore
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20755;
    enum : UINT
    {
        IDC_SHEET = 24497,
        IDC_MAP = 24496,
        IDC_CHANGE_BACKGROUND = 27791,
        IDC_PREVIEW = 24388,
    };
    static constexpr UINT kSetColourScheme = 5439;
    static constexpr UINT kSchemeColourParts = 3;

    ColourSchemeDesignerDlg(DornelDoc* document, bool startOnSchemeList, QWidget* parent = nullptr);
    ~ColourSchemeDesignerDlg() override;

    // A scheme command in the designer's block, then a redraw.
    void ApplyScheme(const ColourScheme* scheme);
    void OnPreviewChanged();
    // The scheme's page background in the background editor.
    void OnChangeBackground();

    // ColourSchemeStore
    void SetScheme(ColourScheme* scheme) override;
    ColourScheme* GetScheme() override;
    void SetModified(bool modified) override { m_bModified = modified; }
    bool IsModified() override { return m_bModified; }

    // BaseColourTransferStore
    void OnColourChanged(DWORD) override {}
    void CancelColourDrag() override { EndColourDrag(); }
    void DropColour(const QPoint& screen) override;

    SchemeMapPanel* GetMapPanel() const { return m_pMapPanel; }
    ColourSchemeDesignerDlgColourTab* GetColourTab() const { return m_pColourTab; }
    ColourSchemeDesignerDlgSchemeTab* GetSchemeTab() const { return m_pSchemeTab; }
    QTabWidget* GetSheet() const { return m_pSheet; }
    bool GetPreviewChanges() const { return m_bPreviewChanges; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnHelp();

    DornelDoc* m_pDocument;
    Kernel::CPtr<ColourScheme> m_pStartingScheme;
    SchemeMapPanel* m_pMapPanel = nullptr;
    ColourSchemeDesignerDlgColourTab* m_pColourTab = nullptr;
    ColourSchemeDesignerDlgSchemeTab* m_pSchemeTab = nullptr;
    QTabWidget* m_pSheet = nullptr;
    QCheckBox* m_pPreview = nullptr;
    std::unique_ptr<CmdTransaction> m_pTransaction;
    bool m_bStartOnSchemeList;
    bool m_bPreviewChanges = true;
    bool m_bModified = false;
};
