#pragma once
// What one human party learns after the election night: whether it governs, joined the government,
// leads the opposition or stays out, and how future historians rate its campaign on a ladder of
// twelve ratings.

#include "shell/Owner_drawn_form.h"

#include <array>
#include <string>

constexpr int kRatingRungs = 12;
// The ladder, best first.
extern const std::array<const char*, kRatingRungs> kRatingNames;
// The rung of the rating points: 0 "Godly" for 110 and more .. 11 "Disasterous" below 15.
int ratingIndex(int points);

class TwinnerForm : public OwnerDrawnForm {
public:
	// The picture "winner.bmp" comes from the background folder; the leader title and the country's
	// name make the sentence of a party that governs.
	TwinnerForm(gui::Form* owner, std::string backgroundGraphicsFolder, std::string leaderTitle,
	            std::string countryName);

	// The party's result; its seats and share are given but not shown.
	void setResult(int points, bool female, const std::string& leaderName, int seats, int share,
	               bool formedGovernment, bool juniorPartner, bool officialOpposition);

	int rating() const { return ratingRung; }
	const std::string& title() const { return titleText; }
	bool cheers() const { return cheer; }

	gui::Placeholders placeholders;
	gui::Placeholder& descriptionLabel1;
	gui::Placeholder& descriptionLabel2;
	gui::Placeholder& label2;
	gui::Placeholder& backgroundImage;
	gui::Placeholder& image1;
	gui::Placeholder& doneImage;
	std::array<gui::Placeholder*, kRatingRungs> ratingLabels{};

protected:
	void drawForm() override;
	void FormShow() override;

private:
	void centreLabel(gui::Placeholder& label, int left, int width);

	std::string backgroundFolder;
	std::string leaderTitle;
	std::string countryName;
	std::string titleText;
	int ratingRung = kRatingRungs - 1;
	bool cheer = false;
};
