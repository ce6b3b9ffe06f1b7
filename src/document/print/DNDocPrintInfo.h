#pragma once

#include <memory>

class CArchive;

// The document's print settings: the page range and copies a print uses,
// reinitialised whenever the page model changes so that the range covers
// the pages the document has then; and the layout of pages on the paper
// (best fit, margins, gaps, tile overlap, print mode), which the page setup
// sets. The layout is not stored yet.
class DNDocPrintInfo
{
public:
    explicit DNDocPrintInfo(int version = 1) : m_nVersion(version) {}

    int GetVersion() const { return m_nVersion; }
    // The whole document, one copy, for that many pages.
    void Reinit(int pageCount);
    int GetFromPage() const { return m_nFromPage; }
    int GetToPage() const { return m_nToPage; }
    int GetCopies() const { return m_nCopies; }
    // False, with nothing changed, for a range that starts before page 1 or
    // ends before it starts, or a copy count outside 1 to kMaxCopies.
    bool Set(int fromPage, int toPage, int copies);

    // A zero long while the settings are those Reinit gives for the page
    // count (so such a document stores what one without print settings
    // does); else schema 1, then version, first and last page and copies.
    // A stored record that Set would refuse, or another schema, throws
    // CArchiveException (badIndex, badSchema) with nothing changed; a zero
    // long reads as Reinit for the page count.
    void Serialize(CArchive& ar, int pageCount);

    std::unique_ptr<DNDocPrintInfo> Clone() const { return std::make_unique<DNDocPrintInfo>(*this); }

    // Whether the user was asked about fitting the page to the paper, and
    // whether it is fitted.
    bool GetAskedBestFit() const { return m_bAskedBestFit; }
    void SetAskedBestFit(bool asked) { m_bAskedBestFit = asked; }
    bool GetBestFit() const { return m_bBestFit; }
    void SetBestFit(bool bestFit) { m_bBestFit = bestFit; }
    // Automatic margins, or the four given (document units; -1 leaves the
    // printer's).
    void SetMargins(bool automatic, int left, int top, int right, int bottom);
    bool HasAutomaticMargins() const { return m_bAutoMargins; }
    int GetLeftMargin() const { return m_nMarginLeft; }
    int GetTopMargin() const { return m_nMarginTop; }
    int GetRightMargin() const { return m_nMarginRight; }
    int GetBottomMargin() const { return m_nMarginBottom; }
    // Between pages tiled on one sheet.
    void SetGaps(int horizontal, int vertical);
    int GetHorizontalGap() const { return m_nGapX; }
    int GetVerticalGap() const { return m_nGapY; }
    void SetTileOverlap(int overlap) { m_nTileOverlap = overlap; }
    int GetTileOverlap() const { return m_nTileOverlap; }
    void SetPrintMode(int mode) { m_nPrintMode = mode; }
    int GetPrintMode() const { return m_nPrintMode; }

    static constexpr int kMaxCopies = 9999;

private:
    int m_nVersion;
    int m_nFromPage = 1;
    int m_nToPage = 0;
    int m_nCopies = 1;
    bool m_bAskedBestFit = false;
    bool m_bBestFit = false;
    bool m_bAutoMargins = true;
    int m_nMarginLeft = -1;
    int m_nMarginTop = -1;
    int m_nMarginRight = 0;
    int m_nMarginBottom = 0;
    int m_nGapX = 0;
    int m_nGapY = 0;
    int m_nTileOverlap = 0;
    int m_nPrintMode = 0;
};
