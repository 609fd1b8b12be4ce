#pragma once

namespace norvik {

// A window that shows a document. The document tells each of them what a step, an undo,
// a redo, a read or a changed place changed, so a window shows again only those parts; a
// window edits through the document and never reaches another window.
template <typename Change> class DocumentViews {
public:
    virtual ~DocumentViews() = default;
    virtual void ShowChange(const Change& change) = 0;
};

} // namespace norvik
