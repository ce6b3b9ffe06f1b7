#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CGlyphAttsDelta.h"

class QComboBox;
class StoryPreviewChar;
class VUIUnitEdit;
class VUIUnitSpin;

namespace Story {
class CGlyphAttsDelta;
}

// The "Spacing" page: letter spacing normal, expanded or condensed by an
// amount, kept in the form the text states it in: a fraction of the size
// (shown as a percentage) or a length.
class TextStyleOptionsCharSpacing : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum Choice
    {
        Normal = 0,
        Expanded = 1,
        Condensed = 2,
    };

    TextStyleOptionsCharSpacing(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~TextStyleOptionsCharSpacing() override;

    void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) override;
    void WriteGlyphAtts(Story::CGlyphAttsFlat& atts) override;
    BOOL OnSetActive() override;

    QComboBox* GetChoiceList() const { return m_pList; }
    VUIUnitEdit* GetAmountEdit() const { return m_pEdit; }
    VUIUnitSpin* GetAmountSpin() const { return m_pSpin; }
    StoryPreviewChar* GetPreview() const { return m_pPreview; }
    // Applies the amount typed, as leaving the edit does.
    void ApplyAmount();

protected:
    BOOL OnInitDialog() override;

private:
    void SetFraction(double value);
    void SetLength(int value);
    void UpdateControls();
    void OnChoiceChanged(int index);
    bool HasForm() const;
    bool IsFractionForm() const;

    Kernel::CPtr<Story::CGlyphAttsDelta> m_pWorking;
    int m_nLastChoice = Normal;
    int m_nSize = 12000;
    QComboBox* m_pList = nullptr;
    VUIUnitEdit* m_pEdit = nullptr;
    VUIUnitSpin* m_pSpin = nullptr;
    StoryPreviewChar* m_pPreview = nullptr;
};
