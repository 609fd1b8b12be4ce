#pragma once

#include <string>
#include <vector>

class QDropEvent;
class QMimeData;

namespace norvik {

// The local files a drag carries, in the order they were dragged.
std::vector<std::string> DraggedFiles(const QMimeData* data);

// Answers a drag entering or moving over a window: accepted only when the window takes one
// of its files, so the cursor tells the user whether the drop is allowed.
void AnswerDrag(QDropEvent* event, bool windowTakesIt);

} // namespace norvik
