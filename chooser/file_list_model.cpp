/*
 * Serves one folder's files as a flat, editable list. ShowFolder fills the list, and rows then
 * index straight into it. Names reach the view in display form, while paths and renames are built
 * from the raw bytes, so a name that is not valid text still leads to its file.
 */
#include "chooser/file_list_model.h"

#include "chooser/name_only_icons.h"
#include "toolkit/file_names.h"

#include <cstdio>
#include <fcntl.h>

namespace chooser {

void FileListModel::ShowFolder(const std::string& folder)
{
    // The reset brackets both assignments: a view drops its old indexes before the rows under them
    // change.
    beginResetModel();
    folder_ = folder;
    files_ = ListFolder(folder, EntryKind::Files);
    endResetModel();
}

// The row is not checked here; callers pass one below rowCount().
QString FileListModel::Name(int row) const
{
    return files_[static_cast<std::size_t>(row)].name;
}

QString FileListModel::FilePath(int row) const
{
    return toolkit::NameFromBytes(JoinPath(folder_, files_[static_cast<std::size_t>(row)].bytes));
}

int FileListModel::RowNamed(const QString& name) const
{
    for (std::size_t row = 0; row < files_.size(); ++row) {
        if (files_[row].name == name)
            return static_cast<int>(row);
    }
    return -1;
}

QString FileListModel::Type(int row) const
{
    return TypeByName(Name(row), false);
}

// A valid parent is a file, which has no rows beneath it; that keeps the list flat.
int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(files_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The editor starts from the same text that is shown, which lets setData recognise an edit
    // that changed nothing.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return toolkit::NameForDisplay(Name(index.row()));
    if (role == Qt::DecorationRole)
        return IconForKind(false);
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// Renaming never replaces another file: a name already taken leaves both
// as they were, as does an edit that changes nothing.
bool FileListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    FolderEntry& file = files_[static_cast<std::size_t>(index.row())];
    const QString typed = value.toString();
    if (typed == toolkit::NameForDisplay(file.name))
        return false;
    const std::string bytes = toolkit::NameToBytes(typed);
    // A NUL would cut the name short where the system reads it.
    if (bytes.empty() || bytes.find_first_of(std::string("/\0", 2)) != std::string::npos || bytes == "." || bytes == "..")
        return false;
    // The kernel checks for the new name and renames in one step, so no file can appear in between
    // and be overwritten.
    if (renameat2(AT_FDCWD, JoinPath(folder_, file.bytes).c_str(), AT_FDCWD, JoinPath(folder_, bytes).c_str(),
                  RENAME_NOREPLACE)
        != 0)
        return false;
    // Both forms change together, after the rename has succeeded. The row keeps its place even if
    // the new name sorts elsewhere, until ShowFolder reads the folder again.
    file = {bytes, toolkit::NameFromBytes(bytes)};
    Q_EMIT dataChanged(index, index);
    return true;
}

}  // namespace chooser
