#include "settings/KeyStory.h"

#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/CMemFile.h"
#include "settings/SettingsArchive.h"

IMPLEMENT_SERIAL(KeyStory, VCObject, 1)

namespace {

template <typename Delta> Kernel::CPtr<Delta> MutableCopy(const Delta* delta)
{
    return delta ? Kernel::CPtr<Delta>(new Delta(*delta)) : Kernel::CPtr<Delta>();
}

template <typename Delta> Kernel::CPtr<Delta> LoadDelta(const QByteArray& blob)
{
    if (blob.isEmpty())
        return {};
    if (SettingsArchive::IsPackage(blob)) {
        Kernel::CPtr<Delta> delta(new Delta);
        return SettingsArchive::LoadFromBytes(blob, *delta) ? delta : Kernel::CPtr<Delta>();
    }
    // An older blob: an archive of one object written by class.
    try {
        CMemFile memory(blob);
        CArchive ar(&memory, CArchive::load);
        CObject* object = ar.ReadObject(RUNTIME_CLASS(Delta));
        return Kernel::CPtr<Delta>(static_cast<Delta*>(object));
    } catch (const CException&) {
        return {};
    }
}

} // namespace

KeyStory::KeyStory(const KeyStory& other)
    : VCObject(other), m_paraDelta(MutableCopy(other.m_paraDelta.get())),
      m_glyphDelta(MutableCopy(other.m_glyphDelta.get()))
{
}

void KeyStory::SetParaDelta(const Story::CParaAttsDelta* delta)
{
    m_paraDelta = MutableCopy(delta);
}

void KeyStory::SetGlyphDelta(const Story::CGlyphAttsDelta* delta)
{
    m_glyphDelta = MutableCopy(delta);
}

QByteArray KeyStory::SaveDelta(const Story::CAttsDeltaBase* delta)
{
    if (!delta)
        return QByteArray();
    auto* object = dynamic_cast<VCObject*>(const_cast<Story::CAttsDeltaBase*>(delta));
    return object ? SettingsArchive::SaveToBytes(*object) : QByteArray();
}

Kernel::CPtr<Story::CParaAttsDelta> KeyStory::LoadParaDelta(const QByteArray& blob)
{
    return LoadDelta<Story::CParaAttsDelta>(blob);
}

Kernel::CPtr<Story::CGlyphAttsDelta> KeyStory::LoadGlyphDelta(const QByteArray& blob)
{
    return LoadDelta<Story::CGlyphAttsDelta>(blob);
}

void KeyStory::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SettingsArchive::WriteBlob(ar, SaveDelta(m_paraDelta.get()));
        SettingsArchive::WriteBlob(ar, SaveDelta(m_glyphDelta.get()));
        return;
    }
    const QByteArray paraBlob = SettingsArchive::ReadBlob(ar);
    const QByteArray glyphBlob = SettingsArchive::ReadBlob(ar);
    m_paraDelta = LoadParaDelta(paraBlob);
    m_glyphDelta = LoadGlyphDelta(glyphBlob);
}

bool KeyStory::ExchangeProperties(PropertyExchange& ex)
{
    std::unique_ptr<Story::CParaAttsDelta> para;
    std::unique_ptr<Story::CGlyphAttsDelta> glyph;
    // A missing delta is no delta, whatever the pass.
    const bool paraRead = Kernel::Props::ExchangeObject(ex, u"ParaDelta", m_paraDelta.get(), para,
                                                        [] { return static_cast<Story::CParaAttsDelta*>(nullptr); });
    const bool glyphRead = Kernel::Props::ExchangeObject(
        ex, u"GlyphDelta", m_glyphDelta.get(), glyph, [] { return static_cast<Story::CGlyphAttsDelta*>(nullptr); });
    if (ex.IsStoring())
        return true;
    if (!paraRead || !glyphRead)
        return false;
    m_paraDelta = Kernel::CPtr<Story::CParaAttsDelta>(para.release());
    m_glyphDelta = Kernel::CPtr<Story::CGlyphAttsDelta>(glyph.release());
    return true;
}
