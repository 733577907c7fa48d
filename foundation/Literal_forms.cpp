#include "foundation/Literal_forms.h"

namespace {
bool literal = false;
} // namespace

void setLiteralForms(bool on) {
	literal = on;
}

bool literalForms() {
	return literal;
}

LiteralFormsScope::LiteralFormsScope(bool on) : previous(literal) {
	literal = on;
}

LiteralFormsScope::~LiteralFormsScope() {
	literal = previous;
}
