/*
 * Serves chapters from squares documents built up front, so finding, opening and closing a chapter
 * only hand out or match pointers to them. Successful opens and matched closes are logged by
 * chapter index, in call order, for a test to compare.
 */
#pragma once

#include <memory>
#include <vector>

#include "PrintJobSupport.h"
#include "document/print/IPrintBook.h"

// Beside the test documents, which are each test file's own.
namespace {

// A book over chapter documents of given page counts; a chapter may be
// open, only on disk (opened and closed again by the printer), or missing.
class ChaptersBook : public IPrintBook
{
public:
    enum Where
    {
        Open,
        OnDisk,
        Missing
    };
    struct Chapter
    {
        int pages;
        Where where = Open;
    };

    ChaptersBook(std::vector<Chapter> chapters, int startSide = 1, bool addBlanks = true)
        : m_Chapters(std::move(chapters)), m_nStartSide(startSide), m_bAddBlanks(addBlanks)
    {
        // Reads m_Chapters because the parameter has been moved from by now. Missing chapters get
        // a document too, which keeps both vectors on the same indices.
        for (const Chapter& chapter : m_Chapters)
            documents.push_back(std::make_unique<SquaresDocument>(chapter.pages));
    }

    int GetChapterCount() const override { return int(m_Chapters.size()); }
    int GetCurrentChapter() const override { return current; }
    CString GetChapterTitle(int chapter) const override
    {
        // Indices start at 0, so chapter 0 is titled "ch1.tsy".
        return CString(QStringLiteral("ch%1.tsy").arg(chapter + 1));
    }
    int GetChapterPageCount(int chapter) const override { return m_Chapters[chapter].pages; }
    int GetStartSide() const override { return m_nStartSide; }
    bool GetAddBlankPages() const override { return m_bAddBlanks; }
    DornelDoc* FindOpenChapter(int chapter) override
    {
        return m_Chapters[chapter].where == Open ? &documents[chapter]->doc : nullptr;
    }
    DornelDoc* OpenChapter(int chapter) override
    {
        // Refuses Open chapters as well as Missing ones, so only OnDisk indices reach the opened
        // list.
        if (m_Chapters[chapter].where != OnDisk)
            return nullptr;
        opened.push_back(chapter);
        return &documents[chapter]->doc;
    }
    void CloseChapter(DornelDoc* document) override
    {
        // Matches by address; a null or foreign pointer records nothing.
        for (size_t i = 0; i < documents.size(); ++i)
            if (&documents[i]->doc == document)
                closed.push_back(int(i));
    }

    int current = 0;
    std::vector<std::unique_ptr<SquaresDocument>> documents;
    std::vector<int> opened;
    std::vector<int> closed;

private:
    std::vector<Chapter> m_Chapters;
    int m_nStartSide;
    bool m_bAddBlanks;
};

} // namespace
