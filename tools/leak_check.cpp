// Linked into every sanitized program, so that the leak check reports our own leaks and not the system's.

/// A graphics driver keeps a few blocks in its globals for good. Were it unloaded, they would look lost.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

/// The desktop's message bus keeps a connection, and the C library loses its copy of LOCPATH.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:argz_add_sep";
}
