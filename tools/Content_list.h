#pragma once
// The one list of the content the build generates into the program folder: every picture the
// windows load from graphics/general, every cursor and every sound, with what each must be. The
// generators in tools/ draw from it and the tests in tests/tools check the program folder against
// it, so a file added here is both made and checked. No Qt here: the sound generator and the tests
// read it too.

namespace content {

// What a button's face shows: its label, an option's label beside the window's check mark, or a glyph.
// Pin is a place marker at the right, clear of the party flag the window draws on the button's left
// (kFlagOnPin).
enum class Face { Label, Option, Up, Down, Left, Right, Close, Help, Target, Colours, Pin };

// Where the main window draws the travelling party's flag on its barnstorming button, in the
// button's own pixels: left, top, right and bottom, the last two outside.
struct FlagSpot {
	int left, top, right, bottom;
};
inline constexpr FlagSpot kFlagOnPin = {9, 7, 25, 25};

// A button of a window: graphics/general/english/<folder>/<name>-on.bmp (hovered) and -off.bmp.
struct ButtonPicture {
	const char* folder;
	const char* name;
	int width;
	int height;
	Face face;
	const char* label;
};

// Every button picture a window loads, at the size of the placeholder it is drawn on (a picture
// smaller than its window's image list is extended by the list, never scaled). Where a window gives
// no size of its own, the picture takes its list's size.
inline constexpr ButtonPicture kButtonPictures[] = {
    // Message window: list 85 x 23; the arrows are small buttons of 24 x 14.
    {"message", "yes", 85, 23, Face::Label, "Yes"},
    {"message", "ok", 85, 23, Face::Label, "OK"},
    {"message", "no", 85, 23, Face::Label, "No"},
    {"message", "up-arrow", 24, 14, Face::Up, ""},
    {"message", "down-arrow", 24, 14, Face::Down, ""},
    // List picker: 85 x 23.
    {"load", "ok", 85, 23, Face::Label, "OK"},
    {"load", "cancel", 85, 23, Face::Label, "Cancel"},
    // Start window: 137 x 23.
    {"start", "new-game", 137, 23, Face::Label, "New Game"},
    {"start", "load-game", 137, 23, Face::Label, "Load Game"},
    {"start", "highscores", 137, 23, Face::Label, "High Scores"},
    {"start", "exit", 137, 23, Face::Label, "Exit"},
    {"start", "about", 137, 23, Face::Label, "About"},
    {"start", "stellic", 137, 23, Face::Label, "Candidate Editor"},
    {"start", "kelv-info", 137, 23, Face::Label, "Partner Info"},
    {"start", "help", 137, 23, Face::Label, "Help"},
    {"start", "update", 137, 23, Face::Label, "Updates"},
    // Scenario window: list 137 x 32; the option buttons leave room for the check mark at (5, 5).
    {"select-scenario", "change-scenario", 137, 23, Face::Label, "Change Scenario"},
    {"select-scenario", "ok", 110, 23, Face::Label, "OK"},
    {"select-scenario", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-scenario", "primaries", 137, 23, Face::Option, "Primaries"},
    {"select-scenario", "economy", 137, 23, Face::Option, "Economy"},
    {"select-scenario", "spies", 137, 23, Face::Option, "Spies"},
    {"select-scenario", "fog-of-war", 137, 23, Face::Option, "Fog of War"},
    {"select-scenario", "dynamism", 137, 23, Face::Option, "Dynamism"},
    {"select-scenario", "regionalism", 137, 23, Face::Option, "Regionalism"},
    {"select-scenario", "omniscient", 137, 23, Face::Option, "Omniscient"},
    {"select-scenario", "computer", 110, 32, Face::Label, "Computer"},
    {"select-scenario", "human", 110, 32, Face::Label, "Human"},
    {"select-scenario", "off", 110, 32, Face::Label, "Off"},
    {"select-scenario", "left-arrow", 40, 20, Face::Left, ""},
    {"select-scenario", "right-arrow", 40, 20, Face::Right, ""},
    {"select-scenario", "difficulty-easy", 110, 32, Face::Label, "Easy"},
    {"select-scenario", "difficulty-medium", 110, 32, Face::Label, "Medium"},
    {"select-scenario", "difficulty-hard", 110, 32, Face::Label, "Hard"},
    // Election night: 85 x 23.
    {"election", "slow", 85, 23, Face::Label, "Slow"},
    {"election", "medium", 85, 23, Face::Label, "Medium"},
    {"election", "fast", 85, 23, Face::Label, "Fast"},
    {"election", "pause", 85, 23, Face::Label, "Pause"},
    // High scores: 85 x 23.
    {"highscores", "clear", 85, 23, Face::Label, "Clear"},
    {"highscores", "historical", 85, 23, Face::Label, "Historical"},
    // Options window: 137 x 23.
    {"options", "quit-game", 137, 23, Face::Label, "Quit Game"},
    {"options", "new-game", 137, 23, Face::Label, "New Game"},
    {"options", "load-game", 137, 23, Face::Label, "Load Game"},
    {"options", "save-game", 137, 23, Face::Label, "Save Game"},
    {"options", "help", 137, 23, Face::Label, "Help"},
    {"options", "done", 24, 24, Face::Close, ""},
    // Candidate selection window: list 137 x 23.
    {"select-player", "change", 110, 23, Face::Label, "Change"},
    {"select-player", "back", 110, 23, Face::Label, "Back"},
    {"select-player", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-player", "ok", 110, 23, Face::Label, "OK"},
    {"select-player", "change-player", 137, 23, Face::Label, "Change Player"},
    // Main window: list 125 x 32.
    {"main", "ads", 125, 32, Face::Label, "Advertising"},
    {"main", "platform", 125, 32, Face::Label, "Platform"},
    {"main", "fs", 110, 32, Face::Label, "Foot Soldiers"},
    {"main", "options", 110, 23, Face::Label, "Options"},
    {"main", "graphs", 110, 23, Face::Label, "Graphs"},
    {"main", "players", 125, 32, Face::Label, "Players"},
    {"main", "recap", 110, 23, Face::Label, "Recap"},
    {"main", "viewing-mode", 20, 11, Face::Colours, ""},
    {"main", "foot-soldiers-viewing-mode", 32, 32, Face::Label, "FS"},
    {"main", "ad-viewing-mode", 32, 32, Face::Label, "Ads"},
    {"main", "done-turn", 110, 23, Face::Label, "End Turn"},
    {"main", "barnstorming-constituencies", 44, 32, Face::Pin, ""},
    {"main", "2p", 24, 24, Face::Label, "2P"},
    {"main", "seats", 125, 32, Face::Label, "Seats"},
    {"main", "mo", 125, 32, Face::Label, "Momentum"},
    {"main", "endorsers", 125, 32, Face::Label, "Endorsers"},
    {"main", "theme", 125, 32, Face::Label, "Theme"},
    {"main", "crusaders", 125, 32, Face::Label, "Crusaders"},
    {"main", "polling", 125, 32, Face::Label, "Polling"},
    {"main", "spin-news", 125, 32, Face::Label, "Spin News"},
    {"main", "research", 125, 32, Face::Label, "Research"},
    {"main", "move", 44, 32, Face::Label, "Travel"},
    {"main", "close-button", 17, 15, Face::Close, ""},
    {"main", "left-arrow", 40, 21, Face::Left, ""},
    {"main", "right-arrow", 40, 21, Face::Right, ""},
    {"main", "up-arrow", 24, 14, Face::Up, ""},
    {"main", "down-arrow", 24, 14, Face::Down, ""},
    {"main", "target", 20, 20, Face::Target, ""},
    {"main", "help", 32, 32, Face::Help, ""},
    // Leader's activity window: 165 x 23.
    {"select-event", "barnstorming", 165, 23, Face::Label, "Barnstorming"},
    {"select-event", "policy-speech", 165, 23, Face::Label, "Policy Speech"},
    {"select-event", "issue-knowledge", 165, 23, Face::Label, "Issue Knowledge"},
    {"select-event", "debate-prep", 165, 23, Face::Label, "Debate Prep"},
    {"select-event", "fundraising", 165, 23, Face::Label, "Party Fundraiser"},
    {"select-event", "cancel-activity", 165, 23, Face::Label, "Cancel Activity"},
    // Focus chooser: list 110 x 23.
    {"select-focus", "ok", 110, 23, Face::Label, "OK"},
    {"select-focus", "cancel", 110, 23, Face::Label, "Cancel"},
    {"select-focus", "up-arrow", 24, 14, Face::Up, ""},
    {"select-focus", "down-arrow", 24, 14, Face::Down, ""},
    // Theme window: the change buttons are 85 x 23 hover images.
    {"theme", "change", 85, 23, Face::Label, "Change"},
    // Crusaders window: 85 x 23.
    {"crusaders", "create", 85, 23, Face::Label, "Create"},
    // Endorsers window: list 110 x 23.
    {"endorsers", "influence", 110, 23, Face::Label, "Influence"},
    {"endorsers", "details", 110, 23, Face::Label, "Details"},
    {"endorsers", "up-arrow", 24, 14, Face::Up, ""},
    {"endorsers", "down-arrow", 24, 14, Face::Down, ""},
    // Foot-soldier window: the recruit button is an 85 x 23 hover image.
    {"state-machines", "recruit", 85, 23, Face::Label, "Recruit"},
    // Research window: 110 x 23.
    {"research", "research", 110, 23, Face::Label, "Research"},
    {"research", "leak", 110, 23, Face::Label, "Leak"},
    // Parties window: list 125 x 32; its arrows are small buttons.
    {"players-info", "left-arrow", 40, 20, Face::Left, ""},
    {"players-info", "right-arrow", 40, 20, Face::Right, ""},
    {"players-info", "create-spy", 125, 32, Face::Label, "Create Spy"},
    {"players-info", "coalition", 125, 32, Face::Label, "Coalition"},
    {"players-info", "up-arrow", 24, 14, Face::Up, ""},
    {"players-info", "down-arrow", 24, 14, Face::Down, ""},
    // Advertising window: list 137 x 23.
    {"advertising", "toggle-ad", 137, 23, Face::Label, "New Ad / Stop"},
    {"advertising", "change-budget", 137, 23, Face::Label, "Change Budget"},
    {"advertising", "run-halt", 85, 23, Face::Label, "Run / Halt"},
    {"advertising", "where", 85, 23, Face::Label, "Where"},
    {"advertising", "delete", 85, 23, Face::Label, "Delete"},
    {"advertising", "change-type", 137, 23, Face::Label, "Change Type"},
    {"advertising", "up-arrow", 20, 10, Face::Up, ""},
    {"advertising", "down-arrow", 20, 10, Face::Down, ""},
    {"advertising", "create-now", 137, 23, Face::Label, "Create Now"},
    {"advertising", "ad-info", 85, 23, Face::Label, "Ad Info"},
    // Ad regions window: 137 x 23.
    {"electoral-strategy", "add-to-ad", 137, 23, Face::Label, "Add to Ad"},
    {"electoral-strategy", "add-all", 137, 23, Face::Label, "Add All"},
    {"electoral-strategy", "remove-from-ad", 137, 23, Face::Label, "Remove from Ad"},
    {"electoral-strategy", "remove-all", 137, 23, Face::Label, "Remove All"},
    {"electoral-strategy", "free-credits", 137, 23, Face::Label, "Free Credits"},
    // Private polling window: 85 x 23.
    {"poll", "yes", 85, 23, Face::Label, "Yes"},
    {"poll", "no", 85, 23, Face::Label, "No"},
};

// The other pictures drawn from graphics/general, each whole at its own size.
enum class Drawing {
	Frame,
	Background,
	Masthead,
	HighScores,
	CheckMark,
	AttributeIcons,
	Title,
	Splash,
	Done,
	Maker,
	Logo,
	Portrait
};

struct Picture {
	Drawing drawing;
	const char* path; // below the program folder
	int width;
	int height;
	// Tells apart the pictures of one drawing (the default high-score portraits).
	int variant = 0;
};

inline constexpr Picture kPictures[] = {
    // The skin's two brushes, tiled over the margins and the client area.
    {Drawing::Frame, "graphics/general/frame.bmp", 64, 64},
    {Drawing::Background, "graphics/general/background.bmp", 64, 64},
    // The spin window's newspaper masthead, laid out at 673 x 75.
    {Drawing::Masthead, "graphics/general/english/spin-meisters/daily-political-times.bmp", 673, 75},
    // Behind the high-score rows, at (22, 40) just inside the skin's frame of a 583 x 510 window.
    {Drawing::HighScores, "graphics/general/english/highscores/highscores.bmp", 539, 437},
    // The tick the scenario window draws on each option that is on, keyed on its corner.
    {Drawing::CheckMark, "graphics/general/english/select-scenario/check-mark.bmp", 20, 15},
    // The candidate window's eleven 32 x 32 icons side by side: leadership, integrity, experience,
    // issue familiarity, charisma, stamina, debating, funds, how established, funds in euros and a
    // second stamina icon.
    {Drawing::AttributeIcons, "graphics/general/english/select-player/attribute-icons.bmp", 352, 32},
    // The title screen, whole behind the start window; its quotation box at (24, 121) stays dark.
    {Drawing::Title, "graphics/general/english/start/title.bmp", 800, 600},
    // The splash before the title screen.
    {Drawing::Splash, "graphics/general/intro.bmp", 150, 225},
    // The close picture in a window's top-right corner.
    {Drawing::Done, "graphics/general/done.bmp", 24, 24},
    // The about window's two framed pictures: the maker's mark and the game's emblem.
    {Drawing::Maker, "graphics/general/english/about/maker.bmp", 80, 120},
    {Drawing::Logo, "graphics/general/english/about/logo.bmp", 80, 120},
    // The portraits of the default high-score table's ten past winners.
    {Drawing::Portrait, "graphics/highscores/aldous_venmoor.bmp", 34, 42, 0},
    {Drawing::Portrait, "graphics/highscores/brenna_holloway.bmp", 34, 42, 1},
    {Drawing::Portrait, "graphics/highscores/casimir_drelle.bmp", 34, 42, 2},
    {Drawing::Portrait, "graphics/highscores/dorotea_quell.bmp", 34, 42, 3},
    {Drawing::Portrait, "graphics/highscores/emrys_tallow.bmp", 34, 42, 4},
    {Drawing::Portrait, "graphics/highscores/fenna_ostrova.bmp", 34, 42, 5},
    {Drawing::Portrait, "graphics/highscores/gideon_marsh.bmp", 34, 42, 6},
    {Drawing::Portrait, "graphics/highscores/halvard_penrose.bmp", 34, 42, 7},
    {Drawing::Portrait, "graphics/highscores/isolde_kestrin.bmp", 34, 42, 8},
    {Drawing::Portrait, "graphics/highscores/jorund_ashby.bmp", 34, 42, 9},
};

// The mouse cursors: the normal arrow, the arrow over clickable places and the travel pick.
enum class Cursor { Normal, Clickable, TravelPick };

struct CursorFile {
	Cursor cursor;
	const char* path; // .cur for a still cursor, .ani for an animated one
};

inline constexpr CursorFile kCursors[] = {
    {Cursor::Normal, "graphics/cursors/neon_arrow_off.cur"},
    {Cursor::Clickable, "graphics/cursors/neon_arrow_on2.ani"},
    {Cursor::TravelPick, "graphics/cursors/to_neon.ani"},
};

enum class Sound {
	MouseClick,
	FormClose,
	Jet,
	Cheer,
	DrumRoll,
	DrumRollHeavy,
	FootSoldiers,
	Crusaders,
	Insight,
	Scandal,
	Paper,
	Ads
};

struct SoundFile {
	Sound sound;
	const char* name;         // sounds/<name>.wav
	double shortest, longest; // seconds
};

// Every sound the windows play, with the length that suits its use: the click delays every click
// handler and must be over at once; the intro stays on screen as long as its drum roll.
inline constexpr SoundFile kSounds[] = {
    {Sound::MouseClick, "mouse_click", 0.005, 0.05},
    {Sound::FormClose, "form_close", 0.05, 0.5},
    {Sound::Jet, "jet", 0.5, 3.0},
    {Sound::Cheer, "cheer", 1.0, 4.0},
    {Sound::DrumRoll, "drum_roll", 1.5, 3.5},
    {Sound::DrumRollHeavy, "drum_roll_heavy", 1.0, 6.0},
    {Sound::FootSoldiers, "foot_soldiers", 0.3, 2.0},
    {Sound::Crusaders, "crusaders", 0.3, 2.0},
    {Sound::Insight, "insight", 0.3, 2.0},
    {Sound::Scandal, "scandal", 0.3, 2.5},
    {Sound::Paper, "paper", 0.2, 1.5},
    {Sound::Ads, "ads", 0.2, 1.5},
};

} // namespace content
