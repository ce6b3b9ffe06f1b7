#pragma once

#include <memory>

#include "platform/ui/CPropertySheet.h"

class ColourPickerDlg;
class CustomPaletteDlg;
class DornelDoc;
class QPushButton;

namespace VorelGDI {
class CColour;
}

// The colour selector: a modal sheet of two pages, the colour models and
// the document's palette, through which the user picks one colour. The
// caller reads GetNewColour after an OK (in close-only mode, whatever the
// sheet answered: it has no OK, its Cancel reads "Close", and it offers
// "Add to Palette").
class ColourManager : public CPropertySheet
{
    Q_OBJECT

public:
    static constexpr UINT ID_ADD_TO_PALETTE = 31013;

    // Without a starting colour both colours start black; the tint of the
    // starting colour is dropped.
    ColourManager(DornelDoc* document, const VorelGDI::CColour* start, QWidget* parent = nullptr,
                  bool closeOnly = false, int firstPage = 0);
    ~ColourManager() override;

    // IDCANCEL at once, showing nothing, without a document. The pages
    // live only while the sheet runs.
    INT_PTR DoModal() override;

    // The sheet keeps both; copy what is kept.
    const VorelGDI::CColour& GetNewColour() const { return *m_pNewColour; }
    const VorelGDI::CColour& GetOldColour() const { return *m_pOldColour; }
    // Copies; black for none.
    void SetNewColour(const VorelGDI::CColour* colour);
    void SetOldColour(const VorelGDI::CColour* colour);
    // Only in close-only mode, once the button exists.
    void EnableAddToPalette(bool enable);

    bool IsCloseOnly() const { return m_bCloseOnly; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    ColourPickerDlg* GetPickerPage() const { return m_pPicker.get(); }
    CustomPaletteDlg* GetPalettePage() const { return m_pPalette.get(); }
    QPushButton* GetAddToPaletteButton() const { return m_pAddButton; }

protected:
    BOOL OnInitDialog() override;
    bool IsButtonHidden(int commandId) const override;

private:
    void OnAddToPalette();

    DornelDoc* m_pDocument;
    std::unique_ptr<VorelGDI::CColour> m_pOldColour;
    std::unique_ptr<VorelGDI::CColour> m_pNewColour;
    bool m_bCloseOnly;
    int m_nFirstPage;
    std::unique_ptr<ColourPickerDlg> m_pPicker;
    std::unique_ptr<CustomPaletteDlg> m_pPalette;
    QPushButton* m_pAddButton = nullptr;
};
