#pragma once

#include "model/visitors/Visitor.h"

class IDornelDoc;

// Raises the effect resolution of the walked objects for printing, and puts
// the screen resolution back when it goes (its destructor walks the
// document again). Only the 3-D objects' part is here.
class EffectPrintResolution : public Visitor
{
public:
    // A print resolution of 0 takes the setting "Effect Print DPI".
    EffectPrintResolution(IDornelDoc* document, int printResolution);
    ~EffectPrintResolution() override;

    int VisitThreeDObject(ThreeDObject* object) override;
    int GetPrintResolution() const { return m_nPrintResolution; }

private:
    IDornelDoc* m_pDocument;
    int m_nPrintResolution;
    int m_nScreenResolution;
    bool m_bEnding = false;
};
