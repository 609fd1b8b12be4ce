#pragma once

#include "seams/DocumentViews.h"

#include <vector>

namespace norvik::testing {

// A view that keeps every change its document told it, in order.
template <typename Change> struct RecordingViews : DocumentViews<Change> {
    std::vector<Change> Told;
    void ShowChange(const Change& change) override { Told.push_back(change); }
};

} // namespace norvik::testing
