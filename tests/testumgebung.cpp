// Für jedes Testprogramm: ohne Bildschirm, festes Gebietsschema, und die
// bekannten Lecks der Systembibliotheken, die Qt lädt, ausgeblendet – unser
// eigener Code bleibt unter LeakSanitizer geprüft.
#include <cstdlib>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6\nleak:libdbus\nleak:libglib\nleak:libgobject\n";
}

namespace {
const bool umgebungGesetzt = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C.UTF-8", 0);
    return true;
}();
} // namespace
