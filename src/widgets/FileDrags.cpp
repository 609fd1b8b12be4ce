/*
 * Reads the file paths out of a drag and answers it. Links to anything but a local file are
 * skipped, and a drag without data gives an empty list.
 */
#include "widgets/FileDrags.h"

#include "widgets/QtPrompts.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace norvik {

std::vector<std::string> DraggedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (!data)
        return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files.push_back(QtPrompts::PathFromQt(QDir::toNativeSeparators(url.toLocalFile())));
    return files;
}

void AnswerDrag(QDropEvent* event, bool windowTakesIt)
{
    if (windowTakesIt)
        event->acceptProposedAction();
    else
        event->ignore();
}

} // namespace norvik
