#pragma once

#include <QTreeWidget>

#include "platform/mfc/CString.h"

class ColourScheme;
class ColourSchemeDesignerDlgSchemeTab;

// The designer's list of schemes under their categories ("Document",
// "Application"); a double click loads the scheme.
class ColourSchemeGridCategoryCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ColourSchemeGridCategoryCtrl(QWidget* parent = nullptr);

    void SetTab(ColourSchemeDesignerDlgSchemeTab* tab) { m_pTab = tab; }
    void RemoveAll() { clear(); }
    QTreeWidgetItem* AddCategory(const QString& title);
    QTreeWidgetItem* AddScheme(QTreeWidgetItem* category, ColourScheme* scheme);
    static ColourScheme* SchemeOf(const QTreeWidgetItem* item);
    // Shows the cell's scheme again after it changed.
    static void RefreshCell(QTreeWidgetItem* cell);
    ColourScheme* GetSelectedScheme() const;
    // The first cell, category by category, whose scheme bears exactly the
    // name (case counts); null when none.
    QTreeWidgetItem* FindSchemeCell(const CString& name) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ColourSchemeDesignerDlgSchemeTab* m_pTab = nullptr;
};
