#pragma once

#include <memory>

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class LanguageList;
class QComboBox;

// The "Language" page: the language the text is spelling and grammar
// checked in, from the proofing language list. While the user has not
// touched the combo the page writes nothing, so text whose language the
// list lacks keeps it.
class TextStyleOptionsLanguage : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    TextStyleOptionsLanguage(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~TextStyleOptionsLanguage() override;

    void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) override;
    void WriteGlyphAtts(Story::CGlyphAttsFlat& atts) override;
    BOOL OnKillActive() override;
    const CString& GetLanguageName() const { return m_strName; }
    bool IsChanged() const { return m_bChanged; }
    QComboBox* GetCombo() const { return m_pCombo; }

protected:
    BOOL OnInitDialog() override;

private:
    // Reads the combo into the name; false (after the message) when a
    // changed name is not in the list.
    bool ReadCombo();

    std::unique_ptr<LanguageList> m_pLanguages;
    CString m_strName;
    bool m_bChanged = false;
    QComboBox* m_pCombo = nullptr;
};
