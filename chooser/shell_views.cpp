#include "chooser/shell_views.h"

#include "chooser/name_only_icons.h"

#include "toolkit/failure.h"
#include "ui/error_box.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace chooser {
namespace {

const QString kFileSystemRoot = QStringLiteral("/");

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

ShellTreeView::ShellTreeView(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this))
{
    model_->setOption(QFileSystemModel::DontWatchForChanges);
    UseNameOnlyIcons(model_);
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(kFileSystemRoot);
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        hideColumn(column);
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
    // Folders load and sort in the background: each that fills in above the
    // selection pushes it down, so it is brought back into sight until the
    // player takes the tree over.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ShellTreeView::KeepSelectionInSight);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ShellTreeView::KeepSelectionInSight);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { revealing_ = false; });
}

void ShellTreeView::SetPath(const QString& folder)
{
    const QFileInfo info(folder);
    const QModelIndex index = info.isDir() ? model_->index(info.absoluteFilePath()) : QModelIndex();
    if (!index.isValid())
        throw toolkit::Failure("Error setting path: \"" + QFile::encodeName(folder).toStdString() + "\"");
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

void ListItemFilter::SetShownFolder(const QModelIndex& sourceFolder)
{
    shownFolder_ = sourceFolder;
    invalidateFilter();
}

bool ListItemFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent != shownFolder_)
        return true;
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex item = files->index(sourceRow, 0, sourceParent);
    // Files only: the tree beside the list is there for the folders.
    if (files->isDir(item))
        return false;
    return !AddFile || AddFile(files->fileName(item));
}

ShellListView::ShellListView(QWidget* parent)
    : QListView(parent), model_(new QFileSystemModel(this)), filter_(new ListItemFilter(this))
{
    // Folders are fetched too, since the way down to the shown folder must
    // exist in the model; the filter keeps them out of the list.
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    model_->setReadOnly(false);
    UseNameOnlyIcons(model_);
    filter_->setSourceModel(model_);
    setModel(filter_);
    setEditTriggers(SelectedClicked | EditKeyPressed);
    setSelectionMode(SingleSelection);
    DrawFlatBorder(this);
    KeepSelectionVisibleWithoutFocus(this);
    ShowFolder(kFileSystemRoot);
}

void ShellListView::ShowFolder(const QString& folder)
{
    const QModelIndex source = model_->setRootPath(folder);
    filter_->SetShownFolder(source);
    setRootIndex(filter_->mapFromSource(source));
}

QString ShellListView::SelectedPath() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : model_->filePath(filter_->mapToSource(selected.first()));
}

QStringList ShellListView::ListedPaths() const
{
    QStringList paths;
    for (int row = 0; row < filter_->rowCount(rootIndex()); ++row)
        paths.append(model_->filePath(filter_->mapToSource(filter_->index(row, 0, rootIndex()))));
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
