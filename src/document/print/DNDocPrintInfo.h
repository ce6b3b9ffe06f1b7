#pragma once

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

private:
    int m_nVersion;
    int m_nFromPage = 1;
    int m_nToPage = 0;
    int m_nCopies = 1;
};
