#pragma once

#include "merge/IRepeatingCode.h"
#include "model/merge/MergeObject.h"
#include "web/objects/HTMLFragmentObject.h"

// An HTML fragment with a data source of its own: its head and body code
// are a preamble, a part repeated for every record with the record's merge
// fields filled in, and a postamble. Merging writes them out into the
// fragment's ordinary code, and it is an ordinary fragment from then on.
//
// Stored forms: docs/formats.md "HTML fragments".
class MergeHTMLFragment : public HTMLFragmentObject, public MergeObject, public IRepeatingCode
{
    DECLARE_SERIAL(MergeHTMLFragment)

public:
    static constexpr int kSchema = 1;
    // The code items, by placement.
    static constexpr int kBodyPreamble = 9800;
    static constexpr int kRepeatingBody = 9801;
    static constexpr int kBodyPostamble = 9802;
    static constexpr int kHeadPreamble = 9803;
    static constexpr int kRepeatingHead = 9804;
    static constexpr int kHeadPostamble = 9805;

    static const AttributeTable<MergeHTMLFragment>& GetAttributeTable();

    MergeHTMLFragment();
    // The fragment and its six items; the data source is cloned.
    MergeHTMLFragment(const MergeHTMLFragment& other);
    ~MergeHTMLFragment() override;

    bool IsMergeObject() const override { return m_bIsMergeObject; }
    void SetIsMergeObject(bool merge) { m_bIsMergeObject = merge; }
    CString GetPart(int placement) const;
    void SetPart(int placement, const CString& code) { SetPlacementText(placement, code); }
    // Preamble, every record's repeating part, postamble, into the head and
    // body code; the data source goes, the six items are emptied.
    void MergeCode() override;

    MergeObject* GetMergeObject() override { return this; }
    const MergeObject* GetMergeObject() const override { return this; }
    int Accept(VisitorObject* visitor) override;
    CString GetDescription() const override;
    void CopyFrom(const DrawObject* other) override;
    DrawObject* Clone() const override;
    const CRuntimeClass* GetEditToolClass() const override { return nullptr; }
    int Render(VorelGDI::CRenderContextStack& context) override;
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    void AddMergeParts();
    // The other's data source, cloned; none when it has none.
    void CopyProviderFrom(const MergeObject& other);

    bool m_bIsMergeObject = true;
};
