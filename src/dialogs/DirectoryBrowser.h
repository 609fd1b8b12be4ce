#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace norvik {

// Chooses a directory: a drive, then a directory in that drive's tree.
class DirectoryBrowser : public QDialog {
    Q_OBJECT
public:
    explicit DirectoryBrowser(QWidget* parent = nullptr);

    // Opens the tree on the directory and chooses the drive that holds it.
    void SetDirectory(const QString& directory);
    QString Directory() const;

    // Shows the browser modally, on the start directory when it exists: the chosen
    // directory, or nothing when it was not closed with OK.
    static std::optional<QString> Browse(QWidget* parent, const QString& startDirectory);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDrive(const QString& root);
    // The tree's one top row is the drive's root; its neighbours on the level above stay
    // hidden as the model reads them.
    void HideAllButTheRoot();
    void DriveChosen(int index);
    void DirectoryChosen(const QModelIndex& current);

    QLabel* DirectoryLabel;
    QComboBox* DriveBox;
    QTreeView* DirectoryTree;
    QPushButton* OkBtn;
    QFileSystemModel* directories_;
    QString directory_;
    QString root_;
    bool following_ = false;
};

} // namespace norvik
