#pragma once

#include <QComboBox>

#include <vector>

#include "platform/mfc/CString.h"

// The font families the machine has, each shown in its own face, for a
// font to be chosen or typed. Restrictions narrow the list: monospaced,
// symbol or Type 1 fonts only, web-safe fonts only, or the fonts of a
// collection (those installed only, or every name it holds). Refill makes
// the list again after a restriction changed.
class CFontPreviewCombo : public QComboBox
{
    Q_OBJECT

public:
    enum Restriction : unsigned
    {
        Monospaced = 1u << 0,
        Symbol = 1u << 1,
        Type1 = 1u << 2,
        WebSafe = 1u << 3,
        Collection = 1u << 4,
    };

    explicit CFontPreviewCombo(QWidget* parent = nullptr);

    void SetRestriction(Restriction restriction, bool on);
    void ClearRestrictions() { m_nRestrictions = 0; }
    bool HasRestriction(Restriction restriction) const { return (m_nRestrictions & restriction) != 0; }
    // The collection's names; limited: only those installed are listed.
    void SetCollection(std::vector<CString> names, bool limitToInstalled);
    void Refill();

    // The first entry that begins with the name (ignoring case), or -1.
    int FindStartingWith(const CString& name) const;
    CString GetChosenFace() const;

signals:
    // The user chose an entry of the list.
    void fontChosen(const QString& face);

private:
    unsigned m_nRestrictions = 0;
    std::vector<CString> m_collection;
    bool m_bLimitToInstalled = true;
};
