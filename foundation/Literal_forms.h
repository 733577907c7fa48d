#pragma once
// Several algorithms of the model run in a faster form than the one they are defined by (regional
// averages recomputed when read instead of after every voter move, vote transfers computed once per
// riding, a riding's party entries found in one pass). Each faster form gives exactly the results of
// its literal form. Tests switch the literal forms on to compare the two; play never does.

namespace literal_forms_detail {
// Set only through setLiteralForms and LiteralFormsScope.
extern bool on;
} // namespace literal_forms_detail

void setLiteralForms(bool on);
// Read on every voter move, so inline.
inline bool literalForms() {
	return literal_forms_detail::on;
}

// Switches the literal forms on for its lifetime and back to what they were after.
class LiteralFormsScope {
public:
	explicit LiteralFormsScope(bool on);
	~LiteralFormsScope();
	LiteralFormsScope(const LiteralFormsScope&) = delete;
	LiteralFormsScope& operator=(const LiteralFormsScope&) = delete;

private:
	bool previous;
};
