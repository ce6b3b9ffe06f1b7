#pragma once

#include <QStringList>

// The compatibility combos' items, in the order of the settings' values.
QStringList PdfCompatibilityNames();
