/*
 * Calls the look on activation and, through the settle timer, on file system changes. Both ways
 * end in Look, which then has Follow set the watches for the path of that moment; the constructor
 * sets none, so watching begins with the first Look.
 */
#include "widgets/OutsideChangeWatcher.h"

#include "widgets/QtPrompts.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

namespace norvik {

namespace {

constexpr int SettleMilliseconds = 200;

} // namespace

OutsideChangeWatcher::OutsideChangeWatcher(QWidget* window, std::function<std::string()> watchedPath,
                                           std::function<void()> look)
    : QObject(window), window_(window), watchedPath_(std::move(watchedPath)), look_(std::move(look))
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, [this] {
        // A change seen while the window is inactive is dropped here, as activation brings a look
        // anyway.
        if (window_->isActiveWindow())
            Look();
    });
    // Starting a running timer begins it again, so the look waits for 200 ms without a change.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    window_->installEventFilter(this);
}

bool OutsideChangeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // ActivationChange also comes when the window stops being active.
    if (watched == window_ && event->type() == QEvent::ActivationChange && window_->isActiveWindow())
        Look();
    return QObject::eventFilter(watched, event);
}

void OutsideChangeWatcher::Look()
{
    if (looking_)
        return;
    looking_ = true;
    look_();
    looking_ = false;
    Follow();
}

// A file replaced by a rename is a new file to the system, and a deleted one may come back,
// so the watch is set again after every look.
void OutsideChangeWatcher::Follow()
{
    const QStringList old = watcher_.files() + watcher_.directories();
    if (!old.isEmpty())
        watcher_.removePaths(old);
    const std::string path = watchedPath_();
    if (path.empty())
        return;
    const QFileInfo file(QtPrompts::PathToQt(path));
    if (file.exists())
        watcher_.addPath(file.filePath());
    // With the file gone, the folder's watch still notices its return.
    if (file.dir().exists())
        watcher_.addPath(file.dir().path());
}

} // namespace norvik
