#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "model/visitors/Visitor.h"
#include "platform/gdi/colour/CColourReplaceVisitor.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CAtt.h"
#include "platform/story/visitors/CAttsFilter.h"
#include "platform/story/visitors/CVisitorLogical.h"
#include "platform/table/CVisitorLayout.h"

class ColourReplaceRecord;

namespace Story {
class CStory;
} // namespace Story

namespace Table {
class CCell;
} // namespace Table

namespace VorelGDI {
class CColour;
class CFill;
} // namespace VorelGDI

// Swaps colours throughout objects: the fills and line fills of drawables,
// the colours and paragraph rules of their text and the fills and borders of
// table cells. Each colour is offered once per fill; a colour with a
// replacement becomes a copy of it with the old colour's tint.
class DNColourReplaceVisitor : public VorelGDI::CColourReplaceVisitor,
                               public Visitor,
                               public Story::CVisitorLogical,
                               public Table::CVisitorLayout,
                               public Story::CAttsFilter
{
public:
    DNColourReplaceVisitor();
    DNColourReplaceVisitor(const DNColourReplaceVisitor&) = delete;
    DNColourReplaceVisitor& operator=(const DNColourReplaceVisitor&) = delete;
    ~DNColourReplaceVisitor() override;

    // Adds a pair of copies of both colours; nothing when one is missing.
    void AddReplacement(const VorelGDI::CColour* source, const VorelGDI::CColour* replacement);
    // The old state of everything the walks change goes there (not owned;
    // null for none).
    void SetRecord(ColourReplaceRecord* record) { m_pRecord = record; }

    // The first pair whose source is the same colour, tints aside; a
    // reference colour is the same when it names the same colour.
    const VorelGDI::CColour* FindReplacement(const VorelGDI::CColour& colour) const override;

    // ---- drawables
    int VisitDrawObject(DrawObject* object) override;
    int VisitFrame(Frame* frame) override;
    int VisitGroupObject(GroupObject* group) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* text) override;
    // Walks each object with its members.
    int VisitObjectArray(DrawObjectArray* objects) override;

    // ---- text
    bool IsConst() const override { return false; }
    using Story::CVisitorLogical::VisitParagraph;
    void VisitParagraph(Story::CParagraph& paragraph, int first, int last) override;
    void VisitStory(Story::CStory& story) override;
    Kernel::CPtr<const Story::CAtt> FilterGlyphAtt(Story::GlyphAtt::Type type,
                                                   const Kernel::CPtr<const Story::CAtt>& att) override;
    Kernel::CPtr<const Story::CAtt> FilterParaAtt(Story::ParaAtt::Type type,
                                                  const Kernel::CPtr<const Story::CAtt>& att) override;

    // ---- tables
    void VisitRange(Table::CTable& table, const Table::CRange& range) override;
    void VisitCell(Table::CCell& cell) override;

    // Whether a reference (scheme) colour was met, over every walk so far.
    bool MetReferenceColour = false;

private:
    // A clone of the fill with its colours offered, when any changed.
    std::unique_ptr<VorelGDI::CFill> Recoloured(const VorelGDI::CFill* fill);

    std::vector<std::pair<std::unique_ptr<VorelGDI::CColour>, std::unique_ptr<VorelGDI::CColour>>> m_Replacements;
    ColourReplaceRecord* m_pRecord = nullptr;
    // A story shared by chained frames is walked once.
    std::set<const Story::CStory*> m_Stories;
};
