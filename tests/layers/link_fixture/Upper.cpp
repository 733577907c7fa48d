// Declares lowerFunction by hand, so only the linker finds out whether it exists.
int lowerFunction();

int upperFunction() { return 2; }
int upperCallsLower() { return lowerFunction(); }
