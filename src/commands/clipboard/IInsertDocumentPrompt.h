#pragma once

#include "platform/mfc/CPoint.h"

// The page-size question before a pasted or dropped document is inserted,
// a window of the windows layer: the application installs the dialog's
// adapter at start-up, tests install one over the dialog service's script.
// With none installed the question counts as cancelled.
class IInsertDocumentPrompt
{
public:
    struct Question
    {
        CSize targetSize;
        CSize insertedSize;
        bool currentPageEmpty = false;
        bool targetEmpty = false;
        int insertedPages = 0;
        bool targetIsWeb = false;
        // The page size dialog's form: a document's or a PDF file's.
        UINT dialogId = kDocumentDialog;
    };
    static constexpr UINT kDocumentDialog = 20413;
    static constexpr UINT kPdfDialog = 20414;

    virtual ~IInsertDocumentPrompt() = default;

    // 1 or 3 keep the page size (3 also asks the insertion to keep it), 2
    // takes the inserted document's, 0 the larger of the two in each
    // dimension; -1 is Cancel.
    virtual int AskPageSize(const Question& question) = 0;

    static IInsertDocumentPrompt* Get();
    // Not owned; null removes it.
    static void Set(IInsertDocumentPrompt* prompt);
    // Through the installed one, or -1 without one.
    static int Ask(const Question& question);
};
