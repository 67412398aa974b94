// A program that loads a library of this build which loses a buffer as it unloads, after the
// program's own leak check has run: the check at the very end must report it, so the program
// fails.

#include <cstdio>
#include <dlfcn.h>

int main()
{
    if (!dlopen(LOSES_ON_UNLOAD_LIBRARY, RTLD_NOW)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    return 0;
}
