/*
 * Remembers shaped runs by face serial, text and request, under one mutex. Shape looks a run up,
 * shapes it on a miss, then stores it; results are shared pointers, so a run already handed out
 * outlives Clear and the emptying at the limit.
 */
#include "platform/gdi/fonts/VCShapingCache.h"

#include <QHashFunctions>

namespace VorelGDI {

VCShapingCache& VCShapingCache::Instance()
{
    static VCShapingCache cache;
    return cache;
}

size_t VCShapingCache::KeyHash::operator()(const Key& key) const
{
    // Equality decides a match, so a request field left out of this hash costs collisions, not
    // wrong runs.
    size_t seed = qHash(key.text);
    seed = qHashMulti(seed, quint64(key.face), key.request.rightToLeft, key.request.script, key.request.language,
                      key.request.kerning, key.request.ligatures);
    return seed;
}

std::shared_ptr<const VCShapedGlyphs> VCShapingCache::Shape(const VCFontFace& face, QStringView text,
                                                            const VCShapeRequest& request)
{
    Key key{face.GetSerial(), text.toString(), request};
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_runs.find(key);
        if (found != m_runs.end())
            return found->second;
    }
    // Shaped outside the lock: the face guards its own data, and two threads
    // shaping the same run only do the work twice.
    auto run = std::make_shared<const VCShapedGlyphs>(face.ShapeUncached(text, request));
    std::lock_guard lock(m_mutex);
    if (m_runs.size() >= MaxRuns)
        m_runs.clear();
    // If another thread has stored the same key meanwhile, emplace keeps that run and it is
    // returned instead.
    return m_runs.emplace(std::move(key), run).first->second;
}

size_t VCShapingCache::GetRunCount() const
{
    std::lock_guard lock(m_mutex);
    return m_runs.size();
}

void VCShapingCache::Clear()
{
    std::lock_guard lock(m_mutex);
    m_runs.clear();
}

} // namespace VorelGDI
