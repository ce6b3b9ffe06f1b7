#pragma once

#include "platform/mfc/CString.h"

// The address a submit button sends to when a form-processing service
// takes the form: the service's address, "?formid=" and the form's ID as a
// query value, percent-encoded so that an ID holding "&", "#" or blanks
// stays one value.
namespace FormSubmitAddress {

CString Build(const CString& serviceAddress, const CString& formId);
// The form ID of an address built for the service; false when the address
// is not one (another web address).
bool Read(const CString& serviceAddress, const CString& url, CString& formId);

} // namespace FormSubmitAddress
