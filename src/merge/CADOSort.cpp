#include "merge/CADOSort.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(CADOSort, VCObject, 10 | VERSIONABLE_SCHEMA)

CADOSort::CADOSort() = default;

CADOSort::CADOSort(int field, bool ascending) : m_nField(field), m_nAscending(ascending ? 1 : 0) {}

CADOSort::~CADOSort() = default;

bool CADOSort::operator==(const CADOSort& other) const
{
    return m_nField == other.m_nField && m_nAscending == other.m_nAscending;
}

bool CADOSort::GetProperties(IClassProperty* node)
{
    WriteIntProperty(node, u"Field", m_nField);
    WriteIntProperty(node, u"Descending", m_nAscending);
    return true;
}

bool CADOSort::SetProperties(IClassProperty* node)
{
    ReadIntProperty(node, u"Field", m_nField);
    ReadIntProperty(node, u"Descending", m_nAscending);
    return true;
}
