/*
 * Owns copies of the start and new colour, so the caller's start colour need not outlive SetUp.
 */
#pragma once

#include <memory>

#include "platform/mfc/CObject.h"
#include "ui/IColourSelectorDlg.h"

// The colour selector for callers that make it by name.
class ColourSelectorRequest : public CObject, public IColourSelectorDlg
{
    DECLARE_DYNCREATE(ColourSelectorRequest)

public:
    ColourSelectorRequest();
    ~ColourSelectorRequest() override;

    void SetUp(DornelDoc* document, const VorelGDI::CColour* start) override;
    int Run(QWidget* parent) override;
    // Null until a Run has ended with IDOK; the request keeps ownership, and the next such Run
    // replaces the object.
    const VorelGDI::CColour* GetNewColour() const override { return m_pNewColour.get(); }

private:
    DornelDoc* m_pDocument = nullptr;
    std::unique_ptr<VorelGDI::CColour> m_pStart;
    std::unique_ptr<VorelGDI::CColour> m_pNewColour;
};
