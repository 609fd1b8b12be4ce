// Run on two offscreen screens, one plain and one of two pixels to the point (TwoScreens.json).
#include "MainWindowFixture.h"
#include "app/BriefingEditorLink.h"
#include "briefing/BriefingEditor.h"
#include "map/MapWindow.h"

#include <QCheckBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

using namespace norvik;
using namespace norvik::testing;

namespace {

// Aborts the test program when the name is unknown, so a caller can use the result without a null
// check.
QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    qFatal("no screen named %s", name);
}

void MoveTo(QWidget& window, const char* screenName)
{
    QScreen* screen = ScreenNamed(screenName);
    // The window handle exists once the window has been shown, so both tests wait for exposure
    // before they get here.
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    // The new ratio may reach the widget through later events, so this polls while events are
    // processed; grabbing earlier could still give a picture at the old density.
    QTRY_COMPARE(window.devicePixelRatioF(), screen->devicePixelRatio());
}

// What the widget shows, in its own pixels.
QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What mere stretching would give: the fast transformation repeats pixels without blending, so
// pixel (3, 1) fills columns 6 and 7 of rows 2 and 3.
QImage Doubled(const QImage& image)
{
    return image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Drawn at the dense screen's pixels, not stretched, and drawn plainly again back on the
// plain screen.
void CheckDrawnAtEachDensity(QWidget& window, QWidget& paintBox)
{
    MoveTo(window, "Plain");
    const QImage plain = Shown(paintBox);
    QVERIFY(plain != QImage(plain.size(), QImage::Format_RGB32));

    MoveTo(window, "Dense");
    const QImage dense = Shown(paintBox);
    // A grab has the size of the widget in device pixels, so a box of 300 by 200 points gives 300
    // by 200 pixels on the plain screen and 600 by 400 on the dense one.
    QCOMPARE(dense.size(), plain.size() * 2);
    QVERIFY(dense != Doubled(plain));

    MoveTo(window, "Plain");
    // Exact equality shows that nothing drawn for the dense screen is left over after the return.
    QCOMPARE(Shown(paintBox), plain);
}

// Satisfies the editor's constructor; saving plays no part in the preview test.
struct NoSaving : MissionSaving {
    void SaveMission() override { }
    void SaveMissionAs() override { }
};

} // namespace

class ScreenDensityTest : public QObject {
    Q_OBJECT
private slots:
    // The labels tell a frame drawn at the dense pixels from a plain one stretched.
    void theMapIsDrawnAtTheDensityOfItsScreen()
    {
        WindowSession session(NamedFGs(6));
        // The pointer turns null if the window is destroyed early, which keeps the delete at the
        // end harmless.
        QPointer<MapWindow> map = new MapWindow(session.program.parts, session.window.get());
        session.Press("SpeedButton2");
        QVERIFY(QTest::qWaitForWindowExposed(map));
        auto* paintBox = map->findChild<QWidget*>(QStringLiteral("PaintBox1"));
        QVERIFY(paintBox);
        CheckDrawnAtEachDensity(*map, *paintBox);
        delete map.data();
    }

    void thePreviewIsDrawnAtTheDensityOfItsScreen()
    {
        TestProgram program;
        program.model.MissionFGs = NamedFGs(3);
        program.model.MissionFGs[1].WP[0][0] = 800;
        NoSaving saving;
        BriefingEditor editor(program.parts, saving);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* names = editor.findChild<QCheckBox*>(QStringLiteral("ShowNamesChk"));
        QVERIFY(names);
        // A click toggles the box, so it is made only when the names are off. It lands four pixels
        // from the left edge, on the indicator, since the empty part of a wide check box may not
        // react.
        if (!names->isChecked())
            QTest::mouseClick(names, Qt::LeftButton, {}, QPoint(4, names->height() / 2));
        QVERIFY(names->isChecked());
        auto* paintBox = editor.findChild<QWidget*>(QStringLiteral("PaintBox1"));
        QVERIFY(paintBox);
        CheckDrawnAtEachDensity(editor, *paintBox);
    }
};

QTEST_MAIN(ScreenDensityTest)
#include "ScreenDensityTest.moc"
