/*
 * Builds a small fixed-size modal box of radio buttons and an OK button, and turns the user's pick
 * into a number. The constructor gives the buttons consecutive ids in the order of the text table,
 * ChosenIndex reads the checked id back, and Choose wraps construction, exec and that read in one
 * call.
 */
#include "dialogs/StartChoiceDialog.h"

#include "app/StartUp.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace norvik {

namespace {
constexpr int DesignedWidth = 281;
constexpr int DesignedHeight = 246;
constexpr int ProductNamePixels = 13;
// The position in this table is the number callers get: "Create New Mission" comes out as 1.
// Reordering the texts changes the meaning of each result, so LoadExistingMission must keep
// matching its entry.
constexpr const char* Choices[] = {"Load Existing Mission", "Create New Mission", "Load Last Used File"};
} // namespace

StartChoiceDialog::StartChoiceDialog(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      ProductName(new QLabel(QStringLiteral("Norvik "), this)), VersionLab(new QLabel(version, this)),
      ActionChoices(new QGroupBox(QStringLiteral("Choose Action:"), this)), choices_(new QButtonGroup(this)),
      OKButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("TChoiceBox"));
    setWindowTitle(QStringLiteral("StartUp"));

    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont = ProductName->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(ProductNamePixels);
    ProductName->setFont(nameFont);
    VersionLab->setObjectName(QStringLiteral("VersionLab"));
    auto* hint = new QLabel(QStringLiteral("Check the Version file for latest features"), this);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    hint->setWordWrap(true);

    ActionChoices->setObjectName(QStringLiteral("StartUpRadio"));
    auto* radioLayout = new QVBoxLayout(ActionChoices);
    int id = 0;
    for (const char* choice : Choices) {
        auto* button = new QRadioButton(QString::fromLatin1(choice), ActionChoices);
        radioLayout->addWidget(button);
        choices_->addButton(button, id++);
    }
    // One button is checked from the start because checkedId() would otherwise give -1. The group
    // is exclusive by default, so a click moves the mark and cannot clear it.
    choices_->button(LoadExistingMission)->setChecked(true);

    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* title = new QHBoxLayout;
    title->addWidget(ProductName);
    title->addWidget(VersionLab);
    title->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(hint);
    layout->addWidget(ActionChoices);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    setFixedSize(DesignedWidth, DesignedHeight);
}

int StartChoiceDialog::ChosenIndex() const { return choices_->checkedId(); }

// Escape and the title bar's close button end exec() without Accepted, so they give no value, not
// the choice that was checked at that moment.
std::optional<int> StartChoiceDialog::Choose(const QString& version, QWidget* parent)
{
    StartChoiceDialog box(version, parent);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.ChosenIndex();
}

} // namespace norvik
