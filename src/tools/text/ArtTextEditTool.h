#pragma once

#include "tools/text/TextEditTool.h"

class ArtTextObject;

// Edits the text of one selected artistic text object, whose single column
// is scaled with the object: points go through the object's text scale, the
// handles hide while the text changes, and an object left without text is
// deleted when the tool is left.
class ArtTextEditTool : public TextEditTool
{
    DECLARE_DYNCREATE(ArtTextEditTool)

public:
    ArtTextEditTool();
    ~ArtTextEditTool() override;

    virtual ArtTextObject* GetArtTextObject();
    virtual void OnLayoutUncomposed(Story::CLayout* layout);
    bool HitTestAndSelect(ArtTextObject* object, const CPoint& paper, int mode, bool extending, bool multiRange,
                          bool keepInside);
    bool AreHandlesHidden();
    // The view resets its selection: an empty object stays.
    void DeactivateForSelectionChange() override;

    // TextEditTool.
    Story::CLayout* GetTextLayout() override;
    bool HitTestText(const CPoint& paper, bool multiRange) override;
    bool DeleteIfEmpty() override;
    bool GetCaretPoints(const Story::CLayPos& position, CPoint points[2]) override;
    bool CentreRectOnTarget(CRect& paper) override;
    bool IsPositionShown(const Story::CLayPos& position) override;
    DrawObject* GetObjectOfPosition(const Story::CLayPos& position) override;
    bool SelectAt(const CPoint& paper, int mode, bool extending, bool multiRange, bool keepInside) override;
    void ColumnSelect(const CPoint& paper, bool extend) override;
    bool FindTextPositionAt(const CPoint& paper, Story::CLayPos& found, DrawObject*& object, bool editedOnly) override;

    void OnChangeCaret(Story::CSelection* selection) override;
    void AfterCaretChange() override;
    void OnComposed(Story::CColumn* column) override;
    // Changed text is laid out again: the handles hide as for a layout
    // thrown away.
    void OnChangeStory(Story::CStory* story, Story::CSelection* selection) override;

    void Activate() override;
    void Deactivate() override;
    int HitTestAt(const CPoint& client, UINT flags) override;
    void OnPress(UINT flags, const CPoint& client) override;
    bool GetCursor(QCursor& cursor) override;
    void BuildContextToolbar() override;
    void AddFillMenuItems(QMenu* menu, const VorelGDI::CFill* fill) override;
    void DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate) override;

protected:
    // Shows or hides the handles inside a view update, when that changes.
    void SetHandlesHidden(bool hidden);

private:
    CPoint ToText(ArtTextObject* object, const CPoint& paper) const;
    void InitSelection();

    bool m_bHandlesHidden = false;
    bool m_bDeleteEmptyOnDeactivate = false;
    bool m_bDeleting = false;
    bool m_bSuppressCaretScroll = false;
    int m_nUncomposeListener = 0;
};
