/*
 * Declares the page that holds the chosen style names and shows the formatting beyond them. The
 * dialog talks to it through the Read and Write overrides, which use the two strings, so they work
 * whether or not the controls have been created.
 */
#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class StoryPreviewPara;

// The "Styles" page of local formatting: the paragraph and character
// styles of the text, and the local formatting on top of them.
class TextStyleOptionsStyle : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    TextStyleOptionsStyle(DornelDoc* document, TextStyleOptionsManager* dialog);

    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    void WriteGlyphAtts(Story::CGlyphAttsFlat& atts) override;
    BOOL OnSetActive() override;

    // Returns the stored string, which follows the list after Exchange(true), not the list's
    // current text.
    const CString& GetParaStyleName() const { return m_strParaStyle; }
    const CString& GetCharStyleName() const { return m_strCharStyle; }
    // Empty before the description control exists.
    QString GetLocalFormattingText() const;
    StoryPreviewPara* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;

private:
    void Exchange(bool save);
    void Refresh();
    void RefreshPreview();
    void ClearLocalFormatting();

    CString m_strParaStyle;
    CString m_strCharStyle;
    // The lists, the description and the button are created in OnInitDialog as children of the
    // page, so Qt deletes them with it.
    QComboBox* m_pParaList = nullptr;
    QComboBox* m_pCharList = nullptr;
    QPlainTextEdit* m_pDescription = nullptr;
    QPushButton* m_pClear = nullptr;
    StoryPreviewPara* m_pPreview = nullptr;
};
