#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

// One condition of a data-merge recordset: a column compared with the value
// the user typed, joined to the condition before it by AND or OR. Stored in
// the document's named properties with the recordset.
class CADOFilter : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(CADOFilter)
public:
    enum Conjunction
    {
        ConjunctionNone = 0,
        ConjunctionAnd = 1,
        ConjunctionOr = 2,
    };
    // In the order of the filter page's operator lists.
    enum Operator
    {
        EqualTo = 0,
        NotEqualTo = 1,
        LessThan = 2,
        GreaterThan = 3,
        LessThanOrEqual = 4,
        GreaterThanOrEqual = 5,
        IsBlank = 6,
        IsNotBlank = 7,
        Contains = 8,
        DoesNotContain = 9,
    };

    CADOFilter();
    CADOFilter(int conjunction, int field, int op, const CString& value, bool ignoreCase);
    CADOFilter(const CADOFilter& other) = default;
    CADOFilter& operator=(const CADOFilter& other) = default;
    ~CADOFilter() override;

    // Every field equal, the value as text.
    bool operator==(const CADOFilter& other) const;

    int m_nConjunction = ConjunctionNone;
    // The column, counted from 0.
    int m_nField = 0;
    int m_nOperator = EqualTo;
    CString m_strValue;
    int m_nIgnoreCase = 0;

    // Every value is written, defaults too.
    bool ExchangeProperties(PropertyExchange& ex) override;
    static const AttributeTable<CADOFilter>& GetAttributeTable();
};
