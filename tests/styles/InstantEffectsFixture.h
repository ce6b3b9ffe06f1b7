#pragma once

#include <QString>

#include <memory>

#include "platform/mfc/CString.h"

class CConfigurableSerializableProxy;
class CInstantEffect;
class CInstantEffectsTable;

// Presets as a test builds them, and the two file forms written with the
// program's own classes.
namespace InstantFixture {

// A preset with a drop shadow at `distance` pixels, an outer glow, a
// colour fill and a small preview picture.
CInstantEffect* MakePreset(const CString& name, double distance);
// "Soft shadow", "Long shadow" and "Glow", with distances 2000, 8000, 16000.
std::unique_ptr<CInstantEffectsTable> MakeThreePresets();

// The package form: fork "document" holding the object under its class.
void WritePackage(const QString& path, CConfigurableSerializableProxy& proxy);
// The older archive form: the class record, then the object's data.
void WriteLegacy(const QString& path, CConfigurableSerializableProxy& proxy);

// Rewrites a package written by WritePackage so that the preset item at
// index holds the class name given instead.
void RetypePackageItem(const QString& path, int index, const QByteArray& className);

} // namespace InstantFixture
