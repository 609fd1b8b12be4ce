/*
 * Builds a small modal dialog that shows the program's picture, its name and the version text it
 * is given. The constructor nests the labels in a framed panel, the panel in a tab page, and the
 * page above an OK button. ShowAbout creates the dialog, runs it and returns once it is closed.
 */
#include "dialogs/AboutBox.h"

#include "widgets/Artwork.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace norvik {

namespace {
constexpr int DesignedWidth = 450;
constexpr int DesignedHeight = 366;
} // namespace

// The labels start without a parent. Adding them to the panel's layout gives them one, and so on
// up through the page and the tabs to the dialog, which deletes them all.
AboutBox::AboutBox(const QString& version, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ProgramIcon(new QLabel), ProductName(new QLabel(QStringLiteral("Norvik"))), VersionLab(new QLabel(version))
{
    // Comes before the picture is loaded from its resource path below.
    RegisterArtwork();
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About"));

    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/norvik/about.png")));
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    VersionLab->setObjectName(QStringLiteral("VersionLab"));

    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* panelLayout = new QGridLayout(panel);
    // The picture spans both rows of the first column, beside the name and the version.
    panelLayout->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    panelLayout->addWidget(ProductName, 0, 1);
    panelLayout->addWidget(VersionLab, 1, 1);
    panelLayout->setColumnStretch(1, 1);

    auto* versionPage = new QWidget;
    versionPage->setObjectName(QStringLiteral("VersionPage"));
    auto* pageLayout = new QVBoxLayout(versionPage);
    pageLayout->addWidget(panel);
    pageLayout->addStretch();

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("Notebook"));
    pages->addTab(versionPage, QStringLiteral("Version"));

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("OKButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(okButton, 0, Qt::AlignRight);
    // A fixed size also stops the user from resizing the dialog.
    setFixedSize(DesignedWidth, DesignedHeight);
}

void AboutBox::ShowAbout(const QString& version, QWidget* parent)
{
    // exec blocks until the dialog closes, so the box can live on the stack.
    AboutBox box(version, parent);
    box.exec();
}

} // namespace norvik
