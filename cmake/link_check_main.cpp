// Links one layer library whole with only the layers below it: any symbol the
// layer uses from a layer above it is left undefined and the link fails.
int main() { return 0; }
