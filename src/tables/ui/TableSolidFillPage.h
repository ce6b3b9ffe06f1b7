#pragma once

#include <memory>

#include <QWidget>

#include "platform/mfc/Types.h"

class DornelDoc;
class VUIColourButton;
namespace VorelGDI {
class CColour;
class CFill;
}

// The solid fill sub-page of the cell fill page: one colour, or none,
// picked from the document's swatches.
class TableSolidFillPage : public QWidget
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20390,
        IDC_COLOUR = 24969,
    };

    TableSolidFillPage(DornelDoc* document, QWidget* parent = nullptr);
    ~TableSolidFillPage() override;

    // A solid fill's colour; anything else shows none.
    void SetFill(const VorelGDI::CFill* fill);
    // Null for none.
    void SetColour(const VorelGDI::CColour* colour);
    const VorelGDI::CColour* GetColour() const { return m_colour.get(); }
    // A new solid fill of the colour, or a none fill.
    std::unique_ptr<VorelGDI::CFill> MakeFill() const;

    VUIColourButton* GetButton() const { return m_pButton; }

signals:
    void changed();

private:
    void PickColour();

    DornelDoc* m_pDocument;
    VUIColourButton* m_pButton;
    std::unique_ptr<VorelGDI::CColour> m_colour;
};
