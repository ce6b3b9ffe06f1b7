#pragma once

#include "platform/mfc/CRect.h"

namespace Story {

class CColumn;
class CGlyphString;
class CNoteContainer;

// What the engine asks of the object that shows a column (a text frame, a
// path, a table cell). The program implements it; the engine never owns it.
class CFrame
{
public:
    virtual ~CFrame() = default;

    virtual CFrame* GetParentFrame() const { return nullptr; }
    // Whether text after a break of the type (1 column, 2 page, 100 frame)
    // may resume in the column. Every column begins a column; by default
    // only a frame's first column begins a frame or a page.
    virtual bool IsBegin(const CColumn& column, int breakType) const;
    virtual bool IsIrregularFlowShape() const { return false; }
    // Column, page and frame breaks then end only their line.
    virtual bool IsIgnoreColumnBreakRequests() const { return false; }
    virtual int GetPageNumber(const CColumn& column) const { return 1; }
    // What page-number and web-page fields composed in the column show;
    // only the program knows pages, so nothing here.
    virtual void AddPageNumber(CGlyphString& out, const CColumn& column) {}
    virtual void AddWebPageInfo(int type, CGlyphString& out, const CColumn& column) {}
    // 0 top, 1 centre, 2 bottom, 3 lines spread over the height.
    virtual int GetVAlignType() const { return 0; }
    virtual CRect GetVisibleArea() const { return CRect(); }
    // The footnotes of one of the frame's columns (the container) are shown
    // in note columns of their own, given to the frame as they come and
    // taken back as they go.
    virtual void AddNoteColumn(CNoteContainer& container, CColumn& column) {}
    virtual void RemoveNoteColumn(CNoteContainer& container, CColumn& column) {}

    // Stands in where a column has no frame: nothing to ask.
    static CFrame* GetNullFrame();
};

} // namespace Story
