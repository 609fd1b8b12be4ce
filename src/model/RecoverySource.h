#pragma once

#include "model/RecoveryFile.h"
#include "seams/DocumentViews.h"

#include <functional>
#include <string>

namespace norvik {

// A document whose unsaved changes are kept in a recovery copy. Snapshot runs on the
// window's thread and copies what the copy needs; the function it returns does the encoding
// (the bytes Save would write) and may run on another thread, since it holds its own data.
class RecoverySource {
public:
    virtual ~RecoverySource() = default;
    virtual std::string Kind() const = 0;
    // The document differs from its file.
    virtual bool Unsaved() const = 0;
    virtual std::function<RecoveryCopy()> Snapshot() const = 0;
};

// The keeper of the copies as a source sees it. A source is watched from its making to its
// end (the end of a document that was not saved, as when the user said No, removes its copy)
// and tells of each move of its document's history (a step, an undo, a save, a read), so the
// keeper schedules a copy or removes the one there is.
class RecoveryListener {
public:
    virtual ~RecoveryListener() = default;
    virtual void Watch(RecoverySource& source) = 0;
    virtual void Unwatch(RecoverySource& source) = 0;
    virtual void HistoryMoved(RecoverySource& source) = 0;
};

// A document as a recovery source, watched from its making to its end: it tells the listener
// of each move of the document's history. The document's own source says only whether it is
// unsaved and what its copy holds.
template <typename Document, typename Change>
class DocumentRecoverySource : public RecoverySource, private DocumentViews<Change> {
public:
    DocumentRecoverySource(const char* kind, Document& document, RecoveryListener& listener)
        : kind_(kind), document_(document), listener_(listener)
    {
        document_.AddViews(*this);
        listener_.Watch(*this);
    }
    ~DocumentRecoverySource() override
    {
        listener_.Unwatch(*this);
        document_.RemoveViews(*this);
    }
    DocumentRecoverySource(const DocumentRecoverySource&) = delete;
    DocumentRecoverySource& operator=(const DocumentRecoverySource&) = delete;

    std::string Kind() const final { return kind_; }

protected:
    Document& Watched() const { return document_; }

private:
    void ShowChange(const Change& change) final
    {
        if (change.History)
            listener_.HistoryMoved(*this);
    }

    const char* kind_;
    Document& document_;
    RecoveryListener& listener_;
};

} // namespace norvik
