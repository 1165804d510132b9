#pragma once

#include "chooser/folder_entries.h"

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace chooser {

/// The visible regular files of one folder, sorted by name, read when the
/// folder is shown. Names are kept as bytes, so that any name the system
/// allows is listed and reached; a name edited in place renames the file.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit FileListModel(QObject* parent) : QAbstractListModel(parent) {}

    /// Reads the files of `folder` (path bytes) afresh.
    void ShowFolder(const std::string& folder);

    /// The file's name as the codec of toolkit/file_names.h holds it.
    QString Name(int row) const;
    /// Full path of a row, as the codec holds it.
    QString FilePath(int row) const;
    /// The row of the file named so, -1 when it is not listed.
    int RowNamed(const QString& name) const;
    /// What kind of file it is, from its name alone.
    QString Type(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::string folder_;
    std::vector<FolderEntry> files_;
};

}  // namespace chooser
