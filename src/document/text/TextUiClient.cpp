#include "document/text/TextUiClient.h"

#include <algorithm>

#include "document/text/TextEngineNotify.h"

void TextUiClient::AddNotify(TextEngineNotify* listener)
{
    if (!listener || std::find(m_notifies.begin(), m_notifies.end(), listener) != m_notifies.end())
        return;
    listener->SetOwner(this);
    m_notifies.push_back(listener);
}

void TextUiClient::RemoveNotify(TextEngineNotify* listener)
{
    const auto found = std::find(m_notifies.begin(), m_notifies.end(), listener);
    if (found == m_notifies.end())
        return;
    m_notifies.erase(found);
    listener->SetOwner(nullptr);
}
