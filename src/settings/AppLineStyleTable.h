#pragma once

#include <QByteArray>

#include "model/settings/LineStyleTable.h"
#include "platform/common/properties/VCConfigurable.h"

// The application's line styles, kept in the user's registry as one
// raw-bytes value: the table's settings package, built in memory. A value
// that is missing or cannot be read gives the eleven built-in styles, which
// are written back at once.
class AppLineStyleTable : public LineStyleTable, public VCConfigurable
{
    DECLARE_SERIAL(AppLineStyleTable)

public:
    CString GetDefaultKey() const override;
    bool LoadDefaultConfiguration() override;
    bool SaveDefaultConfiguration() override;
    // False when the built-in styles had to stand in for the stored ones.
    bool LoadConfiguration(const CString& key);
    bool SaveConfiguration(const CString& key);

    // The value's name under the key.
    static CString GetValueName();
    // The table from a value's bytes: a settings package, or the older
    // single-object archive. False, with the table empty or as far as the
    // read got, when neither reads.
    bool ReadValue(const QByteArray& bytes);
    // Empties the table and puts the built-in styles in it.
    void BuildDefaults();

    static const AttributeTable<AppLineStyleTable>& GetAttributeTable();
};

// The singleton, made on first use.
AppLineStyleTable& GetAppLineStyleTable();
