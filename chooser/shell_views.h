#pragma once

#include <QListView>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <functional>

namespace chooser {

class FileListModel;
class FolderTreeModel;

/// A folder tree of the whole disk: folders only, the file system's root as
/// its one top item. Paths go in and come out as toolkit/file_names.h holds
/// them, so that names that are not UTF-8 keep their bytes.
class ShellTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit ShellTreeView(QWidget* parent);

    /// Expands the folders from the root down to `folder` and selects it.
    /// Throws toolkit::Failure "Error setting path: "<folder>"" when it is no
    /// folder.
    void SetPath(const QString& folder);
    /// Full path of the selected folder; empty while none is selected.
    QString SelectedFolder() const;

    FolderTreeModel* Model() const { return model_; }

    /// Runs with the full path whenever another folder becomes selected.
    std::function<void(const QString& folder)> OnFolderSelected;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void KeepSelectionInSight();

    FolderTreeModel* model_;
    bool revealing_ = false;  ///< since SetPath, until the player scrolls or clicks
};

/// Hides every file of the shown folder that the item filter does not admit.
class ListItemFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit ListItemFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    /// Asked with the name of each file of the shown folder; folders are
    /// never listed.
    std::function<bool(const QString& name)> AddFile;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

/// The files of one folder, no hidden ones, sorted by name, with names
/// editable in place. The selection stays visible when the list loses the
/// focus.
class ShellListView : public QListView {
    Q_OBJECT
public:
    explicit ShellListView(QWidget* parent);

    void ShowFolder(const QString& folder);
    /// Full path of the selected item; empty while none is selected.
    QString SelectedPath() const;
    /// Full paths of the listed items, in their order.
    QStringList ListedPaths() const;

    FileListModel* Model() const { return model_; }
    ListItemFilter* Filter() const { return filter_; }

    /// Runs after every left click in the list, on an item or not, once the
    /// click has updated the selection, and after every key that moves the
    /// selection to another item.
    std::function<void()> OnClick;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    FileListModel* model_;
    ListItemFilter* filter_;
    bool showingAFolder_ = false;
};

}  // namespace chooser
