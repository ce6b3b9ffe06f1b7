#pragma once

#include <memory>

#include <QByteArray>

#include "platform/mfc/CString.h"

namespace Wizard {

class CWizardTemplates;

// The catalogue in the file: a "VorelXML" root whose first child that is
// not a comment is the "wizard_templates" element. Null, without a
// message, for a file that cannot be read or is no catalogue.
std::unique_ptr<CWizardTemplates> LoadWizardTemplates(const CString& path);
// The same from the file's bytes.
std::unique_ptr<CWizardTemplates> LoadWizardTemplatesFromBytes(const QByteArray& bytes);

} // namespace Wizard
