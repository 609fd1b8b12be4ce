#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace norvik {

// What one undo step did to a list of records, as the operations it ran in their order:
// records changed in place (before and after), inserted and erased. Undo runs them back
// to front, redo front to back, so the rows they name are right at each point. Only the
// records touched are kept, so a step on one of 65,535 objects stays small.
template <typename Record> class ListChanges {
public:
    // Before a record is changed in place; a row already changed since the last insert or
    // erase keeps its first before-value.
    void WillChange(const std::vector<Record>& list, std::size_t row)
    {
        if (openChanges_.contains(row))
            return;
        openChanges_.emplace(row, ops_.size());
        ops_.push_back({Kind::Change, row, list[row], {}});
    }

    // After a record was inserted at row.
    void Inserted(const std::vector<Record>& list, std::size_t row)
    {
        CloseChanges(list);
        ops_.push_back({Kind::Insert, row, {}, list[row]});
    }

    // Before the record at row is erased.
    void WillErase(const std::vector<Record>& list, std::size_t row)
    {
        CloseChanges(list);
        ops_.push_back({Kind::Erase, row, list[row], {}});
    }

    // The same, doing the change on the list as well: the record to change in place, an
    // insert and an erase.
    Record& Change(std::vector<Record>& list, std::size_t row)
    {
        WillChange(list, row);
        return list[row];
    }
    void Insert(std::vector<Record>& list, std::size_t row, Record record)
    {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(row), std::move(record));
        Inserted(list, row);
    }
    void Erase(std::vector<Record>& list, std::size_t row)
    {
        WillErase(list, row);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(row));
    }

    // At the end of the gesture: the after-values of the records changed in place. Records
    // that came back to their before-value drop out.
    void Finish(const std::vector<Record>& list)
    {
        CloseChanges(list);
        std::erase_if(ops_, [](const Op& op) { return op.kind == Kind::Change && op.before == op.after; });
    }

    // A later gesture of the same run (typing in one box) joins this step: a record it
    // changed in place again keeps this step's before-value.
    void Merge(ListChanges&& later)
    {
        const bool inPlaceOnly = !HasStructure() && !later.HasStructure();
        std::unordered_map<std::size_t, std::size_t> changeOfRow;
        if (inPlaceOnly)
            for (std::size_t index = 0; index < ops_.size(); ++index)
                changeOfRow.emplace(ops_[index].row, index);
        for (Op& op : later.ops_) {
            if (inPlaceOnly) {
                if (const auto earlier = changeOfRow.find(op.row); earlier != changeOfRow.end()) {
                    ops_[earlier->second].after = std::move(op.after);
                    continue;
                }
                changeOfRow.emplace(op.row, ops_.size());
            }
            ops_.push_back(std::move(op));
        }
        std::erase_if(ops_, [](const Op& op) { return op.kind == Kind::Change && op.before == op.after; });
    }

    void Undo(std::vector<Record>& list) const
    {
        for (auto op = ops_.rbegin(); op != ops_.rend(); ++op) {
            switch (op->kind) {
            case Kind::Change:
                list[op->row] = op->before;
                break;
            case Kind::Insert:
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(op->row));
                break;
            case Kind::Erase:
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(op->row), op->before);
                break;
            }
        }
    }

    void Redo(std::vector<Record>& list) const
    {
        for (const Op& op : ops_) {
            switch (op.kind) {
            case Kind::Change:
                list[op.row] = op.after;
                break;
            case Kind::Insert:
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(op.row), op.after);
                break;
            case Kind::Erase:
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(op.row));
                break;
            }
        }
    }

    bool Empty() const { return ops_.empty(); }
    // Rows were inserted or erased, not only changed in place.
    bool HasStructure() const
    {
        for (const Op& op : ops_)
            if (op.kind != Kind::Change)
                return true;
        return false;
    }
    std::size_t Bytes() const { return ops_.capacity() * sizeof(Op); }
    // Some record changed in place differs between before and after by `differs`.
    template <typename Differs> bool AnyChange(Differs differs) const
    {
        return std::any_of(ops_.begin(), ops_.end(), [&differs](const Op& op) {
            return op.kind == Kind::Change && differs(op.before, op.after);
        });
    }
    // The rows changed in place, in order, each once; they name the list's rows after the
    // step only when it has no structure.
    std::vector<std::size_t> ChangedRows() const
    {
        std::vector<std::size_t> rows;
        for (const Op& op : ops_)
            if (op.kind == Kind::Change)
                rows.push_back(op.row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }

private:
    enum class Kind { Change, Insert, Erase };
    struct Op {
        Kind kind;
        std::size_t row;
        Record before;
        Record after;
    };

    void CloseChanges(const std::vector<Record>& list)
    {
        for (const auto& [row, index] : openChanges_)
            ops_[index].after = list[row];
        // Released, not just emptied: a step kept in the history holds no index of its own.
        openChanges_ = {};
    }

    std::vector<Op> ops_;
    std::unordered_map<std::size_t, std::size_t> openChanges_;
};

} // namespace norvik
