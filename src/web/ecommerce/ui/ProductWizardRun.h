#pragma once

#include <QWidget>

class IDornelDoc;
class NameValueList;

// The cart's wizard on one product record, in database item mode (a new
// empty record, or the record loaded); true after Finish, with the record
// written back. False for a provider without a wizard.
bool RunProductWizard(IDornelDoc* document, int providerNumber, NameValueList& record, bool isNew,
                      QWidget* parent);
