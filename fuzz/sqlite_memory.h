#pragma once

// SQLite's own allocations served from size-class free lists instead of the sanitizer's
// allocator. SQLite here is built without its per-connection lookaside, so every statement it
// parses costs dozens of small mallocs, each paying for a stack trace and the quarantine; a
// store opened two or three times per input spent most of its time there. The game's code
// and every allocation it makes stay under the sanitizer; only memory SQLite keeps for
// itself is pooled.

namespace fuzz {

// Installs the pool and single-threaded SQLite. Call before the first SQLite call of the
// process; later calls do nothing.
void UsePooledSqliteMemory();

}  // namespace fuzz
