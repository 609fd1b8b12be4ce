// The briefing editor's tab "Auto-Brief": one map page made from the briefing texts, in
// place of the map pages.
#include "briefing/BriefingEditor.h"

#include "app/ProgramParts.h"
#include "briefing/AutoBrief.h"
#include "briefing/BriefingLists.h"
#include "briefing/BriefingPaintBox.h"
#include "model/MissionModel.h"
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
// Upper end of the seconds box; the lower end is 1, so a text cannot be given zero seconds.
constexpr int MostSecondsEach = 999;
} // namespace

// Builds the controls that MakeBriefing reads when its button is clicked. The centre box has no
// items yet, because the titles exist only after the briefing is opened; ShowAutoBriefChoices
// fills it then.
QWidget* BriefingEditor::BuildAutoBriefTab()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("AutoBriefTab"));
    auto* layout = new QVBoxLayout(page);
    QLabel* what =
        MakeLabel(QStringLiteral("Makes one map page of the briefing texts in place of the map pages: text 1 "
                                 "as its title, then the other texts in order. The full-text pages and "
                                 "the hint page stay, and the texts they show are left to them."),
                  page, QStringLiteral("AutoBriefLabel"));
    what->setWordWrap(true);
    layout->addWidget(what);
    // The fields keep their own width rather than stretching across the tab.
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The first settings come from a default AutoBriefChoices, so the controls begin with the
    // values the maker itself would use.
    const AutoBriefChoices defaults;
    SecondsApartSpin = MakeSpin(QStringLiteral("SecondsApartSpin"), 1, MostSecondsEach, page);
    SecondsApartSpin->setValue(defaults.SecondsEach);
    SecondsApartSpin->setSuffix(QStringLiteral(" seconds"));
    form->addRow(QStringLiteral("Each text shows for:"), SecondsApartSpin);
    BoxHighlightedChk =
        new QCheckBox(QStringLiteral("Box the flight groups a text highlights with [ ], the map moving to them"), page);
    BoxHighlightedChk->setObjectName(QStringLiteral("BoxHighlightedChk"));
    BoxHighlightedChk->setChecked(defaults.BoxHighlighted);
    form->addRow(BoxHighlightedChk);
    CentreFGBox = MakeChoice(QStringLiteral("CentreFGBox"), page);
    // The titles change with the flight groups, so the box takes its width from its present
    // contents.
    CentreFGBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Map centred at first on:"), CentreFGBox);
    AutoZoomBox = MakeChoice(QStringLiteral("AutoZoomBox"), page);
    AutoZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The rows must keep the order of ZoomPresets, because MakeBriefing uses the chosen row as an
    // index into that table.
    SetItems(AutoZoomBox, ZoomPresetItems(), DefaultZoomPreset);
    form->addRow(QStringLiteral("Zoom at first:"), AutoZoomBox);
    layout->addLayout(form);
    MakeBriefingBut = new QToolButton(page);
    MakeBriefingBut->setObjectName(QStringLiteral("MakeBriefingBut"));
    MakeBriefingBut->setText(QStringLiteral("Make Briefing"));
    layout->addWidget(MakeBriefingBut, 0, Qt::AlignLeft);
    layout->addStretch();
    connect(MakeBriefingBut, &QToolButton::clicked, this, &BriefingEditor::MakeBriefing);
    return page;
}

// The flight groups to begin on follow the map flight groups; the choice stays on its row.
void BriefingEditor::ShowAutoBriefChoices()
{
    // Read before SetItems replaces the items and the choice. With row 5 chosen and 3 titles left,
    // the smaller of 5 and 2 selects row 2, the last title; with nothing chosen yet, row 0 is
    // taken.
    const int chosen = CentreFGBox->currentIndex();
    SetItems(CentreFGBox, NumberedChoices(titles_, 0),
             chosen >= 0 ? std::min(chosen, static_cast<int>(titles_.size()) - 1) : 0);
}

// Collects the choices from the tab and hands them to MakeAutoBriefing, which edits the document;
// the window then follows through the change notice.
void BriefingEditor::MakeBriefing()
{
    AutoBriefChoices choices;
    choices.SecondsEach = SecondsApartSpin->value();
    choices.BoxHighlighted = BoxHighlightedChk->isChecked();
    choices.CentreFG = CentreFGBox->currentIndex();
    const int preset = AutoZoomBox->currentIndex();
    // With no preset chosen the row is -1, and the zoom keeps the default from AutoBriefChoices
    // instead of indexing before the table.
    if (preset >= 0)
        choices.Zoom = ZoomPresets[static_cast<std::size_t>(preset)].Factor;
    choices.ScreenScale = screenScale_;
    // The size is that of the preview area at the moment of the click, so the same texts can give
    // a different result after the window is resized.
    choices.MapWidth = PreviewArea->width();
    choices.MapHeight = PreviewArea->height();
    // These names are made from the ship names, while craftList_, which the titles use, is made
    // from the short names.
    const std::vector<std::string> craftNames = BriefingCraftNames(parts_.Model.Names.ShipNames);
    MakeAutoBriefing(document_, {titles_, craftNames}, choices, parts_.UserPrompts);
}

} // namespace norvik
