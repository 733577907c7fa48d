// The program a layer's whole library is linked into to show that it needs nothing above it.
int main() { return 0; }
