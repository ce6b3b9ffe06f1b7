#include "model/settings/DornelVectorRC.h"

#include "model/IDornelDoc.h"

DornelVectorRC::DornelVectorRC(IDornelDoc* document) : VorelGDI::CVectorRC(0)
{
    if (document)
        SetFontMap(document->GetFontMap());
}
