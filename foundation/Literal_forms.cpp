/*
 * Holds one program-wide flag; a scope restores the value it found, so nested scopes must end
 * innermost first.
 */
#include "foundation/Literal_forms.h"

namespace literal_forms_detail {
bool on = false;
} // namespace literal_forms_detail

void setLiteralForms(bool on) {
	literal_forms_detail::on = on;
}

LiteralFormsScope::LiteralFormsScope(bool on) : previous(literal_forms_detail::on) {
	literal_forms_detail::on = on;
}

LiteralFormsScope::~LiteralFormsScope() {
	literal_forms_detail::on = previous;
}
