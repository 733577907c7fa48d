// The editor's windows driven as the user would, on a copy of the shipped main scenario: a new
// candidate is made and saved, checked byte for byte, edited again, and built into a game by the
// game's own builder. Each dialog is saved as a PNG under the build folder for a look by eye.

#include "campaign/Player.h"
#include "campaign/President.h"
#include "editor/App_help_socket.h"
#include "editor/Candidate_editor_form.h"
#include "editor/Editor_files.h"
#include "engine/Game.h"
#include "engine/New_game.h"
#include "foundation/Quilmo_general_functions.h"
#include "platform/Application.h"
#include "platform/Test_hook.h"
#include "platform/core/Error_box.h"
#include "platform/core/File_error.h"
#include "platform/core/Text_file.h"
#include "tests/support/Planted_links.h"
#include "tests/support/Player_home.h"
#include "tests/support/Small_disk.h"
#include "tests/support/Small_screen.h"
#include "tests/support/Temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace gui;

namespace {

const std::string kScenario = "calvennia/";
const std::string kCandidates = "scenarios/calvennia/parties/candidates/";
const std::string kCommonweal = "scenarios/calvennia/parties/commonweal.txt";

std::string readBytes(const std::string& path) {
	std::string bytes;
	if (FileHandle file = openFileForReading(path, kTextFileLimit)) {
		char buffer[4096];
		size_t got;
		while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
			bytes.append(buffer, got);
	}
	return bytes;
}

void savePicture(Form& form, const std::string& name) {
	form.repaint();
	const fs::path folder = fs::path(ZELK_PROGRAM_DIR).parent_path() / "window_pictures";
	fs::create_directories(folder);
	EXPECT_TRUE(form.snapshot().saveToFile((folder / (name + ".png")).string()));
}

// The next modal window is answered by a click on button, after its picture is saved when named.
void answerClick(PushButton& button, std::string picture = "") {
	testhook::answerNext([&button, picture](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.kind, testhook::ModalKind::Window);
		if (!picture.empty()) savePicture(*request.form, picture);
		button.click();
		return testhook::ModalAnswer{};
	});
}

// The next chooser picks entry.
void answerChoice(TloadCEForm& chooser, const std::string& entry, std::string picture = "") {
	testhook::answerNext([&chooser, entry, picture](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.form, &chooser);
		const std::vector<std::string> items = chooser.listBox.items();
		const auto found = std::find(items.begin(), items.end(), entry);
		EXPECT_NE(found, items.end()) << entry;
		if (!picture.empty()) savePicture(chooser, picture);
		chooser.listBox.setItemIndex(static_cast<int>(found - items.begin()));
		chooser.Button1.click();
		return testhook::ModalAnswer{};
	});
}

// The next window is closed through the window manager.
void answerClose() {
	testhook::answerNext([](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.kind, testhook::ModalKind::Window);
		if (request.form) request.form->close();
		return testhook::ModalAnswer{};
	});
}

void answerFileName(TnameBoxForm& dialog, const std::string& name, std::string picture = "") {
	testhook::answerNext([&dialog, name, picture](const testhook::ModalRequest&) {
		dialog.nameEdit.setText(name);
		if (!picture.empty()) savePicture(dialog, picture);
		dialog.Button1.click();
		return testhook::ModalAnswer{};
	});
}

const std::vector<testhook::ShownMessage>& shown() {
	return testhook::shownMessages();
}

class EditorFlow : public ::testing::Test {
protected:
	void SetUp() override {
		fs::create_directories(temp.file("scenarios"));
		fs::copy(fs::path(ZELK_PROGRAM_DIR) / "scenarios" / "calvennia", temp.file("scenarios/calvennia"),
		         fs::copy_options::recursive);
		temp.write("scenarios/scenarios.txt", "// the copy\r\ncalvennia\r\n");
		previousFolder = fs::current_path();
		fs::current_path(temp.path());
		testhook::clearAnswers();
		testhook::clearShownMessages();
	}
	void TearDown() override {
		fs::current_path(previousFolder);
		EXPECT_EQ(testhook::pendingAnswers(), 0u);
		testhook::clearAnswers();
		testhook::clearShownMessages();
	}

	// New Candidate for a party: its default candidate in the editor.
	void startNewCandidate(TcandidateEditorForm& editor, const std::string& party) {
		answerClick(editor.startupForm.newCandidateButton);
		answerChoice(editor.loadForm, kScenario);
		answerChoice(editor.loadForm, party);
		testhook::answerNext(kResultOk);
		editor.runStartFlow();
		ASSERT_EQ(testhook::pendingAnswers(), 0u);
		ASSERT_EQ(editor.partyLabel.caption(), party);
	}

	// Options, then New Candidate of a party whose files fail to load: the failure's notice is
	// answered and the start window cancelled, leaving the editor as it was.
	void failNewCandidate(TcandidateEditorForm& editor, const std::string& party) {
		answerClick(editor.startupForm.newCandidateButton);
		answerChoice(editor.loadForm, kScenario);
		answerChoice(editor.loadForm, party);
		testhook::answerNext(kResultOk);
		answerClick(editor.startupForm.cancelButton);
		editor.optionsButton.click();
		ASSERT_EQ(testhook::pendingAnswers(), 0u);
	}

	// Options, then Edit Candidate of one of a party's candidate files.
	void reopenToEdit(TcandidateEditorForm& editor, const std::string& party, const std::string& file) {
		answerClick(editor.startupForm.editCandidateButton);
		answerChoice(editor.loadForm, kScenario);
		answerChoice(editor.loadForm, party);
		answerChoice(editor.loadForm, file);
		editor.optionsButton.click();
		ASSERT_EQ(testhook::pendingAnswers(), 0u);
	}

	// The candidates' folder as shipped and as the player's copy holds it.
	std::vector<std::string> candidateFolder() const {
		std::vector<std::string> names;
		std::error_code missing;
		for (const std::string& folder : {kCandidates, playerDataPath(kCandidates)})
			for (const auto& entry : fs::directory_iterator(folder, missing))
				names.push_back(folder + entry.path().filename().string());
		std::sort(names.begin(), names.end());
		return names;
	}

	TempDir temp;
	fs::path previousFolder;
};

} // namespace

TEST_F(EditorFlow, NewCandidateIsSavedEditedAndBuiltIntoAGame) {
	const LineList originalParty = loadTextFile(kCommonweal);
	TcandidateEditorForm editor;
	answerClick(editor.startupForm.newCandidateButton, "editor_start");
	answerChoice(editor.loadForm, kScenario, "editor_list_chooser");
	answerChoice(editor.loadForm, "Commonweal");
	testhook::answerNext(kResultOk);
	editor.optionsButton.click();
	ASSERT_EQ(testhook::pendingAnswers(), 0u);
	ASSERT_FALSE(shown().empty());
	EXPECT_EQ(shown().back().title, "New candidate");
	// The party's first listed candidate is the template.
	EXPECT_EQ(editor.firstNameEdit.text(), "Maud");
	EXPECT_EQ(editor.homestateComboBox.text(), "Bramwick");
	EXPECT_EQ(editor.saveButton.caption(), "Save Candidate As");
	EXPECT_FALSE(editor.removeCandidateButton.isVisible());

	editor.titleEdit.setText(" Mx. ");
	editor.firstNameEdit.setText("Ada");
	editor.lastNameEdit.setText("Quill");
	editor.changeSexButton.click();
	editor.ageMaskEdit.setText("61");
	editor.homestateComboBox.setItemIndex(3);
	editor.leadershipComboBox.setItemIndex(4);
	editor.frenchBonusComboBox.setItemIndex(4);
	editor.blurbMemo.setText("Harbour pilot\r\nturned mayor.\nKnown to all.");
	editor.crusadersListBox.setItemIndex(0);
	editor.removeCrusaderButton.click();
	editor.crusaderNameEdit.setText("Ivo Pell");
	editor.addCrusaderButton.click();
	editor.fundsMaskEdit.setText("150000");
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		TplatformCEForm& platform = editor.platformForm;
		EXPECT_EQ(platform.rows[0].issueName->caption(), "Taxation");
		EXPECT_EQ(platform.rows[17].issueName->caption(), "Public Debt");
		EXPECT_EQ(platform.rows[0].position->caption(), "Center-Left");
		EXPECT_EQ(platform.rows[0].description->caption(), "Raise taxes on high earners");
		platform.rows[0].arrows->click(UpDownButton::Up);
		platform.rows[0].arrows->click(UpDownButton::Up);
		platform.rows[17].arrows->click(UpDownButton::Down);
		EXPECT_EQ(platform.rows[0].position->caption(), "Center-Right");
		savePicture(platform, "editor_platform");
		platform.okButton.click();
		return testhook::ModalAnswer{};
	});
	editor.platformButton.click();
	savePicture(editor, "editor_candidate");

	answerFileName(editor.nameBoxForm, "quill.old", "editor_file_name");
	editor.saveButton.click();
	ASSERT_EQ(testhook::pendingAnswers(), 0u);

	const std::string fixture = readBytes(std::string(ZELK_SOURCE_DIR) + "/tests/fixtures/editor/quill.txt");
	ASSERT_FALSE(fixture.empty());
	EXPECT_EQ(readBytes(kCandidates + "quill.txt"), fixture);
	const Bitmap large = Bitmap::fromFile(kCandidates + "quilllarge_user.bmp");
	const Bitmap small = Bitmap::fromFile(kCandidates + "quillsmall_user.bmp");
	EXPECT_EQ(large.width(), 75);
	EXPECT_EQ(large.height(), 87);
	EXPECT_EQ(small.width(), 32);
	EXPECT_EQ(small.height(), 32);
	EXPECT_EQ(large.pixel(37, 40), editor.portraitLargeImage.picture().pixel(37, 40));
	// The party list gains the name before its end line; every other line stays as it was.
	LineList expectedParty = originalParty;
	expectedParty.insert(std::find(expectedParty.begin(), expectedParty.end(), "cwp_orme.txt") + 1, "quill.txt");
	EXPECT_EQ(loadTextFile(kCommonweal), expectedParty);
	// All of it in the player's copy of the scenario, which holds nothing else; the shipped files
	// stay as they were.
	std::set<std::string> written;
	for (const auto& entry : fs::recursive_directory_iterator(playerDataPath()))
		if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), playerDataPath()).string());
	EXPECT_EQ(written, (std::set<std::string>{kCandidates + "quill.txt", kCandidates + "quilllarge_user.bmp",
	                                          kCandidates + "quillsmall_user.bmp", kCommonweal}));
	EXPECT_FALSE(fs::exists(temp.file(kCandidates + "quill.txt")));
	EXPECT_EQ(loadTextFile(temp.file(kCommonweal)), originalParty);
	EXPECT_EQ(editor.titleEdit.text(), "Mx.");
	EXPECT_EQ(editor.saveButton.caption(), "Save Candidate");
	EXPECT_TRUE(editor.removeCandidateButton.isVisible());

	// Edited again from its file and written over it.
	reopenToEdit(editor, "Commonweal", "quill.txt");
	EXPECT_EQ(editor.firstNameEdit.text(), "Ada");
	EXPECT_EQ(editor.blurbMemo.text(), "Harbour pilotturned mayor.Known to all.");
	editor.firstNameEdit.setText("Adela");
	testhook::answerNext(kResultYes);
	editor.saveButton.click();
	EXPECT_EQ(shown().back().title, "Overwrite file?");
	std::string edited = fixture;
	edited.replace(edited.find("\r\nAda\r\n"), 7, "\r\nAdela\r\n");
	EXPECT_EQ(readBytes(kCandidates + "quill.txt"), edited);
	EXPECT_EQ(loadTextFile(kCommonweal), expectedParty);

	// The game's builder takes the candidate as the editor wrote it.
	ScenarioParties parties = loadPartyNames(kScenario);
	NewGameChoices choices;
	choices.folder = kScenario;
	choices.partyFiles = parties.files;
	for (const std::string& party : parties.files) {
		choices.slotTypes.push_back(choices.slotTypes.empty() ? "human" : "computer");
		choices.candidateFiles.push_back(loadPartyCandidates(kScenario, party).front());
	}
	choices.candidateFiles[1] = "quill.txt";
	choices.regionalism = 1;
	ErrorBoxCapture boxes;
	std::unique_ptr<Game> game = NewGameInitializer::buildGame(choices);
	ASSERT_TRUE(game) << (boxes.count() ? boxes.boxes()[0].text : "");
	EXPECT_EQ(boxes.count(), 0u);
	const Player& party = *game->getPlayer(1);
	const President& leader = party.getPresident();
	EXPECT_EQ(leader.getPartyName(), "Commonweal");
	EXPECT_EQ(leader.getTitle(), "Mx.");
	EXPECT_EQ(leader.getFirstName(), "Adela");
	EXPECT_EQ(leader.getLastName(), "Quill");
	EXPECT_EQ(leader.isFemale(), 0);
	EXPECT_EQ(leader.getAge(), 61);
	EXPECT_EQ(leader.getHomeRegion(), 3);
	EXPECT_EQ(leader.getLeadership(), 5);
	EXPECT_EQ(leader.getCharisma(), 4);
	EXPECT_EQ(leader.getPlatformPosition(0), 4);
	EXPECT_EQ(leader.getPlatformPosition(17), 1);
	EXPECT_EQ(leader.getFrenchDebateBonus(), 2);
	EXPECT_EQ(leader.getStartFunds(), 150000);
	EXPECT_NE(leader.getLargePortraitPath().find("quilllarge_user.bmp"), std::string::npos);
	EXPECT_EQ(party.getHQ().crusaders.getNamePool(),
	          (LineList{"Ronan Tulloch", "Eira Blaxland", "Gideon Lusk", "Hesper Wain", "Ivo Pell"}));
	EXPECT_EQ(leader.getRegionalBonuses(), (LineList{"Bramwick", "3", "Greyfell", "1"}));
	LineList mate = loadTextFile(kCandidates + "running_mates/rm_cwp_farrant.txt");
	cleanUpLines(mate);
	EXPECT_EQ(party.getVeep().firstName, mate[0]);
}

// Closing the start window chooses nothing: at the start it leaves the program, later it keeps
// what the editor shows.
TEST_F(EditorFlow, ClosingTheStartWindowIsNoChoice) {
	TcandidateEditorForm first;
	answerClose();
	first.runStartFlow();
	EXPECT_TRUE(first.hasEnded());
	EXPECT_EQ(first.candidateIndex, -1);

	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	editor.firstNameEdit.setText("Zed");
	answerClose();
	editor.optionsButton.click();
	EXPECT_FALSE(editor.hasEnded());
	EXPECT_EQ(editor.firstNameEdit.text(), "Zed");
	EXPECT_TRUE(editor.startupForm.cancelButton.isVisible());
}

// Shown on a screen smaller than itself, the editor is centred all the same, its corners off the
// screen ((400 - 696) / 2, (300 - 474) / 2).
TEST_F(EditorFlow, TheEditorIsCentredEvenOnASmallerScreen) {
	SmallScreen screen(400, 300);
	TcandidateEditorForm editor;
	answerClose();
	editor.show();
	EXPECT_EQ(std::pair(editor.left(), editor.top()), std::pair(-148, -87));
	editor.hide();
}

// A load that fails part-way leaves the loaded candidate, its party and its edits as they were.
TEST_F(EditorFlow, AFailedLoadKeepsTheCandidate) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	editor.firstNameEdit.setText("Zed");
	const LineList freeholdCandidates = loadPartyCandidates(kScenario, "freehold.txt");
	LineList damaged = loadTextFile(kCandidates + freeholdCandidates.front());
	damaged.erase(std::find(damaged.begin(), damaged.end(), "@crusaders"));
	ASSERT_TRUE(saveTextFileSafely(kCandidates + freeholdCandidates.front(), damaged));

	ASSERT_NO_FATAL_FAILURE(failNewCandidate(editor, "Freehold League"));
	ASSERT_GE(shown().size(), 2u);
	EXPECT_NE(shown().back().text.find(freeholdCandidates.front()), std::string::npos) << shown().back().text;
	EXPECT_EQ(editor.partyLabel.caption(), "Commonweal");
	EXPECT_EQ(editor.partyFiles[editor.partyIndex], "commonweal.txt");
	EXPECT_EQ(editor.candidate.lastName, "Penrose");
	EXPECT_EQ(editor.firstNameEdit.text(), "Zed");
}

// A fault in the player's copy of the scenario is refused under the copy's name, at the line the copy
// itself has, and a file name that leads out of the folder under the name of the file that holds it.
TEST_F(EditorFlow, AFaultInThePlayersCopyNamesTheCopy) {
	auto putMine = [](const std::string& relative, const LineList& lines) {
		fs::create_directories(fs::path(playerDataPath(relative)).parent_path());
		ASSERT_TRUE(saveTextFileSafely(relative, lines));
		ASSERT_TRUE(fs::is_regular_file(playerDataPath(relative)));
	};
	struct Case {
		const char* fault;
		std::string file;
		int index; // of the damaged line among the cleaned lines
		const char* value;
		std::function<void()> read;
		const char* why;
	} const cases[] = {
	    {"a party count past 16", "scenarios/calvennia/scenario.kvx", 12, "17", [] { loadPartyNames(kScenario); },
	     "the party count 17 is outside 1..16"},
	    {"a trend party count past 16", "scenarios/calvennia/electorate_trends.kvx", 0, "17",
	     [] { loadRegionNames(kScenario); }, "the trend party count 17 is outside 0..16"},
	};
	for (const Case& c : cases) {
		// The copy changes the value of the raw line that holds the cleaned line, and puts a comment
		// and a blank line above it, which push it two lines further down than the shipped one.
		LineList mine = loadTextFile(c.file), cleaned = mine;
		std::vector<int> numbers;
		cleanUpLinesKeepingNumbers(cleaned, numbers);
		const int shippedLine = numbers[size_t(c.index)] - 1;
		mine[size_t(shippedLine)] = c.value;
		mine.insert(mine.begin() + shippedLine, {"// changed below", ""});
		putMine(c.file, mine);
		try {
			c.read();
			ADD_FAILURE() << c.fault << ": read";
		} catch (const FileError& error) {
			EXPECT_EQ(error.file(), playerDataPath(c.file)) << c.fault << ": " << error.what();
			EXPECT_EQ(error.line(), shippedLine + 2) << c.fault << ": " << error.what();
			EXPECT_EQ(error.reason(), c.why) << c.fault;
		}
		fs::remove(playerDataPath(c.file));
	}

	// The party's first candidate file, which New Candidate reads, named out of the folder.
	LineList party = loadTextFile(kCommonweal);
	const auto candidates = std::find(party.begin(), party.end(), "@candidates");
	ASSERT_NE(candidates, party.end());
	candidates[1] = "../../../../candidate.txt";
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	putMine(kCommonweal, party);
	ASSERT_NO_FATAL_FAILURE(failNewCandidate(editor, "Commonweal"));
	ASSERT_FALSE(shown().empty());
	EXPECT_EQ(shown().back().text.rfind(playerDataPath(kCommonweal) + ": ", 0), 0u) << shown().back().text;
	EXPECT_NE(shown().back().text.find("leads out of the folder"), std::string::npos) << shown().back().text;
}

// While the new-candidate notice is up, the window behind it already shows the new party's
// default candidate, not the one edited before.
TEST_F(EditorFlow, TheNoticeComesOverTheNewCandidate) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	editor.firstNameEdit.setText("Zed");
	editor.blurbMemo.clear();
	editor.blurbMemo.addLine("typed before");
	std::string party, firstName, blurb;
	answerClick(editor.startupForm.newCandidateButton);
	answerChoice(editor.loadForm, kScenario);
	answerChoice(editor.loadForm, "Freehold League");
	testhook::answerNext([&](const testhook::ModalRequest& request) {
		EXPECT_EQ(request.title, "New candidate");
		party = editor.partyLabel.caption();
		firstName = editor.firstNameEdit.text();
		blurb = editor.blurbMemo.text();
		return testhook::ModalAnswer{kResultOk, ""};
	});
	editor.optionsButton.click();
	ASSERT_EQ(testhook::pendingAnswers(), 0u);
	EXPECT_EQ(party, "Freehold League");
	EXPECT_NE(firstName, "Zed");
	EXPECT_EQ(firstName, editor.candidate.firstName);
	EXPECT_EQ(blurb.find("typed before"), std::string::npos) << blurb;
}

// A loaded value longer than a field takes when typed is saved whole.
TEST_F(EditorFlow, LongLoadedValuesAreNotCut) {
	LineList lines = loadTextFile(kCandidates + "cwp_penrose.txt");
	*std::find(lines.begin(), lines.end(), "Penrose") = "Penrose-Harcourt";
	const std::string blurb(450, 'b');
	*(std::find(lines.begin(), lines.end(), "@candidate blurb") + 1) = blurb;
	ASSERT_TRUE(saveTextFileSafely(kCandidates + "cwp_penrose.txt", lines));
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	EXPECT_EQ(editor.lastNameEdit.text(), "Penrose-Harcourt");
	EXPECT_EQ(editor.blurbMemo.text(), blurb);
	answerFileName(editor.nameBoxForm, "long");
	ASSERT_TRUE(editor.saveCandidate());
	LineList saved = loadTextFile(kCandidates + "long.txt");
	EXPECT_EQ(saved[2], "Penrose-Harcourt");
	EXPECT_NE(std::find(saved.begin(), saved.end(), blurb), saved.end());
}

// Every refusal names its field and writes nothing.
TEST_F(EditorFlow, SaveRefusalsWriteNothing) {
	struct Case {
		const char* title;
		const char* text;
		void (*change)(TcandidateEditorForm&);
	};
	const char* const misread = "\" begins with \"//\" or \"@\", which the game would not read as a value. "
	                            "Change it before saving.";
	const std::string lastName = std::string("The last name \"//x") + misread;
	const std::string blurb = std::string("The blurb \"@end") + misread;
	const Case cases[] = {
	    {"Invalid age", "Make sure the candidate's age is all numbers.",
	     [](TcandidateEditorForm& e) { e.ageMaskEdit.setText("4a"); }},
	    {"Invalid age", "Make sure the candidate's age is all numbers.",
	     [](TcandidateEditorForm& e) { e.ageMaskEdit.setText("99999999999"); }},
	    {"Invalid funds", "Make sure the starting funds box is all numbers.",
	     [](TcandidateEditorForm& e) { e.fundsMaskEdit.setText("-5"); }},
	    {"Not enough crusaders", "Need 5 crusaders. Please add a crusader(s).",
	     [](TcandidateEditorForm& e) { e.crusadersListBox.deleteItem(0); }},
	    {"No home region chosen", "Choose the candidate's home region before saving.",
	     [](TcandidateEditorForm& e) { e.homestateComboBox.setItemIndex(-1); }},
	    {"No Stamina chosen", "Choose the candidate's Stamina before saving.",
	     [](TcandidateEditorForm& e) { e.staminaComboBox.setItemIndex(-1); }},
	    {"No French debating bonus chosen", "Choose the candidate's French debating bonus before saving.",
	     [](TcandidateEditorForm& e) { e.frenchBonusComboBox.setItemIndex(-1); }},
	    {"Cannot save this candidate", lastName.c_str(), [](TcandidateEditorForm& e) { e.lastNameEdit.setText("//x"); }},
	    {"Cannot save this candidate", blurb.c_str(), [](TcandidateEditorForm& e) { e.blurbMemo.setText("@end"); }},
	    {"Cannot save this candidate", "A crusader's name is blank. Give every crusader a name before saving.",
	     [](TcandidateEditorForm& e) {
		     e.crusadersListBox.deleteItem(4);
		     e.crusaderNameEdit.setText(" ");
		     e.addCrusaderButton.click();
	     }},
	};
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::vector<std::string> files = candidateFolder();
	const std::string party = readBytes(kCommonweal);
	for (const Case& c : cases) {
		startNewCandidate(editor, "Commonweal");
		c.change(editor);
		testhook::clearShownMessages();
		EXPECT_FALSE(editor.saveCandidate()) << c.title;
		ASSERT_EQ(shown().size(), 1u) << c.title;
		EXPECT_EQ(shown()[0].title, c.title);
		EXPECT_EQ(shown()[0].text, c.text);
		EXPECT_EQ(candidateFolder(), files) << c.title;
		EXPECT_EQ(readBytes(kCommonweal), party) << c.title;
		EXPECT_EQ(editor.saveButton.caption(), "Save Candidate As");
	}
}

// The crusader and running-mate lists refuse to grow past five crusaders, to remove without a
// selection and to lose their last running mate: each refusal says why and changes neither list.
TEST_F(EditorFlow, ListRefusalsSayWhyAndChangeNothing) {
	struct Case {
		const char* title;
		const char* text;
		void (*prepare)(TcandidateEditorForm&);
		void (*act)(TcandidateEditorForm&);
	};
	const Case cases[] = {
	    {"Too many crusaders", "Too many crusaders. Remove a crusader first.",
	     [](TcandidateEditorForm& e) { e.crusaderNameEdit.setText("Ivo Pell"); },
	     [](TcandidateEditorForm& e) { e.addCrusaderButton.click(); }},
	    {"No crusader selected", "Select a crusader first.",
	     [](TcandidateEditorForm& e) { e.crusadersListBox.setItemIndex(-1); },
	     [](TcandidateEditorForm& e) { e.removeCrusaderButton.click(); }},
	    {"No running mate selected", "Select a running mate first.",
	     [](TcandidateEditorForm& e) { e.runningMatesListBox.setItemIndex(-1); },
	     [](TcandidateEditorForm& e) { e.removeRMButtonClick(); }},
	    {"Can't delete running mate", "You need to have at least 1 running mate.",
	     [](TcandidateEditorForm& e) {
		     while (e.runningMatesListBox.count() > 1) e.runningMatesListBox.deleteItem(1);
		     e.runningMatesListBox.setItemIndex(0);
	     },
	     [](TcandidateEditorForm& e) { e.removeRMButtonClick(); }},
	};
	TcandidateEditorForm editor;
	for (const Case& c : cases) {
		startNewCandidate(editor, "Commonweal");
		ASSERT_EQ(editor.crusadersListBox.count(), 5) << c.title;
		c.prepare(editor);
		const std::vector<std::string> crusaders = editor.crusadersListBox.items();
		const std::vector<std::string> mates = editor.runningMatesListBox.items();
		ASSERT_FALSE(mates.empty()) << c.title;
		testhook::clearShownMessages();
		c.act(editor);
		ASSERT_EQ(shown().size(), 1u) << c.title;
		EXPECT_EQ(shown()[0].title, c.title);
		EXPECT_EQ(shown()[0].text, c.text);
		EXPECT_EQ(editor.crusadersListBox.items(), crusaders) << c.title;
		EXPECT_EQ(editor.runningMatesListBox.items(), mates) << c.title;
	}
}

// The portraits are written before the candidate file and the party list; a failure stops there,
// and the saved state shows only when all three were written.
TEST_F(EditorFlow, AFailedWriteStopsTheSave) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::string party = readBytes(kCommonweal);
	// A folder where the large portrait would go cannot be replaced by a picture.
	fs::create_directories(playerDataPath(kCandidates + "blockedlarge_user.bmp"));
	answerFileName(editor.nameBoxForm, "blocked");
	EXPECT_FALSE(editor.saveCandidate());
	EXPECT_EQ(shown().back().title, "Could not save");
	EXPECT_FALSE(fileExists(kCandidates + "blocked.txt"));
	EXPECT_FALSE(fileExists(kCandidates + "blockedsmall_user.bmp"));
	EXPECT_EQ(readBytes(kCommonweal), party);
	EXPECT_FALSE(editor.removeCandidateButton.isVisible());

	// A party file whose list has lost its end keeps the candidate out and says so; before that, a
	// name whose portrait is taken asks first, and No keeps that portrait.
	LineList lines = loadTextFile(kCommonweal);
	lines.erase(std::find(lines.begin(), lines.end(), "cwp_orme.txt") + 1);
	ASSERT_TRUE(saveTextFileSafely(kCommonweal, lines));
	const std::string unclosed = readBytes(kCommonweal);
	temp.write("scenarios/calvennia/parties/candidates/takensmall_user.bmp", "another candidate's");
	answerFileName(editor.nameBoxForm, "taken");
	testhook::answerNext(kResultNo);
	answerFileName(editor.nameBoxForm, ".quill");
	answerFileName(editor.nameBoxForm, "../quill");
	answerFileName(editor.nameBoxForm, "running_mates/quill");
	testhook::answerNext(kResultOk);
	answerFileName(editor.nameBoxForm, "quill");
	testhook::clearShownMessages();
	EXPECT_FALSE(editor.saveCandidate());
	ASSERT_EQ(shown().size(), 3u);
	EXPECT_EQ(shown()[0].title, "Portraits already exist");
	EXPECT_EQ(shown()[1].title, "Could not save");
	EXPECT_EQ(shown()[2].title, "Could not add to party");
	// The party file written above is the player's copy, and the refusal names the copy read and the
	// line of its list ("@candidates" is its 8th line).
	EXPECT_EQ(shown()[2].text, playerDataPath(kCommonweal) +
	                               ", line 8: the party's \"@candidates\" list has no closing \"@end\"; the "
	                               "candidate cannot be added to the party, so nothing was saved.");
	EXPECT_FALSE(fileExists(kCandidates + "running_mates/quill.txt"));
	EXPECT_EQ(readBytes(kCandidates + "takensmall_user.bmp"), "another candidate's");
	EXPECT_FALSE(fileExists(kCandidates + "quill.txt"));
	EXPECT_FALSE(fileExists(kCandidates + "quilllarge_user.bmp"));
	EXPECT_FALSE(fileExists(kCandidates + "quillsmall_user.bmp"));
	EXPECT_EQ(readBytes(kCommonweal), unclosed);
	EXPECT_EQ(editor.saveButton.caption(), "Save Candidate As");
	EXPECT_FALSE(editor.removeCandidateButton.isVisible());
}

// A player's copy of the party file whose list the editor cannot edit refuses a new candidate before
// anything is written, and a removal before the file is changed, each in the words, file and line
// that opening the party meets it with.
TEST_F(EditorFlow, ADamagedPartyFileRefusesSaveAndRemovalWritingNothing) {
	const LineList shipped = loadTextFile(kCommonweal);
	const std::string copy = playerDataPath(kCommonweal);
	// A comment and a blank line on top put the copy's lines two below the shipped ones.
	LineList moved = shipped;
	moved.insert(moved.begin(), {"// the player's own", ""});
	struct Case {
		const char* fault;
		std::function<void()> damage;
		// The line opening names, counted from 1 in the copy; 0 for none.
		int line;
		// "" where the reason is the platform's, not the editor's.
		std::string reason;
	};
	const auto withList = [](LineList lines, const std::string& from, const std::string& to) {
		*std::find(lines.begin(), lines.end(), from) = to;
		return lines;
	};
	const std::string unclosed = "the party's \"@candidates\" list has no closing \"@end\"";
	const Case cases[] = {
	    {"the list lost its end",
	     [&] {
		     LineList lines = moved;
		     lines.erase(std::find(lines.begin(), lines.end(), "cwp_orme.txt") + 1);
		     ASSERT_TRUE(saveTextFileSafely(kCommonweal, lines));
	     },
	     10, unclosed},
	    {"no list",
	     [&] { ASSERT_TRUE(saveTextFileSafely(kCommonweal, withList(moved, "@candidates", "candidates"))); }, 0,
	     "the party file has no \"@candidates\" list"},
	    {"a folder where the copy is", [&] { fs::create_directories(copy); }, 0, ""},
	};
	for (const Case& c : cases) {
		fs::remove_all(copy);
		TcandidateEditorForm saver, remover;
		ASSERT_NO_FATAL_FAILURE(startNewCandidate(saver, "Commonweal"));
		ASSERT_NO_FATAL_FAILURE(reopenToEdit(remover, "Commonweal", "cwp_orme.txt"));
		ASSERT_NO_FATAL_FAILURE(c.damage());
		const std::vector<std::string> files = candidateFolder();
		const auto partyFile = [&] { return fs::is_regular_file(copy) ? readBytes(copy) : "(a folder)"; };
		const std::string party = partyFile();

		// Opening the party: the refusal the other two repeat.
		testhook::clearShownMessages();
		ASSERT_NO_FATAL_FAILURE(failNewCandidate(saver, "Commonweal"));
		ASSERT_FALSE(shown().empty()) << c.fault;
		const std::string opening = shown().front().text;
		if (c.reason.empty())
			EXPECT_EQ(opening.rfind(copy + ": ", 0), 0u) << c.fault << ": " << opening;
		else if (c.line > 0)
			EXPECT_EQ(opening, copy + ", line " + std::to_string(c.line) + ": " + c.reason) << c.fault;
		else
			EXPECT_EQ(opening, copy + ": " + c.reason) << c.fault;

		testhook::clearShownMessages();
		answerFileName(saver.nameBoxForm, "quill");
		EXPECT_FALSE(saver.saveCandidate()) << c.fault;
		ASSERT_EQ(shown().size(), 1u) << c.fault;
		EXPECT_EQ(shown()[0].title, "Could not add to party") << c.fault;
		EXPECT_EQ(shown()[0].text, opening + "; the candidate cannot be added to the party, so nothing was saved.")
		    << c.fault;
		EXPECT_EQ(candidateFolder(), files) << c.fault;
		EXPECT_EQ(saver.saveButton.caption(), "Save Candidate As") << c.fault;
		EXPECT_FALSE(saver.removeCandidateButton.isVisible()) << c.fault;

		testhook::clearShownMessages();
		testhook::answerNext(kResultYes);
		remover.removeCandidateButton.click();
		ASSERT_EQ(shown().size(), 2u) << c.fault;
		EXPECT_EQ(shown()[1].title, "Cannot remove candidate") << c.fault;
		EXPECT_EQ(shown()[1].text, opening + "; nothing was changed.") << c.fault;
		EXPECT_FALSE(remover.hasEnded()) << c.fault;
		EXPECT_EQ(partyFile(), party) << c.fault;
		EXPECT_EQ(candidateFolder(), files) << c.fault;
	}
}

// A save writes every file before it puts any in place: a failure at any of them, the last portrait,
// the candidate file or the party's list, leaves the candidates folder and the party file as they were.
TEST_F(EditorFlow, AFailedWriteLeavesNoFileBehind) {
	// The party file in a folder of its own, whose player's copy cannot be made: the shipped file is
	// read, and a write to the copy fails, while the candidates folder can be written.
	const std::string sub = "scenarios/calvennia/parties/sub/";
	fs::create_directories(sub);
	fs::copy_file(kCommonweal, sub + "commonweal.txt");
	ASSERT_TRUE(saveTextFileSafely("scenarios/calvennia/scenario.kvx",
	                               [] {
		                               LineList lines = loadTextFile("scenarios/calvennia/scenario.kvx");
		                               *std::find(lines.begin(), lines.end(), "commonweal.txt") = "sub/commonweal.txt";
		                               return lines;
	                               }()));
	struct Case {
		const char* name;
		// A folder where this file of the save goes.
		std::string blocked;
		const char* title;
		std::string textStart;
	};
	const std::string copies = playerDataPath(kCandidates);
	const Case cases[] = {
	    {"small", copies + "smallsmall_user.bmp", "Could not save",
	     "Could not save the portrait smallsmall_user.bmp (a folder stands where the file goes)"},
	    {"file", copies + "file.txt", "Could not save",
	     "Could not save that file name - you might have used some illegal characters. Try again with another "
	     "file name."},
	    {"party", playerDataPath("scenarios/calvennia/parties/sub"), "Could not add to party",
	     "The party file " + playerDataPath(sub + "commonweal.txt") + " (cannot make the folder "},
	};
	for (const Case& c : cases) {
		TcandidateEditorForm editor;
		ASSERT_NO_FATAL_FAILURE(startNewCandidate(editor, "Commonweal"));
		if (c.name == std::string("party")) {
			fs::create_directories(fs::path(c.blocked).parent_path());
			std::ofstream(c.blocked) << "in the way";
		} else {
			fs::create_directories(c.blocked);
		}
		const std::vector<std::string> files = candidateFolder();
		const std::string party = readBytes(sub + "commonweal.txt");
		testhook::clearShownMessages();
		answerFileName(editor.nameBoxForm, c.name);
		EXPECT_FALSE(editor.saveCandidate()) << c.name;
		ASSERT_EQ(shown().size(), 1u) << c.name;
		EXPECT_EQ(shown()[0].title, c.title) << c.name;
		EXPECT_EQ(shown()[0].text.rfind(c.textStart, 0), 0u) << c.name << ": " << shown()[0].text;
		EXPECT_EQ(candidateFolder(), files) << c.name;
		EXPECT_EQ(readBytes(sub + "commonweal.txt"), party) << c.name;
		EXPECT_FALSE(fs::exists(playerDataPath(sub + "commonweal.txt"))) << c.name;
		EXPECT_FALSE(editor.removeCandidateButton.isVisible()) << c.name;
	}
}

// Links planted under the names the writers of a save could give their temporary files (the
// portraits', the candidate file's, the party list's, a running mate's) are passed over: the files
// they lead to stay as they were and the save is made whole.
TEST_F(EditorFlow, ASaveNeverWritesThroughALinkAtATemporaryName) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::string copies = playerDataPath(kCandidates);
	fs::create_directories(copies + "running_mates");
	fs::create_directories(temp.file("elsewhere"));
	fs::copy_file(kCommonweal, playerDataPath(kCommonweal));
	std::vector<PlantedLinks> planted;
	for (const std::string& target : {copies + "quilllarge_user.bmp", copies + "quillsmall_user.bmp",
	                                  copies + "quill.txt", playerDataPath(kCommonweal), copies + "running_mates/rm_quill"})
		planted.emplace_back(target, temp.file("elsewhere"));

	answerFileName(editor.nameBoxForm, "quill");
	ASSERT_TRUE(editor.saveCandidate());
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		editor.newRMForm.fileNameEdit.setText("rm_quill");
		editor.newRMForm.Button1.click();
		return testhook::ModalAnswer{};
	});
	editor.createRMButton.click();
	for (const PlantedLinks& links : planted)
		EXPECT_TRUE(links.untouched());
	EXPECT_EQ(Bitmap::fromFile(kCandidates + "quilllarge_user.bmp").width(), 75);
	EXPECT_EQ(Bitmap::fromFile(kCandidates + "quillsmall_user.bmp").width(), 32);
	const LineList written = loadCandidateLines(kScenario, "quill.txt");
	ASSERT_GT(written.size(), 4u);
	EXPECT_EQ(written[3], "quilllarge_user.bmp");
	EXPECT_EQ(loadPartyCandidates(kScenario, "commonweal.txt").back(), "quill.txt");
	EXPECT_EQ(loadTextFile(kCandidates + "running_mates/rm_quill").size(), 11u);
	EXPECT_EQ(editor.runningMatesListBox.items().back(), "rm_quill");
}

// A name whose portraits' names pass what the folder takes is refused when typed, saying how long
// it may be, and asked again; the longest allowed saves whole. The limit is the system's own, asked
// of the folder the files go to, less the 14 characters a portrait's name adds.
TEST_F(EditorFlow, AFileNameTooLongForItsPortraitsIsRefusedNamingTheLimit) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::string copies = playerDataPath(kCandidates);
	fs::create_directories(copies);
	const long longestName = ::pathconf(copies.c_str(), _PC_NAME_MAX);
	ASSERT_GT(longestName, 100);
	const size_t longest = static_cast<size_t>(longestName) - 14;
	const std::string party = readBytes(kCommonweal);
	const std::vector<std::string> files = candidateFolder();
	answerFileName(editor.nameBoxForm, std::string(longest + 1, 'q'));
	testhook::answerNext(kResultOk);
	answerClose();
	testhook::clearShownMessages();
	EXPECT_FALSE(editor.saveCandidate());
	ASSERT_EQ(shown().size(), 1u);
	EXPECT_EQ(shown()[0].title, "Could not save");
	EXPECT_EQ(shown()[0].text, "That file name is too long: it may have at most " + std::to_string(longest) +
	                               " characters, since its portraits' file names add 14 to it and a file name may "
	                               "have at most " +
	                               std::to_string(longestName) + ". Try again with a shorter file name.");
	EXPECT_EQ(candidateFolder(), files);
	EXPECT_EQ(readBytes(kCommonweal), party);

	const std::string base(longest, 'q');
	answerFileName(editor.nameBoxForm, base);
	ASSERT_TRUE(editor.saveCandidate());
	EXPECT_EQ(Bitmap::fromFile(kCandidates + base + "large_user.bmp").height(), 87);
	EXPECT_EQ(Bitmap::fromFile(kCandidates + base + "small_user.bmp").height(), 32);
	EXPECT_EQ(loadCandidateLines(kScenario, base + ".txt").at(4), base + "small_user.bmp");
	EXPECT_EQ(folderEntries(copies), (std::vector<std::string>{base + ".txt", base + "large_user.bmp",
	                                                             base + "small_user.bmp"}));
}

// A disk that runs full is named as the reason, whichever file of a save meets it (a portrait, the
// candidate file after its portraits, a running mate), and nothing is left behind: the disk holds
// what it held, the party file stays as it was and the save does not show as made.
TEST_F(EditorFlow, AFullDiskIsNamedAsTheReasonAndNothingIsLeft) {
	const std::string copies = playerDataPath(kCandidates);
	fs::create_directories(copies);
	const SmallDisk disk(copies, 256 << 10);
	if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
	fs::create_directory(copies + "running_mates");
	// How much a whole save takes: its portraits and its candidate file, which takes a page.
	std::uint64_t save = disk.freeBytes();
	{
		TcandidateEditorForm editor;
		startNewCandidate(editor, "Commonweal");
		answerFileName(editor.nameBoxForm, "probe");
		ASSERT_TRUE(editor.saveCandidate());
		save -= disk.freeBytes();
		for (const char* file : {"probe.txt", "probelarge_user.bmp", "probesmall_user.bmp"})
			fs::remove(copies + file);
	}
	const std::uint64_t page = ::sysconf(_SC_PAGESIZE);
	const std::string disk_full = ": the disk is full. Nothing was saved; make room on the disk and try again.";
	const struct {
		const char* name;
		std::uint64_t room; // left on the disk
		std::string text;
	} cases[] = {
	    {"portraits", 0, "Could not save the portrait portraitslarge_user.bmp" + disk_full},
	    {"file", save - page, "Could not save the candidate file file.txt" + disk_full},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		fs::remove(copies + "filler");
		disk.fillLeaving(c.room);
		TcandidateEditorForm editor;
		ASSERT_NO_FATAL_FAILURE(startNewCandidate(editor, "Commonweal"));
		const std::vector<std::string> files = folderEntries(copies);
		const std::string party = readBytes(kCommonweal);
		testhook::clearShownMessages();
		answerFileName(editor.nameBoxForm, c.name);
		EXPECT_FALSE(editor.saveCandidate());
		ASSERT_EQ(shown().size(), 1u);
		EXPECT_EQ(shown()[0].title, "Could not save");
		EXPECT_EQ(shown()[0].text, c.text);
		EXPECT_EQ(folderEntries(copies), files);
		EXPECT_EQ(disk.freeBytes(), c.room);
		EXPECT_EQ(readBytes(kCommonweal), party);
		EXPECT_FALSE(editor.removeCandidateButton.isVisible());
	}

	fs::remove(copies + "filler");
	disk.fillLeaving(0);
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::vector<std::string> mates = editor.runningMatesListBox.items();
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		editor.newRMForm.fileNameEdit.setText("rm_full");
		editor.newRMForm.Button1.click();
		return testhook::ModalAnswer{};
	});
	testhook::clearShownMessages();
	editor.createRMButton.click();
	ASSERT_EQ(shown().size(), 1u);
	EXPECT_EQ(shown()[0].title, "Could not save running mate file");
	EXPECT_EQ(shown()[0].text, "Could not save the running mate file rm_full" + disk_full);
	EXPECT_EQ(folderEntries(copies + "running_mates"), std::vector<std::string>{});
	EXPECT_EQ(editor.runningMatesListBox.items(), mates);
}

TEST_F(EditorFlow, RemovingACandidate) {
	TcandidateEditorForm editor;
	const LineList party = loadTextFile(kCommonweal);
	answerClick(editor.startupForm.editCandidateButton);
	answerChoice(editor.loadForm, kScenario);
	answerChoice(editor.loadForm, "Commonweal");
	answerChoice(editor.loadForm, "cwp_orme.txt");
	editor.runStartFlow();
	EXPECT_TRUE(editor.removeCandidateButton.isVisible());
	testhook::answerNext(kResultYes);
	testhook::answerNext(kResultOk);
	answerClick(editor.startupForm.exitButton);
	testhook::clearShownMessages();
	editor.removeCandidateButton.click();
	ASSERT_GE(shown().size(), 2u);
	EXPECT_EQ(shown()[0].title, "Remove candidate?");
	EXPECT_EQ(shown()[0].text, "Are you sure you want to remove this candidate from the party? (You will not be able to "
	                           "retrieve this file at a later date.)");
	EXPECT_EQ(shown()[1].title, "Candidate removed");
	EXPECT_EQ(shown()[1].text, "Candidate removed from party");
	LineList expected = party;
	expected.erase(std::find(expected.begin(), expected.end(), "cwp_orme.txt"));
	EXPECT_EQ(loadTextFile(kCommonweal), expected);
	EXPECT_TRUE(fileExists(kCandidates + "cwp_orme.txt"));
	EXPECT_TRUE(editor.hasEnded());

	// A party's only candidate stays.
	TcandidateEditorForm only;
	answerClick(only.startupForm.editCandidateButton);
	answerChoice(only.loadForm, kScenario);
	answerChoice(only.loadForm, "Skerrin Isles Alliance");
	answerChoice(only.loadForm, "sia_innes.txt");
	only.runStartFlow();
	const std::string skerrin = readBytes("scenarios/calvennia/parties/skerrin_isles.txt");
	testhook::answerNext(kResultYes);
	only.removeCandidateButton.click();
	EXPECT_EQ(shown().back().title, "Cannot remove candidate");
	EXPECT_EQ(shown().back().text,
	          "sia_innes.txt is the party's only candidate, and a party needs one; nothing was changed.");
	EXPECT_EQ(readBytes("scenarios/calvennia/parties/skerrin_isles.txt"), skerrin);

	// A party file whose list lost its end after the candidate was loaded, in the player's copy: the
	// refusal names the copy.
	TcandidateEditorForm damaged;
	reopenToEdit(damaged, "Commonweal", "cwp_penrose.txt");
	ASSERT_TRUE(damaged.removeCandidateButton.isVisible());
	LineList unclosed = party;
	unclosed.erase(std::find(unclosed.begin(), unclosed.end(), "cwp_orme.txt") + 1);
	ASSERT_TRUE(saveTextFileSafely(kCommonweal, unclosed));
	ASSERT_TRUE(fs::is_regular_file(playerDataPath(kCommonweal)));
	testhook::answerNext(kResultYes);
	damaged.removeCandidateButton.click();
	EXPECT_EQ(shown().back().title, "Cannot remove candidate");
	EXPECT_EQ(shown().back().text, playerDataPath(kCommonweal) +
	                                   ", line 8: the party's \"@candidates\" list has no closing \"@end\"; "
	                                   "nothing was changed.");
	EXPECT_EQ(loadTextFile(kCommonweal), unclosed);

	// A party file that cannot be written: the player's copy of the parties' folder is a file, so the
	// shipped party file is read and its copy cannot be made. The refusal names the copy the write
	// went to, not the shipped file nor the name the scenario gives it.
	fs::remove_all(playerDataPath("scenarios/calvennia/parties"));
	TcandidateEditorForm blocked;
	reopenToEdit(blocked, "Commonweal", "cwp_penrose.txt");
	ASSERT_TRUE(blocked.removeCandidateButton.isVisible());
	{
		std::ofstream(playerDataPath("scenarios/calvennia/parties")) << "in the way";
	}
	testhook::answerNext(kResultYes);
	blocked.removeCandidateButton.click();
	EXPECT_EQ(shown().back().title, "Could not save");
	const std::string& refusal = shown().back().text;
	const std::string named = "Could not save the party file " + playerDataPath(kCommonweal) + " (cannot make the folder ";
	EXPECT_EQ(refusal.rfind(named, 0), 0u) << refusal;
	EXPECT_TRUE(refusal.ends_with("; the candidate is still listed.")) << refusal;
	EXPECT_EQ(loadTextFile(kCommonweal), party);
}

// A chosen picture, BMP or JPEG, is scaled into the portrait and written into the portrait files of
// the candidate saved, not of the one it was loaded from; an unreadable one changes nothing.
TEST_F(EditorFlow, ChosenPortraitsAreSavedWithTheCandidate) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::string template_ = kCandidates + editor.candidate.largePortrait;
	const std::string templateBytes = readBytes(template_);
	Bitmap picture(150, 174, 0x0000FF);
	picture.canvas().brush = Brush{0xFF0000};
	picture.canvas().fillRect({0, 0, 150, 87});
	ASSERT_TRUE(picture.saveToFile(temp.file("chosen.bmp")));
	temp.write("broken.bmp", "BM not a picture");

	testhook::answerNextFile(temp.file("broken.bmp"));
	testhook::answerNext(kResultOk);
	editor.loadPortraitButton.click();
	EXPECT_EQ(shown().back().title, "File Error");
	testhook::answerNextFile(temp.file("chosen.bmp"));
	editor.loadPortraitButton.click();
	testhook::answerNextFile(temp.file("chosen.bmp"));
	editor.loadSmallPortraitButton.click();
	EXPECT_EQ(fs::current_path(), fs::path(temp.path()));

	answerFileName(editor.nameBoxForm, "quill");
	ASSERT_TRUE(editor.saveCandidate());
	const Bitmap large = Bitmap::fromFile(kCandidates + "quilllarge_user.bmp");
	const Bitmap small = Bitmap::fromFile(kCandidates + "quillsmall_user.bmp");
	ASSERT_EQ(large.width(), 75);
	ASSERT_EQ(small.height(), 32);
	EXPECT_EQ(large.pixel(10, 10), 0xFF0000u);
	EXPECT_EQ(large.pixel(10, 80), 0x0000FFu);
	EXPECT_EQ(small.pixel(5, 5), 0xFF0000u);
	EXPECT_EQ(small.pixel(5, 28), 0x0000FFu);
	EXPECT_EQ(readBytes(template_), templateBytes);
	EXPECT_EQ(editor.candidate.largePortrait, "quilllarge_user.bmp");
}

// The arrows hold the position within Left and Right, a damaged position comes back into range,
// and Cancel hands nothing back.
TEST_F(EditorFlow, PlatformDialogKeepsPositionsInRange) {
	const std::string longText =
	    "Raise taxes on high earners and on every fortune made in the mill towns, the ports and the mines, "
	    "and spend all of it on schools, hospitals, railways and the pensions of those who built the country";
	LineList scenario = loadTextFile("scenarios/calvennia/scenario.kvx");
	*std::find(scenario.begin(), scenario.end(), "Raise taxes on high earners") = longText;
	const std::string longWord = "Universal" + std::string(60, 'm') + "care";
	*std::find(scenario.begin(), scenario.end(), "A single public health service, free for all") = longWord;
	ASSERT_TRUE(saveTextFileSafely("scenarios/calvennia/scenario.kvx", scenario));
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	editor.candidate.platform[1] = 1;
	testhook::answerNext([&editor, &longText, &longWord](const testhook::ModalRequest&) {
		// A description of three lines shows its first line, then its second cut with " ... ".
		const TplatformCEForm::Row& row = editor.platformForm.rows[0];
		const std::string first = row.description->caption();
		const std::string second = row.description2->caption();
		EXPECT_FALSE(first.empty());
		EXPECT_EQ(longText.compare(0, first.size(), first), 0);
		EXPECT_LE(textWidth(row.description->font(), first), 334);
		EXPECT_LE(textWidth(row.description2->font(), second), 334);
		// The first line keeps the blank it broke after.
		const std::string rest = longText.substr(std::min(longText.size(), first.size()));
		const size_t dots = second.find(" ...");
		EXPECT_GT(dots, 0u) << second;
		EXPECT_NE(dots, std::string::npos) << second;
		if (dots != std::string::npos) { EXPECT_EQ(rest.compare(0, dots, second.substr(0, dots)), 0) << second; }

		// A word wider than the line is broken inside it, as the game breaks it.
		const TplatformCEForm::Row& word = editor.platformForm.rows[1];
		const std::string head = word.description->caption();
		const std::string tail = word.description2->caption();
		EXPECT_GT(head.size(), 10u);
		EXPECT_LT(head.size(), longWord.size());
		EXPECT_LE(textWidth(word.description->font(), head), 334);
		EXPECT_EQ(longWord.compare(0, head.size(), head), 0);
		EXPECT_EQ(longWord.compare(head.size(), std::string::npos, tail), 0) << tail;
		editor.platformForm.cancelButton.click();
		return testhook::ModalAnswer{};
	});
	editor.platformButton.click();

	editor.candidate.platform[0] = 5;
	editor.candidate.platform[1] = 1;
	editor.candidate.platform[2] = 9;
	const auto before = editor.candidate.platform;
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		TplatformCEForm& platform = editor.platformForm;
		EXPECT_EQ(platform.rows[2].position->caption(), "");
		platform.rows[0].arrows->click(UpDownButton::Up);
		platform.rows[1].arrows->click(UpDownButton::Down);
		platform.rows[2].arrows->click(UpDownButton::Up);
		EXPECT_EQ(platform.positions[0], 5);
		EXPECT_EQ(platform.positions[1], 1);
		EXPECT_EQ(platform.positions[2], 5);
		platform.cancelButton.click();
		return testhook::ModalAnswer{};
	});
	editor.platformButton.click();
	EXPECT_EQ(editor.candidate.platform, before);

	// The running-mate dialog, seen once; its file is written as typed.
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		TnewRMCEForm& dialog = editor.newRMForm;
		EXPECT_EQ(dialog.regionsComboBox.text(), "Westerhaven");
		dialog.firstNameEdit.setText(" ");
		dialog.fileNameEdit.setText("rm_new");
		dialog.bonusAttributeRadioGroup.setItemIndex(Charisma);
		savePicture(dialog, "editor_running_mate");
		dialog.Button1.click();
		return testhook::ModalAnswer{};
	});
	editor.createRMButton.click();
	EXPECT_EQ(loadTextFile(kCandidates + "running_mates/rm_new"),
	          (LineList{"_", "Lastname", "Westerhaven", "0", "0", "0", "0", "0", "1", "0", "0"}));
	EXPECT_EQ(editor.runningMatesListBox.items().back(), "rm_new");
	EXPECT_TRUE(fs::is_regular_file(playerDataPath(kCandidates + "running_mates/rm_new")));

	// A name the game would drop is refused, and nothing is written or listed.
	testhook::answerNext([&editor](const testhook::ModalRequest&) {
		editor.newRMForm.lastNameEdit.setText("// Marsh");
		editor.newRMForm.fileNameEdit.setText("rm_marsh.txt");
		editor.newRMForm.Button1.click();
		return testhook::ModalAnswer{};
	});
	testhook::answerNext(kResultOk);
	editor.createRMButton.click();
	EXPECT_EQ(shown().back().title, "Cannot save running mate");
	EXPECT_FALSE(fileExists(kCandidates + "running_mates/rm_marsh.txt"));
	EXPECT_EQ(editor.runningMatesListBox.items().back(), "rm_new");

	// The existing running mates are the shipped ones and the player's own.
	fs::copy_file(kCandidates + "running_mates/rm_cwp_farrant.txt",
	              playerDataPath(kCandidates + "running_mates/rm_mine.txt"));
	for (const char* mate : {"rm_mine.txt", "rm_cwp_farrant.txt"}) {
		answerChoice(editor.loadForm, mate);
		editor.addExistingRMButton.click();
		EXPECT_EQ(editor.runningMatesListBox.items().back(), mate);
	}
}

// A typed file name is written as the party's list will read it back: trimmed, and never one that
// its reader would skip or stop at, which would lock the candidate or the whole party out.
TEST_F(EditorFlow, ATypedFileNameIsTrimmedAndOneThePartyListCannotReadIsRefused) {
	TcandidateEditorForm editor;
	startNewCandidate(editor, "Commonweal");
	const std::string party = readBytes(kCommonweal);
	const struct {
		const char* typed;
		const char* says;
	} refused[] = {{"@evil", "\"@\""}, {"  @evil", "\"@\""}, {"// note", "\"//\""}, {"   ", "empty"}};
	for (const auto& name : refused) {
		answerFileName(editor.nameBoxForm, name.typed);
		testhook::answerNext(kResultOk);
	}
	answerClick(editor.nameBoxForm.Button2);
	testhook::clearShownMessages();
	EXPECT_FALSE(editor.saveCandidate()) << "the dialog comes back after every refusal until it is cancelled";
	ASSERT_EQ(shown().size(), std::size(refused));
	for (size_t i = 0; i < std::size(refused); ++i) {
		EXPECT_EQ(shown()[i].title, "Could not save") << refused[i].typed;
		EXPECT_NE(shown()[i].text.find(refused[i].says), std::string::npos) << shown()[i].text;
	}
	EXPECT_EQ(readBytes(kCommonweal), party);
	EXPECT_FALSE(fileExists(kCandidates + "@evil.txt"));

	answerFileName(editor.nameBoxForm, "  spaced  ");
	EXPECT_TRUE(editor.saveCandidate());
	EXPECT_TRUE(fileExists(kCandidates + "spaced.txt"));
	EXPECT_TRUE(fileExists(kCandidates + "spacedlarge_user.bmp"));
	EXPECT_EQ(partyCandidateNames(loadTextFile(kCommonweal)).back(), "spaced.txt");

	// The party and its new candidate open in the editor again.
	reopenToEdit(editor, "Commonweal", "spaced.txt");
	EXPECT_EQ(editor.saveButton.caption(), "Save Candidate");
	EXPECT_EQ(editor.firstNameEdit.text(), "Maud");
}

// The crusader field starts with its whole prompt and the list carries its caption above it; what
// is typed after the prompt keeps to the field's limit.
TEST_F(EditorFlow, TheCrusaderFieldStartsWithItsWholePrompt) {
	TcandidateEditorForm editor;
	EXPECT_EQ(editor.crusaderNameEdit.text(), "New Crusader Name Here");
	EXPECT_EQ(editor.crusadersLabel.caption(), "Crusaders:");
	const Control& label = editor.crusadersLabel;
	const Control& list = editor.crusadersListBox;
	EXPECT_GE(label.left(), list.left());
	EXPECT_LE(label.left() + label.width(), list.left() + list.width());
	EXPECT_LE(label.top() + label.height(), list.top());
	editor.crusaderNameEdit.setText("Ivo Pell");
	editor.crusaderNameEdit.setText("Bartholomew Fitzwilliam-Smythe");
	EXPECT_EQ(editor.crusaderNameEdit.text(), "Bartholomew Fitzwill");
}

// F1 in an editor window asks the viewer for the window's context in the application's help file,
// an alias file beside it turns numbers into topics, and the end closes the viewer.
TEST(EditorHelp, RequestsBecomeViewerCommands) {
	TempDir temp;
	const fs::path previous = fs::current_path();
	fs::current_path(temp.path());
	std::vector<HtmlHelpRequest> requests;
	std::vector<int> before;
	const auto previousHandler = setHelpHandler([&before](int context) { before.push_back(context); });
	{
		TpelvoAppHelpSocket help;
		help.viewer = [&requests](const HtmlHelpRequest& request) { requests.push_back(request); };
		TstartupForm start;
		requestHelp(start.currentHelpContext());
		ASSERT_EQ(requests.size(), 1u);
		EXPECT_EQ(requests[0].command, HtmlHelpCommand::HelpContext);
		EXPECT_EQ(requests[0].context, 10500);

		const std::pair<WinHelpCommand, HtmlHelpCommand> mapped[] = {
		    {WinHelpCommand::Quit, HtmlHelpCommand::CloseAll},     {WinHelpCommand::Index, HtmlHelpCommand::DisplayToc},
		    {WinHelpCommand::Finder, HtmlHelpCommand::DisplayToc}, {WinHelpCommand::Key, HtmlHelpCommand::DisplayIndex},
		    {WinHelpCommand::Other, HtmlHelpCommand::None}};
		for (const auto& [command, expected] : mapped)
			EXPECT_EQ(help.MapWinHelpCommand(command, 0, "").command, expected);

		TpelvoAppHelpSocket aliased;
		aliased.viewer = help.viewer;
		temp.write("help/kvx.ali", "10100=editor_list_chooser.htm\r\n 10200 = editor_file_name.htm \r\nx=y\r\n");
		requestHelp(10200);
		requestHelp(10300);
		ASSERT_EQ(requests.size(), 3u);
		EXPECT_EQ(requests[1].command, HtmlHelpCommand::DisplayTopic);
		EXPECT_EQ(requests[1].topic, "editor_file_name.htm");
		EXPECT_EQ(requests[2].command, HtmlHelpCommand::HelpContext);
		requests.clear();

		// In the editor window the crusaders have a topic of their own.
		TcandidateEditorForm editor;
		editor.titleEdit.setFocus();
		EXPECT_EQ(editor.currentHelpContext(), 0);
		editor.crusaderNameEdit.setFocus();
		EXPECT_EQ(editor.currentHelpContext(), 10000);
		requests.clear();
	}
	ASSERT_EQ(requests.size(), 2u);
	EXPECT_EQ(requests[0].command, HtmlHelpCommand::CloseAll);
	// The program's help handler is back once the adapters have gone.
	requestHelp(10500);
	EXPECT_EQ(before, std::vector<int>{10500});
	setHelpHandler(previousHandler);
	EXPECT_EQ(TpelvoAppHelpSocket::parseAliasLines({"10100=a.htm", "bad", "7 = b c.htm"}),
	          (std::map<int, std::string>{{10100, "a.htm"}, {7, "b c.htm"}}));
	fs::current_path(previous);
}
