#pragma once

#include <QDialog>

class QLabel;

namespace norvik {

// The program's name, picture and version.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const QString& version, QWidget* parent = nullptr);

    static void ShowAbout(const QString& version, QWidget* parent = nullptr);

private:
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* VersionLab;
};

} // namespace norvik
