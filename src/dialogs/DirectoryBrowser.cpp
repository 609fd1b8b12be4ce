/*
 * Lets the user pick a directory from a drive list and a tree, and returns it as a path. Choosing
 * a drive goes through ShowDrive, which roots the tree at that drive; choosing a row goes through
 * DirectoryChosen, which updates directory_ and the label. SetDirectory does both steps from code.
 * The file system model fills in its rows later, so following_ keeps the chosen row in view until
 * the user acts on the tree, and root_ tells which top row stays visible.
 */
#include "dialogs/DirectoryBrowser.h"

#include "dialogs/Volumes.h"
#include "widgets/ChoiceBox.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace norvik {

namespace {
constexpr int DesignedWidth = 269;
constexpr int DesignedHeight = 247;
constexpr int RowHeight = 16;

// The drives: mounted volumes a user keeps files on whose root is a directory (a container
// may mount single files).
QStringList DriveRoots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir() &&
            IsUserVolume(QFile::encodeName(volume.rootPath()).toStdString(), volume.fileSystemType().toStdString()) &&
            !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    roots.sort();
    return roots;
}
} // namespace

DirectoryBrowser::DirectoryBrowser(QWidget* parent)
    : QDialog(parent), DirectoryLabel(new QLabel(this)), DriveBox(new ChoiceBox(this)),
      DirectoryTree(new QTreeView(this)), OkBtn(new QPushButton(QStringLiteral("OK"), this)),
      directories_(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("TBrowseForm"));
    setWindowTitle(QStringLiteral("Browse"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    DirectoryLabel->setObjectName(QStringLiteral("Label1"));
    // A long path must not widen the browser.
    DirectoryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    DriveBox->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveBox->addItems(DriveRoots());
    // activated fires only for the user's own choice, so the setCurrentIndex in ShowDrive does not
    // come back here through DriveChosen.
    connect(DriveBox, &QComboBox::activated, this, &DirectoryBrowser::DriveChosen);

    directories_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    DirectoryTree->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryTree->setModel(directories_);
    DirectoryTree->setHeaderHidden(true);
    // Column 0 holds the name; the model's other columns, such as size and date, are hidden. This
    // needs the model to be set already.
    for (int column = 1; column < directories_->columnCount(); ++column)
        DirectoryTree->hideColumn(column);
    DirectoryTree->setUniformRowHeights(true);
    DirectoryTree->setIconSize(QSize(RowHeight, RowHeight));
    // The selection model belongs to the model set above, so connecting before setModel would
    // watch the wrong one.
    connect(DirectoryTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &DirectoryBrowser::DirectoryChosen);
    // The model reads and sorts folders in the background, so the chosen directory is
    // brought into view again as rows arrive, until the user takes over the tree.
    const auto follow = [this] {
        if (following_)
            DirectoryTree->scrollTo(DirectoryTree->currentIndex());
    };
    connect(directories_, &QFileSystemModel::rowsInserted, this, follow);
    // Siblings of the drive's root may arrive after ShowDrive has hidden the known ones, so each
    // batch on that level is hidden as it comes.
    connect(directories_, &QFileSystemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (parent == DirectoryTree->rootIndex())
            HideAllButTheRoot();
    });
    connect(directories_, &QFileSystemModel::layoutChanged, this, follow);
    // Mouse and wheel events reach the viewport, while keys reach the tree itself, so both are
    // watched.
    DirectoryTree->viewport()->installEventFilter(this);
    DirectoryTree->installEventFilter(this);
    // The scroll bar is a widget of its own that the event filter does not watch.
    connect(DirectoryTree->verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { following_ = false; });

    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DirectoryLabel);
    layout->addWidget(DriveBox);
    layout->addWidget(DirectoryTree, 1);
    layout->addWidget(OkBtn, 0, Qt::AlignRight);
    resize(DesignedWidth, DesignedHeight);

    // Runs after the connections, so the tree's signals already reach their handlers.
    SetDirectory(QDir::currentPath());
    // The keys walk the tree; the drive box is a click away.
    DirectoryTree->setFocus();
}

void DirectoryBrowser::SetDirectory(const QString& directory)
{
    const QString path = QDir(directory).absolutePath();
    // For /home/missions on a volume mounted at /home, the tree is rooted at /home. This comes
    // first because ShowDrive moves the current row to the root.
    ShowDrive(QStorageInfo(path).rootPath());
    DirectoryTree->collapseAll();
    following_ = true;
    const QModelIndex index = directories_->index(path);
    if (index.isValid()) {
        DirectoryTree->setCurrentIndex(index);
        DirectoryTree->expand(index);
        DirectoryTree->scrollTo(index);
    }
    // Set directly as well, so the path and label hold even when the model gave no valid index and
    // no row was selected.
    directory_ = path;
    DirectoryLabel->setText(QDir::toNativeSeparators(directory_));
}

QString DirectoryBrowser::Directory() const { return QDir::toNativeSeparators(directory_); }

std::optional<QString> DirectoryBrowser::Browse(QWidget* parent, const QString& startDirectory)
{
    DirectoryBrowser browser(parent);
    // Without a usable start directory the browser stays on the current directory, where the
    // constructor put it.
    if (!startDirectory.isEmpty() && QFileInfo(startDirectory).isDir())
        browser.SetDirectory(startDirectory);
    if (browser.exec() != QDialog::Accepted)
        return std::nullopt;
    return browser.Directory();
}

bool DirectoryBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
        event->type() == QEvent::KeyPress)
        following_ = false;
    // The event is only noted, so the tree still handles it as usual.
    return QDialog::eventFilter(watched, event);
}

// Only now has the tree its height, so only now can it scroll the directory into view.
void DirectoryBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DirectoryTree->scrollTo(DirectoryTree->currentIndex());
}

// The tree shows the drive's root as its one top row, opened on the directories under it,
// so a drive without folders still has a row to choose.
void DirectoryBrowser::ShowDrive(const QString& root)
{
    // findText gives -1 for a root that is not in the list, and the box then shows no drive.
    DriveBox->setCurrentIndex(DriveBox->findText(root));
    // Must be set before the rows are hidden, since HideAllButTheRoot reads it.
    root_ = root;
    const QModelIndex rootRow = directories_->setRootPath(root);
    // Rooting the view at the parent makes the drive itself a row. For /home that level also holds
    // folders such as /etc, which the next call hides.
    DirectoryTree->setRootIndex(rootRow.parent());
    HideAllButTheRoot();
    DirectoryTree->expand(rootRow);
    DirectoryTree->setCurrentIndex(rootRow);
    directory_ = root;
    DirectoryLabel->setText(QDir::toNativeSeparators(directory_));
}

void DirectoryBrowser::HideAllButTheRoot()
{
    const QModelIndex level = DirectoryTree->rootIndex();
    const QModelIndex rootRow = directories_->index(root_);
    // Each row is set either way, so a root hidden while another drive was shown becomes visible
    // again. The row number is looked up on each call because new rows can shift it.
    for (int row = 0; row < directories_->rowCount(level); ++row)
        DirectoryTree->setRowHidden(row, level, row != rootRow.row());
}

void DirectoryBrowser::DriveChosen(int index) { ShowDrive(DriveBox->itemText(index)); }

void DirectoryBrowser::DirectoryChosen(const QModelIndex& current)
{
    // With no current row the last chosen directory stands.
    if (!current.isValid())
        return;
    directory_ = directories_->filePath(current);
    DirectoryLabel->setText(QDir::toNativeSeparators(directory_));
}

} // namespace norvik
