// Linked into every program of the sanitized build, so that the leak check reports our leaks and nobody else's.

extern "C" {

/// Fontconfig keeps its configuration in pointers that the leak check cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded. What it holds in its globals would look lost once it was unloaded.
int dlclose(void*) {
    return 0;
}
}
