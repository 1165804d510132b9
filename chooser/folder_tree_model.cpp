/*
 * Presents the disk's folders as a tree that grows as it is explored. The view asks canFetchMore
 * and fetchMore, which read one level through ReadSubfolders; IndexOf walks a path down and reads
 * each level on its way. Both add nodes to the same tree, and model indexes carry plain pointers
 * to those nodes. Nodes are not removed while the model lives, so the pointers stay valid.
 */
#include "chooser/folder_tree_model.h"

#include "chooser/folder_entries.h"
#include "chooser/name_only_icons.h"
#include "toolkit/file_names.h"

#include <algorithm>

namespace chooser {

// One folder of the tree. Children are held by pointer, so a node keeps its address when its
// parent's vector grows or shifts; indexes and the parent links depend on that.
struct FolderTreeModel::Node {
    FolderEntry entry;
    std::string path;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    // Tells a folder not yet looked into from one found to be empty.
    bool read = false;

    // Searched for on each call, because a later insertion can move a node down. It needs a
    // parent, so it must not be called on the invisible root.
    int Row() const
    {
        const auto& siblings = parent->children;
        const auto at = std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
        return static_cast<int>(at - siblings.begin());
    }
};

FolderTreeModel::FolderTreeModel(QObject* parent) : QAbstractItemModel(parent), invisibleRoot_(new Node)
{
    // The root has no path to list; marking it read keeps fetchMore from trying.
    invisibleRoot_->read = true;
    auto top = std::make_unique<Node>();
    top->path = std::string(1, '/');
    top->entry = {top->path, QStringLiteral("/")};
    top->parent = invisibleRoot_.get();
    invisibleRoot_->children.push_back(std::move(top));
}

FolderTreeModel::~FolderTreeModel() = default;

FolderTreeModel::Node* FolderTreeModel::NodeOf(const QModelIndex& index) const
{
    // An invalid index stands for the invisible root, and IndexOfNode turns it back the same way,
    // so the root itself never reaches the view as an item.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : invisibleRoot_.get();
}

QModelIndex FolderTreeModel::IndexOfNode(Node* node) const
{
    return node == invisibleRoot_.get() ? QModelIndex() : createIndex(node->Row(), 0, node);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* node = NodeOf(parent);
    if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size()))
        return {};
    return createIndex(row, 0, node->children[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    return child.isValid() ? IndexOfNode(NodeOf(child)->parent) : QModelIndex();
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    // Children hang under column 0 alone, as Qt expects of tree models.
    return parent.column() > 0 ? 0 : static_cast<int>(NodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return toolkit::NameForDisplay(NodeOf(index)->entry.name);
    if (role == Qt::DecorationRole)
        return IconForKind(true);
    return {};
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const
{
    // Unread folders may hold some; reading them all up front would stat the
    // whole disk.
    const Node* node = NodeOf(parent);
    return !node->read || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const
{
    return !NodeOf(parent)->read;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent)
{
    ReadSubfolders(NodeOf(parent));
}

void FolderTreeModel::ReadSubfolders(Node* node)
{
    if (node->read)
        return;
    // Set before the rows are announced, so that a view asking again during the insertion does not
    // start a second read. An unreadable folder also counts as read and is not tried again.
    node->read = true;
    std::vector<FolderEntry> folders = ListFolder(node->path, EntryKind::Folders);
    if (folders.empty())
        return;
    // The node has no children yet, since ChildNamed reads a folder before adding to it. The last
    // row is inclusive: three folders are rows 0 to 2. An empty range cannot be announced, hence
    // the return above.
    beginInsertRows(IndexOfNode(node), 0, static_cast<int>(folders.size()) - 1);
    for (FolderEntry& folder : folders) {
        auto child = std::make_unique<Node>();
        child->path = JoinPath(node->path, folder.bytes);
        child->entry = std::move(folder);
        child->parent = node;
        node->children.push_back(std::move(child));
    }
    endInsertRows();
}

// A hidden folder is not among its parent's listed ones; asked for by
// path, it is put in its place all the same, so that it can be shown.
FolderTreeModel::Node* FolderTreeModel::ChildNamed(Node* node, const std::string& name)
{
    // The listed folders must come first: reading them after a hidden one was added would announce
    // rows from 0 although a child was already there.
    ReadSubfolders(node);
    auto& children = node->children;
    const auto found = std::find_if(children.begin(), children.end(), [&](const auto& n) { return n->entry.bytes == name; });
    if (found != children.end())
        return found->get();
    const std::string path = JoinPath(node->path, name);
    if (!IsOfKind(path, EntryKind::Folders))
        return nullptr;
    auto child = std::make_unique<Node>();
    child->entry = {name, toolkit::NameFromBytes(name)};
    child->path = path;
    child->parent = node;
    // The children are already in ShownBefore order, which the binary search requires; inserting
    // at its result keeps them so.
    const auto at = std::lower_bound(children.begin(), children.end(), child,
                                     [](const auto& a, const auto& b) { return ShownBefore(a->entry, b->entry); });
    const int row = static_cast<int>(at - children.begin());
    beginInsertRows(IndexOfNode(node), row, row);
    Node* added = children.insert(at, std::move(child))->get();
    endInsertRows();
    return added;
}

// Follows the path part by part from the top item. In "/usr//lib/" the parts are "usr", an empty
// one that is skipped, and "lib". A part that cannot be found makes the node null, which ends the
// loop and gives an invalid index.
QModelIndex FolderTreeModel::IndexOf(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/' || !IsOfKind(folder, EntryKind::Folders))
        return {};
    Node* node = invisibleRoot_->children.front().get();
    std::size_t start = 1;
    while (node && start < folder.size()) {
        // Without a further slash find returns npos, and the minimum turns that into the end of
        // the path.
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        const std::string part = folder.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        // ".." steps to the parent node, but at the top item it stays there, as "/.." is "/".
        node = part == ".." ? (node->parent == invisibleRoot_.get() ? node : node->parent) : ChildNamed(node, part);
    }
    return node ? IndexOfNode(node) : QModelIndex();
}

QString FolderTreeModel::filePath(const QModelIndex& index) const
{
    return index.isValid() ? toolkit::NameFromBytes(NodeOf(index)->path) : QString();
}

}  // namespace chooser
