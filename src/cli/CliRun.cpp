/*
 * Picks the command to run from the first argument and holds the help text. RunCli answers an
 * empty argument list and the help words itself, then looks the first word up in a fixed table and
 * hands the remaining words and both streams to the function found there. That function's return
 * value goes back unchanged as the program's status. Nothing is kept between calls, and output
 * goes only through the streams passed in, so a caller can collect it in string streams.
 */
#include "cli/CliCommands.h"

#include "model/MissionModel.h"

#include <string_view>

namespace norvik {

// Joins the program name, ProgramVersion and the long literal into a fresh string on each call and
// writes nothing itself. RunCli chooses the stream: standard output when help was asked for,
// standard error when no command was given. The text describes output that other code produces,
// such as the "Seems Ok." line and exit codes of CheckCommand or the arrow and the FG labels in a
// diff, so a change to either side needs the same change in the other.
std::string UsageText()
{
    // The leading std::string makes each + a string concatenation. The rest is a raw literal: line
    // breaks, indentation and double quotes are printed exactly as typed, and a backslash would be
    // printed too instead of starting an escape. A closing parenthesis directly followed by a
    // double quote would end the literal early, so help wording has to avoid that pair or the
    // literal needs a delimiter. The literal ends with a line break, so neither use in RunCli adds
    // one.
    return std::string("norvik-cli ") + ProgramVersion + R"( - check, inspect and re-save X-Wing mission files,
briefing files and flight-group libraries

Usage:
  norvik-cli check FILE...
      Runs the mission check on each file. Prints, per file, one line
      "FILE: MESSAGE" for each problem in the order the check finds them, or
      "FILE: Seems Ok." when there is none. Writes nothing, not even a backup.
      Exit 0 when every file is fine, 1 when any has a problem, 2 when any
      cannot be read (its reason on standard error as "FILE: REASON").
      A briefing file (.brf) is refused: the check is for missions.

  norvik-cli info FILE [--json]
      Prints the mission as the editor holds it after reading: header, flight
      groups with their list rows, objects, and the check's messages.
      With --json, one JSON object with the keys "header", "flightGroups",
      "objects" and "check". Record fields are under their own names
      (FileWaypoints: the 56 bytes of the file's waypoint block), plus for
      each flight group WP (X, Y, Z rows of seven slots: Start 1, Start 2,
      Start 3, WP 1, WP 2, WP 3, Hyp), WPEnabled and "row", its line in the
      editor's list; each object has its "row" too. Numbers are signed where
      the field is. Texts are the file's bytes up to the first zero byte,
      read as Latin-1 and written as UTF-8.
      A FILE ending in .xfg (any letter case) is a flight-group library:
      its flight groups are listed alone; with --json the object has the
      one key "flightGroups", each entry with its record fields and "row"
      (a library keeps no waypoints beyond the FileWaypoints bytes). A
      library that ends inside a record keeps its whole records, and
      standard error says so.
      A FILE ending in .brf (any letter case) is a briefing: the header,
      the map flight groups with their titles and coordinates, and one
      block per page with its instructions as the editor lists them. With
      --json, one JSON object with the keys "header" (FormatCode,
      MapFGCount, CoordSetCount), "mapFlightGroups" (ShipType, IFF, Word4,
      Word6, Name, "coords" with one [X, Y, third] triple per coordinate set
      of the file, and "title"), "layoutBlocks" (25 numbers each), "pages"
      (RunningTime, WordCount, CoordSet, PageType, Words, and
      "instructions", each with Time, Code, Arg, X, Y and "line", its row in
      the editor's list), "mapSettings" (4 numbers), "TextPrefix", "tags"
      (32 texts) and "texts" (32 objects with "text", its characters up to
      the first zero, and "highlight", one flag per character). Numbers
      are the stored values, unsigned where the field is. A briefing with
      a count beyond the room the editor keeps (more than 5 coordinate
      sets, 4 layout blocks, 400 words in a page, 59 characters in a tag or
      449 in a text) or that ends before its counts is refused.
      Exit 0, or 2 when the file cannot be read.

  norvik-cli lint FILE... [--json]
      Looks for what makes a mission misbehave in the game although the
      check passes it. Prints one line "FILE: WHERE: MESSAGE" per fault,
      WHERE naming what it concerns: FG 4 "Red" and object 1 "Mine" (counted
      from 1, as the editor's lists show them), mission (its completion
      messages); in a briefing map FG 0 "Red" (counted from 0, as the
      briefing editor does), page 2, instruction 3 (at 1.5 s), tag 7, text
      12. A mission (.xwi): references (arrival trigger, mothership,
      targets) to a flight group that does not exist, or that a delete or a
      move has shifted: one that points at the flight group itself, or a
      mothership that carries no craft (only the Freighter, the Calamari
      Cruiser, the Nebulon B Frigate, the Corellian Corvette and the
      Imperial Star Destroyer do); an arrival on an event, or by or to a
      mothership, that names no flight group; an objective of the special
      craft whose special craft is not in the flight group; a flight group
      with no enabled point; an enabled point or an object at either end of
      the coordinate range (-204.80 or 204.79 km), where a value beyond the
      map is held; a name, cargo or completion message with a character the
      game cannot show (it shows printable ASCII, space to "~"). The
      briefing beside the mission (the name ending in "brf", any letter
      case) is linted with it. A briefing (.brf), given or found: a map
      flight group that matches no flight group or object of the mission by
      name (its first 16 characters) and craft; an instruction naming a
      text, tag or map flight group that does not exist or is empty; a map
      name, tag or text the game cannot show. A briefing given alone is
      matched against the mission beside it, or, without one, not matched.
      Prints nothing for a file without faults. With --json, one JSON
      object {"files": [...]}, one entry per file linted with "file",
      "kind" ("mission" or "briefing") and "problems", each with "subject"
      (mission, flightGroup, object, mapFlightGroup, instruction, tag,
      text), "index" (its position from 0; the page of an instruction; the
      number of a tag or text), "instruction" (for an instruction, its
      position in the page from 0), "where" and "message".
      Exit 0 when nothing is found, 1 when anything is, 2 when a file cannot
      be read or is of another kind (its reason on standard error).

  norvik-cli resave IN OUT
      Reads IN and writes it to OUT through the editor's model, as a save
      would. The extension of OUT (any letter case) chooses the format; IN
      must be of the same format. Known: .xwi (missions), .brf
      (briefings, through the briefing document: a file read whole is
      written back byte for byte), .xfg (flight-group libraries).
      Exit 0 on success, 2 with the reason on standard error otherwise.

  norvik-cli render FILE.xwi --view XY|XZ|YZ [--zoom N] [--centre X,Y]
                    [--size WxH] -o OUT.svg
      Draws the mission's map as an SVG picture, as the map window paints it
      when it first opens: black field, kilometre grid, names, the lines
      between the points, the markers, the large ships' wireframes and the
      objects' icons, the first flight group selected. The switches, the
      minimum wireframe size and the game version (DOS or Windows 95
      models) follow the Map and Options keys of the settings file the
      editor reads (NORVIK_SETTINGS when set). --view chooses the view;
      --zoom the zoom in pixels per kilometre, 4 to 1000 (default 32);
      --centre the point put in the middle, across and up in map units
      (160 to the kilometre, -32768 to 32767) on the view's axes (default
      0,0); --size the picture in pixels, up to 20000 each way (default the
      map's 769x477). -o may not name the mission file itself.

  norvik-cli render FILE.brf --page N --at TIME [--scale S] [--size WxH]
                    [--names] [--low-res] -o OUT.svg
      Draws the briefing editor's preview map exactly as the preview shows
      it when page N (counted from 1), played from its start, first has
      its time label read TIME: backdrop, grid, the map flight groups'
      icons, their names with --names, the boxes and the tags, through the
      preview's own playback. TIME is written as the label shows it, in
      seconds with one decimal (--at 6.2), or as a whole number of tenths
      of a second, the clock's ticks (--at 62); both draw the same frame.
      At 0 the page stands as it starts, before its time-0 tags are
      written; a time past the page's running time draws its last frame.
      --scale is the screen scale S (default 160; 200 on a 640x480
      screen); --size the paint area (default 611x353); --low-res draws
      the "Low Res Map" (icons twice as large, boxes 6 pixels larger). A
      page the briefing does not have is refused.

  norvik-cli render --model NAME [--version dos|win95] --view XY|XZ|YZ
                    [--zoom N] [--size WxH] -o OUT.svg
      Draws one large ship's wireframe, level with its nose along +Y, in
      the colours and with the silver details the map gives it at that
      zoom. NAME is the ship's name or one word of it, in any letter case:
      "Container", "Freighter", "Calamari Cruiser", "Nebulon B Frigate",
      "Corellian Corvette", "Imperial Star Destroyer" (so "calamari" or
      "destroyer" serve). --version chooses the game's model where the
      two differ (default the settings' XWVersion); --zoom 4 to 10000
      (default: the ship's longest side 600 pixels long); the picture fits
      the ship unless --size is given.
      With -o - either picture goes to standard output. Exit 0, or 2 with
      the reason on standard error.

  norvik-cli export FILE [-o OUT.json]
      Writes a mission (.xwi), briefing (.brf) or library (.xfg) as a JSON
      document for people and scripts, to standard output or OUT.json.
      It opens with "format" ("xwi", "brf" or "xfg") and "version" (1).
      Fields are under the record's own names, in record order; a field
      with a list of names in the editor is written by its name ("ShipType":
      "X-wing", "IFF": "Rebel") where that name stands for one value only,
      and as its number otherwise. Coordinates are map units (160 to the
      kilometre) as the file has them; a flight group's "waypoints" are by
      name (Start1, Start2, Start3, WP1, WP2, WP3, Hyp), each with X, Y, Z
      and Enabled. A briefing's pages list their instructions by name with
      the parameters each takes; tags and texts are strings (a text's
      "Highlight" is one hex byte per character). What the editor carries
      without reading it (reserved words, a text's bytes after its end, the
      briefing's unread blocks, bytes after the last record) is hex or a
      number in a "carried" member of its record or of the document; a
      file whose bytes the other members cannot give back keeps them whole
      there, used only while the rest of the document is unchanged. See
      "schema" for the documents' JSON Schemas. Exit 0, or 2 with the
      reason on standard error.

  norvik-cli import FILE.json -o OUT.(xwi|brf|xfg)
      Makes the file a document describes; the document of an exported
      file gives that file back byte for byte. Members left out take the
      values a new flight group, object, page or briefing has in the
      editor. A wrong document is refused with its JSON path and the
      reason (flightGroups[3].ShipType: "X-wong" is no craft name)
      and nothing is written; so is a document of another kind than OUT's
      extension. Exit 0, or 2.

  norvik-cli schema xwi|brf|xfg [-o OUT.json]
      Writes the JSON Schema of the documents of missions, briefings or
      libraries (the schema/ folder of the source holds the same).

  norvik-cli diff A B
      Compares two files of one kind and prints what changed, one line per
      change: a field of a flight group, object, map flight group, page
      or instruction (FG 3 "Red": ShipType X-wing -> Y-wing, the arrow
      written as the character U+2192), or a record added, removed or
      moved (FG 5 "Gold" added). Records are numbered from 1; flight
      groups, objects and map flight groups are matched by name, pages,
      instructions, tags and texts by being equal, the rest by position,
      so one moved, inserted or deleted is one line. Briefing times are
      in seconds. Exit 0 when equal, 1 when different, 2 on an error.

  norvik-cli --help | help
      Shows this text.
)";
}

namespace {

// Ties a command word to the function that carries it out. It stays a plain aggregate of a view
// and a function pointer, which lets the table below be a compile-time constant with no start-up
// work.
struct NamedCommand {
    // Compared whole and with letter case, so "Check" or "chec" doesn't find "check". The view
    // doesn't own its characters; the table's entries point at string literals, which live as long
    // as the program.
    std::string_view Name;
    // Every command must have this exact signature to fit in the table. The function receives the
    // words after the command name, possibly none, and what it returns becomes the result of
    // RunCli, so it should be one of the Exit codes.
    int (*Run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// The names are distinct, so the order of the rows has no effect on which command runs. Adding a
// command takes a declaration in CliCommands.h, a row here and a passage in UsageText; without the
// row the word is reported as unknown. The help words have no row because RunCli answers them
// before it searches, and a row named "help" would never be reached.
constexpr NamedCommand Commands[] = {
    {"check", CheckCommand},   {"info", InfoCommand},     {"resave", ResaveCommand},
    {"render", RenderCommand}, {"lint", LintCommand},     {"export", ExportCommand},
    {"import", ImportCommand}, {"schema", SchemaCommand}, {"diff", DiffCommand},
};

} // namespace

// Takes the arguments without the program name. For {"check", "a.xwi", "b.xwi"} the command is
// "check" and CheckCommand receives {"a.xwi", "b.xwi"}. Options are not interpreted here: whatever
// follows the first word is passed on in its original order, and each command makes sense of its
// own.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // This test has to stay ahead of the lines below, because front() and begin() + 1 are both
    // undefined on an empty vector.
    if (args.empty()) {
        // Written to the error stream because a call without a command is bad usage; standard
        // output stays empty for a script that reads it.
        err << UsageText();
        return ExitFailure;
    }
    const std::string& command = args.front();
    // With a command alone, begin() + 1 equals end() and the copy is empty. That is a valid input
    // for a command: CheckCommand, for one, answers it with a message that a file is needed.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is recognised only as the first word. In "check --help" the second word is handed to
    // CheckCommand like any other argument, while in "help diff" the word "diff" is ignored and
    // the whole text is printed.
    if (command == "--help" || command == "-h" || command == "help") {
        out << UsageText();
        return ExitOk;
    }
    // The first match returns at once, so getting past the loop means no row matched. A linear
    // search is enough for so short a table.
    for (const NamedCommand& named : Commands)
        if (command == named.Name)
            return named.Run(rest, out, err);
    // The word is quoted so that an empty argument still shows, as "". Only a pointer to the help
    // is given, which keeps the mistyped word in sight instead of above a long text.
    err << "norvik-cli: unknown command \"" << command << "\"; see norvik-cli --help.\n";
    return ExitFailure;
}

} // namespace norvik
