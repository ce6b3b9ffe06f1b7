#pragma once

#include <vector>

#include "model/text/TextLink.h"
#include "model/visitors/Visitor.h"
#include "platform/story/visitors/CVisitorLayout.h"

namespace Story {
class CHyperLinkAtt;
} // namespace Story

// Collects the hyperlinked stretches of text in text frames, table cells,
// artistic text and text on a path, in walk order. Subclasses that handle
// each linked run themselves replace AddLinkRun.
class HyperLinkVisitor : public Visitor, public Story::CVisitorLayout
{
public:
    // mergeMode 1 or 2: neighbouring runs of one story with equal links are
    // one record. composeAll: everything is composed and the overflow is
    // visited too. collectAreas: each record gets the rectangles it covers.
    HyperLinkVisitor(IDornelDoc* document, int mergeMode, bool composeAll, bool collectAreas);
    ~HyperLinkVisitor() override = default;

    int VisitFrame(Frame* frame) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;
    int VisitPathTextObject(PathTextObject* object) override;

    using Story::CVisitorLayout::VisitColumn;
    using Story::CVisitorLayout::VisitLine;
    void VisitLayout(Story::CLayout& layout) override;
    void VisitColumn(Story::CColumn& column) override;
    void VisitRun(const Story::CLinePart& line, int first, int end) override;

    virtual void AddLinkRun(const Story::CLinePart& line, int first, int end, const Story::CHyperLinkAtt* link);

    // The whole-document walk.
    int Run(IDornelDoc* document);
    // Each empties the links, then visits that one item.
    void ClearAndVisitSpread(Spread* spread);
    void ClearAndVisitFrame(Frame* frame);
    void ClearAndVisitArtText(ArtTextObject* object);
    void ClearAndVisitPathText(PathTextObject* object);
    void ClearAndVisitTable(TableObject* table);
    void VisitCell(Table::CCell* cell);

    std::vector<TextLink> links;
    IDornelDoc* document;
    Table::CCell* cell = nullptr;
    bool inLink = false;
    int mergeMode;
    bool composeAll;
    bool collectAreas;

private:
    // The column whose lines are being visited.
    Story::CColumn* m_pColumn = nullptr;
};
