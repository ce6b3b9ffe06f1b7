#pragma once

#include <functional>

#include "platform/mfc/CString.h"

class AtCorrectReplacementText;
class AutoCorrector;

// Base of the AutoCorrect rules. A rule decides from the typed character
// and the text left of the caret whether to change the text, and makes its
// change as one undo step named by its description.
class ApplyAutoCorrect
{
public:
    explicit ApplyAutoCorrect(AutoCorrector& owner) : m_owner(owner) {}
    virtual ~ApplyAutoCorrect() = default;
    ApplyAutoCorrect(const ApplyAutoCorrect&) = delete;
    ApplyAutoCorrect& operator=(const ApplyAutoCorrect&) = delete;

    // Whether the text was changed.
    virtual bool Apply(char32_t character) = 0;
    // Once, after the engine made every rule.
    virtual void Init() {}
    // Read from the options at every call.
    virtual bool IsEnabled() const = 0;

    // The name of the undo step of the rule's last correction.
    const CString& GetDescription() const { return m_strDescription; }

    // The replacement's first character takes the case of the typed word's;
    // when the typed word's second character is upper case, the rest of the
    // replacement becomes upper case too.
    static CString MatchCase(const CString& replacement, const CString& typed);
    // The whole text in upper or lower case, in the user's locale.
    static CString MapCase(const CString& text, bool upper);

protected:
    // The delimiters and whitespace on which most rules act.
    static bool IsTrigger(char32_t character);
    void SetDescription(const CString& description) { m_strDescription = description; }
    // One undo step of the description: [start, end) of the caret's story
    // replaced by the text, glyphs that are not characters kept in place.
    void Replace(int start, int end, const CString& text);
    // A plain entry as Replace; a formatted one imported over the range.
    void ReplaceWithEntry(int start, int end, const AtCorrectReplacementText& entry);
    // Replace inside a step of its own with the caret put back where it
    // was; beforeEnd runs just before the step closes.
    void Correct(int start, int end, const CString& text, const std::function<void()>& beforeEnd = {});

    AutoCorrector& m_owner;

private:
    CString m_strDescription;
};
