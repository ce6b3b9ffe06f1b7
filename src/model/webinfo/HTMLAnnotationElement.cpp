#include "model/webinfo/HTMLAnnotationElement.h"

HTMLAnnotationElement& HTMLAnnotationElement::operator=(const HTMLAnnotationElement& other)
{
    if (this != &other) {
        m_pOwner = other.m_pOwner;
        m_nPlacementId = other.m_nPlacementId;
        m_strText = other.m_strText;
        m_bChanged = false;
    }
    return *this;
}
