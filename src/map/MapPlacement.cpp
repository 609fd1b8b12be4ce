#include "map/MapPlacement.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace norvik {

namespace {

// Room between the map and what it lies beside.
constexpr int WindowGap = 8;

int WidthOf(const Rect& r) { return r.Right - r.Left; }
int HeightOf(const Rect& r) { return r.Bottom - r.Top; }

// The map goes against the edge it faces and level with the obstacle's top or left.
enum class Side { Right, Left, Below, Above };

struct Room {
    Rect Free;
    Side Beside;
    Rect Obstacle;
};

// The parts of the screen beyond each edge of the obstacle, in the order they are tried.
void AddRoomsBeside(std::vector<Room>& rooms, const Rect& screen, const Rect& obstacle)
{
    if (WidthOf(obstacle) <= 0 || HeightOf(obstacle) <= 0)
        return;
    rooms.push_back({{obstacle.Right + WindowGap, screen.Top, screen.Right, screen.Bottom}, Side::Right, obstacle});
    rooms.push_back({{screen.Left, screen.Top, obstacle.Left - WindowGap, screen.Bottom}, Side::Left, obstacle});
    rooms.push_back({{screen.Left, obstacle.Bottom + WindowGap, screen.Right, screen.Bottom}, Side::Below, obstacle});
    rooms.push_back({{screen.Left, screen.Top, screen.Right, obstacle.Top - WindowGap}, Side::Above, obstacle});
}

// Held inside [low, high - length]; at low when it does not fit at all.
int Held(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

Rect PlaceIn(const Room& room, WindowSize size)
{
    const Rect& free = room.Free;
    int left = 0;
    int top = 0;
    switch (room.Beside) {
    case Side::Right:
    case Side::Left:
        left = room.Beside == Side::Right ? free.Left : free.Right - size.Width;
        top = Held(room.Obstacle.Top, size.Height, free.Top, free.Bottom);
        break;
    case Side::Below:
    case Side::Above:
        top = room.Beside == Side::Below ? free.Top : free.Bottom - size.Height;
        left = Held(room.Obstacle.Left, size.Width, free.Left, free.Right);
        break;
    }
    return {left, top, left + size.Width, top + size.Height};
}

// The size the map takes in the room, or none when the room is too small for it.
std::optional<WindowSize> SizeIn(const Room& room, WindowSize size, WindowSize least)
{
    const WindowSize taken{std::min(size.Width, WidthOf(room.Free)), std::min(size.Height, HeightOf(room.Free))};
    if (taken.Width < least.Width || taken.Height < least.Height)
        return std::nullopt;
    return taken;
}

} // namespace

Rect MapWindowPlace(const Rect& screen, const Rect& mainWindow, const Rect& keepClear, WindowSize size,
                    WindowSize least)
{
    std::vector<Room> rooms;
    AddRoomsBeside(rooms, screen, mainWindow);
    AddRoomsBeside(rooms, screen, keepClear);
    const WindowSize shortened{std::max(least.Width, size.Width * 3 / 4), std::max(least.Height, size.Height * 3 / 4)};
    for (const WindowSize smallest : {size, shortened})
        for (const Room& room : rooms)
            if (const std::optional<WindowSize> taken = SizeIn(room, size, smallest))
                return PlaceIn(room, *taken);
    const WindowSize held{std::min(size.Width, WidthOf(screen)), std::min(size.Height, HeightOf(screen))};
    const int left = Held(mainWindow.Right - held.Width, held.Width, screen.Left, screen.Right);
    const int top = Held(mainWindow.Top, held.Height, screen.Top, screen.Bottom);
    return {left, top, left + held.Width, top + held.Height};
}

} // namespace norvik
