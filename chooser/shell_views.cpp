#include "chooser/shell_views.h"

#include "chooser/file_list_model.h"
#include "chooser/folder_tree_model.h"

#include "toolkit/failure.h"
#include "toolkit/file_names.h"
#include "ui/error_box.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <cstdlib>
#include <unistd.h>

namespace chooser {
namespace {

const std::string kFileSystemRoot = "/";

/// The absolute form of a path's bytes: a relative one is taken from the
/// current directory.
std::string Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char* here = getcwd(nullptr, 0);
    const std::string folder = here ? here : "/";
    free(here);
    return JoinPath(folder, path);
}

void DrawFlatBorder(QFrame* frame)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
}

void KeepSelectionVisibleWithoutFocus(QWidget* view)
{
    QPalette palette = view->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);
}

}  // namespace

ShellTreeView::ShellTreeView(QWidget* parent) : QTreeView(parent), model_(new FolderTreeModel(this))
{
    setModel(model_);
    header()->hide();
    setIndentation(19);
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    DrawFlatBorder(this);
    KeepSelectionVisibleWithoutFocus(this);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && OnFolderSelected)
            ui::RunHandler([&] { OnFolderSelected(model_->filePath(current)); });
    });
    // Folders that fill in above the selection push it down, so it is
    // brought back into sight until the player takes the tree over.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ShellTreeView::KeepSelectionInSight);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ShellTreeView::KeepSelectionInSight);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { revealing_ = false; });
}

void ShellTreeView::SetPath(const QString& folder)
{
    const std::string bytes = toolkit::NameToBytes(folder);
    const QModelIndex index = bytes.empty() ? QModelIndex() : model_->IndexOf(Absolute(bytes));
    if (!index.isValid())
        throw toolkit::Failure("Error setting path: \"" + bytes + "\"");
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        expand(up);
    setCurrentIndex(index);
    revealing_ = true;
    KeepSelectionInSight();
}

void ShellTreeView::KeepSelectionInSight()
{
    if (revealing_ && currentIndex().isValid())
        scrollTo(currentIndex());
}

void ShellTreeView::mousePressEvent(QMouseEvent* event)
{
    revealing_ = false;
    QTreeView::mousePressEvent(event);
}

void ShellTreeView::keyPressEvent(QKeyEvent* event)
{
    revealing_ = false;
    QTreeView::keyPressEvent(event);
}

void ShellTreeView::wheelEvent(QWheelEvent* event)
{
    revealing_ = false;
    QTreeView::wheelEvent(event);
}

QString ShellTreeView::SelectedFolder() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? model_->filePath(current) : QString();
}

bool ListItemFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // The model holds files only: the tree beside the list is there for the
    // folders.
    return !AddFile || AddFile(static_cast<const FileListModel*>(sourceModel())->Name(sourceRow));
}

ShellListView::ShellListView(QWidget* parent)
    : QListView(parent), model_(new FileListModel(this)), filter_(new ListItemFilter(this))
{
    filter_->setSourceModel(model_);
    setModel(filter_);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    DrawFlatBorder(this);
    KeepSelectionVisibleWithoutFocus(this);
}

// The root is listed once the window shows, when its owner has set the item
// filter; a folder chosen before then is kept.
void ShellListView::showEvent(QShowEvent* event)
{
    QListView::showEvent(event);
    if (!showingAFolder_)
        ShowFolder(toolkit::NameFromBytes(kFileSystemRoot));
}

void ShellListView::ShowFolder(const QString& folder)
{
    showingAFolder_ = true;
    model_->ShowFolder(Absolute(toolkit::NameToBytes(folder)));
}

QString ShellListView::SelectedPath() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : model_->FilePath(filter_->mapToSource(selected.first()).row());
}

QStringList ShellListView::ListedPaths() const
{
    QStringList paths;
    for (int row = 0; row < filter_->rowCount(); ++row)
        paths.append(model_->FilePath(filter_->mapToSource(filter_->index(row, 0)).row()));
    return paths;
}

void ShellListView::mouseReleaseEvent(QMouseEvent* event)
{
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && OnClick)
        ui::RunHandler(OnClick);
}

// A key that selects another item chooses it as a click would: the
// highlighted picture is always the one previewed and taken.
void ShellListView::keyPressEvent(QKeyEvent* event)
{
    const QString before = SelectedPath();
    QListView::keyPressEvent(event);
    if (SelectedPath() != before && OnClick)
        ui::RunHandler(OnClick);
}

}  // namespace chooser
