#include "tools/fuzz/Fuzz_inputs.h"

#include "editor/Candidate_file.h"
#include "editor/Editor_files.h"
#include "engine/Save_game.h"
#include "foundation/Money_scale.h"
#include "engine/New_game.h"
#include "foundation/Scenario_list.h"
#include "foundation/Random.h"
#include "platform/Graphics.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_file.h"
#include "platform/detail/Cursor_file.h"
#include "platform/help_viewer/Chm_file.h"
#include "shell/Highscore_file.h"
#include "shell/Options_file.h"
#include "shell/Quotation_files.h"
#include "tools/Max_scenario.h"
#include "tools/Scenario_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace fuzz_inputs {
namespace {

const std::string kSourceDir = ZELK_SOURCE_DIR;
const std::string kFixture = kSourceDir + "/tests/fixtures/scenarios/quellmark";

std::string lowerCase(std::string text) {
	for (char& c : text)
		c = char(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

std::string readBytes(const fs::path& path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
	if (path.has_parent_path()) fs::create_directories(path.parent_path());
	std::ofstream(path, std::ios::binary) << bytes;
}

// A folder of its own, the current folder from its making to the program's end, holding a copy of the
// test scenario under scenarios/quellmark/ and a folder for the editor's files under scenarios/edit/.
// It is the player's data folder too (and holds the config folder), so that what the readers write
// back lands where the next input is written, and never in a real home.
class Workspace {
public:
	Workspace() {
		std::string pattern = (fs::temp_directory_path() / "zelk-fuzz-XXXXXX").string();
		if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
		base = pattern;
		root = base / kPlayerFolderName;
		fs::create_directories(root / "scenarios");
		fs::copy(kFixture, root / "scenarios/quellmark", fs::copy_options::recursive);
		fs::create_directories(root / "scenarios/edit/parties/candidates/running_mates");
		fs::current_path(root);
		for (const auto& entry : fs::recursive_directory_iterator("scenarios/quellmark"))
			if (entry.is_regular_file()) scenarioFiles.push_back(entry.path().string());
		std::sort(scenarioFiles.begin(), scenarioFiles.end());
		for (const std::string& file : scenarioFiles)
			pristine[file] = readBytes(file);
	}
	~Workspace() {
		std::error_code ignored;
		fs::current_path(fs::temp_directory_path(), ignored);
		fs::remove_all(base, ignored);
	}

	// The player's folders here, for each input: a test program gives each test folders of its own.
	void enter() const {
		::setenv("XDG_DATA_HOME", base.c_str(), 1);
		::setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
	}

	// A shipped folder beside the player's, for the scenario list: its own list and scenario folders.
	fs::path shipped() const {
		const fs::path folder = base / "shipped";
		if (!fs::exists(folder / "scenarios/scenarios.txt")) {
			// Two that no save could name, and so are never offered.
			for (const char* scenario : {"quellmark", "Alpha", "beta", "ab:x", "a\\b"})
				fs::create_directories(folder / "scenarios" / scenario);
			writeBytes(folder / "scenarios/scenarios.txt", "// shipped\r\nquellmark/\r\nalpha\r\n");
		}
		return folder;
	}

	// The scenario's files, relative to the workspace, in name order.
	std::vector<std::string> scenarioFiles;
	std::map<std::string, std::string> pristine;

private:
	fs::path base;
	fs::path root;
};

Workspace& workspace() {
	static Workspace folder;
	return folder;
}

// The model's error boxes say what a reader refused; the fuzzer needs none of them.
void silenceErrorBoxes() {
	static bool silenced = false;
	if (!silenced) setErrorBoxHandler([](const std::string&, const std::string&) {});
	silenced = true;
}

NewGameChoices scenarioChoices() {
	NewGameChoices choices = computerLineUp("quellmark/");
	// A damaged scenario may list no party at all; the builder must refuse that line-up itself.
	if (!choices.slotTypes.empty()) choices.slotTypes[0] = "human";
	choices.regionalism = 1;
	choices.economy = 1;
	choices.spies = 1;
	choices.dynamism = 1;
	return choices;
}

void playDays(Game& game, int days) {
	for (int day = 0; day < days && !game.isCampaignOver(); ++day)
		game.processDay();
}

// The good save that saveGame's edits start from: a generated country of one region of two ridings
// and three parties, with every optional table filled, two days into its campaign. The smallest
// country gives the smallest save, so each edit is loaded many more times in the fuzzer's time.
const std::vector<std::string>& goodSaveLines() {
	static const std::vector<std::string> lines = [] {
		workspace();
		silenceErrorBoxes();
		writeMaxScenario("scenarios/small/", ScenarioSize{1, 2, 3});
		NewGameChoices choices = computerLineUp("small/");
		choices.slotTypes[0] = "human";
		choices.dynamism = 1;
		seedRandom(7);
		std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
		if (!game) throw std::runtime_error("the small scenario does not build");
		game->startCampaign();
		playDays(*game, 2);
		SaveGameHeader header;
		header.scenarioFolder = "small/";
		header.pictureFolder = "graphics/";
		if (!writeSaveGame("good.sav", header, *game)) throw std::runtime_error("cannot write the good save");
		// Edits of a save the loader refuses as it stands would only ever test the refusal.
		if (!readSaveGame("good.sav").game) throw std::runtime_error("the good save does not load");
		setMoneyScale(1);
		return loadTextFile("good.sav", kSaveFileLimit);
	}();
	return lines;
}

// Reads big-endian bytes from the input as long as it lasts.
class InputReader {
public:
	InputReader(const std::uint8_t* data, size_t size) : at(data), end(data + size) {}
	bool done() const { return at == end; }
	std::uint32_t number(int bytes) {
		std::uint32_t value = 0;
		for (int i = 0; i < bytes && at < end; ++i)
			value = value << 8 | *at++;
		return value;
	}
	// The bytes up to the next line feed, which is passed.
	std::string line() {
		const std::uint8_t* lineEnd = std::find(at, end, '\n');
		std::string text(at, lineEnd);
		at = lineEnd == end ? end : lineEnd + 1;
		return text;
	}

private:
	const std::uint8_t* at;
	const std::uint8_t* end;
};

const std::map<std::string, std::function<void(const std::uint8_t*, size_t)>>& targets() {
	static const std::map<std::string, std::function<void(const std::uint8_t*, size_t)>> all = {
	    {"scenario", scenario}, {"save_game", saveGame}, {"program_files", programFiles},
	    {"picture", picture},   {"cursor", cursor},      {"help_file", helpFile},
	    {"scenario_list", scenarioList}};
	return all;
}

std::string withSelector(int selector, const std::string& bytes) {
	return std::string(1, char(selector)) + bytes;
}

void addFilesOf(std::vector<std::string>& seeds, const fs::path& folder, const std::vector<std::string>& extensions,
                size_t maxBytes) {
	std::error_code error;
	for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
	     it.increment(error)) {
		if (!it->is_regular_file() || it->file_size() > maxBytes) continue;
		if (std::find(extensions.begin(), extensions.end(), it->path().extension().string()) != extensions.end())
			seeds.push_back(readBytes(it->path()));
	}
}

} // namespace

const std::vector<std::string>& targetNames() {
	static const std::vector<std::string> names = [] {
		std::vector<std::string> all;
		for (const auto& [name, run] : targets())
			all.push_back(name);
		return all;
	}();
	return names;
}

void run(const std::string& target, const std::uint8_t* data, size_t size) {
	workspace().enter();
	targets().at(target)(data, size);
}

void scenario(const std::uint8_t* data, size_t size) {
	if (size == 0) return;
	Workspace& folder = workspace();
	silenceErrorBoxes();
	const std::string& file = folder.scenarioFiles[data[0] % folder.scenarioFiles.size()];
	writeBytes(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
	seedRandom(1);
	try {
		if (std::unique_ptr<Game> game = NewGameInitializer::buildGame(scenarioChoices())) {
			game->startCampaign();
			playDays(*game, 2);
		}
	} catch (const FileError&) {
		// A picture or file the game reads while it plays may be missing: the program reports it.
	}
	setMoneyScale(1);
	writeBytes(file, folder.pristine.at(file));
}

// The edits, one after another until the input ends: a byte whose low two bits say what (0 replace the
// line, 1 insert a line before it, 2 delete it, 3 cut the file after the line and end it with the text,
// without a line end) and whose next two bits say where the line number counts from (0 the file's
// start, 1 anywhere, 2 the file's end); three bytes of line number; the text up to a line feed.
void saveGame(const std::uint8_t* data, size_t size) {
	std::vector<std::string> lines = goodSaveLines();
	InputReader input(data, size);
	std::string tail;
	bool cut = false;
	while (!input.done() && !cut && !lines.empty()) {
		const std::uint32_t op = input.number(1);
		const std::uint32_t number = input.number(3);
		const std::string text = input.line();
		size_t line = number % lines.size();
		if ((op >> 2 & 3) == 0) line = number % std::min<size_t>(lines.size(), 4096);
		if ((op >> 2 & 3) == 2) line = lines.size() - 1 - number % std::min<size_t>(lines.size(), 4096);
		switch (op & 3) {
		case 0:
			lines[line] = text;
			break;
		case 1:
			lines.insert(lines.begin() + std::ptrdiff_t(line), text);
			break;
		case 2:
			lines.erase(lines.begin() + std::ptrdiff_t(line));
			break;
		default:
			lines.resize(line + 1);
			tail = text;
			cut = true;
		}
	}
	{
		std::ofstream out("fuzz.sav", std::ios::binary);
		for (const std::string& line : lines)
			out << line << "\r\n";
		out << tail;
	}
	seedRandom(1);
	LoadedSaveGame loaded = readSaveGame("fuzz.sav");
	try {
		if (loaded.game) playDays(*loaded.game, 1);
	} catch (const FileError&) {
	}
	setMoneyScale(1);
}

void programFiles(const std::uint8_t* data, size_t size) {
	if (size == 0) return;
	workspace();
	silenceErrorBoxes();
	const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
	try {
		switch (data[0] % 8) {
		case 0:
			writeBytes("options.kvx", bytes);
			readOptionsFile("options.kvx");
			break;
		case 1: {
			writeBytes("highscore.kvx", bytes);
			HighScoreTable table = defaultHighScoreTable(false);
			parseHighScoreLines(loadTextFile("highscore.kvx"), table);
			insertResult(table, {55, "Fuzz", 3, 40, 10, "portrait.bmp"});
			break;
		}
		case 2:
		case 3: {
			// The quotations, or the number of the next one.
			const bool text = data[0] % 8 == 2;
			writeBytes("start_text.kvx", text ? bytes : "A\n@\nB\n@\n");
			writeBytes("quotation_number.kvx", text ? "1\n" : bytes);
			loadQuotation("quotation_number.kvx", "start_text.kvx");
			break;
		}
		case 4: {
			writeBytes("scenarios/edit/parties/candidates/candidate.txt", bytes);
			Candidate read = parseCandidateFile(loadCandidateLines("edit/", "candidate.txt"));
			// What the editor saves of it reads back the same.
			normaliseCandidate(read);
			if (!findUnwritableValue(read).empty()) break;
			if (!saveTextFileSafely("scenarios/edit/parties/candidates/written.txt", candidateFileLines(read)))
				throw std::runtime_error("cannot write the candidate file");
			if (!(parseCandidateFile(loadCandidateLines("edit/", "written.txt")) == read)) {
				std::fprintf(stderr, "the written candidate file reads back changed\n");
				std::abort();
			}
			break;
		}
		case 5: {
			writeBytes("scenarios/edit/parties/party.txt", bytes);
			loadPartyCandidates("edit/", "party.txt");
			LineList raw = loadTextFile("scenarios/edit/parties/party.txt");
			addCandidateToPartyLines(raw, "new.txt");
			removeCandidateFromPartyLines(raw, "new.txt");
			removeCandidateFromPartyLines(raw, raw.empty() ? "" : raw.back());
			break;
		}
		case 6:
			writeBytes("scenarios/edit/scenario.kvx", bytes);
			loadPartyNames("edit/");
			readIssueTexts("edit/");
			break;
		default:
			writeBytes("scenarios/edit/electorate_trends.kvx", bytes);
			loadRegionNames("edit/");
		}
	} catch (const FileError&) {
	}
}

void scenarioList(const std::uint8_t* data, size_t size) {
	Workspace& folder = workspace();
	silenceErrorBoxes();
	writeBytes("scenarios/scenarios.txt", std::string(reinterpret_cast<const char*>(data), size));
	const fs::path player = fs::current_path();
	const fs::path shipped = folder.shipped();
	// No offered name may be empty, ., .., or hold /, \, :, CR, LF or NUL, as a save refuses them.
	const auto saveable = [](const std::string& name) {
		return !name.empty() && name != "." && name != ".." &&
		       name.find_first_of(std::string("/\\:\r\n\0", 6)) == std::string::npos;
	};
	// Each scenario folder on disk that a save can name, the player's and the shipped ones, is offered
	// once, whatever the list says; anything else offered is an entry of a list, kept though no folder
	// of its name exists.
	std::set<std::string> onDisk;
	for (const fs::path& scenarios : {player / "scenarios", shipped / "scenarios"})
		for (const auto& entry : fs::directory_iterator(scenarios))
			if (entry.is_directory() && saveable(entry.path().filename().string()))
				onDisk.insert(lowerCase(entry.path().filename().string()));
	fs::current_path(shipped);
	LineList list;
	std::string fault;
	ErrorBoxCapture boxes;
	try {
		loadScenarioList(list, "scenarios/scenarios.txt");
	} catch (const FileError& error) {
		fault = std::string("the list was refused: ") + error.what();
	}
	// An entry of the player's list that no save can name is left out with a box that says so, and
	// only then.
	bool unnamedEntry = false;
	try {
		LineList entries = loadTextFile((player / "scenarios/scenarios.txt").string());
		cleanScenarioLines(entries);
		for (std::string& entry : entries) {
			if (!entry.empty() && entry.back() == '/') entry.pop_back();
			unnamedEntry = unnamedEntry || !saveable(entry);
		}
	} catch (const FileError&) {
	}
	const bool told = std::any_of(boxes.boxes().begin(), boxes.boxes().end(), [](const ErrorBoxCapture::Box& box) {
		return box.title == "Scenario list" && box.text.starts_with("An entry of the scenario list ");
	});
	if (fault.empty() && told != unnamedEntry)
		fault = unnamedEntry ? "an entry no save can name is left out without a word"
		                     : "an entry is told of as one no save can name, though every entry is plain";
	std::set<std::string> offered;
	// The entries as the list's reader decodes them: a list that opens with a byte order mark is
	// converted to the game's own encoding, where a character it has no place for reads as '?'.
	std::string listed;
	try {
		listed = loadTextFileText((player / "scenarios/scenarios.txt").string());
	} catch (const FileError&) {
	}
	for (const std::string& name : list) {
		if (!saveable(name)) fault = "\"" + name + "\" is offered but no save can name it";
		if (!onDisk.contains(lowerCase(name)) && listed.find(name) == std::string::npos)
			fault = "\"" + name + "\" is offered but is neither a scenario folder nor listed";
		if (!offered.insert(lowerCase(name)).second) fault = "\"" + name + "\" is offered twice";
	}
	if (fault.empty() && !std::includes(offered.begin(), offered.end(), onDisk.begin(), onDisk.end()))
		fault = "a scenario folder on disk is not offered";
	fs::current_path(player);
	fs::remove("scenarios/scenarios.txt");
	if (!fault.empty()) {
		std::fprintf(stderr, "%s\n", fault.c_str());
		std::abort();
	}
}

void picture(const std::uint8_t* data, size_t size) {
	try {
		const gui::Bitmap bitmap = gui::Bitmap::fromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
		if (bitmap.width() > 0 && bitmap.height() > 0) bitmap.pixel(bitmap.width() - 1, bitmap.height() - 1);
	} catch (const FileError&) {
	}
}

void cursor(const std::uint8_t* data, size_t size) {
	try {
		gui::detail::readCursorBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
	} catch (const FileError&) {
	}
}

void helpFile(const std::uint8_t* data, size_t size) {
	workspace();
	writeBytes("fuzz.chm", std::string(reinterpret_cast<const char*>(data), size));
	try {
		const ChmFile help("fuzz.chm");
		help.defaultTopic();
		for (int context : {0, 1, 1500, -1})
			help.topicForContext(context);
		for (const std::string& path : help.paths())
			help.read(path);
	} catch (const FileError&) {
	}
}

std::vector<std::string> seeds(const std::string& target) {
	std::vector<std::string> found;
	const fs::path program = ZELK_PROGRAM_DIR;
	const fs::path data = kSourceDir + "/data";
	if (target == "scenario") {
		Workspace& folder = workspace();
		for (size_t i = 0; i < folder.scenarioFiles.size(); ++i)
			found.push_back(withSelector(int(i), folder.pristine.at(folder.scenarioFiles[i])));
	} else if (target == "save_game") {
		// The good save itself, and one edit in the header, the parties and the file's end.
		found = {"", std::string("\x00\x00\x00\x05", 4) + "1\n", std::string("\x00\x00\x00\x30", 4) + "-1\n",
		         std::string("\x08\x00\x00\x00", 4) + "2147483647\n", std::string("\x0B\x00\x00\x02", 4) + "7"};
	} else if (target == "program_files") {
		const auto add = [&](int selector, const fs::path& file) {
			if (fs::is_regular_file(file)) found.push_back(withSelector(selector, readBytes(file)));
		};
		add(0, data / "options/options.kvx");
		found.push_back(withSelector(1, [] {
			std::string text;
			for (const std::string& line : highScoreLines(defaultHighScoreTable(true)))
				text += line + "\r\n";
			return text;
		}()));
		add(2, data / "scenarios/start_text.kvx");
		add(3, data / "scenarios/quotation_number.kvx");
		for (const char* scenario : {"calvennia", "orvandel"}) {
			const fs::path folder = data / "scenarios" / scenario;
			std::error_code error;
			for (const auto& entry : fs::directory_iterator(folder / "parties/candidates", error))
				if (entry.is_regular_file()) add(4, entry.path());
			for (const auto& entry : fs::directory_iterator(folder / "parties", error))
				if (entry.is_regular_file()) add(5, entry.path());
			add(6, folder / "scenario.kvx");
			add(7, folder / "electorate_trends.kvx");
		}
	} else if (target == "scenario_list") {
		found = {readBytes(data / "scenarios/scenarios.txt"), "QUELLMARK\r\n../beta\r\n  edit/  \r\nbeta/gamma\r\nAB:X\r\n",
		         std::string("alpha\0x\r\n\xEF\xBB\xBF//\r\n.\r\n", 19)};
	} else if (target == "picture") {
		addFilesOf(found, program / "graphics", {".bmp", ".jpg"}, 16384);
		addFilesOf(found, program / "scenarios", {".bmp", ".jpg"}, 16384);
	} else if (target == "cursor") {
		addFilesOf(found, program / "graphics", {".cur", ".ani"}, 1 << 20);
	} else if (target == "help_file") {
		addFilesOf(found, program / "help", {".chm"}, 1 << 20);
	}
	return found;
}

} // namespace fuzz_inputs
