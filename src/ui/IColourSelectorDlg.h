#pragma once

#include "platform/mfc/Types.h"

class DornelDoc;
class QWidget;

namespace VorelGDI {
class CColour;
}

// The colour selector as callers below its library ask for it, by run-time
// class name ("ColourSelectorRequest").
class IColourSelectorDlg
{
public:
    static constexpr const char* kClassName = "ColourSelectorRequest";

    virtual ~IColourSelectorDlg() = default;

    // The document whose palette the selector offers and the colour to
    // start from (null: black).
    virtual void SetUp(DornelDoc* document, const VorelGDI::CColour* start) = 0;
    // IDOK or IDCANCEL.
    virtual int Run(QWidget* parent) = 0;
    // The colour picked, after Run; the request keeps it.
    virtual const VorelGDI::CColour* GetNewColour() const = 0;
};
