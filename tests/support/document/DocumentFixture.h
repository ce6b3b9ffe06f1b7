#pragma once

#include <memory>
#include <vector>

#include "platform/kernel/CPtr.h"

class DornelDoc;
class DrawObject;
class LayerInfo;
class Selection;

// A small site document built in code from what the model offers: two
// master spreads and three page spreads of one page each, the pasteboard,
// a printing layer ("Layer 1") and a non-printing one ("Notes") shared by
// every spread, and boxes on them, some nested in containers.
//
// Objects are found by label:
//   master 0: "M0"            master 1: "M1"
//   spread 0, Layer 1: "A" (drop shadow, feather), "B" (rotated), group "G" holding
//             "C" (reflection) and group "H" holding "D"; Notes: "N"
//   spread 1, Layer 1: "E" (locked); Notes: "F"
//   spread 2, Layer 1: "K" (left and right edges drawn only, a disabled
//             drop shadow and feather)
//   pasteboard: "P"
class DocumentFixture
{
public:
    DocumentFixture();
    ~DocumentFixture();
    DocumentFixture(const DocumentFixture&) = delete;
    DocumentFixture& operator=(const DocumentFixture&) = delete;

    DornelDoc& GetDocument() { return *m_pDocument; }
    // The object with the label anywhere in the document; null when none.
    DrawObject* Find(const char16_t* label);
    // The same in any document, such as one read from the fixture's file.
    static DrawObject* Find(DornelDoc& document, const char16_t* label);
    // A selection on the document of the labelled objects, in that order
    // (the last one is the last added).
    Selection Select(const std::vector<const char16_t*>& labels);

    // Turns the containers G and H into group objects, as the commands that
    // make, dissolve and empty groups need (the stored forms keep the plain
    // containers).
    void UseGroupObjects();

    LayerInfo* GetPrintingLayerInfo() const { return m_pPrinting.get(); }
    LayerInfo* GetNotesLayerInfo() const { return m_pNotes.get(); }

private:
    std::unique_ptr<DornelDoc> m_pDocument;
    Kernel::CPtr<LayerInfo> m_pPrinting;
    Kernel::CPtr<LayerInfo> m_pNotes;
};
