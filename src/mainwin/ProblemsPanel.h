#pragma once

#include "lint/LintFinding.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QTimer;

namespace norvik {

class CoreRows;
struct MissionChange;
struct ProgramParts;

// The "Problems" page beside the mission check: the lint's findings for the mission and
// the briefing beside its file, one row each, read from the core's results as they are
// drawn. It lints when asked (its button, the Error Check), when it is shown after the
// mission changed, and while it is shown a moment after a step that changed the mission's
// data, so typing never waits for a lint of every flight group. A double-click on a row
// selects the flight group or object it concerns, as a click on that row of the lists does.
class ProblemsPanel : public QWidget {
    Q_OBJECT
public:
    ProblemsPanel(ProgramParts& parts, QWidget* parent);

    void Lint();
    // After a step: a lint once the steps pause, when the step changed what the lint reads.
    void FollowChange(const MissionChange& change);

    // How long the steps must pause before the lint runs.
    static constexpr int PauseMilliseconds = 300;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // A double-click selected the flight group or object of a row.
    void ItemChosen();

private:
    void Choose(const QModelIndex& index);
    std::string RowText(std::size_t row) const;

    ProgramParts& parts_;
    // The mission's findings, then the briefing's.
    std::vector<LintFinding> findings_;
    std::size_t missionFindings_ = 0;
    CoreRows* rows_;
    QListView* list_;
    QPushButton* lintButton_;
    QLabel* summary_;
    QTimer* pause_;
    // The mission changed since the last lint while the page was hidden.
    bool stale_ = true;
};

} // namespace norvik
