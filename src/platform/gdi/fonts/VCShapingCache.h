#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/gdi/fonts/VCFontFace.h"

namespace VorelGDI {

// The shaped runs of every face, kept so that composition measuring a run
// and drawing that run later shape it once. Runs are in design units, so
// every size of a face shares them. Safe to use from any thread.
class VCShapingCache
{
public:
    // Runs kept before the cache starts again empty.
    static constexpr size_t MaxRuns = 8192;

    static VCShapingCache& Instance();

    std::shared_ptr<const VCShapedGlyphs> Shape(const VCFontFace& face, QStringView text, const VCShapeRequest& request);
    size_t GetRunCount() const;
    void Clear();

private:
    struct Key
    {
        // By serial, not address: a face made after another was freed may
        // live at its address.
        std::uint64_t face;
        QString text;
        VCShapeRequest request;
        bool operator==(const Key& other) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };

    mutable std::mutex m_mutex;
    std::unordered_map<Key, std::shared_ptr<const VCShapedGlyphs>, KeyHash> m_runs;
};

} // namespace VorelGDI
