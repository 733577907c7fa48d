#ifdef PLANTED_UPWARD_CALL
// What no header of this layer offers, declared by hand.
int upperFunction();
int lowerFunction() { return upperFunction() + 1; }
#else
int lowerFunction() { return 1; }
#endif
