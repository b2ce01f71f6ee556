#pragma once

// `nonogram-levels import`: turns pictures (SVG icons, Iconify JSON icon sets,
// PNG pixel art) into candidate puzzles written as `.pics` blocks.
//
// Called by the `nonogram-levels` dispatcher like a subcommand's main():
// argv[0] is the subcommand name ("import") and is ignored, the options
// follow. Writes the blocks to stdout (or --out FILE), diagnostics to stderr.
// Returns 0 when every requested picture became a puzzle, 1 when some were
// rejected (the others are still written), 2 on a usage or input error.
int RunImportCommand(int argc, char** argv);
