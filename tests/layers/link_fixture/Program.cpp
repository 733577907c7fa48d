// Exits 0 with either build of lowerFunction, since 1 and 2 + 1 = 3 are both positive.
int upperCallsLower();

int main() { return upperCallsLower() > 0 ? 0 : 1; }
