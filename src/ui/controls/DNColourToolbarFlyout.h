#pragma once

#include <memory>

#include <QImage>

#include "platform/ui/commandbars/CXTPControl.h"

class DornelDoc;
class QPalette;
class QToolButton;
namespace VorelGDI {
class CColour;
}

// A split button on a bar whose face is a colour swatch and whose arrow
// opens the document's colour swatch flyout. A colour picked there becomes
// the button's and is told to the bar (code 513) with the button's id.
class DNColourToolbarFlyout : public CXTPControl
{
public:
    static constexpr int kNotifyColourChosen = 513;
    static constexpr int kFlyoutSide = 136; // pixels
    static constexpr int kCellSide = 16;    // a bar's picture cell

    using CXTPControl::CXTPControl;
    ~DNColourToolbarFlyout() override;

    // Null turns the flyout off.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    DornelDoc* GetDocument() const { return m_pDocument; }
    // A copy is kept; null for none.
    void SetColour(const VorelGDI::CColour* colour);
    const VorelGDI::CColour* GetColour() const { return m_pColour.get(); }

    // The face and the arrow, side by side.
    QWidget* CreateWidget(QWidget* parent) override;
    QToolButton* GetFaceButton() const { return m_pFace; }
    QToolButton* GetArrowButton() const { return m_pArrow; }

    // The arrow's work: the flyout under the button; true when a colour
    // was picked.
    bool Flyout();
    // The swatch the face shows on a toolbar: the shadow colour round the
    // colour, or round the button face without one. Null on other bars.
    QImage FaceImage(const QPalette& palette) const;

protected:
    void OnRedraw() override;

private:
    DornelDoc* m_pDocument = nullptr;
    std::unique_ptr<VorelGDI::CColour> m_pColour;
    QToolButton* m_pFace = nullptr;
    QToolButton* m_pArrow = nullptr;
};
