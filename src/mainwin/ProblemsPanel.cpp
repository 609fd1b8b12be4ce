/*
 * Checks the mission, keeps the findings in one vector and shows them through a row model that
 * asks for count and text as it draws. Lint puts the mission's findings first and the briefing's
 * after them, and missionFindings_ marks the border that RowText and Choose depend on. The button
 * and the timer lead straight to Lint; FollowChange restarts the timer or, while the page is
 * hidden, leaves a mark for showEvent. Whatever changes findings_ must rebuild the rows
 * afterwards.
 */
#include "mainwin/ProblemsPanel.h"

#include "app/ProgramParts.h"
#include "lint/LintFiles.h"
#include "lint/MissionLint.h"
#include "model/MissionModel.h"
#include "model/RowClicks.h"
#include "seams/MissionViews.h"
#include "widgets/Latin1Text.h"
#include "widgets/SideColourRows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace norvik {

ProblemsPanel::ProblemsPanel(ProgramParts& parts, QWidget* parent) : QWidget(parent), parts_(parts)
{
    setObjectName(QStringLiteral("ProblemsPage"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lintButton_ = new QPushButton(QStringLiteral("Lint"), this);
    lintButton_->setObjectName(QStringLiteral("LintBtn"));
    lintButton_->setToolTip(QStringLiteral("Look for what makes the mission misbehave in the game"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("ProblemsSummary"));
    top->addWidget(lintButton_);
    top->addWidget(summary_, 1);
    layout->addLayout(top);
    // Both lambdas read findings_ at the time of the call, so the rows hold no copy of their own.
    rows_ = new CoreRows([this] { return findings_.size(); }, [this](std::size_t row) { return RowText(row); }, nullptr,
                         this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("ProblemsList"));
    list_->setModel(rows_);
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(list_, 1);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(PauseMilliseconds);
    connect(pause_, &QTimer::timeout, this, &ProblemsPanel::Lint);
    connect(lintButton_, &QPushButton::clicked, this, &ProblemsPanel::Lint);
    connect(list_, &QListView::doubleClicked, this, &ProblemsPanel::Choose);
}

void ProblemsPanel::Lint()
{
    // A run from the button also covers the steps a pending timer was waiting for, so the timer
    // would only repeat it.
    pause_->stop();
    stale_ = false;
    findings_ = LintMission(parts_.Model);
    // Taken before the briefing's findings are appended: with 3 for the mission and 2 for the
    // briefing it stays 3, and rows 3 and 4 are the briefing's.
    missionFindings_ = findings_.size();
    const std::optional<BriefingFileLint> briefing = LintBriefingBeside(parts_.Model);
    QString briefingNote;
    if (briefing && briefing->Error)
        briefingNote = QStringLiteral("; the briefing beside the mission could not be read");
    // No result adds neither rows nor a note, and a failed read adds the note alone.
    if (briefing && !briefing->Error)
        findings_.insert(findings_.end(), briefing->Findings.begin(), briefing->Findings.end());
    rows_->Rebuild();
    const auto count = static_cast<qulonglong>(findings_.size());
    const QString found = count == 0   ? QStringLiteral("No problems found")
                          : count == 1 ? QStringLiteral("1 problem found")
                                       : QStringLiteral("%1 problems found").arg(count);
    summary_->setText(found + briefingNote);
    if (briefing && briefing->Error)
        summary_->setToolTip(ToQt(briefing->Error->Message()));
    else
        summary_->setToolTip({});
}

void ProblemsPanel::FollowChange(const MissionChange& change)
{
    if (!(change.Replaced || change.FGRows || change.FGList || change.ObjectRows || change.ObjectList || change.Header))
        return;
    // Starting a running timer begins its wait again: steps at 0, 200 and 400 ms give one lint at
    // about 700 ms.
    if (isVisible())
        pause_->start();
    else
        stale_ = true;
}

void ProblemsPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        Lint();
}

std::string ProblemsPanel::RowText(std::size_t row) const
{
    return (row < missionFindings_ ? "" : "briefing ") + FindingLine(findings_[row]);
}

// A row found before the latest steps may name an item that moved: the rows are found
// again instead, and the double-click selects nothing.
void ProblemsPanel::Choose(const QModelIndex& index)
{
    // A running timer means the mission changed after these rows were found.
    if (pause_->isActive()) {
        Lint();
        return;
    }
    // Rows of the briefing end here, since they name nothing in the two lists.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= missionFindings_)
        return;
    const LintFinding& finding = findings_[static_cast<std::size_t>(index.row())];
    const MissionModel& model = parts_.Model;
    const int item = finding.Index;
    // The index is compared with the present list, as the mission may have become shorter since
    // the lint.
    if (finding.Subject == LintSubject::FlightGroup && item < static_cast<int>(model.MissionFGs.size())) {
        ClickFGRow(parts_.Document, item, {item});
        emit ItemChosen();
    } else if (finding.Subject == LintSubject::Object && item < static_cast<int>(model.MissionObjects.size())) {
        ClickObjectRow(parts_.Document, item, {item});
        emit ItemChosen();
    }
}

} // namespace norvik
