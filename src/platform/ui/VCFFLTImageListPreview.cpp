#include "platform/ui/VCFFLTImageListPreview.h"

namespace {
constexpr int kDefaultDelay = 100;
}

VCFFLTImageListPreview::VCFFLTImageListPreview(std::vector<QImage> frames, std::vector<int> delays)
    : m_Frames(std::move(frames)), m_Delays(std::move(delays))
{
}

const QImage& VCFFLTImageListPreview::GetCurrentFrame() const
{
    static const QImage none;
    return m_Frames.empty() ? none : m_Frames[std::size_t(m_nCurrent)];
}

int VCFFLTImageListPreview::GetCurrentDelay() const
{
    const std::size_t at = std::size_t(m_nCurrent);
    return at < m_Delays.size() && m_Delays[at] > 0 ? m_Delays[at] : kDefaultDelay;
}

void VCFFLTImageListPreview::Advance()
{
    if (!m_Frames.empty())
        m_nCurrent = (m_nCurrent + 1) % GetFrameCount();
}
