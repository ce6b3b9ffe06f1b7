#include "merge/CADOFilter.h"

#include "model/PropertyFunctions.h"

IMPLEMENT_SERIAL(CADOFilter, VCObject, 10 | VERSIONABLE_SCHEMA)

CADOFilter::CADOFilter() = default;

CADOFilter::CADOFilter(int conjunction, int field, int op, const CString& value, bool ignoreCase)
    : m_nConjunction(conjunction), m_nField(field), m_nOperator(op), m_strValue(value), m_nIgnoreCase(ignoreCase ? 1 : 0)
{
}

CADOFilter::~CADOFilter() = default;

bool CADOFilter::operator==(const CADOFilter& other) const
{
    return m_nConjunction == other.m_nConjunction && m_nField == other.m_nField && m_nOperator == other.m_nOperator &&
           m_strValue == other.m_strValue && m_nIgnoreCase == other.m_nIgnoreCase;
}

bool CADOFilter::GetProperties(IClassProperty* node)
{
    WriteIntProperty(node, u"And", m_nConjunction);
    WriteIntProperty(node, u"Field", m_nField);
    WriteIntProperty(node, u"Operator", m_nOperator);
    WriteStringProperty(node, u"Value", m_strValue);
    WriteIntProperty(node, u"IgnoreCase", m_nIgnoreCase);
    return true;
}

bool CADOFilter::SetProperties(IClassProperty* node)
{
    ReadIntProperty(node, u"And", m_nConjunction);
    ReadIntProperty(node, u"Field", m_nField);
    ReadIntProperty(node, u"Operator", m_nOperator);
    ReadStringProperty(node, u"Value", m_strValue);
    ReadIntProperty(node, u"IgnoreCase", m_nIgnoreCase);
    return true;
}
