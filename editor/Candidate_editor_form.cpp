#include "editor/Candidate_editor_form.h"

#include "editor/Editor_files.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "platform/core/File_error.h"
#include "platform/core/Player_folders.h"
#include "platform/core/Text_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using gui::MessageButtons;

namespace {

// The most characters a name field takes when typed.
constexpr int kNameLimit = 10;
constexpr int kCrusaderNameLimit = 20;

const char* const kCouldNotSaveName = "Could not save that file name - you might have used some illegal characters. "
                                     "Try again with another file name.";

// The part of a portrait's file name that the candidate file's base name does not hold.
const size_t kPortraitNameEnding = std::string("large_user.bmp").size();

// What the player is told when a file could not be written for want of room or for a name too
// long for it, naming the file (as "the portrait x.bmp"); "" for any other failure, which keeps the
// words of its own message.
std::string roomOrNameFailure(WriteFault fault, const std::string& file, const std::string& whyNot) {
	if (fault == WriteFault::DiskFull)
		return "Could not save " + file + ": the disk is full. Nothing was saved; make room on the disk and try again.";
	if (fault == WriteFault::NameTooLong)
		return "Could not save " + file + ": " + whyNot + ". Nothing was saved; try again with a shorter file name.";
	return "";
}

// The longest name a file the editor writes into folder (as the programs name it) may have, on the
// file system of the player's copy, where the writes go.
size_t longestNameWritten(const std::string& folder) {
	std::string root, rest;
	return longestFileName(playerRootOf(folder, root, rest) ? root + "/" + rest : folder);
}

// The limit holds what is typed; a longer value given by the program shows whole.
void showWhole(gui::Edit& edit, const std::string& value, int limit) {
	edit.setMaxLength(std::max(limit, static_cast<int>(value.size())));
	edit.setText(value);
}

bool onlyDigits(const std::string& text) {
	return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a digits-only field holds, its fallback when empty; false when it passes an int.
bool fieldNumber(const std::string& text, int fallback, int& value) {
	if (text.empty()) {
		value = fallback;
		return true;
	}
	try {
		value = strToInt(text);
		return true;
	} catch (const FileError&) {
		return false;
	}
}

// A picture scaled into width by height.
gui::Bitmap scaledPicture(const gui::Bitmap& source, int width, int height) {
	gui::Bitmap picture(width, height);
	picture.canvas().stretchDraw({0, 0, width, height}, source);
	return picture;
}

// Writes a party file's lines; when that fails, the file the write went to, the player's copy of
// the party file, and why, as the notices name it; empty when it was written.
std::string partyFileWriteFailure(const std::string& partyPath, const LineList& lines) {
	std::string reason, target;
	if (saveTextFileSafely(partyPath, lines, &reason, &target)) return "";
	return target + " (" + reason + ")";
}

} // namespace

struct TcandidateEditorForm::Selection : CandidateSelection {
	gui::Bitmap largePortrait;
	gui::Bitmap smallPortrait;
};

TcandidateEditorForm::TcandidateEditorForm()
    : EditorDialog(696, 474, kEditorTitle, 0, true) {
	for (gui::ComboBox* list : attributeComboBoxes)
		list->setItems({"1", "2", "3", "4", "5"});
	frenchBonusComboBox.setItems({"-2", "-1", "0", "1", "2"});
	titleEdit.setMaxLength(kNameLimit);
	firstNameEdit.setMaxLength(kNameLimit);
	lastNameEdit.setMaxLength(kNameLimit);
	blurbMemo.setMaxLength(kBlurbLimit);
	showWhole(crusaderNameEdit, "New Crusader Name Here", kCrusaderNameLimit);
	// Once the starting text is shortened or replaced, the limit is the field's own again.
	crusaderNameEdit.onChange = [this] {
		if (static_cast<int>(crusaderNameEdit.text().size()) <= kCrusaderNameLimit)
			crusaderNameEdit.setMaxLength(kCrusaderNameLimit);
	};
	crusadersGroupBox.setHelpContext(10000);
	removeCandidateButton.setVisible(false);
	runningMatesGroupBox.setVisible(false);

	saveButton.onClick = [this] { saveCandidate(); };
	optionsButton.onClick = [this] { optionsButtonClick(); };
	removeCandidateButton.onClick = [this] { removeCandidateButtonClick(); };
	platformButton.onClick = [this] { platformButtonClick(); };
	changeSexButton.onClick = [this] { changeSexButtonClick(); };
	addCrusaderButton.onClick = [this] { addCrusaderButtonClick(); };
	removeCrusaderButton.onClick = [this] { removeCrusaderButtonClick(); };
	loadPortraitButton.onClick = [this] { loadPortraitButtonClick(); };
	loadSmallPortraitButton.onClick = [this] { loadSmallPortraitButtonClick(); };
	createRMButton.onClick = [this] { createRMButtonClick(); };
	addExistingRMButton.onClick = [this] { addExistingRMButtonClick(); };
	removeRMButton.onClick = [this] { removeRMButtonClick(); };
}

TcandidateEditorForm::~TcandidateEditorForm() = default;

void TcandidateEditorForm::FormShow() {
	// Centred even on a screen smaller than the window, whose title bar may then lie above it.
	centreOnScreen(*this, false);
	if (shownBefore) return;
	shownBefore = true;
	runStartFlow();
}

void TcandidateEditorForm::FormClose() {
	ended = true;
	if (onClosed) onClosed();
}

// --- Start flow ---

void TcandidateEditorForm::runStartFlow() {
	for (;;) {
		const int choice = startupForm.choose();
		const bool closed = choice == TstartupForm::kClosed;
		if (choice == TstartupForm::kExit || (closed && !startupForm.showCancel)) {
			close();
			return;
		}
		if (choice == TstartupForm::kCancel || closed) return;
		if (choice != TstartupForm::kNewCandidate && choice != TstartupForm::kEditCandidate) continue;

		const bool editing = choice == TstartupForm::kEditCandidate;
		Selection selection;
		bool chosen = false;
		gui::runGuarded([&] {
			loadSelection(selection, editing);
			chosen = selection.candidateIndex >= 0;
		});
		if (!chosen) continue;

		adopt(std::move(selection));
		newCandidate = editing ? 0 : 1;
		saveButton.setCaption(editing ? "Save Candidate" : "Save Candidate As");
		removeCandidateButton.setVisible(editing);
		// Filled and on the screen first: the notice speaks of the candidate the window shows behind
		// it. The start flow runs while the window is being shown, before it would come up itself.
		showCandidate();
		if (!editing) {
			reveal();
			gui::paintNow(*this);
			gui::messageBox("The attributes for a default candidate have been loaded into the editor. Once you are "
			                "finished, click 'Save Candidate As' and a new candidate will be created (the default "
			                "will not be overwritten).",
			                "New candidate");
		}
		return;
	}
}

void TcandidateEditorForm::loadSelection(Selection& s, bool editing) {
	s.scenarioList = loadScenarioNames();
	s.scenarioIndex = loadForm.choose("Select a Scenario", s.scenarioList);
	if (s.scenarioIndex < 0) return;
	const std::string& scenario = s.scenarioList[s.scenarioIndex];
	ScenarioParties parties = loadPartyNames(scenario);
	s.partyNames = std::move(parties.names);
	s.partyFiles = std::move(parties.files);
	s.partyIndex = loadForm.choose("Select a Party:", s.partyNames);
	if (s.partyIndex < 0) return;
	// A file named in another is refused under the name of the file that names it, the player's copy
	// where there is one.
	auto namedIn = [](const std::string& naming, auto open) {
		try {
			return open();
		} catch (const FileError& error) {
			throw error.withFile(resolvePath(naming));
		}
	};
	const std::string partyFile = partiesFolder(scenario) + s.partyFiles[s.partyIndex];
	s.candidateFiles = namedIn("scenarios/" + scenario + "scenario.kvx",
	                           [&] { return loadPartyCandidates(scenario, s.partyFiles[s.partyIndex]); });
	if (s.candidateFiles.empty())
		throw FileError("the party lists no candidate file in its \"@candidates\" list",
		                resolvePath(partyFile));
	int chosen = 0;
	if (editing) {
		chosen = loadForm.choose("Select a Candidate File Name:", s.candidateFiles);
		if (chosen < 0) return;
	}
	const std::string& file = s.candidateFiles[chosen];
	s.candidateFileLines = namedIn(partyFile, [&] { return loadCandidateLines(scenario, file); });
	s.regionNames = loadRegionNames(scenario);
	const std::string folder = candidatesFolder(scenario);
	const std::string candidateFile = folder + file;
	namedIn(candidateFile, [&] {
		s.candidate = parseCandidateFile(s.candidateFileLines);
		return 0;
	});
	s.largePortrait =
	    scaledPicture(gui::Bitmap::fromFile(namedIn(candidateFile, [&] { return fileInFolder(folder, s.candidate.largePortrait); })),
	                  kLargeWidth, kLargeHeight);
	s.smallPortrait =
	    scaledPicture(gui::Bitmap::fromFile(namedIn(candidateFile, [&] { return fileInFolder(folder, s.candidate.smallPortrait); })),
	                  kSmallSize, kSmallSize);
	s.candidateIndex = chosen;
}

void TcandidateEditorForm::adopt(Selection&& s) {
	portraitLargeImage.setPicture(s.largePortrait);
	portraitSmallImage.setPicture(s.smallPortrait);
	static_cast<CandidateSelection&>(*this) = std::move(s);
}

void TcandidateEditorForm::showCandidate() {
	scenarioLabel.setCaption(scenarioList[scenarioIndex]);
	partyLabel.setCaption(partyNames[partyIndex]);
	// A longer value from the file stays whole rather than being cut short by the next save.
	for (const auto& [edit, value] : {std::pair{&titleEdit, &candidate.title},
	                                  std::pair{&firstNameEdit, &candidate.firstName},
	                                  std::pair{&lastNameEdit, &candidate.lastName}})
		showWhole(*edit, *value, kNameLimit);
	blurbMemo.setMaxLength(std::max(kBlurbLimit, static_cast<int>(candidate.blurb.size())));
	sexLabel.setCaption(candidate.sex);
	ageMaskEdit.setText(std::to_string(candidate.age));
	homestateComboBox.setItems(regionNames);
	homestateComboBox.setItemIndex(candidate.homeRegion);
	// A value outside a list's entries leaves it without a selection, which the save refuses.
	for (int i = 0; i < kCandidateAttributes; ++i)
		attributeComboBoxes[i]->setItemIndex(candidate.attributes[i] - 1);
	frenchBonusComboBox.setItemIndex(candidate.frenchDebateBonus + 2);
	blurbMemo.clear();
	blurbMemo.addLine(candidate.blurb);
	crusadersListBox.setItems(candidate.crusaders);
	runningMatesListBox.setItems(candidate.runningMates);
	fundsMaskEdit.setText(std::to_string(candidate.funds));
	platformForm.scenarioList = &scenarioList;
	platformForm.scenarioIndex = scenarioIndex;
	platformForm.positions = candidate.platform;
}

// --- Saving ---

bool TcandidateEditorForm::gatherCandidate(Candidate& c) {
	const std::string age = ageMaskEdit.text();
	const std::string funds = fundsMaskEdit.text();
	if (!onlyDigits(age) || !fieldNumber(age, 50, c.age)) {
		gui::messageBox("Make sure the candidate's age is all numbers.", "Invalid age");
		return false;
	}
	if (!onlyDigits(funds) || !fieldNumber(funds, 0, c.funds)) {
		gui::messageBox("Make sure the starting funds box is all numbers.", "Invalid funds");
		return false;
	}
	if (crusadersListBox.count() < kCandidateCrusaders) {
		gui::messageBox("Need 5 crusaders. Please add a crusader(s).", "Not enough crusaders");
		return false;
	}
	std::vector<std::pair<const gui::ComboBox*, std::string>> lists = {{&homestateComboBox, "home region"}};
	for (int i = 0; i < kCandidateAttributes; ++i)
		lists.push_back({attributeComboBoxes[i], attributeName(i)});
	lists.push_back({&frenchBonusComboBox, "French debating bonus"});
	for (const auto& [list, field] : lists)
		if (list->itemIndex() < 0) {
			gui::messageBox("Choose the candidate's " + field + " before saving.", "No " + field + " chosen");
			return false;
		}

	c.title = titleEdit.text();
	c.firstName = firstNameEdit.text();
	c.lastName = lastNameEdit.text();
	c.homeRegionName = homestateComboBox.text();
	c.homeRegion = homestateComboBox.itemIndex();
	for (int i = 0; i < kCandidateAttributes; ++i)
		c.attributes[i] = strToInt(attributeComboBoxes[i]->text());
	c.frenchDebateBonus = strToInt(frenchBonusComboBox.text());
	c.blurb = blurbMemo.text();
	c.crusaders = crusadersListBox.items();
	c.runningMates = runningMatesListBox.items();
	normaliseCandidate(c);
	if (const std::string fault = findUnwritableValue(c); !fault.empty()) {
		gui::messageBox(fault, "Cannot save this candidate");
		return false;
	}
	return true;
}

bool TcandidateEditorForm::saveCandidate() {
	if (candidateIndex < 0) return false;
	Candidate gathered = candidate;
	if (!gatherCandidate(gathered)) return false;
	const std::string fileName = chooseFileName();
	if (fileName.empty()) return false;
	return writeCandidate(fileName, std::move(gathered));
}

std::string TcandidateEditorForm::chooseFileName() {
	if (newCandidate == 0) {
		const std::string& current = candidateFiles[candidateIndex];
		if (!fileExists(fileInFolder(candidatesFolder(scenarioList[scenarioIndex]), current))) return current;
		if (gui::messageBox("Do you want to overwrite the existing candidate file " + current + "?",
		                    "Overwrite file?", MessageButtons::YesNo) == gui::kResultYes)
			return current;
	}
	return typeFileName();
}

std::string TcandidateEditorForm::typeFileName() {
	const std::string folder = candidatesFolder(scenarioList[scenarioIndex]);
	nameBoxForm.nameEdit.setText("");
	for (;;) {
		if (nameBoxForm.showModal() != 1) return "";
		// The party's list holds the name trimmed, and a name it would skip or stop at locks the
		// candidate, or the whole party, out of the editor and the game.
		std::string typed = nameBoxForm.nameEdit.text();
		if (std::string fault; !cleanTypedFileName(typed, fault)) {
			gui::messageBox(fault, "Could not save");
			continue;
		}
		const std::string base = fileBaseName(typed);
		if (base.empty()) continue;
		// A name that leads into another folder would write where the game never looks.
		if (base.find_first_of("/\\") != std::string::npos) {
			gui::messageBox(kCouldNotSaveName, "Could not save");
			continue;
		}
		// The portraits' names, the longest the save writes, must each fit in the folder.
		if (const size_t longest = longestNameWritten(folder) - kPortraitNameEnding; base.size() > longest) {
			gui::messageBox("That file name is too long: it may have at most " + std::to_string(longest) +
			                    " characters, since its portraits' file names add " +
			                    std::to_string(kPortraitNameEnding) + " to it and a file name may have at most " +
			                    std::to_string(longest + kPortraitNameEnding) +
			                    ". Try again with a shorter file name.",
			                "Could not save");
			continue;
		}
		const std::string name = base + ".txt";
		if (fileExists(folder + name)) {
			if (gui::messageBox("A file by this name already exists. Overwrite?", "File name already exists",
			                    MessageButtons::YesNo) == gui::kResultYes)
				return name;
			continue;
		}
		// Another candidate's portraits may carry the name already.
		const std::string large = largePortraitName(name), small = smallPortraitName(name);
		if (fileExists(folder + large) || fileExists(folder + small)) {
			if (gui::messageBox("Portraits by this name (" + large + ", " + small +
			                        ") already exist. Replace them with this candidate's portraits?",
			                    "Portraits already exist", MessageButtons::YesNo) == gui::kResultYes)
				return name;
			continue;
		}
		return name;
	}
}

bool TcandidateEditorForm::writeCandidate(const std::string& fileName, Candidate c) {
	const std::string scenario = scenarioList[scenarioIndex];
	const std::string folder = candidatesFolder(scenario);
	c.largePortrait = largePortraitName(fileName);
	c.smallPortrait = smallPortraitName(fileName);

	// The normalised values show in the fields, as they will stand in the file.
	titleEdit.setText(c.title);
	firstNameEdit.setText(c.firstName);
	lastNameEdit.setText(c.lastName);
	ageMaskEdit.setText(std::to_string(c.age));
	fundsMaskEdit.setText(std::to_string(c.funds));
	blurbMemo.setText(c.blurb);
	crusadersListBox.setItems(c.crusaders);

	// The party's list is checked before anything is written: a candidate it cannot list would lie
	// in the candidates folder where no party offers it.
	LineList partyLines;
	try {
		partyLines = loadPartyFileForEditing(scenario, partyFiles[partyIndex]);
	} catch (const FileError& error) {
		gui::messageBox(std::string(error.what()) + "; the candidate cannot be added to the party, so nothing was saved.",
		                "Could not add to party");
		return false;
	}
	// A list loadPartyFileForEditing takes is one the edit finds: the edit changes it or finds the
	// name listed already.
	const bool listed = addCandidateToPartyLines(partyLines, fileName) != PartyListEdit::Changed;

	// All files are written before any is put in place, so a failure leaves none of them behind and
	// a candidate file never names a portrait that was not written.
	FileBatch batch;
	std::string whyNot, target;
	for (const auto& [image, name] : {std::pair{&portraitLargeImage, c.largePortrait},
	                                  std::pair{&portraitSmallImage, c.smallPortrait}})
		if (!batch.addPicture(folder + name, image->picture(), whyNot, target)) {
			const std::string told = roomOrNameFailure(batch.fault(), "the portrait " + name, whyNot);
			gui::messageBox(!told.empty() ? told
			                              : "Could not save the portrait " + name + " (" + whyNot +
			                                    "). Nothing was saved; try again with another file name.",
			                "Could not save");
			return false;
		}
	if (!batch.addText(folder + fileName, ::candidateFileLines(c), whyNot, target)) {
		const std::string told = roomOrNameFailure(batch.fault(), "the candidate file " + fileName, whyNot);
		gui::messageBox(!told.empty() ? told : kCouldNotSaveName, "Could not save");
		return false;
	}
	if (!listed && !batch.addText(currentPartyFile(), partyLines, whyNot, target)) {
		gui::messageBox("The party file " + target + " (" + whyNot +
		                    ") could not be written, so the candidate was not added to the party and nothing "
		                    "was saved.",
		                "Could not add to party");
		return false;
	}
	if (!batch.commit(whyNot, target)) {
		gui::messageBox("Could not put " + target + " in place (" + whyNot +
		                    "); the files before it in the save were put in place.",
		                "Could not save");
		return false;
	}
	candidate = std::move(c);
	candidateFiles[candidateIndex] = fileName;
	showSavedState();
	return true;
}

void TcandidateEditorForm::showSavedState() {
	removeCandidateButton.setVisible(true);
	saveButton.setCaption("Save Candidate");
}

std::string TcandidateEditorForm::currentPartyFile() const {
	return fileInFolder(partiesFolder(scenarioList[scenarioIndex]), partyFiles[partyIndex]);
}

// --- Other commands ---

void TcandidateEditorForm::changeSexButtonClick() {
	candidate.sex = candidate.sex == "male" ? "female" : "male";
	sexLabel.setCaption(candidate.sex);
}

void TcandidateEditorForm::loadPortrait(gui::PictureBox& image, int width, int height, const std::string& title) {
	gui::FileDialog dialog;
	dialog.title = title;
	std::error_code error;
	const fs::path folder = fs::current_path(error);
	dialog.folder = folder.string();
	dialog.filter = "Pictures (*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp";
	const std::string chosen = gui::openFileDialog(dialog);
	fs::current_path(folder, error);
	if (chosen.empty()) return;
	try {
		image.setPicture(scaledPicture(gui::Bitmap::fromFile(chosen), width, height));
	} catch (const FileError&) {
		gui::messageBox("Unable to read from specified graphics file.", "File Error", MessageButtons::OkCancel);
	}
}

void TcandidateEditorForm::loadPortraitButtonClick() {
	loadPortrait(portraitLargeImage, kLargeWidth, kLargeHeight,
	             "Load Large Candidate Portrait, will be resized to 75x87");
}

void TcandidateEditorForm::loadSmallPortraitButtonClick() {
	loadPortrait(portraitSmallImage, kSmallSize, kSmallSize, "Load Small Candidate Portrait, will be resized to 32x32");
}

void TcandidateEditorForm::addCrusaderButtonClick() {
	if (crusadersListBox.count() >= kCandidateCrusaders) {
		gui::messageBox("Too many crusaders. Remove a crusader first.", "Too many crusaders");
		return;
	}
	crusadersListBox.addItem(crusaderNameEdit.text());
	crusaderNameEdit.setText("");
}

void TcandidateEditorForm::removeCrusaderButtonClick() {
	const int selected = crusadersListBox.itemIndex();
	if (selected < 0) {
		gui::messageBox("Select a crusader first.", "No crusader selected");
		return;
	}
	crusadersListBox.deleteItem(selected);
}

void TcandidateEditorForm::platformButtonClick() {
	platformForm.scenarioList = &scenarioList;
	platformForm.scenarioIndex = scenarioIndex;
	platformForm.positions = candidate.platform;
	if (platformForm.showModal() == 1) candidate.platform = platformForm.positions;
}

void TcandidateEditorForm::optionsButtonClick() {
	startupForm.showCancel = 1;
	runStartFlow();
}

void TcandidateEditorForm::removeCandidateButtonClick() {
	if (gui::messageBox("Are you sure you want to remove this candidate from the party? (You will not be able to "
	                    "retrieve this file at a later date.)",
	                    "Remove candidate?", MessageButtons::YesNo) != gui::kResultYes)
		return;
	const std::string partyPath = currentPartyFile();
	const std::string& name = candidateFiles[candidateIndex];
	LineList partyLines;
	try {
		partyLines = loadPartyFileForEditing(scenarioList[scenarioIndex], partyFiles[partyIndex]);
	} catch (const FileError& error) {
		gui::messageBox(std::string(error.what()) + "; nothing was changed.", "Cannot remove candidate");
		return;
	}
	switch (removeCandidateFromPartyLines(partyLines, name)) {
	case PartyListEdit::Changed:
		if (const std::string failure = partyFileWriteFailure(partyPath, partyLines); !failure.empty()) {
			gui::messageBox("Could not save the party file " + failure + "; the candidate is still listed.",
			                "Could not save");
			return;
		}
		gui::messageBox("Candidate removed from party", "Candidate removed");
		runStartFlow();
		return;
	case PartyListEdit::Unchanged:
		gui::messageBox(name + " is not in the party's list of candidates; nothing was changed.",
		                "Candidate not listed");
		return;
	case PartyListEdit::OnlyCandidate:
		gui::messageBox(name + " is the party's only candidate, and a party needs one; nothing was changed.",
		                "Cannot remove candidate");
		return;
	case PartyListEdit::NoSection:
	case PartyListEdit::NoEnd:
		// Not met: loadPartyFileForEditing refuses a list the edit cannot find.
		gui::messageBox("The party file " + resolvePath(partyPath) +
		                    " has no \"@candidates\" list closed by \"@end\"; nothing was changed.",
		                "Cannot remove candidate");
		return;
	}
}

void TcandidateEditorForm::removeRMButtonClick() {
	const int selected = runningMatesListBox.itemIndex();
	if (selected < 0) {
		gui::messageBox("Select a running mate first.", "No running mate selected");
		return;
	}
	if (runningMatesListBox.count() <= 1) {
		gui::messageBox("You need to have at least 1 running mate.", "Can't delete running mate");
		return;
	}
	runningMatesListBox.deleteItem(selected);
}

void TcandidateEditorForm::addExistingRMButtonClick() {
	LineList files;
	for (const std::string& name : fileNamesInFolder(runningMatesFolder(scenarioList[scenarioIndex])))
		if (fs::path(name).extension() == ".txt") files.push_back(name);
	const int chosen = loadForm.choose("Select a running mate file.", files);
	if (chosen >= 0) runningMatesListBox.addItem(files[chosen]);
}

void TcandidateEditorForm::createRMButtonClick() {
	newRMForm.regionNames = &regionNames;
	if (newRMForm.showModal() != TnewRMCEForm::kAdd) return;
	const std::string name = newRMForm.fileNameEdit.text();
	std::string path;
	try {
		path = fileInFolder(runningMatesFolder(scenarioList[scenarioIndex]), name);
	} catch (const FileError&) {
		path.clear();
	}
	if (!path.empty() && fileExists(path) &&
	    gui::messageBox("The running mate file given already exists. Do you want to overwrite the existing "
	                    "running mate file?",
	                    "Running Mate file already exists", MessageButtons::YesNo) != gui::kResultYes)
		return;
	const RunningMate mate = newRMForm.runningMate();
	if (const std::string fault = findUnwritableRunningMate(mate, name); !fault.empty()) {
		gui::messageBox(fault, "Cannot save running mate");
		return;
	}
	std::string told;
	bool saved = false;
	if (!path.empty() && mate.homeRegion >= 0) {
		SafeTextWriter writer(path);
		writer.write(runningMateFileLines(mate));
		std::string whyNot;
		saved = writer.commit(&whyNot);
		if (!saved) told = roomOrNameFailure(writer.fault(), "the running mate file " + name, whyNot);
	}
	if (!saved) {
		gui::messageBox(!told.empty() ? told
		                              : "Could not save running mate file. You might have used some illegal "
		                                "characters. Please try again with another file name.",
		                "Could not save running mate file");
		return;
	}
	runningMatesListBox.addItem(name);
}
