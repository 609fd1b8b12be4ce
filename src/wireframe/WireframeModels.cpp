/*
 * Holds the wireframes of the large ships as constant tables and picks one by ship type and game
 * edition. A model joins a main outline, a programme of steps that each need a certain zoom, and a
 * shift of its origin. Its spans own nothing and only point at the vertex and step arrays, so
 * those arrays must keep static storage. ModelOf hands out a pointer into the table; DrawWireframe
 * then plots the outline and takes the steps in order, so a pen change holds for the steps after
 * it and moving a step changes how later ones look.
 */
#include "wireframe/WireframeModels.h"

#include <array>
#include <cstddef>

namespace norvik {

namespace {

// The outlines: one polyline a row or more, each starting pen up.

// The vertex lists keep one row per polyline.
// clang-format off
// The base rectangle and the top one as one polyline, then the three other corner edges.
constexpr ModelVertex ContainerOutline[] = {
    {19, 35, -10, false}, {19, -35, -10, true}, {-19, -35, -10, true}, {-19, 35, -10, true}, {19, 35, -10, true},
    {10, 28, 10, true},   {10, -28, 10, true},  {-10, -28, 10, true},  {-10, 28, 10, true},  {10, 28, 10, true},
    {19, -35, -10, false}, {10, -28, 10, true},
    {-19, -35, -10, false}, {-10, -28, 10, true},
    {-19, 35, -10, false}, {-10, 28, 10, true},
};

// Each side hull: its outline, then three upright edges; the deck and the bridge.
constexpr ModelVertex FreighterOutline[] = {
    {19, 60, 6, false}, {37, 44, 17, true}, {37, -48, 17, true}, {28, -60, 12, true}, {19, -60, 6, true},
    {19, -60, -6, true}, {28, -60, -12, true}, {37, -48, -17, true}, {37, 44, -17, true}, {19, 60, -6, true},
    {19, 60, 6, false}, {19, 60, -6, true},
    {37, 44, 17, false}, {37, 44, -17, true},
    {37, -48, 17, false}, {37, -48, -17, true},
    {-19, 60, 6, false}, {-37, 44, 17, true}, {-37, -48, 17, true}, {-28, -60, 12, true}, {-19, -60, 6, true},
    {-19, -60, -6, true}, {-28, -60, -12, true}, {-37, -48, -17, true}, {-37, 44, -17, true}, {-19, 60, -6, true},
    {-19, 60, 6, false}, {-19, 60, -6, true},
    {-37, 44, 17, false}, {-37, 44, -17, true},
    {-37, -48, 17, false}, {-37, -48, -17, true},
    {19, 55, -6, false}, {19, -55, -6, true}, {-19, -55, -6, true}, {-19, 55, -6, true}, {19, 55, -6, true},
    {8, 58, -5, false}, {8, 15, -5, true}, {-8, 15, -5, true}, {-8, 58, -5, true}, {8, 58, -5, true},
};

// The upper and the lower hull rim from the nose round the stern, the keel profile,
// then cross-sections near the bow, near the stern and amidships.
constexpr ModelVertex CalamariDosOutline[] = {
    {0, 600, -20, false}, {45, 550, -30, true}, {95, 430, -40, true}, {145, 250, -48, true}, {200, 20, -54, true},
    {240, -260, -55, true}, {245, -480, -53, true}, {210, -660, -45, true}, {120, -760, -32, true},
    {0, -785, -20, true}, {-120, -760, -32, true}, {-210, -660, -45, true}, {-245, -480, -53, true},
    {-240, -260, -55, true}, {-200, 20, -54, true}, {-145, 250, -48, true}, {-95, 430, -40, true},
    {-45, 550, -30, true}, {0, 600, -20, true},
    {0, 600, -45, false}, {30, 550, -48, true}, {65, 430, -50, true}, {100, 250, -52, true}, {140, 20, -55, true},
    {170, -260, -55, true}, {175, -480, -55, true}, {150, -660, -52, true}, {85, -760, -48, true},
    {0, -785, -45, true}, {-85, -760, -48, true}, {-150, -660, -52, true}, {-175, -480, -55, true},
    {-170, -260, -55, true}, {-140, 20, -55, true}, {-100, 250, -52, true}, {-65, 430, -50, true},
    {-30, 550, -48, true}, {0, 600, -45, true},
    {0, 600, -20, false}, {0, 520, -2, true}, {0, 380, 8, true}, {0, 150, 12, true}, {0, -200, 12, true},
    {0, -500, 8, true}, {0, -700, -5, true}, {0, -785, -20, true}, {0, -700, -70, true}, {0, -450, -93, true},
    {0, -50, -93, true}, {0, 350, -75, true}, {0, 600, -20, true},
    {0, 400, 7, false}, {103, 400, -41, true}, {71, 400, -50, true}, {0, 400, -64, true}, {-71, 400, -50, true},
    {-103, 400, -41, true}, {0, 400, 7, true},
    {0, -600, 2, false}, {222, -600, -48, true}, {158, -600, -53, true}, {0, -600, -79, true},
    {-158, -600, -53, true}, {-222, -600, -48, true}, {0, -600, 2, true},
    {0, 65, 12, false}, {189, 65, -53, true}, {132, 65, -54, true}, {0, 65, -88, true}, {-132, 65, -54, true},
    {-189, 65, -53, true}, {0, 65, 12, true},
};

// The two rims with the side bulges, the bulges' upright edges, the keel profile, the
// three cross-sections, the structures on either side and the raised central one.
constexpr ModelVertex CalamariWin95Outline[] = {
    {0, 600, -20, false}, {45, 550, -30, true}, {95, 430, -40, true}, {145, 250, -48, true}, {190, 60, -53, true},
    {215, -100, -55, true}, {220, -160, -55, true}, {275, -200, -55, true}, {275, -360, -55, true},
    {220, -400, -55, true}, {215, -480, -53, true}, {185, -590, -45, true}, {120, -670, -35, true},
    {55, -695, -25, true}, {0, -700, -20, true}, {-55, -695, -25, true}, {-120, -670, -35, true},
    {-185, -590, -45, true}, {-215, -480, -53, true}, {-220, -400, -55, true}, {-275, -360, -55, true},
    {-275, -200, -55, true}, {-220, -160, -55, true}, {-215, -100, -55, true}, {-190, 60, -53, true},
    {-145, 250, -48, true}, {-95, 430, -40, true}, {-45, 550, -30, true}, {0, 600, -20, true},
    {0, 600, -45, false}, {30, 550, -48, true}, {65, 430, -50, true}, {100, 250, -52, true}, {135, 60, -55, true},
    {155, -100, -55, true}, {160, -160, -58, true}, {275, -200, -70, true}, {275, -360, -70, true},
    {160, -400, -58, true}, {155, -480, -55, true}, {130, -590, -52, true}, {85, -670, -48, true},
    {40, -695, -46, true}, {0, -700, -45, true}, {-40, -695, -46, true}, {-85, -670, -48, true},
    {-130, -590, -52, true}, {-155, -480, -55, true}, {-160, -400, -58, true}, {-275, -360, -70, true},
    {-275, -200, -70, true}, {-160, -160, -58, true}, {-155, -100, -55, true}, {-135, 60, -55, true},
    {-100, 250, -52, true}, {-65, 430, -50, true}, {-30, 550, -48, true}, {0, 600, -45, true},
    {275, -200, -55, false}, {275, -200, -70, true},
    {275, -360, -55, false}, {275, -360, -70, true},
    {-275, -200, -55, false}, {-275, -200, -70, true},
    {-275, -360, -55, false}, {-275, -360, -70, true},
    {0, 600, -20, false}, {0, 520, -2, true}, {0, 380, 8, true}, {0, 150, 12, true}, {0, -200, 12, true},
    {0, -480, 8, true}, {0, -640, -5, true}, {0, -700, -20, true}, {0, -640, -70, true}, {0, -420, -93, true},
    {0, -50, -93, true}, {0, 350, -75, true}, {0, 600, -20, true},
    {0, 400, 7, false}, {103, 400, -41, true}, {71, 400, -50, true}, {0, 400, -64, true}, {-71, 400, -50, true},
    {-103, 400, -41, true}, {0, 400, 7, true},
    {0, -600, -2, false}, {177, -600, -44, true}, {124, -600, -52, true}, {0, -600, -74, true},
    {-124, -600, -52, true}, {-177, -600, -44, true}, {0, -600, -2, true},
    {0, 65, 12, false}, {189, 65, -53, true}, {134, 65, -55, true}, {0, 65, -88, true}, {-134, 65, -55, true},
    {-189, 65, -53, true}, {0, 65, 12, true},
    {60, -210, 0, false}, {100, -212, 0, true}, {135, -240, -22, true}, {135, -330, -24, true},
    {118, -360, -12, true}, {135, -390, -26, true}, {135, -500, -28, true}, {110, -545, -18, true},
    {60, -545, -5, true}, {60, -470, 10, true}, {60, -400, 14, true}, {75, -370, 4, true}, {60, -340, 14, true},
    {60, -260, 10, true}, {60, -210, 0, true},
    {118, -360, -12, false}, {75, -370, 4, true},
    {-60, -210, 0, false}, {-100, -212, 0, true}, {-135, -240, -22, true}, {-135, -330, -24, true},
    {-118, -360, -12, true}, {-135, -390, -26, true}, {-135, -500, -28, true}, {-110, -545, -18, true},
    {-60, -545, -5, true}, {-60, -470, 10, true}, {-60, -400, 14, true}, {-75, -370, 4, true}, {-60, -340, 14, true},
    {-60, -260, 10, true}, {-60, -210, 0, true},
    {-118, -360, -12, false}, {-75, -370, 4, true},
    {0, -200, 14, false}, {30, -230, 25, true}, {44, -300, 45, true}, {44, -420, 45, true}, {30, -470, 30, true},
    {44, -520, 28, true}, {30, -600, 10, true}, {0, -600, 12, true}, {-30, -600, 10, true}, {-44, -520, 28, true},
    {-30, -470, 30, true}, {-44, -420, 45, true}, {-44, -300, 45, true}, {-30, -230, 25, true}, {0, -200, 14, true},
    {44, -420, 45, false}, {-44, -420, 45, true},
};

// The outline from the bow round the stern's keel point, the spar's sides, the lower
// pod's sides and edges, the cross-sections through pod and bow, the hexagon on the spar.
constexpr ModelVertex NebulonOutline[] = {
    {11, 231, 0, false}, {26, 220, 0, true}, {26, 84, 0, true}, {8, 84, 0, true}, {8, -80, 0, true},
    {44, -80, 0, true}, {44, -144, 0, true}, {0, -144, -54, true}, {-44, -144, 0, true}, {-44, -80, 0, true},
    {-8, -80, 0, true}, {-8, 84, 0, true}, {-26, 84, 0, true}, {-26, 220, 0, true}, {-11, 231, 0, true},
    {11, 231, 0, true},
    {0, -144, -54, false}, {8, -80, -10, true}, {8, 64, -10, true}, {8, 84, 0, true}, {8, 64, 12, true},
    {8, -60, 12, true}, {8, -80, 0, true},
    {0, -144, -54, false}, {-8, -80, -10, true}, {-8, 64, -10, true}, {-8, 84, 0, true}, {-8, 64, 12, true},
    {-8, -60, 12, true}, {-8, -80, 0, true},
    {26, 220, 0, false}, {18, 212, 20, true}, {18, 96, 20, true}, {26, 84, 0, true}, {16, 96, -26, true},
    {8, 104, -40, true}, {8, 104, -118, true}, {8, 124, -136, true}, {8, 181, -136, true}, {8, 181, -40, true},
    {16, 212, -24, true}, {26, 220, 0, true},
    {-26, 220, 0, false}, {-18, 212, 20, true}, {-18, 96, 20, true}, {-26, 84, 0, true}, {-16, 96, -26, true},
    {-8, 104, -40, true}, {-8, 104, -118, true}, {-8, 124, -136, true}, {-8, 181, -136, true}, {-8, 181, -40, true},
    {-16, 212, -24, true}, {-26, 220, 0, true},
    {8, 181, -136, false}, {-8, 181, -136, true},
    {8, 181, -40, false}, {-8, 181, -40, true},
    {26, 108, 0, false}, {24, 108, 10, true}, {18, 108, 20, true}, {-18, 108, 20, true}, {-24, 108, 10, true},
    {-26, 108, 0, true}, {-16, 108, -26, true}, {-8, 108, -40, true}, {-8, 108, -121, true}, {0, 108, -126, true},
    {8, 108, -121, true}, {8, 108, -40, true}, {16, 108, -26, true}, {26, 108, 0, true},
    {26, 184, 0, false}, {24, 184, 10, true}, {18, 184, 20, true}, {-18, 184, 20, true}, {-24, 184, 10, true},
    {-26, 184, 0, true}, {-24, 184, -12, true}, {-16, 184, -25, true}, {-6, 184, -28, true}, {6, 184, -28, true},
    {16, 184, -25, true}, {24, 184, -12, true}, {26, 184, 0, true},
    {0, 14, 12, false}, {6, 14, 12, true}, {11, 4, 12, true}, {6, -6, 12, true}, {-6, -6, 12, true},
    {-11, 4, 12, true}, {-6, 14, 12, true}, {0, 14, 12, true},
};

// The upper and the lower half of the outline of the hammerhead bow and the hull, the
// bow's ridges and edges, then the engine block: top, side bands, bottom and its edges.
constexpr ModelVertex CorvetteWin95Outline[] = {
    {0, 54, 5, false}, {10, 54, 5, true}, {20, 50, 3, true}, {22, 44, 0, true}, {20, 36, 3, true}, {10, 34, 4, true},
    {8, 24, 5, true}, {10, 10, 6, true}, {12, -10, 6, true}, {14, -30, 6, true}, {14, -42, 6, true},
    {-14, -42, 6, true}, {-14, -30, 6, true}, {-12, -10, 6, true}, {-10, 10, 6, true}, {-8, 24, 5, true},
    {-10, 34, 4, true}, {-20, 36, 3, true}, {-22, 44, 0, true}, {-20, 50, 3, true}, {-10, 54, 5, true},
    {0, 54, 5, true}, {0, 54, -5, true}, {10, 54, -5, true}, {20, 50, -3, true}, {22, 44, 0, true},
    {20, 36, -3, true}, {10, 34, -4, true}, {8, 24, -5, true}, {10, 10, -6, true}, {12, -10, -6, true},
    {14, -30, -6, true}, {14, -42, -6, true}, {-14, -42, -6, true}, {-14, -30, -6, true}, {-12, -10, -6, true},
    {-10, 10, -6, true}, {-8, 24, -5, true}, {-10, 34, -4, true}, {-20, 36, -3, true}, {-22, 44, 0, true},
    {-20, 50, -3, true}, {-10, 54, -5, true}, {0, 54, -5, true},
    {22, 44, 0, false}, {0, 44, 6, true}, {-22, 44, 0, true},
    {22, 44, 0, false}, {0, 44, -6, true}, {-22, 44, 0, true},
    {6, 52, 5, false}, {0, 48, 9, true}, {-6, 52, 5, true},
    {8, 24, 5, false}, {0, 20, 8, true}, {-8, 24, 5, true},
    {10, 54, 5, false}, {10, 54, -5, true},
    {-10, 54, 5, false}, {-10, 54, -5, true},
    {0, -42, 10, false}, {14, -42, 10, true}, {28, -46, 13, true}, {33, -54, 15, true}, {33, -99, 15, true},
    {28, -96, 15, true}, {20, -99, 15, true}, {12, -96, 15, true}, {4, -99, 15, true}, {-4, -99, 15, true},
    {-12, -96, 15, true}, {-20, -99, 15, true}, {-28, -96, 15, true}, {-33, -99, 15, true}, {-33, -54, 15, true},
    {-28, -46, 13, true}, {-14, -42, 10, true}, {0, -42, 10, true},
    {28, -46, 0, false}, {33, -54, 0, true}, {33, -99, 0, true}, {24, -99, 0, true},
    {0, -42, -10, false}, {14, -42, -10, true}, {28, -46, -13, true}, {33, -54, -15, true}, {33, -99, -15, true},
    {16, -96, -15, true}, {0, -99, -15, true}, {-16, -96, -15, true}, {-33, -99, -15, true}, {-33, -54, -15, true},
    {-28, -46, -13, true}, {-14, -42, -10, true}, {0, -42, -10, true},
    {-28, -46, 0, false}, {-33, -54, 0, true}, {-33, -99, 0, true}, {-24, -99, 0, true},
    {14, -42, 10, false}, {14, -42, -10, true},
    {-14, -42, 10, false}, {-14, -42, -10, true},
    {28, -46, 13, false}, {28, -46, -13, true},
    {-28, -46, 13, false}, {-28, -46, -13, true},
    {33, -54, 15, false}, {33, -54, -15, true},
    {-33, -54, 15, false}, {-33, -54, -15, true},
    {33, -99, 15, false}, {33, -99, -15, true},
    {-33, -99, 15, false}, {-33, -99, -15, true},
};

// The upper deck, the lower outline to the keel point, the two keel lines, the seven
// superstructure steps, the bridge tower, its profile and struts, the stern fin.
constexpr ModelVertex StarDestroyerOutline[] = {
    {15, 1000, 0, false}, {460, -520, 0, true}, {460, -520, 70, true}, {180, -520, 70, true}, {150, -560, 70, true},
    {0, -560, 70, true}, {-150, -560, 70, true}, {-180, -520, 70, true}, {-460, -520, 70, true},
    {-460, -520, 0, true}, {-15, 1000, 0, true}, {15, 1000, 0, true},
    {15, 1000, -20, false}, {460, -520, -20, true}, {330, -560, -60, true}, {180, -585, -110, true},
    {70, -598, -145, true}, {0, -600, -160, true}, {-70, -598, -145, true}, {-180, -585, -110, true},
    {-330, -560, -60, true}, {-460, -520, -20, true}, {-15, 1000, -20, true},
    {0, 1000, -20, false}, {0, 330, -80, true}, {0, -600, -160, true},
    {0, 1000, 0, false}, {0, 420, 36, true}, {0, -150, 70, true},
    {260, -520, 70, false}, {260, -150, 70, true}, {-260, -150, 70, true}, {-260, -520, 70, true},
    {220, -520, 85, false}, {220, -200, 85, true}, {-220, -200, 85, true}, {-220, -520, 85, true},
    {180, -520, 100, false}, {180, -250, 100, true}, {-180, -250, 100, true}, {-180, -520, 100, true},
    {150, -520, 115, false}, {150, -290, 115, true}, {-150, -290, 115, true}, {-150, -520, 115, true},
    {120, -520, 130, false}, {120, -330, 130, true}, {-120, -330, 130, true}, {-120, -520, 130, true},
    {95, -520, 145, false}, {95, -370, 145, true}, {-95, -370, 145, true}, {-95, -520, 145, true},
    {70, -520, 160, false}, {70, -410, 160, true}, {-70, -410, 160, true}, {-70, -520, 160, true},
    {0, -280, 280, false}, {90, -280, 280, true}, {130, -300, 270, true}, {130, -395, 270, true},
    {100, -410, 262, true}, {30, -410, 230, true}, {30, -410, 210, true}, {-30, -410, 210, true},
    {-30, -410, 230, true}, {-100, -410, 262, true}, {-130, -395, 270, true}, {-130, -300, 270, true},
    {-90, -280, 280, true}, {0, -280, 280, true},
    {0, -280, 280, false}, {0, -280, 240, true}, {0, -300, 210, true}, {0, -410, 210, true},
    {0, -350, 210, false}, {0, -350, 160, true},
    {40, -390, 210, false}, {40, -400, 160, true},
    {-40, -390, 210, false}, {-40, -400, 160, true},
    {0, -450, 160, false}, {0, -500, 190, true}, {0, -545, 190, true}, {0, -560, 150, true}, {0, -560, 70, true},
};

// The silver details, one-sided.
constexpr ModelVertex CalamariDosDetail[] = {
    {-148, 130, -32, false}, {-123, 370, -32, true}, {-75, 370, -15, true}, {-90, 130, -15, true},
    {-148, 130, -32, true},
};

// The panel lies on the side of negative x and is drawn in solid silver above zoom 100. Its inner
// edge, from (-75, 275, -65) to (-90, 65, -65), also serves as the outer side of the dotted panel
// below. A change to either of these two corners therefore has to be made in both lists, or the
// panels come apart.
constexpr ModelVertex CalamariWin95SolidDetail[] = {
    {-160, 70, -47, false}, {-148, 275, -47, true}, {-75, 275, -65, true}, {-90, 65, -65, true},
    {-160, 65, -47, true},
};

// Three dotted lines that continue the solid panel inwards to x = -1, just short of the centre
// line. The list starts pen up at the solid panel's corner (-75, 275, -65) and stops within a
// metre of its corner (-90, 65, -65), so the fourth side is the solid line already drawn. No later
// step of the programme makes the pen solid again, so above zoom 100 the centre squares that
// follow are dotted too.
constexpr ModelVertex CalamariWin95DottedDetail[] = {
    {-75, 275, -65, false}, {-1, 275, -65, true}, {-1, 66, -65, true}, {-90, 66, -65, true},
};

// A closed panel: the first vertex comes again at the end, pen down, to draw the fourth side. Its
// outer edge at x = -28 stands 2 metres outside the hull, which reaches x = -26 in the outline, so
// the two lines do not coincide when seen from above.
constexpr ModelVertex NebulonDetail[] = {
    {-28, 170, 0, false}, {-28, 120, 0, true}, {-20, 120, -10, true}, {-20, 170, -10, true}, {-28, 170, 0, true},
};

// A closed six-cornered panel on the underside, the same on both sides of the centre line. Its two
// middle vertices lie lower than the outer ones, -80 against -60 and -95 against -70, so it folds
// along the keel. The vertex (0, 330, -80) is also the bend of the keel line in
// StarDestroyerOutline; moving one without the other would lift the panel off the keel.
constexpr ModelVertex StarDestroyerDetail[] = {
    {-90, 330, -60, false}, {0, 330, -80, true}, {90, 330, -60, true}, {90, 170, -70, true}, {0, 170, -95, true},
    {-90, 170, -70, true}, {-90, 330, -60, true},
};

// clang-format on

// The same model moved along the ship by `dy` metres.
template <std::size_t N> constexpr std::array<ModelVertex, N> MovedAlong(const ModelVertex (&model)[N], int dy)
{
    // N is deduced from the array passed in, so the result has exactly as many vertices as the
    // source. Used for a constexpr variable, the whole loop runs at compile time and the moved
    // outline is a constant like the handwritten ones.
    std::array<ModelVertex, N> moved{};
    for (std::size_t i = 0; i < N; ++i) {
        // The whole vertex is copied first, so X, Z and the pen flag stay as they are and the
        // polylines break at the same places.
        moved[i] = model[i];
        // The sum is an int and needs the cast back to 16 bits. With dy = -11 the bow goes from 54
        // to 43 and the stern from -99 to -110. A sum outside -32768 to 32767 would wrap without
        // an error, so dy must keep every vertex within that range.
        moved[i].Y = static_cast<std::int16_t>(model[i].Y + dy);
    }
    return moved;
}

// The DOS corvette lies 11 metres further aft.
constexpr std::array CorvetteDosOutline = MovedAlong(CorvetteWin95Outline, -11);

using enum ModelAction;

// A step needs a zoom strictly above its number: at 200 the container is its outline alone, at 201
// it also gets the square. The pen step must come first, since the square takes whatever colour
// the pen has, which after the outline is still the flight group's.
constexpr ModelStep ContainerProgramme[] = {{200, SilverPen}, {200, CentreSquare}};
// As for the container, but the silver square already appears from zoom 101.
constexpr ModelStep FreighterProgramme[] = {{100, SilverPen}, {100, CentreSquare}};
// Below zoom 101 the first centre square is drawn in the flight group's colour. The last
// silver square, in whatever style the pen then has, ends every cruiser and star destroyer.
constexpr ModelStep CalamariWin95Programme[] = {
    {100, SilverPen},  {100, Detail, CalamariWin95SolidDetail},
    {100, DottedPen},  {100, Detail, CalamariWin95DottedDetail},
    {0, CentreSquare}, {0, SilverPen},
    {0, CentreSquare},
};
// The pen turns silver in the first step at any zoom above 0, so unlike the Windows 95 programme
// this one never draws a square in the flight group's colour. The detail joins in from zoom 51; at
// 50 it is skipped and only the squares follow the outline. With no DottedPen step, everything
// here stays solid.
constexpr ModelStep CalamariDosProgramme[] = {
    {0, SilverPen}, {50, Detail, CalamariDosDetail}, {0, CentreSquare}, {0, SilverPen}, {0, CentreSquare},
};
// From zoom 71 the square is drawn in silver, and from 301 the side panel follows. The panel has
// no pen step of its own: it relies on the one at 70, which has been taken whenever the zoom is
// above 300. Raising the pen's limit above the panel's would leave the panel in the flight group's
// colour at the zooms between.
constexpr ModelStep NebulonProgramme[] = {{70, SilverPen}, {70, CentreSquare}, {300, Detail, NebulonDetail}};
// Both editions share this programme although their outlines lie 11 metres apart. That works
// because it has no vertex list: the square is placed about the marker, not about the model, and
// so does not move with the outline.
constexpr ModelStep CorvetteProgramme[] = {{100, SilverPen}, {100, CentreSquare}};
// Every step has the limit 0, so the panel and the square are drawn even at zoom 1, where the
// minimum-size rule may draw the ship as if at zoom 8. The limits look at the map's own zoom, and
// at 0 or below none of the steps would be taken.
constexpr ModelStep StarDestroyerProgramme[] = {
    {0, SilverPen},
    {0, Detail, StarDestroyerDetail},
    {0, CentreSquare},
};

// The editions a model is drawn in.
enum class Editions { Both, DosOnly, Windows95Only };

// One row of the lookup table. A ship type may have several rows if their editions do not overlap,
// as types 13 and 15 do with one row for each edition. Should two rows fit the same type and
// edition, the earlier one wins and the later is never reached.
struct ModelEntry {
    unsigned ShipType;
    Editions DrawnEditions;
    // Filled in the order threshold, outline, programme, then the shift in y and z. A row that
    // gives only the first three has no shift; the rows of type 13 end in 180 and 32. The model is
    // held by value, but the vertices and steps its spans refer to stay in the arrays above.
    ShipModel Model;
};

// The Calamari Cruiser alone is drawn about a point 180 metres ahead and 32 up.
const ModelEntry Models[] = {
    {11, Editions::Both, {100, ContainerOutline, ContainerProgramme}},
    {12, Editions::Both, {96, FreighterOutline, FreighterProgramme}},
    {13, Editions::DosOnly, {11, CalamariDosOutline, CalamariDosProgramme, 180, 32}},
    {13, Editions::Windows95Only, {11, CalamariWin95Outline, CalamariWin95Programme, 180, 32}},
    {14, Editions::Both, {40, NebulonOutline, NebulonProgramme}},
    {15, Editions::DosOnly, {73, CorvetteDosOutline, CorvetteProgramme}},
    {15, Editions::Windows95Only, {73, CorvetteWin95Outline, CorvetteProgramme}},
    {16, Editions::Both, {8, StarDestroyerOutline, StarDestroyerProgramme}},
};

// Tells whether a row counts for the edition asked for. DosOnly and Windows95Only are exact
// opposites, so a type with one row of each kind gets exactly one match, whatever the edition.
bool DrawnIn(Editions editions, GameEdition edition)
{
    switch (editions) {
    case Editions::Both:
        return true;
    case Editions::DosOnly:
        // Tested as "not Windows 95" and not against a DOS value, so an edition number outside the
        // list finds the DOS model and does not end up with none.
        return edition != GameEdition::Windows95;
    case Editions::Windows95Only:
        return edition == GameEdition::Windows95;
    }
    // Reached only when `editions` holds a value that is none of the three enumerators; such a row
    // matches nothing.
    return false;
}

} // namespace

// Searches the rows in order and returns the first that fits both type and edition. Type 15 in the
// Windows 95 edition passes over the DosOnly row and gets the model with CorvetteWin95Outline;
// type 12 has a single row and gets the same model in both editions. The pointer leads into the
// static table, so it stays valid while the program runs, and the caller must not free it.
const ShipModel* ModelOf(unsigned shipType, GameEdition edition)
{
    // The loop variable has to be a reference: the address of its model is returned, and a copy
    // would be gone once the function ends.
    for (const ModelEntry& entry : Models)
        if (entry.ShipType == shipType && DrawnIn(entry.DrawnEditions, edition))
            return &entry.Model;
    // The table covers types 11 to 16. Any other number, 0 included, ends here, and DrawFGMarker
    // then draws the craft's icon.
    return nullptr;
}

} // namespace norvik
