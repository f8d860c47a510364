// Linked into every program of the sanitized build, so that the leak check reports our leaks and nobody else's.

extern "C" {

/// Fontconfig keeps its configuration in pointers that the leak check cannot follow.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check walks the thread-local storage of every loaded library, and on the graphics driver's it can read a
/// range that is no longer mapped and crash. No allocation of ours lives only there, so that storage is not followed.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// Keeps the graphics driver loaded. What it holds in its globals would look lost once it was unloaded.
int dlclose(void*) {
    return 0;
}
}
