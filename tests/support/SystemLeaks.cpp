// Keeps the leak sanitizer from blaming the game for what system libraries never free.
#ifdef __SANITIZE_ADDRESS__

/// The graphics driver keeps memory in its globals, which would look lost once the driver is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

/// SDL opens a session bus for a visible window, and leaves the bus library's own state behind.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

#endif
