#pragma once

#include <vector>

#include "model/visitors/StoryVisitor.h"

// Finds the frames labelled "Header" and "Footer" on one master spread and
// fits them to the page margins, headers above and footers below.
class HeaderFooterVisitor : public StoryVisitor
{
public:
    HeaderFooterVisitor() = default;
    ~HeaderFooterVisitor() override = default;

    int VisitFrame(Frame* frame) override;
    int VisitMasterSpread(Spread* spread) override;

    // The i-th header (footer) goes to page i of the master; frames beyond
    // the master's pages are left alone.
    void FitToPages();

    Spread* Master = nullptr;
    std::vector<Frame*> Headers;
    std::vector<Frame*> Footers;
};
