/*
 * Copies a warning's kind and text, handing the copy to the source's clone function when it has
 * one.
 */
#include "model/webinfo/WebExportWarning.h"

WebExportWarning::WebExportWarning(const WebExportWarning& other) : m_nKind(other.m_nKind), m_strText(other.m_strText)
{
    if (other.m_clone)
        *this = other.m_clone(other);
}

WebExportWarning& WebExportWarning::operator=(const WebExportWarning& other)
{
    // Assigning a warning to itself leaves it as it is.
    if (this == &other)
        return *this;
    if (other.m_clone) {
        *this = other.m_clone(other);
        return *this;
    }
    m_nKind = other.m_nKind;
    m_strText = other.m_strText;
    m_command.reset();
    m_clone = nullptr;
    return *this;
}
