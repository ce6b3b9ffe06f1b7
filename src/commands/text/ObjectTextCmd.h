#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "platform/mfc/CString.h"

// Sets the text of the selected objects ("Update object text"), as the logo
// text bar does for each change of its box. Commands that follow one
// another on the same selection merge, so a typed word undoes in one step;
// a command for another selection starts a step of its own.
class ObjectTextCmd : public SelectionCmd
{
public:
    explicit ObjectTextCmd(const CString& text);
    ~ObjectTextCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    // Takes the later command's text and applies it at once; the texts
    // from before the first command stay.
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    const CString& GetText() const { return m_strText; }

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    CString m_strText;
    std::vector<CString> m_previousTexts;
};
