#pragma once

#include <memory>

#include "platform/ui/services/VCResourceDialog.h"

class CMListCtrl;
class DornelDoc;
class MetaFilePreview;

namespace VorelGDI {
class CColour;
class CColourMapper;
class CGDIMetafile;
}
namespace VorelUiGdi {
class CGridCtrl;
}

// "Metafile Color Mapper": every colour a drawing uses beside the colour it
// is drawn in, a swatch of the document's scheme and palette colours to
// map the selected rows to, and a preview of the drawing so mapped. A
// scheme colour stays a reference to its scheme entry.
class ColourMapperDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20046;
    enum : UINT
    {
        IDC_LIST = 24502,
        IDC_PREVIEW = 24503,
        IDC_SWATCH = 31149,
        IDC_UNMAP = 26392,
    };

    // The picture is not owned; the mapper starts with each of its colours
    // mapped to itself.
    ColourMapperDlg(DornelDoc* document, const VorelGDI::CGDIMetafile* metafile, QWidget* parent = nullptr);
    ~ColourMapperDlg() override;

    // Starts from a copy of the mapping; none leaves it.
    void SetColourMapper(const VorelGDI::CColourMapper* mapper);
    // The dialog keeps it.
    const VorelGDI::CColourMapper& GetColourMapper() const { return *m_pMapper; }

    // A swatch cell was chosen.
    void OnSwatchPick();
    void OnUnmap();

    // The first palette colour of the value, else an unnamed colour of it.
    std::unique_ptr<VorelGDI::CColour> MakeSourceColour(DWORD rgb) const;
    // A scheme colour as it is; other colours by their value.
    std::unique_ptr<VorelGDI::CColour> MakeMappedColour(const VorelGDI::CColour* colour) const;
    // How many scheme colours the swatch starts with.
    int GetSchemeCellCount() const;

    CMListCtrl* GetList() const { return m_pList; }
    VorelUiGdi::CGridCtrl* GetSwatch() const { return m_pSwatch; }
    MetaFilePreview* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;

private:
    void BuildSwatch();
    void FillList();
    const VorelGDI::CColour* GetSwatchColour() const;

    DornelDoc* m_pDocument;
    const VorelGDI::CGDIMetafile* m_pMetafile;
    std::unique_ptr<VorelGDI::CColourMapper> m_pMapper;
    CMListCtrl* m_pList = nullptr;
    VorelUiGdi::CGridCtrl* m_pSwatch = nullptr;
    MetaFilePreview* m_pPreview = nullptr;
};
