/*
 * Tests an id for null and fills one from 64 random bits, lowest eight into byte 0, drawing again
 * while the first four bytes are all 0xFF.
 */
#include "model/themegraphics/UniqueID.h"

#include <algorithm>
#include <cstring>

#include <QRandomGenerator>

UniqueID::~UniqueID() = default;
ThemeGraphicID::~ThemeGraphicID() = default;

bool UniqueID::IsNull() const
{
    return std::all_of(m_bytes.begin(), m_bytes.end(), [](BYTE b) { return b == 0; });
}

void UniqueID::Generate()
{
    do {
        const quint64 value = QRandomGenerator::system()->generate64();
        for (std::size_t i = 0; i < m_bytes.size(); ++i)
            m_bytes[i] = BYTE(value >> (8 * i));
    } while (m_bytes[0] == 0xFF && m_bytes[1] == 0xFF && m_bytes[2] == 0xFF && m_bytes[3] == 0xFF);
}
