#pragma once

#include <QUrl>

#include "platform/mfc/CString.h"

// A path the installation's registry holds: a relative one is taken from
// the folder of the registry's own file, so that an installation can be
// moved whole. Empty when the registry or the value is missing.
CString GetInstallRegistryPath(const CString& key, const CString& name);
// The same resolution for a value already read.
CString ResolveInstallRegistryPath(const CString& value);
// An address the installation's registry holds: one with a scheme as it
// stands, else a file of the installation as above. Empty when the
// registry or the value is missing.
QUrl GetInstallRegistryAddress(const CString& key, const CString& name);
