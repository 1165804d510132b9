#pragma once

#include <QAbstractItemModel>
#include <memory>
#include <string>
#include <vector>

namespace chooser {

/// The folders of the whole disk as a tree, with the file system's root as
/// its one top item. A folder's subfolders are read when the view first asks
/// for them. Names are kept as bytes, so that any name the system allows is
/// shown and reached.
class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit FolderTreeModel(QObject* parent);
    ~FolderTreeModel() override;

    /// The item of this folder (absolute path bytes), with every folder on
    /// the way read in; invalid when it is no folder.
    QModelIndex IndexOf(const std::string& folder);
    /// Full path of an item, as the codec of toolkit/file_names.h holds it.
    QString filePath(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    struct Node;

    Node* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOfNode(Node* node) const;
    void ReadSubfolders(Node* node);
    Node* ChildNamed(Node* node, const std::string& name);

    std::unique_ptr<Node> invisibleRoot_;
};

}  // namespace chooser
