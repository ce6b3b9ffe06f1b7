#pragma once

#include <vector>

#include "web/export/ObjectLocation.h"
#include "web/export/visitors/GlyphObjectVisitor.h"

class Frame;

// A form's controls in their wizard order with the frames that label them,
// on the page and in text. Controls the wizard numbered take their numbers'
// slots; the others follow in walk order after the last numbered slot.
class WebFormWizVisitor : public GlyphObjectVisitor
{
public:
    WebFormWizVisitor() = default;

    // Walks the form's first layer and everything below it.
    void Collect(DrawObject* form);
    // Walks a group's children the same way (a standard object taken apart).
    void CollectGroup(DrawObject* group);

    int GetCount() const { return static_cast<int>(m_Locations.size()); }
    const std::vector<ObjectLocation>& GetLocations() const { return m_Locations; }
    std::vector<ObjectLocation>& GetLocations() { return m_Locations; }
    // Parallel to the locations; null where a control has no label.
    const std::vector<Frame*>& GetLabels() const { return m_Labels; }
    std::vector<Frame*>& GetLabels() { return m_Labels; }

    int VisitTextObject(TextObject* object) override;

protected:
    int OnObject(DrawObject* object, const ObjectLocation& location) override;

private:
    void Reset();
    void Finish();
    void SetLabelSlot(int index, Frame* frame);
    void AddControl(DrawObject* object, const ObjectLocation& location);

    std::vector<ObjectLocation> m_Locations;
    std::vector<Frame*> m_Labels;
    std::vector<ObjectLocation> m_ExtraLocations;
    std::vector<Frame*> m_ExtraLabels;
    Frame* m_pPendingLabel = nullptr;
};
