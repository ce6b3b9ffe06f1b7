#pragma once

#include <QByteArray>

#include "model/text/IStoryDefaults.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/story/atts/CGlyphAttsDelta.h"
#include "platform/story/atts/CParaAttsDelta.h"

template <typename Owner> class AttributeTable;
class PropertyExchange;

// Default text attributes held by an attribute manager: a paragraph delta
// and a glyph delta, either of which may be missing.
class KeyStory : public VCObject, public PropertyExchangeHandler, public IStoryDefaults
{
    DECLARE_SERIAL(KeyStory)

public:
    KeyStory() = default;
    KeyStory(const KeyStory& other);
    KeyStory& operator=(const KeyStory&) = delete;

    const Story::CParaAttsDelta* GetParaDelta() const override { return m_paraDelta.get(); }
    const Story::CGlyphAttsDelta* GetGlyphDelta() const override { return m_glyphDelta.get(); }
    // Each keeps a writable copy of the delta; null clears.
    void SetParaDelta(const Story::CParaAttsDelta* delta) override;
    void SetGlyphDelta(const Story::CGlyphAttsDelta* delta) override;

    // The paragraph delta and the glyph delta.
    static const AttributeTable<KeyStory>& GetAttributeTable();

    // Two blobs, each a 32-bit length then that many bytes (0: no delta).
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

    // A delta's blob: the delta saved as one property object. Empty for no
    // delta.
    static QByteArray SaveDelta(const Story::CAttsDeltaBase* delta);
    // The delta a blob holds (a property package, or an older archive of one
    // object); null for an empty blob or one that holds anything else.
    static Kernel::CPtr<Story::CParaAttsDelta> LoadParaDelta(const QByteArray& blob);
    static Kernel::CPtr<Story::CGlyphAttsDelta> LoadGlyphDelta(const QByteArray& blob);

private:
    Kernel::CPtr<Story::CParaAttsDelta> m_paraDelta;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyphDelta;
};
