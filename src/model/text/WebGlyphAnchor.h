#pragma once

#include <memory>

#include "platform/story/glyphs/CGlyphAnchor.h"

class AnchorInfo;
template <typename Owner> class AttributeTable;

// The program's anchor glyph: the engine's named anchor in text with the
// settings navigation bars use when they list it.
//
// Stored forms: docs/formats.md "Field glyphs".
class WebGlyphAnchor : public Story::CGlyphAnchor
{
    DECLARE_SERIAL(WebGlyphAnchor)

public:
    WebGlyphAnchor();
    WebGlyphAnchor(const CString& name, const AnchorInfo& info);
    WebGlyphAnchor(const WebGlyphAnchor& other);
    WebGlyphAnchor& operator=(const WebGlyphAnchor& other);
    ~WebGlyphAnchor() override;

    const AnchorInfo& GetInfo() const { return *m_pInfo; }
    void SetInfo(const AnchorInfo& info);

    size_t GetHash() const override;
    Kernel::CPtr<Story::CGlyph> BaseClone() const override;
    // The separators and description are not part of the archive form.
    void Serialize(CArchive& ar) override;

    static const AttributeTable<WebGlyphAnchor>& GetAttributeTable();

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
    // Every setting counts: anchors whose titles differ are different
    // glyphs even while neither is listed.
    bool IsEqual(const Story::CGlyph& other) const override;

private:
    // Never null.
    std::unique_ptr<AnchorInfo> m_pInfo;
};
