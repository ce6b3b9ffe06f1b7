#pragma once

#include "platform/mfc/CObject.h"

class CLayerEffects;
class CString;
class DornelDoc;
class ObStyleCategory;
class ObStyleSheet;

// Turns every preset of an instant-effects file into an object style: one
// new category, named with the file name given, under the target
// category, holding one style per preset, all added as one undo step.
// Constructing the importer performs the import.
class PenvaleEffectsImporter : public CObject
{
public:
    // A file that cannot be read (or only in part) adds what could be read:
    // at least the empty category.
    PenvaleEffectsImporter(const CString& fileName, ObStyleCategory* target, ObStyleSheet* sheet,
                           DornelDoc* document);
    ~PenvaleEffectsImporter() override = default;

    // Scales each present effect of the places below, in this order, by
    // c_dScale through the effect's own scaling (the set as its owner);
    // the colour fill (place 8) and the 3-D place keep their values.
    static void ScaleEffects(CLayerEffects& effects);
    static constexpr int c_ScaledSlots[] = {0, 9, 1, 2, 3, 4, 6, 5, 7};
    static constexpr double c_dScale = 0.001;
};
