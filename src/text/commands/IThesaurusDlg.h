#pragma once

#include "platform/mfc/CString.h"

class CView;
class Thesaurus;

// The Thesaurus dialog, made as "ThesaurusCommandDlg": the meanings of the word,
// the synonyms of the chosen meaning, and a word to put in its place.
class IThesaurusDlg
{
public:
    virtual ~IThesaurusDlg() = default;

    // The thesaurus stays the caller's and outlives the dialog. The word is
    // the first run of letters and digits of the selected text.
    virtual void Setup(const Thesaurus* thesaurus, const CString& selectedText) = 0;
    // True when the user chose to replace the word.
    virtual bool Run(CView* parent) = 0;
    virtual CString GetReplacement() const = 0;
    // Where the word stands in the selected text; only a word present is
    // replaced.
    virtual int GetWordOffset() const = 0;
    virtual int GetWordLength() const = 0;
    virtual bool IsWordPresent() const = 0;
};
