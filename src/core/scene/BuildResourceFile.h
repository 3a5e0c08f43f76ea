#pragma once

namespace mavrel {

// Marks where the build's resource list would be produced; the build needs
// nothing from it.
class BuildResourceFile {};

}  // namespace mavrel
