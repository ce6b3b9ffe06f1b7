/*
 * Carries one scheme change, built and destroyed here where ColourScheme is a complete type.
 */
#include "settings/ColourSchemeHint.h"

#include "model/ColourScheme.h"

ColourSchemeHint::ColourSchemeHint(ColourScheme* scheme, int kind, int index)
    : m_pScheme(scheme), m_nKind(kind), m_nIndex(index)
{
}

ColourSchemeHint::~ColourSchemeHint() = default;
