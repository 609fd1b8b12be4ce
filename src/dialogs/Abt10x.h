#pragma once

#include <QDialog>

class QLabel;

namespace norvik {

// The program's name, picture and version.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(const QString& version, QWidget* parent = nullptr);

    static void ShowAbout(const QString& version, QWidget* parent = nullptr);

private:
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* VersionLab;
};

} // namespace norvik
