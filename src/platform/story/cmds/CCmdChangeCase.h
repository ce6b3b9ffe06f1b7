#pragma once

#include "platform/mfc/CString.h"
#include "platform/story/cmds/CCmd.h"
#include "platform/story/cmds/CCmdRecorded.h"

namespace Story {

namespace ChangeCase {
enum Type : int
{
    Upper = 0,
    Lower = 1,
    Toggle = 2,
    Title = 3,
    Sentence = 4
};
}

// Changes the case of the selected letters, or of the word at the caret
// when nothing is selected; attributes stay. Title case capitalises each
// word and lowers the rest of it, except the words IsTitleCaseException
// names after the first of a paragraph, which are lowered; sentence case
// capitalises the first letter of each sentence.
class CCmdChangeCase : public CCmdRecorded
{
    DECLARE_DYNAMIC(CCmdChangeCase)

public:
    explicit CCmdChangeCase(ChangeCase::Type type);

    ChangeCase::Type GetType() const { return m_type; }
    bool CanClone() const override { return true; }
    CCmd* BaseClone() const override;
    // Whether title case leaves the word (its text, its length and its first
    // glyph state) lower case. None by default.
    virtual bool IsTitleCaseException(const CString& word, int length, const CLogGlyphState& state);

protected:
    void Change(CSelection* selection) override;

private:
    ChangeCase::Type m_type;
};

} // namespace Story
