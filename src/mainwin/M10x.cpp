/*
 * Shows the mission as two black lists, one coloured row per flight group or object. ShowMission
 * sets the title and runs both rebuilds; each empties its list and refills it in model order, so a
 * row number equals the record's index. The model is held by reference and only read here.
 */
#include "mainwin/M10x.h"

#include "app/Latin1Text.h"
#include "model/MissionModel.h"
#include "model/RowTexts.h"
#include "model/Sides.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace norvik {

namespace {

QListWidget* MakeList(const QString& name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // This is a copy, so the black base shows only after setPalette hands it back.
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::black);
    list->setPalette(palette);
    return list;
}

void AddRow(QListWidget* list, const std::string& text, Rgb colour)
{
    // Given the list as parent, the item appends itself and belongs to the list, whose clear()
    // deletes it.
    auto* item = new QListWidgetItem(ToQt(text), list);
    item->setForeground(QColor(colour.Red, colour.Green, colour.Blue));
}

} // namespace

TForm1::TForm1(MissionModel& model, Prompts& prompts, QWidget* parent)
    : QMainWindow(parent), model_(model), prompts_(prompts)
{
    setObjectName(QStringLiteral("TForm1"));
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Craft"), page));
    ShipList = MakeList(QStringLiteral("ShipList"), page);
    layout->addWidget(ShipList, 3);
    layout->addWidget(new QLabel(QStringLiteral("Objects"), page));
    ObjectList = MakeList(QStringLiteral("ObjectList"), page);
    layout->addWidget(ObjectList, 2);
    setCentralWidget(page);
    resize(800, 572);
    // Must come last: the rebuilds use both list pointers, which are unset until created above.
    ShowMission();
}

void TForm1::RebuildFGList()
{
    ShipList->clear();
    for (const FGObject& fg : model_.MissionFGs)
        AddRow(ShipList, FGRowText(fg, model_.Names.ShortNames), FGColour(fg.IFF, fg.ShipType));
}

void TForm1::RebuildObjectList()
{
    // Clearing also drops the selection and current row.
    ObjectList->clear();
    for (const ObObject& object : model_.MissionObjects)
        AddRow(ObjectList, ObjectRowText(object), IFFColour(object.IFF));
}

void TForm1::ShowMission()
{
    setWindowTitle(ToQt(model_.WindowTitle));
    RebuildFGList();
    RebuildObjectList();
}

} // namespace norvik
