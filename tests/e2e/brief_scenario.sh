# Sourced by the scripts that play a short campaign in the real program.
# add_brief_scenario <content folder> <test scenario folder> <its pictures, laid out as a program
# folder> <scratch folder>: adds the test scenario to the content folder as "brief", its election
# on the fourth day of the campaign, listed first so the scenario window offers it.
add_brief_scenario() {
	local content=$1 scenario=$2 pictures=$3 scratch=$4
	local brief="$content/scenarios/brief"
	mkdir -p "$brief"
	cp -r "$scenario"/. "$brief/"
	cp -r "$pictures/scenarios/$(basename "$scenario")"/. "$brief/"
	# The election on the fourth day: the line after the election-day comment.
	awk 'day == 1 && /^[0-9]+$/ { n++; if (n == 3) { print "4"; day = 0; next } }
	     /election day/ { day = 1; n = 0 }
	     { print }' "$scenario/scenario.kvx" >"$brief/scenario.kvx"
	# The first party sets itself a goal any result reaches, so that the rating, the winner window
	# and the high scores always follow the count.
	awk 'goal == 1 { print "0"; goal = 0; next }
	     /^@majority_government$/ || /^@percentage$/ { goal = 1 }
	     { print }' "$scenario/parties/lantern.txt" >"$brief/parties/lantern.txt"
	printf 'brief/\r\n' | cat - "$content/scenarios/scenarios.txt" >"$scratch/list" &&
		mv "$scratch/list" "$content/scenarios/scenarios.txt"
	# Its backgrounds, in the folder its header names.
	if [ -d "$pictures/graphics/scenario-specific" ]; then
		cp -r "$pictures/graphics/scenario-specific"/. "$content/graphics/scenario-specific/"
	fi
}
