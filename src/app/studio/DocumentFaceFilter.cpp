/*
 * Answers font tests from a cached list of face names, which a stale flag makes it collect anew
 * first.
 */
#include "app/studio/DocumentFaceFilter.h"

#include <algorithm>

#include "platform/gdi/fonts/VCFont.h"

bool DocumentFaceFilter::operator()(const VCFont& font)
{
    if (m_bStale)
        Collect();
    return std::find(m_names.begin(), m_names.end(), font.GetFaceName()) != m_names.end();
}

void DocumentFaceFilter::Collect()
{
    m_names = CollectFaces();
    m_bStale = false;
}
