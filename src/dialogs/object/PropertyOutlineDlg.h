#pragma once

#include <array>

#include "platform/ui/VUIPropSheet.h"

class CPropertyPage;
class DornelDoc;
class PropertyDecoration;
class PropertyOutline;
class Selection;

// The "Line and Border" sheet: the line page always, the border art page
// when every selected object can take one. OK runs what the pages set on
// the selection as one undo step; defaults-only sheets leave the applying
// to their caller.
class PropertyOutlineDlg : public VUIPropSheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 3624,
        IDS_UNDO = 1632,
        HELP_TOPIC = 144,
    };
    static constexpr int kSlots = 5;
    static constexpr int kLineSlot = 0;
    static constexpr int kBorderArtSlot = 4;

    // Without a selection the line page applies nothing; its caller reads
    // the line style and pen fill after OK.
    PropertyOutlineDlg(DornelDoc* document, bool edgesAllowed, bool withBorderArt, Selection* selection,
                       QWidget* parent = nullptr);
    ~PropertyOutlineDlg() override;

    CPropertyPage* GetPage(int slot) const;
    PropertyOutline* GetLinePage() const;
    PropertyDecoration* GetBorderArtPage() const;
    void SetDefaultsOnly(bool defaults) { m_bDefaultsOnly = defaults; }
    bool IsDefaultsOnly() const { return m_bDefaultsOnly; }

    // Every selected object's line into the line page, in order; HTML
    // mode when any of them is HTML text.
    void MergeSelection();

    INT_PTR DoModal() override;

    // The sheet over a selection, its objects' lines merged in; the result
    // of DoModal.
    static INT_PTR RunOnSelection(DornelDoc* document, Selection& selection, QWidget* parent);
    // Without a selection: the document's default line style and line
    // colour, written back on OK with no undo step.
    static INT_PTR RunOnDefaults(DornelDoc* document, QWidget* parent);

private:
    DornelDoc* m_pDocument;
    Selection* m_pSelection;
    bool m_bDefaultsOnly = false;
    std::array<CPropertyPage*, kSlots> m_pages{};
};
