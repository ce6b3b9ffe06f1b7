#pragma once

#include <QModelIndex>
#include <QString>
#include <QTreeView>

class QFileSystemModel;

// The folder tree of the file choosers: folders only, read as they are
// opened, under one "Computer" item that has no path of its own (a virtual
// folder) and holds the file system's root.
class VUIExplorerTreeCtrl : public QTreeView
{
    Q_OBJECT

public:
    explicit VUIExplorerTreeCtrl(QWidget* parent = nullptr);
    ~VUIExplorerTreeCtrl() override;

    // The item of the folder, or none when the folder does not exist.
    QModelIndex IndexOf(const QString& folder) const;
    // The folder's full path; empty for the "Computer" item.
    QString GetPath(const QModelIndex& index) const;
    QModelIndex GetComputerIndex() const;

private:
    class Model;

    QFileSystemModel* m_pFolders;
    Model* m_pModel;
};
