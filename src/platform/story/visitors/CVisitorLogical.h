#pragma once

namespace Story {

class CLogPos;
class CLogRange;
class CParagraph;
class CRoot;
class CSelection;
class CStory;

// A walk over logical text: the stories of a root, the paragraphs of a
// story, runs of glyph states that share one attribute set.
//
// The base walk: VisitRoot hands every story of the root, in order, to
// VisitStory, each followed by the bodies of the notes it holds; VisitStory
// hands every paragraph to VisitParagraph(p); that hands the whole
// paragraph, its end included, to VisitParagraph(p, first, last), which
// cuts the range into runs and hands each to VisitRun. VisitRange and the
// selection visits do the same for the text between two positions only,
// cut at paragraph bounds.
//
// A visitor that is not const (IsConst false) may change the attribute sets
// of the glyph states and paragraphs it is handed (CParagraph::SetGlyphAtts,
// CParagraph::SetAtts); the walk reads the runs afresh after every visit,
// so such changes never make it skip or repeat a glyph. No visitor may
// insert or delete text during a walk.
class CVisitorLogical
{
public:
    CVisitorLogical() = default;
    CVisitorLogical(const CVisitorLogical&) = default;
    CVisitorLogical& operator=(const CVisitorLogical&) = default;
    virtual ~CVisitorLogical() = default;

    // Whether the visitor leaves the text as it is.
    virtual bool IsConst() const { return true; }
    virtual void VisitRoot(CRoot& root);
    virtual void VisitStory(CStory& story);
    // Glyph states [first, last) of the paragraph, clipped to it.
    virtual void VisitParagraph(CParagraph& paragraph, int first, int last);
    virtual void VisitParagraph(CParagraph& paragraph);
    // Every range of the selection, in order.
    virtual void VisitSelection(CSelection& selection);
    // Every range of the selection up to its smart end: the spaces at the
    // end of a range (as a word selection takes them) are left out, unless
    // the range holds nothing else.
    virtual void VisitSelectionSmart(CSelection& selection);
    // The text between two positions of one story, in either order.
    // Positions of different stories are refused (std::invalid_argument);
    // a position without a story visits nothing.
    virtual void VisitRange(const CLogPos& from, const CLogPos& to);
    virtual void VisitRange(const CLogRange& range);
    // One run: glyph states [first, last) sharing one attribute set.
    virtual void VisitRun(CParagraph& paragraph, int first, int last) {}

    // The end of a range without the trailing spaces a word selection adds.
    static CLogPos GetSmartEnd(const CLogPos& from, const CLogPos& to);
};

} // namespace Story
