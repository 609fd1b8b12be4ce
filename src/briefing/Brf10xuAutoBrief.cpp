// The briefing editor's tab "Auto-Brief": one map page made from the briefing texts.
#include "briefing/Brf10xu.h"

#include "app/ProgramParts.h"
#include "briefing/AutoBrief.h"
#include "briefing/BriefingLists.h"
#include "widgets/ControlHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace norvik {

namespace {
// The zoom preset chosen at first: "32   -   18 km  across (default)".
constexpr int DefaultZoomPreset = 3;
// Together with the lower bound of 1 this keeps the spacing above zero, but it does not promise
// that the page fits. Two texts at 999 seconds each run to 1998, past the 999.9 seconds a page can
// last, and MakeAutoBriefing then makes no page.
constexpr int MostSecondsApart = 999;
} // namespace

QWidget* TBrfForm::BuildAutoBriefTab()
{
    // The widgets are owned through their Qt parents, the window and then this page. The form
    // layout has no parent until addLayout hands it over.
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("AutoBriefTab"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(MakeLabel(QStringLiteral("Show each Briefing Text (not #0) in order"), page));
    // The fields keep their own width rather than stretching across the tab.
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The first values come from a default AutoBriefChoices. The zoom is the exception: it starts
    // on row DefaultZoomPreset, so a new default Zoom needs that row changed too.
    const AutoBriefChoices defaults;
    SecondsApartSpin = MakeSpin(QStringLiteral("SecondsApartSpin"), 1, MostSecondsApart, page);
    SecondsApartSpin->setValue(defaults.SecondsApart);
    form->addRow(QStringLiteral("seconds apart"), SecondsApartSpin);
    BoxHighlightedChk = new QCheckBox(QStringLiteral("Box the FGs highlighted with [ ]"), page);
    BoxHighlightedChk->setObjectName(QStringLiteral("BoxHighlightedChk"));
    BoxHighlightedChk->setChecked(defaults.BoxHighlighted);
    form->addRow(BoxHighlightedChk);
    // Stays empty here, since ShowAutoBriefChoices fills it from the titles. An empty box gives
    // index -1, which as CentreFG is out of range and means no flight group.
    CentreFGBox = MakeChoice(QStringLiteral("CentreFGBox"), page);
    CentreFGBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Begin centered on:"), CentreFGBox);
    AutoZoomBox = MakeChoice(QStringLiteral("AutoZoomBox"), page);
    AutoZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    std::vector<std::string> presets;
    // Rows go in the order of ZoomPresets because MakeBriefing uses the chosen row as an index
    // into it.
    for (const ZoomPreset& preset : ZoomPresets)
        presets.emplace_back(preset.Text);
    SetItems(AutoZoomBox, presets, DefaultZoomPreset);
    form->addRow(QStringLiteral("Begin at Zoom:"), AutoZoomBox);
    layout->addLayout(form);
    MakeBriefingBut = new QToolButton(page);
    MakeBriefingBut->setObjectName(QStringLiteral("MakeBriefingBut"));
    MakeBriefingBut->setText(QStringLiteral("Make Briefing"));
    layout->addWidget(MakeBriefingBut, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(MakeBriefingBut, &QToolButton::clicked, this, &TBrfForm::MakeBriefing);
    return page;
}

// The flight groups to begin on follow the map flight groups; the choice stays on its row.
void TBrfForm::ShowAutoBriefChoices()
{
    const int chosen = CentreFGBox->currentIndex();
    // The row is held to the last title when the list got shorter: row 5 with 4 titles becomes row
    // 3. With no earlier choice it is row 0.
    SetItems(CentreFGBox, NumberedChoices(titles_, 0), chosen >= 0 ? std::min(chosen, static_cast<int>(titles_.size()) - 1) : 0);
}

void TBrfForm::MakeBriefing()
{
    AutoBriefChoices choices;
    choices.SecondsApart = SecondsApartSpin->value();
    choices.BoxHighlighted = BoxHighlightedChk->isChecked();
    choices.CentreFG = CentreFGBox->currentIndex();
    const int preset = AutoZoomBox->currentIndex();
    // With no row chosen the index is -1, so the default Zoom stays and ZoomPresets is not
    // indexed.
    if (preset >= 0)
        choices.Zoom = ZoomPresets[static_cast<std::size_t>(preset)].Factor;
    // False means no page was made, so the window is left as it stands.
    if (!MakeAutoBriefing(document_, titles_, choices, parts_.UserPrompts))
        return;
    ShowBriefing();
    PreviewPageShown();
}

} // namespace norvik
