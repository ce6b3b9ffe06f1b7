/*
 * Puts numbers into the carts' field name formats, and writes name and value pairs to a list
 * unless the value is empty.
 */
#include "web/ecommerce/ECommFieldNames.h"

#include <QString>

#include "model/forms/NameValueList.h"

CString ECommFieldNames::Numbered(const char16_t* format, int number)
{
    CString name(format);
    name.Replace(CString(u"%d"), CString(QString::number(number)));
    return name;
}

void ECommFieldNames::SetWhenNotEmpty(NameValueList& values, const CString& name, const CString& value)
{
    if (!value.IsEmpty())
        values.SetValue(name, value);
}
