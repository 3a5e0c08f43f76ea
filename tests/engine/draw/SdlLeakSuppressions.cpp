// Under LeakSanitizer: the display libraries SDL opens keep a few small
// allocations to the end of the process (Xlib's and D-Bus's own caches),
// which are none of ours. SDL loads and unloads the X libraries itself, so
// that by the leak check their frames would have no name to suppress by;
// holding them loaded keeps the names.
#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kHeld = [] {
    for (const char* lib :
         {"libX11.so.6", "libXext.so.6", "libXcursor.so.1", "libXi.so.6", "libXfixes.so.3",
          "libXrandr.so.2", "libXss.so.1", "libxkbcommon.so.0", "libGL.so.1", "libGLX_mesa.so.0",
          "libdbus-1.so.3", "libudev.so.1", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(lib, RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libX11.so\n"
           "leak:libxkbcommon.so\n"
           "leak:libdbus-1.so\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libEGL\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libGLX_mesa\n"
           "leak:libLLVM\n";
}
