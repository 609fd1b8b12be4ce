#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

class QWidget;

namespace norvik {

// Runs a window's look for changes another program made to its file: each time the window
// becomes active again, and when the file or its folder changes while the window is active.
// The look itself (what was last read or saved, what to ask) is the core's; this only says
// when. A change seen while active waits a moment, so a program that writes in several steps
// is done before the file is read.
class OutsideChangeWatcher : public QObject {
public:
    // watchedPath gives the file the window shows now (empty: none); look tells of a change.
    OutsideChangeWatcher(QWidget* window, std::function<std::string()> watchedPath, std::function<void()> look);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look();
    void Follow();

    QWidget* window_;
    std::function<std::string()> watchedPath_;
    std::function<void()> look_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    // The look's own question activates the window again when it closes.
    bool looking_ = false;
};

} // namespace norvik
