#pragma once

#include "dialogs/text/TextStylesOptionsManagerPage.h"

class QFrame;
class StoryPreviewPara;
class VUIColourButton;
class VUIUnitCombo;
class VUIUnitEdit;
class VUIUnitSpin;

namespace Story {
class CGlyphAttsDelta;
class CListAtt;
class CListAtts;
class CParaAttsFlat;
} // namespace Story

// A sub-page of the "Bullets and Lists" page: one way of editing a list
// (a detail view or a preset view of bullets or numbers). It lives in the
// host's window and works on the host's dialog and document.
class BulletOptionsPage : public TextStylesOptionsManagerPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_PREVIEW = 26147,
    };

    BulletOptionsPage(TextStylesOptionsManagerPage* host, UINT templateId);
    ~BulletOptionsPage() override;

    TextStylesOptionsManagerPage* GetHost() const { return m_pHost; }
    // Whether this sub-page can show the paragraph's list as it is.
    virtual bool HandlesList(const Story::CParaAttsFlat& atts) const = 0;
    // Called whenever a value of the sub-page changes: the three-paragraph
    // list sample shows the list as it would be.
    void UpdatePreview();
    StoryPreviewPara* GetPreview() const { return m_pPreview; }

    // The paragraph's list levels and its first level, or null.
    static const Story::CListAtts* ListsOf(const Story::CParaAttsFlat& atts);
    static const Story::CListAtt* FirstLevelOf(const Story::CParaAttsFlat& atts);
    // Takes the paragraph's list away; a paragraph without one is left
    // alone, so that an untouched page records no change.
    static void WriteNoList(Story::CParaAttsFlat& atts);

protected:
    // The list sample, for the sub-page's layout.
    StoryPreviewPara* MakePreviewArea();
    // An edit with its up-down for a length of 0 to the largest value, in
    // the document's unit.
    VUIUnitEdit* MakeLengthPair(UINT editId, UINT spinId, VUIUnitSpin*& spin);
    // The marker's size in points, 1 to 2,000, offering the usual sizes.
    VUIUnitCombo* MakeSizeCombo(UINT id);
    // The marker delta's size and colour shown on the controls.
    static void ShowMarkerSize(VUIUnitCombo* combo, const Story::CGlyphAttsDelta& marker);
    static void ShowMarkerColour(VUIColourButton* button, const Story::CGlyphAttsDelta& marker);
    // A known size sets the marker's size, empty text removes it.
    static void ReadMarkerSize(VUIUnitCombo* combo, Story::CGlyphAttsDelta& marker);
    // The colour flyout at the button: a colour sets the marker's colour,
    // no colour removes it; false when dismissed.
    bool PickMarkerColour(VUIColourButton* button, Story::CGlyphAttsDelta& marker);
    // A length pair's value, kept when the edit is empty.
    static void ReadLength(VUIUnitEdit* edit, int& value);

private:
    TextStylesOptionsManagerPage* m_pHost;
    StoryPreviewPara* m_pPreview = nullptr;
};
