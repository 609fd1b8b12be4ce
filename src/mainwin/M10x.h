#pragma once

#include <QMainWindow>

class QListWidget;

namespace norvik {

struct MissionModel;
class Prompts;

// The main window: the mission's flight groups and objects as two lists in side colours.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(MissionModel& model, Prompts& prompts, QWidget* parent = nullptr);

    void RebuildFGList();
    void RebuildObjectList();
    // Everything the window shows, from the model.
    void ShowMission();

private:
    MissionModel& model_;
    Prompts& prompts_;
    QListWidget* ShipList;
    QListWidget* ObjectList;
};

} // namespace norvik
