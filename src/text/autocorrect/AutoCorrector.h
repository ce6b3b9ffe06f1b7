#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/Types.h"

class ApplyAutoCorrect;
class AtCorrectListEnd;
class DornelDoc;
class VisitorCapsWord;
class VisitorFormToken;
class VisitorFormTokensRight;

namespace Story {
class CSelection;
class CStory;
} // namespace Story

// Corrects text as it is typed. The editor hands it every character that
// became a typing command; its rules look at the text left of the caret
// and make their changes as undoable steps of their own, so one Undo takes
// a correction back and leaves what was typed. One per editor.
class AutoCorrector
{
public:
    explicit AutoCorrector(DornelDoc* document);
    ~AutoCorrector();
    AutoCorrector(const AutoCorrector&) = delete;
    AutoCorrector& operator=(const AutoCorrector&) = delete;

    // The selection the next character was typed at.
    void SetSelection(Story::CSelection* selection) { m_pSelection = selection; }
    // Before the typing command runs: the list-end rule's look at Enter.
    void BeforeCharTyped(UINT character, UINT repeat, UINT flags);
    // After the typing command ran: every rule in turn.
    void OnCharTyped(UINT character, UINT repeat, UINT flags);

    static bool IsDelimiter(char32_t c);
    // The caret's offset in its story; after Enter the end of the paragraph
    // Enter closed. -1 without a caret.
    int GetCaretPos() const;

    Story::CSelection* GetSelection() const { return m_pSelection; }
    Story::CStory* GetStory() const;
    DornelDoc* GetDocument() const { return m_pDocument; }
    char32_t GetLastChar() const { return m_nLastChar; }
    VisitorFormToken& GetTokenFormer() { return *m_pTokenFormer; }
    VisitorFormTokensRight& GetSubTokenFormer() { return *m_pSubTokenFormer; }
    VisitorCapsWord& GetWordReader() { return *m_pWordReader; }

private:
    Story::CSelection* m_pSelection = nullptr;
    std::unique_ptr<VisitorFormToken> m_pTokenFormer;
    std::unique_ptr<VisitorFormTokensRight> m_pSubTokenFormer;
    std::unique_ptr<VisitorCapsWord> m_pWordReader;
    DornelDoc* m_pDocument;
    std::vector<std::unique_ptr<ApplyAutoCorrect>> m_rules;
    AtCorrectListEnd* m_pListEnd = nullptr;
    char32_t m_nLastChar = 0;
};
