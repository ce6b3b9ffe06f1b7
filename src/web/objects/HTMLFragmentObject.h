#pragma once

#include "model/DrawObject.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;
namespace VorelGDI {
class CSurfacePen;
}

// A box on the page that stands for HTML code the user typed or pasted.
// The code is the object's code item at the body placement; files it
// names are the owner's resources. The export writes the code where the
// box is, or, raw, at its place in the page's flow.
//
// Stored forms: docs/formats.md "HTML fragments".
class HTMLFragmentObject : public DrawObject
{
    DECLARE_SERIAL(HTMLFragmentObject)

public:
    static constexpr int kSchema = 3;
    // The placements of the fragment's code and of its header code.
    static constexpr int kBodyPlacement = 6846;
    static constexpr int kHeadPlacement = 6830;
    static const AttributeTable<HTMLFragmentObject>& GetAttributeTable();

    HTMLFragmentObject();
    HTMLFragmentObject(const HTMLFragmentObject& other);
    ~HTMLFragmentObject() override;

    bool GetInsertRaw() const { return m_bInsertRaw; }
    void SetInsertRaw(bool on) { m_bInsertRaw = on; }
    // The code itself (the body placement's item).
    CString GetCode() const;
    void SetCode(const CString& code);
    // The code as the placeholder shows it: tabs as four spaces, runs of
    // spaces as one, and no space at the start of a line.
    static CString TidyCode(const CString& code);

    // DrawObject operations.
    int Accept(VisitorObject* visitor) override;
    void FitToRect(const CRect& rect, bool applyDefaults) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    void Transform(const V2DLtGeneral& transform) override;
    int Render(VorelGDI::CRenderContextStack& context) override;
    const CRuntimeClass* GetEditToolClass() const override;
    DrawObject* Clone() const override;
    void RecalcBoundingBoxes() override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    // Frames the box with the pen on white and gives the box less its inset,
    // where a placeholder writes (empty when nothing is left).
    static CRect RenderPlaceholderFrame(VorelGDI::CRenderContextStack& context, const CRect& box,
                                        const VorelGDI::CSurfacePen& pen);
    // The placeholder box with the title in bold over the tidied code.
    int RenderCodePlaceholder(VorelGDI::CRenderContextStack& context, const CString& title, const CString& code);
    // Offers the body placement beside the standard ones.
    void ResetFragmentAnnotations();
    void SetPlacementText(int placement, const CString& text);

private:
    // What the schemas before 3 held beside the object's code items.
    static void ReadOldCode(CArchive& ar, HTMLFragmentObject& fragment, int schema);
    static void ReadOldHeaderAndFiles(CArchive& ar, HTMLFragmentObject& fragment, int schema);

    bool m_bInsertRaw = false;
};
