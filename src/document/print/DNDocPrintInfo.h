#pragma once

class CArchive;

// The document's print settings: the page range and copies a print uses.
// Reinitialised whenever the page model changes, so the range covers the
// pages the document has then.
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

    static constexpr int kMaxCopies = 9999;

private:
    int m_nVersion;
    int m_nFromPage = 1;
    int m_nToPage = 0;
    int m_nCopies = 1;
};
