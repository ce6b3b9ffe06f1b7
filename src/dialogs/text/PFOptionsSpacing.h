#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"
#include "platform/kernel/CPtr.h"
#include "platform/story/atts/CParaAttsDelta.h"

class QComboBox;
class QLabel;
class StoryPreviewPara;
class VUIUnitEdit;
class VUIUnitSpin;

// The "Alignment and Spacing" page: alignment, left and right indents,
// the first line as "1st Line" or "Hanging", the line spacing in eight
// forms and the space before and after. It keeps a delta of only what it
// edits, so leaving it untouched writes back what it loaded.
class PFOptionsSpacing : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum Special
    {
        NoSpecial = 0,
        FirstLine = 1,
        Hanging = 2,
    };
    enum Spacing
    {
        Single = 0,
        OneAndHalf = 1,
        Double = 2,
        Triple = 3,
        Multiple = 4,
        PointsizePercent = 5,
        AtLeast = 6,
        Exactly = 7,
    };

    PFOptionsSpacing(DornelDoc* document, TextStyleOptionsManager* dialog);
    ~PFOptionsSpacing() override;

    void ReadParaAtts(const Story::CParaAttsFlat& atts) override;
    void WriteParaAtts(Story::CParaAttsFlat& atts) override;
    void ReadGlyphAtts(const Story::CGlyphAttsFlat& atts) override;
    BOOL OnSetActive() override;

    const Story::CParaAttsDelta& GetPageDelta() const { return *m_pDelta; }
    int GetNaturalHeight() const { return m_nNaturalHeight; }
    int GetPointSize() const { return m_nPointSize; }
    StoryPreviewPara* GetPreview() const { return m_pPreview; }
    // The line height the spacing gives; resulting: "At Least" answers
    // the larger of it and the natural height. -1 without a kind.
    double GetLineHeight(bool resulting) const;

    // What the user does, as the controls' handlers do it.
    void ChooseAlignment(int index);
    void EnterLeftIndent();
    void EnterRightIndent();
    void ChooseSpecial(int index);
    void EnterFirstLine();
    void ChooseSpacing(int index);
    void EnterSpacingValue();
    void EnterPercent();
    void EnterMultiple();
    void EnterSpaceBefore();
    void EnterSpaceAfter();

protected:
    BOOL OnInitDialog() override;

private:
    bool Has(Story::ParaInt::Type type) const;
    int GetInt(Story::ParaInt::Type type) const;
    double GetFloat(Story::ParaFloat::Type type) const;
    void ShowIndents();
    void ShowLineSpacing();
    void ShowValuePair();
    VUIUnitEdit* AddUnitPair(UINT editId, UINT spinId, VUIUnitSpin*& spin);

    Kernel::CPtr<Story::CParaAttsDelta> m_pDelta;
    int m_nNaturalHeight = 0;
    int m_nPointSize = 0;
    bool m_bShownOnce = false;

    QComboBox* m_pAlignment = nullptr;
    VUIUnitEdit* m_pLeft = nullptr;
    VUIUnitEdit* m_pRight = nullptr;
    QComboBox* m_pSpecial = nullptr;
    VUIUnitEdit* m_pBy = nullptr;
    QComboBox* m_pSpacing = nullptr;
    VUIUnitEdit* m_pAt = nullptr;
    VUIUnitEdit* m_pPercent = nullptr;
    VUIUnitEdit* m_pMultiple = nullptr;
    VUIUnitSpin* m_pLeftSpin = nullptr;
    VUIUnitSpin* m_pRightSpin = nullptr;
    VUIUnitSpin* m_pBySpin = nullptr;
    VUIUnitSpin* m_pAtSpin = nullptr;
    VUIUnitSpin* m_pPercentSpin = nullptr;
    VUIUnitSpin* m_pMultipleSpin = nullptr;
    VUIUnitSpin* m_pBeforeSpin = nullptr;
    VUIUnitSpin* m_pAfterSpin = nullptr;
    StoryPreviewPara* m_pPreview = nullptr;
    QLabel* m_pLineHeight = nullptr;
    VUIUnitEdit* m_pBefore = nullptr;
    VUIUnitEdit* m_pAfter = nullptr;
};
