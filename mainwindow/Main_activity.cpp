#include "mainwindow/Main_form.h"

#include "campaign/Player.h"
#include "dialogs/Select_focus_form.h"
#include "dialogs/Select_president_event_form.h"
#include "engine/Game.h"
#include "platform/Application.h"
#include "shell/Message_form.h"

void TmainForm::presidentActivityLabelClick() {
	if (!game) return;
	int result = 0;
	{
		TselectPresidentEventForm form(*game, this);
		result = form.showModal();
	}
	if (result == gui::kResultOk) {
		const Activity* activity = currentPlayer().getPresident().getActivity();
		if (!activity)
			showMessageForm("Not enough CPs!", this);
		else if (activity->name == "Policy Speech")
			presidentActivityFocusLabelClick();
	}
	afterCommand();
}

void TmainForm::presidentActivityFocusLabelClick() {
	if (!game) return;
	Player& player = currentPlayer();
	Activity* speech = player.getPresident().getActivity();
	if (!speech) return;
	if (speech->focusChosen == 0) {
		speech->focus = player.getPolicySpeeches().getTopSpeechTopic();
		speech->focusChosen = 1;
	}
	TselectFocusForm chooser(*game, this);
	chooser.setup(speech->focus, speech->target, "Select Activity Focus", TselectFocusForm::kModeSpeech, true);
	if (chooser.showModal() == TselectFocusForm::kResultCancelled) return;
	speech->focus = chooser.focus;
	speech->target = chooser.target;
	const int own = game->getCurrentPlayerIndex();
	const President* targetLeader =
	    speech->target == own || !game->isValidPlayer(speech->target) ? nullptr
	                                                                   : &game->getPlayer(speech->target)->getPresident();
	player.computePresidentActivityModifiers(*speech, own, targetLeader);
	speech->successPower = speech->getTotalPower();
	updatePanels();
}
