#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/ColourScheme.h"
#include "platform/kernel/CPtr.h"
#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class ColourSchemeCell;
class ColourSchemeGridCategoryCtrl;
class DornelDoc;
class QLineEdit;
class SchemeCombo;
class VUIColourButton;
class WebBackgroundInfo;

// The authoring dialog of a design template's own colour schemes: their
// names, eleven colours and page backgrounds; new ones, copies of the
// application's, deleting, renaming and reordering. Close writes the list
// back to the document (not an undoable step).
class DocumentColourSchemeManager : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20054;
    enum : UINT
    {
        IDC_GRID = 25443,
        IDC_NAME = 24820,
        IDC_FIRST_COLOUR = 24271,
        IDC_BACKGROUND_PROPERTIES = 27791,
        IDC_APPLICATION_SCHEMES = 24527,
        IDC_COPY_TO_DOCUMENT = 24572,
        IDC_DELETE = 27631,
        IDC_UPDATE = 27635,
        IDC_RENAME = 27634,
        IDC_MOVE_DOWN = 27632,
        IDC_MOVE_UP = 27633,
    };
    static constexpr int kButtonCount = int(ColourScheme::kColourCount);

    DocumentColourSchemeManager(DornelDoc* document, QWidget* parent = nullptr);
    ~DocumentColourSchemeManager() override;

    void OnSelectCell();
    void PickButtonColour(int button);
    void OnUpdateOrNew();
    void OnRename();
    void OnDelete();
    void OnMove(int step);
    void OnCopyToDocument();
    void OnBackgroundProperties();

    ColourSchemeGridCategoryCtrl* GetGrid() const { return m_pGrid; }
    VUIColourButton* GetButton(int button) const { return m_buttons[std::size_t(button)]; }
    QLineEdit* GetNameEdit() const { return m_pName; }
    SchemeCombo* GetApplicationSchemes() const { return m_pApplicationSchemes; }
    WebBackgroundInfo& GetBackground() const { return *m_pBackground; }
    ColourScheme* GetSelectedScheme() const;
    // The slot a button shows: buttons 24271 to 24281 in order.
    static UINT SlotOfButton(int button);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    ColourSchemeCell* AddCell(ColourScheme* scheme);
    // Selects the cell and shows its scheme on the buttons.
    void SelectAndShow(const ColourSchemeCell* cell);
    void SetSlotsFromButtons(ColourScheme& scheme) const;
    static bool MayShowNoColour(UINT slot);

    DornelDoc* m_pDocument;
    std::unique_ptr<WebBackgroundInfo> m_pBackground;
    ColourSchemeGridCategoryCtrl* m_pGrid = nullptr;
    int m_nCategory = -1;
    QLineEdit* m_pName = nullptr;
    std::array<VUIColourButton*, ColourScheme::kColourCount> m_buttons{};
    SchemeCombo* m_pApplicationSchemes = nullptr;
};
