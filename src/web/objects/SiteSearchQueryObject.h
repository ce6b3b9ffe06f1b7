#pragma once

#include "model/DrawObject.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// The search box of a site search: a text field and a Search button that
// send the visitor's words to a results object (SiteSearchObject) named by
// its page and its HTML id. The box is 250 pixels wide and one row high
// with the button inline, two rows with the button on a row of its own;
// only its width changes.
//
// Stored forms: docs/formats.md "Site search objects".
class SiteSearchQueryObject : public DrawObject
{
    DECLARE_SERIAL(SiteSearchQueryObject)

public:
    // The box's own settings, after the drawable's rows.
    static const AttributeTable<SiteSearchQueryObject>& GetAttributeTable();
    enum ButtonAlignment
    {
        AlignInline = 0,
        AlignLeft = 1,
        AlignCentre = 2,
        AlignRight = 3
    };

    static constexpr int kSchema = 2;
    static constexpr int kWidth = 187500;
    static constexpr int kRowHeight = 16500;
    // Narrower than this the box is not made.
    static constexpr int kMinimumPixels = 70;

    SiteSearchQueryObject();
    SiteSearchQueryObject(const SiteSearchQueryObject& other);
    ~SiteSearchQueryObject() override;

    // The page (spread number) and HTML id of the results object.
    int GetResultsPage() const { return m_nResultsPage; }
    void SetResultsPage(int page) { m_nResultsPage = page; }
    const CString& GetFrameName() const { return m_strFrameName; }
    void SetFrameName(const CString& name) { m_strFrameName = name; }
    int GetButtonAlignment() const { return m_nButtonAlignment; }
    void SetButtonAlignment(int alignment);
    bool GetUseCustomText() const { return m_bUseCustomText; }
    void SetUseCustomText(bool on) { m_bUseCustomText = on; }
    const CString& GetCustomText() const { return m_strCustomText; }
    void SetCustomText(const CString& text) { m_strCustomText = text; }

    // "Search", or the custom text while it is used.
    CString GetButtonLabel() const;
    // The label's width in the default GUI font 18 pixels high, plus 40.
    int GetButtonWidth() const;
    // The text field and the button in object units, within the box.
    void GetLayout(const CRect& box, CRect& field, CRect& button) const;
    static CString GetAlignmentName(int alignment);

    virtual void CopySiteSearchQuerySettings(const SiteSearchQueryObject& other);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CSize GetDefaultSize() const override;
    bool HasHeight() override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    void ApplyTransform(const V2DLtGeneral& transform, int flags) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AddCodePlacements();

    int m_nResultsPage = 0;
    CString m_strFrameName;
    int m_nButtonAlignment = AlignInline;
    bool m_bUseCustomText = false;
    CString m_strCustomText;
};
